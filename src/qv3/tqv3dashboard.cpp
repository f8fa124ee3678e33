/*
 * Turns the station's state into the texts the dashboard shows and carries out two actions:
 * renaming the station and opening one measurement's series. The getters cope with a missing
 * station or device page by returning an empty, unknown or label-only text. A rename first passes
 * checkChangeStationName(), which tests the form and then the uniqueness; changeStationName() then
 * updates the setup, the stations list and the listeners, in that order.
 */
#include "tqv3dashboard.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tdataview.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsstation.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tstationsettingsmodel.h"

#include <QCoreApplication>

TQV3Dashboard::TQV3Dashboard(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The cast gives null when no page is found or it is of another class; nothing is connected
    // then, and isConnected() stays false.
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    if (TAppContext *context = TAppContext::instance())
        m_station = context->station();
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::statusChanged, this, &TQV3Dashboard::statusChanged);
        connect(m_deviceView, &TDeviceView::txStatusChanged, this, &TQV3Dashboard::statusChanged);
        // The name shown and the bottom line follow the link: they are read again when it comes up or goes down.
        connect(m_deviceView, &TDeviceView::ioConnectedChanged, this, &TQV3Dashboard::statusChanged);
        // The lambda runs onSetupChanged() with its default argument, whatever setupLoaded
        // carries. Naming this as context ends the connection together with the dashboard.
        connect(m_deviceView, &TDeviceView::setupLoaded, this, [this] { onSetupChanged(); });
        connect(m_deviceView, &TDeviceView::setupChanged, this, &TQV3Dashboard::onSetupChanged);
    }
}

bool TQV3Dashboard::isConnected() const
{
    return m_deviceView && m_deviceView->ioConnected();
}

QObject *TQV3Dashboard::devicePage() const
{
    return m_deviceView.data();
}

// --- Texts ----------------------------------------------------------------------------------------------------

QString TQV3Dashboard::stationName() const
{
    if (!m_station)
        return QString();
    // Connected, the name is the one the station reports; until its status has said one, the setup's.
    if (isConnected() && !m_station->reportedStationName.isEmpty())
        return m_station->reportedStationName;
    return m_station->getStationName();
}

QString TQV3Dashboard::stationNamePending() const
{
    // A dynamic_cast of a null pointer is null too, so one test covers both no station and a
    // station without this kind of setup.
    auto *station = dynamic_cast<TNonDefaultsStation *>(m_station);
    if (!station || !isConnected())
        return QString();
    return station->setup->pendingValue(QStringLiteral("STATION NAME"));
}

QString TQV3Dashboard::stationType() const
{
    TStationSettingsModel *model = TStationSettingsModel::global();
    // The suffix is added outside the condition, so without a model the text is just " -".
    return (model ? model->currentStation().stationType : QString()) + QStringLiteral(" -");
}

QString TQV3Dashboard::stationTime() const
{
    const bool known = m_station && m_station->stationTime.isValid();
    return tr("Station time: %1").arg(known ? appDateTimeText(m_station->stationTime) : QString());
}

QString TQV3Dashboard::recordingSince() const
{
    QString since;
    // The station's state arrives translated: "Off" in the user's language, or an untranslated state holding "off".
    const QString off = QCoreApplication::translate("QObject", "Off", "Recording status");
    // Off is tested before the start time, so a valid recordingSince never hides a stopped
    // recording. With neither, the label stands without a value.
    if (m_station
        && (m_station->recordingStatus == off
            || m_station->recordingStatus.contains(QLatin1String("off"), Qt::CaseInsensitive)))
        since = tr("RECORDING OFF");
    else if (m_station && m_station->recordingSince.isValid())
        since = appDateTimeText(m_station->recordingSince);
    return tr("Recording since: %1").arg(since);
}

int TQV3Dashboard::enabledCount() const
{
    if (!m_station)
        return -1;
    // Here -1 means the status gave no count. The fallback below tests isConnected() first because
    // that also proves m_deviceView is not null before it is dereferenced.
    int n = m_station->measurementsEnabled;
    // A status without a count: the setup tells, as long as it is the station's own (received in this
    // connection and not changed since).
    if (n == -1 && isConnected() && m_deviceView->isReceivedSetupValid() && !m_station->isSetupChanged())
        n = m_station->getActiveMeasurementCount();
    return n;
}

QString TQV3Dashboard::measurementsEnabled() const
{
    const int slotCount = m_station ? m_station->getMeasurementCount() : 0;
    const int n = enabledCount();
    // With 16 slots, a count of 3 gives "3/16" and an unknown count gives "?/16". Zero is a known
    // count and shows as "0/16".
    if (n >= 0)
        return tr("Measurements enabled: %1/%2").arg(n).arg(slotCount);
    return tr("Measurements enabled: ?/%1").arg(slotCount);
}

QString TQV3Dashboard::alarmStatus() const
{
    // A station object that never parsed a status holds no alarm text yet.
    const QString alarm = m_station ? m_station->alarmStatus : QString();
    return tr("Alarm status: %1").arg(alarm.isEmpty() ? tr("Unknown") : alarm);
}

QString TQV3Dashboard::batteryStatus() const
{
    return tr("Battery voltage: ") + (m_station ? m_station->batteryStatus : QString());
}

QString TQV3Dashboard::batteryUnderLoadStatus() const
{
    return tr("Battery under load: ") + (m_station ? m_station->batteryUnderLoadStatus : QString());
}

QString TQV3Dashboard::transmitStatus() const
{
    return m_station ? m_station->transmitStatus : QString();
}

QString TQV3Dashboard::errors() const
{
    return m_station ? m_station->errors : QString();
}

QString TQV3Dashboard::measurementsStatus() const
{
    if (!isConnected())
        return tr("Connect to station to see current status");
    // Only a reported zero brings up the message; an unknown count of -1 leaves the text empty.
    return (m_station && m_station->measurementsEnabled == 0) ? tr("All measurements are disabled") : QString();
}

// --- Actions --------------------------------------------------------------------------------------------------

void TQV3Dashboard::onSetupChanged(bool bMeta)
{
    // The flag makes no difference here: a metadata-only change also has QML read the texts again.
    Q_UNUSED(bMeta)
    emit statusChanged();
}

bool TQV3Dashboard::fitsNameRules(const QString &name, int maxLength, const QString &forbidden)
{
    // Blankness is judged on the trimmed name but length on the name as given, so outer blanks
    // count: with a limit of 47, 46 letters and two trailing blanks make 48 and are refused.
    if (name.trimmed().isEmpty() || name.size() > maxLength)
        return false;
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

bool TQV3Dashboard::isValidStationName(const QString &name)
{
    return fitsNameRules(name, kMaxStationNameLength, QStringLiteral("\\/:*?\"<>|.'"));
}

QString TQV3Dashboard::stationNameRules() const
{
    // This list is a separate literal from the one in isValidStationName(); change both together,
    // or the warning names other characters than the check refuses.
    return tr("A station name may not be empty or longer than %1 characters, and may not contain any of "
              "these characters: %2")
        .arg(kMaxStationNameLength)
        .arg(QStringLiteral("\\ / : * ? \" < > | . '"));
}

void TQV3Dashboard::checkChangeStationName(QString s)
{
    // The name dialog holds these rules, but a name may reach here another way; the station and the stations
    // list must never take a name the dialog would have refused.
    if (!acceptsStationName(s)) {
        messageBox(stationNameRules(), TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    if (isNameTaken(s)) {
        messageBox(tr("A station named \"%1\" already exists. Please name the station using a unique name.").arg(s),
                   TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    changeStationName(s);
}

bool TQV3Dashboard::isNameTaken(const QString &name)
{
    TStationSettingsModel *model = TStationSettingsModel::global();
    // Without a model there is no list to compare with, so only the default names count as taken.
    return model ? model->isNameTaken(name) : TStationSettings::isDefaultName(name);
}

void TQV3Dashboard::changeStationName(QString s)
{
    auto *station = dynamic_cast<TNonDefaultsStation *>(m_station);
    // When the setup does not take the value, the rename stops here, before the stations list is
    // touched or a signal is sent.
    if (!station || !station->setSetupValue(QStringLiteral("STATION NAME"), s))
        return;
    TStationSettingsModel *model = TStationSettingsModel::global();
    // An entry the model still counts as new is not renamed here; only the setup gets the name.
    if (model && !model->isNew())
        model->setName(s);
    // The signals follow the writes, so a slot that reads the name back finds the new one.
    if (m_deviceView) {
        emit m_deviceView->setupChanged(false);
        emit m_deviceView->syncChanged();
    }
    // With a device page, its setupChanged already came back through onSetupChanged() and raised
    // this signal. Without one, this is the only notice QML gets.
    emit statusChanged();
}

void TQV3Dashboard::viewSeriesOnDataTab(int idxSelectedGraph)
{
    auto *station = dynamic_cast<TNonDefaultsStation *>(m_station);
    // The index counts from 0: with 16 measurements, 0 to 15 are accepted, and 16 is logged and
    // dropped.
    if (!station || idxSelectedGraph < 0 || idxSelectedGraph >= station->getMeasurementCount()) {
        qCDebug(lcQv3Station) << "Failed selecting graph on data tab";
        return;
    }
    // The setup numbers measurements from 1, so index 2 reads "M3 LABEL". The series is set before
    // the tab is selected, so the choice is already in place when the page reacts.
    TDataView::setDataTabSeriesToView(station->setup->value(QStringLiteral("M%1 LABEL").arg(idxSelectedGraph + 1)));
    if (m_deviceView)
        emit m_deviceView->selectTab(2);
}
