/*
 * Turns the state of the station into the texts and yes/no answers of a dashboard, and passes the
 * user's actions on to the station, the device view and the command client. The text methods keep
 * nothing: they work from the station at each call, and statusChanged, relayed from signals of the
 * device view, announces that they may read differently. The ID and the two counts come from the
 * logger's side while connected and from the working setup otherwise. Rows are positions in
 * currentData and are turned into channel names before anything is done with them.
 */
#include "tmrvdashboard.h"

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdataview.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tpagelookup.h"
#include "tstationsettingsmodel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMrvDashboard, "quillmar.mrv")

TMrvDashboard::TMrvDashboard(QQuickItem *parent)
    : TQV3Dashboard(parent)
{
    // These relays are made only here, so they exist only if the view is already set when this
    // body runs.
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::stationNameChanged, this, &TQV3Dashboard::statusChanged);
        // The texts switch between the logger's and the working setup's with the link, and the measurement
        // count follows the readings as they arrive (before any question about the setup is answered).
        connect(m_deviceView, &TDeviceView::ioConnectedChanged, this, &TQV3Dashboard::statusChanged);
        connect(m_deviceView, &TDeviceView::currentDataChanged, this, &TQV3Dashboard::statusChanged);
    }
}

QString TMrvDashboard::readingChannel(int idx) const
{
    // An empty name stands for both no station and a row out of range; checkEnterManualValue()
    // stops on it, while the supports methods hand it on to the station.
    if (!m_station || idx < 0 || idx >= m_station->currentData.size())
        return QString();
    return m_station->currentData.at(idx).name;
}

TMrv *TMrvDashboard::mrv() const
{
    // Null without a station and also for a station of another class, so a single null test in the
    // callers covers both.
    return dynamic_cast<TMrv *>(m_station);
}

// --- Texts ----------------------------------------------------------------------------------------------------

QString TMrvDashboard::stationNamePending() const
{
    TMrv *station = mrv();
    // A name is pending only while connected with a changed setup: reference "North" and working
    // "North 2" give "North 2", while a setup changed elsewhere, with equal names, gives an empty
    // text.
    if (!station || !isConnected() || !station->isSetupChanged())
        return QString();
    const QString working = station->workingSetup().system.name;
    return working != station->referenceSetup().system.name ? working : QString();
}

QString TMrvDashboard::stationId() const
{
    TMrv *station = mrv();
    QString id;
    if (station)
        id = isConnected() ? station->stationId() : station->workingSetup().system.number;
    return tr("Station ID: %1").arg(id);
}

QString TMrvDashboard::measurementsEnabled() const
{
    TMrv *station = mrv();
    int n = 0;
    // With 12 channels in the working setup and 10 readings held, the text says 10 while connected
    // and 12 once the link is gone.
    if (station)
        n = isConnected() ? station->currentData.size() : station->workingSetup().channels.size();
    return tr("Measurements enabled: %1").arg(n);
}

QString TMrvDashboard::batteryStatus() const
{
    return tr("Battery used (est.): ") + (m_station ? m_station->batteryStatus : QString());
}

QString TMrvDashboard::batteryWarning() const
{
    // The station words it; empty while the logger reports none.
    return m_station ? m_station->getStatusWarning() : QString();
}

QString TMrvDashboard::transmitStatus() const
{
    TMrv *station = mrv();
    int n = 0;
    if (station)
        n = isConnected() ? station->ipTxStatus().size() : station->workingSetup().transmissions.size();
    return tr("Transmissions enabled: %1/%2").arg(n).arg(kMaxTransmissions);
}

QString TMrvDashboard::measurementsStatus() const
{
    return isConnected() ? QString() : tr("Connect to station to see current status");
}

// --- Actions --------------------------------------------------------------------------------------------------

bool TMrvDashboard::isValidStationName(const QString &name)
{
    // The logger makes file names of it: none of the characters a path or its shell would read.
    return fitsNameRules(name, kMaxStationNameLength, QStringLiteral("\\/:*?\"<>|&'\r\n"));
}

QString TMrvDashboard::stationNameRules() const
{
    // The characters repeat those in isValidStationName(), spaced out for reading, with carriage
    // return and line feed covered by the words about one line; change both together.
    return tr("A station name may not be empty, longer than %1 characters or span more than one line, and may not "
              "contain any of these characters: %2")
        .arg(kMaxStationNameLength)
        .arg(QStringLiteral("\\ / : * ? \" < > | & '"));
}

void TMrvDashboard::changeStationName(QString s)
{
    TMrv *station = mrv();
    if (!station)
        return;
    station->changeStationName(s);
    TStationSettingsModel *model = TStationSettingsModel::global();
    if (model && !model->isNew())
        model->setName(s);
    if (m_deviceView) {
        emit m_deviceView->stationNameChanged();
        emit m_deviceView->setupChanged(false);
        emit m_deviceView->syncChanged();
    }
    // With a view, stationNameChanged has already been relayed to this signal; emitting it here
    // also serves a dashboard without one.
    emit statusChanged();
}

void TMrvDashboard::viewSeriesOnDataTab(int idxSelectedGraph)
{
    if (!m_deviceView || !m_station || idxSelectedGraph < 0 || idxSelectedGraph >= m_station->currentData.size()) {
        qCDebug(lcMrvDashboard) << "Failed selecting graph on data tab";
        return;
    }
    // The series is chosen before the tab is selected, so the tab opens on it.
    TDataView::setDataTabSeriesToView(m_station->currentData.at(idxSelectedGraph).name);
    if (TAppContext *context = TAppContext::instance())
        emit context->recentDataChanged();
    emit m_deviceView->selectTab(2);
}

void TMrvDashboard::checkEnterManualValue(int idx)
{
    const QString channel = readingChannel(idx);
    if (channel.isEmpty()) {
        qCDebug(lcMrvDashboard) << "No reading in row" << idx;
        return;
    }
    checkEnterChannelValue(channel);
}

void TMrvDashboard::checkEnterChannelValue(const QString &channel)
{
    TMrv *station = mrv();
    if (!m_deviceView || !station)
        return;
    // The reading's channel is selected where the working setup holds it; a channel that is gone selects
    // nothing (the entry then says so), rather than leaving the row's position or the previous one selected.
    const int at = station->workingSetup().channelIndexOf(channel);
    if (at >= 0) {
        // The methods are looked up by name at run time, so renaming one or changing its argument
        // type in the view still compiles but the call fails.
        QMetaObject::invokeMethod(m_deviceView, "onSelectMeasurement", Q_ARG(int, at));
        emit m_deviceView->measurementIndexChanged();
    }
    QMetaObject::invokeMethod(m_deviceView, "checkEnterChannelValue", Q_ARG(QString, channel));
}

bool TMrvDashboard::supportsEnterManualValue(int idx) const
{
    TMrv *station = mrv();
    return station && station->isManualEntryChannel(readingChannel(idx));
}

bool TMrvDashboard::supportsCalibration(int idx) const
{
    TMrv *station = mrv();
    return station && station->isInstantaneousChannel(readingChannel(idx));
}

void TMrvDashboard::onCommandTimeout(QString result)
{
    onCommandError(result);
}

void TMrvDashboard::onCommandError(QString result)
{
    // Without a command client there is nothing to disconnect, but the message is still shown.
    if (TCmdClient *client = TPageLookup::cmdClient(this))
        client->disconnectReceivers();
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TMrvDashboard::onCommandCancel()
{
    qCDebug(lcMrvDashboard) << "User canceled command";
    if (TCmdClient *client = TPageLookup::cmdClient(this))
        client->disconnectReceivers();
}
