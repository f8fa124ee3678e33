/*
 * Gives a station dialog its rows of icons and texts: clock, battery, errors, recording,
 * measurements and the two transmission slots. The icon and text methods only read, either from
 * the station object or from flags and counts that updateStats() works out beforehand.
 * updateStats() counts in the received setup when there is one and otherwise falls back on the
 * last status reply. initializeView() must run first: it finds the command client, fills the rows
 * with what is already known and starts a delayed status request. The reply goes into the station
 * object, the counts are redone and signals make the rows read again.
 */
#include "tqv3quickstatus.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tstationsettingsmodel.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>

namespace {
const QString kGreenCheck = QStringLiteral("qrc:///Images/GreenCheck.png");
const QString kQuestionMark = QStringLiteral("qrc:///Images/QuestionMarkIcon.png");
const QString kWarning = QStringLiteral("qrc:///Images/WarningIcon.png");
const QString kStopSign = QStringLiteral("qrc:///Images/StopSign.png");

// A substring test in any letter case: "ON" and "On" pass, while "OFF" and the empty text of an
// unknown key do not.
bool containsOn(const QString &value)
{
    return value.contains(QLatin1String("ON"), Qt::CaseInsensitive);
}
}

TQV3QuickStatus::TQV3QuickStatus(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The clock is a replaceable function, and stationTime() reads the present through it.
    currentUtc = [] { return QDateTime::currentDateTimeUtc(); };
    TAppContext *context = TAppContext::instance();
    // Null when the current station is of another class, so each use of m_station has to test it
    // first.
    m_station = context ? dynamic_cast<TQV3 *>(context->station()) : nullptr;
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
}

QObject *TQV3QuickStatus::devicePage() const
{
    return m_deviceView.data();
}

void TQV3QuickStatus::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit detailChanged();
}

bool TQV3QuickStatus::isKyrex2Type() const
{
    TStationSettingsModel *model = TStationSettingsModel::global();
    const QString type = model ? model->currentStation().stationType : QString();
    return type == QLatin1String("Kyrex 500") || type == QLatin1String("Kyrex 100");
}

bool TQV3QuickStatus::setupReceived() const
{
    // False without a device view, which sends updateStats() to the counts of the status reply.
    return m_deviceView && m_deviceView->isReceivedSetupValid();
}

QString TQV3QuickStatus::stationValue(const QString &key) const
{
    return m_station ? m_station->setup->stationValue(key) : QString();
}

// --- Texts ----------------------------------------------------------------------------------------------------

QString TQV3QuickStatus::stationTime() const
{
    QString time;
    if (m_station && m_station->stationTime.isValid()) {
        // The station's clock fields are kept as UTC and the time passed is counted between two instants, so a
        // daylight-saving change of the phone moves nothing.
        const qint64 passedMs = m_station->statusTime.isValid() ? m_station->statusTime.msecsTo(currentUtc()) : 0;
        // With a station clock of 12:00:00 in a status taken 40 seconds ago, this shows 12:00:40.
        // Without a valid status time nothing is added.
        time = appDateTimeText(m_station->stationTime.toUTC().addMSecs(passedMs));
    }
    return tr("System Time (UTC): %1").arg(time);
}

QString TQV3QuickStatus::batteryStatus() const
{
    return tr("Battery voltage") + QStringLiteral(": ") + (m_station ? m_station->batteryStatus : QString());
}

QString TQV3QuickStatus::errorsIcon() const
{
    const QString errors = m_station ? m_station->errors : QString();
    return errors.isEmpty() || errors.contains(QLatin1String("No Errors"), Qt::CaseInsensitive) ? kGreenCheck
                                                                                                 : kWarning;
}

QString TQV3QuickStatus::errorsText() const
{
    const QString errors = m_station ? m_station->errors : QString();
    if (errors.isEmpty())
        return tr("The station reports no errors");
    // replace() changes the string it is called on, so it works on a copy and the station's own
    // text keeps its carriage returns.
    return QString(errors).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString TQV3QuickStatus::recordingStatusIcon() const
{
    // Icon and text use the same test, so they cannot disagree. A missing station counts as not
    // recording.
    return m_station && TDeviceView::isRecordingStatus(m_station->recordingStatus) ? kGreenCheck : kStopSign;
}

QString TQV3QuickStatus::recordingStatusText() const
{
    if (m_station && TDeviceView::isRecordingStatus(m_station->recordingStatus))
        return tr("The station is recording");
    return tr("The station is NOT recording! To fix, press \"Return to Setup\", and then press the sync button in "
              "the header");
}

QString TQV3QuickStatus::measurementsStatusIcon() const
{
    if (!setupReceived())
        return kQuestionMark;
    // A disabled slot has nothing to send and counts as fine. With 10 active measurements, TX1
    // enabled and carrying 10, and TX2 disabled, the check is shown; if TX1 carries 9, the
    // question mark is.
    const bool tx1Ok = !m_tx1Enabled || m_tx1Count == m_activeCount;
    const bool tx2Ok = !m_tx2Enabled || m_tx2Count == m_activeCount;
    return tx1Ok && tx2Ok ? kGreenCheck : kQuestionMark;
}

QString TQV3QuickStatus::measurementsStatusText() const
{
    // A status without a count of active measurements, and no setup of this connection to count them in, tells
    // nothing about them: no number is made up.
    if (m_activeCount < 0)
        return tr("The number of active measurements is unknown (get setup to check)");
    // Tested before the setup check, so these types get this shorter sentence even when no setup
    // was received.
    if (isKyrex2Type())
        return tr("%n measurement(s) is (are) active and logged", nullptr, m_activeCount);
    if (!setupReceived())
        return tr("%n measurement(s) is (are) active. Unknown number logged and transmitted (get setup to check)",
                  nullptr, m_activeCount);
    // The numbers and labels go in through one arg() call, which fills the places in a single
    // pass. Chained calls would also replace a "%1" that stands inside a slot label.
    if (m_loggedCount == m_activeCount)
        return tr("%n measurement(s) is (are) active and logged, with %1 transmitted by %2, and %3 by %4", nullptr,
                  m_loggedCount)
            .arg(QString::number(m_tx1Count), slotName(m_tx1Label), QString::number(m_tx2Count),
                 slotName(m_tx2Label));
    // Reached when some active measurements are not logged. %n, which also picks the plural form,
    // is the active count, and the logged count takes %5.
    return tr("%n measurement(s) is (are) active, %5 measurement(s) is (are) logged, with %1 transmitted by %2, and "
              "%3 by %4",
              nullptr, m_activeCount)
        .arg(QString::number(m_tx1Count), slotName(m_tx1Label), QString::number(m_tx2Count), slotName(m_tx2Label),
             QString::number(m_loggedCount));
}

QString TQV3QuickStatus::tx1StatusIcon() const
{
    return m_tx1Enabled ? kGreenCheck : kQuestionMark;
}

QString TQV3QuickStatus::tx1StatusText() const
{
    // For these types the TX1 flag stands for any enabled slot, so the sentence names none.
    if (isKyrex2Type())
        return m_tx1Enabled ? tr("Transmissions are enabled") : tr("Transmissions are disabled!");
    return slotStatusText(m_tx1Label, m_tx1Enabled);
}

QString TQV3QuickStatus::tx2StatusIcon() const
{
    return m_tx2Enabled ? kGreenCheck : kQuestionMark;
}

QString TQV3QuickStatus::tx2StatusText() const
{
    return slotStatusText(m_tx2Label, m_tx2Enabled);
}

// The label is the slot's own name; the station's default names ("Scheduled", "Random") show in the user's
// language like the telemetry page shows them.
QString TQV3QuickStatus::slotName(const QString &label)
{
    // translate() returns its source text when it has no translation, so a label the user chose
    // appears unchanged.
    return QCoreApplication::translate("TQV3Telemetry", label.toUtf8().constData());
}

// Whole sentences, so that no English word is left in a translation.
QString TQV3QuickStatus::slotStatusText(const QString &label, bool enabled)
{
    const QString name = slotName(label);
    return enabled ? tr("%1 transmissions are enabled").arg(name) : tr("%1 transmissions are disabled!").arg(name);
}

bool TQV3QuickStatus::autoShowQuickStatus() const
{
    // Counts as on until a choice has been stored.
    return TAppSettings::scopedSettings()->value(QLatin1String(kAutoShowKey), true).toBool();
}

void TQV3QuickStatus::setAutoShowQuickStatus(bool show)
{
    if (show == autoShowQuickStatus())
        return;
    TAppSettings::scopedSettings()->setValue(QLatin1String(kAutoShowKey), show);
    emit detailChanged();
}

// --- Counting -------------------------------------------------------------------------------------------------

void TQV3QuickStatus::updateStats()
{
    // Everything is reset because this runs again after each status reply, and counts from the
    // earlier run would otherwise add up.
    m_tx1Enabled = false;
    m_tx2Enabled = false;
    m_tx1Label = stationValue(QStringLiteral("TX1 LABEL"));
    m_tx2Label = stationValue(QStringLiteral("TX2 LABEL"));
    m_activeCount = 0;
    m_tx1Count = 0;
    m_tx2Count = 0;
    m_loggedCount = 0;

    if (m_station && setupReceived()) {
        m_tx1Enabled = containsOn(stationValue(QStringLiteral("TX1 ENABLE")));
        m_tx2Enabled = containsOn(stationValue(QStringLiteral("TX2 ENABLE")));
        // These types may transmit through any slot. What counts is the setup the station holds: an edit not
        // yet sent transmits nothing, and this is the technician's last look before leaving the site.
        if (isKyrex2Type()) {
            // Stops at the first enabled slot: with TX1 and TX2 off and TX3 on, n = 3 sets the
            // flag and ends the loop.
            for (int n = 2; n <= m_station->txCount() && !m_tx1Enabled; ++n)
                m_tx1Enabled = containsOn(stationValue(QStringLiteral("TX%1 ENABLE").arg(n)));
        }
        // Newer firmware logs only the measurements whose log switch is on.
        const bool logSwitch = m_station->firmware.isAfter(839, 3386);
        for (int n = 1; n <= TQV3::kMeasurementCount; ++n) {
            const QString prefix = QStringLiteral("M%1 ").arg(n);
            if (!containsOn(stationValue(prefix + QLatin1String("ACTIVE"))))
                continue;
            ++m_activeCount;
            // A measurement that is not logged is not counted as transmitted either. With 5 active
            // and one log switch off, the active count is 5, the logged count 4, and neither slot
            // can exceed 4.
            if (logSwitch && !containsOn(stationValue(prefix + QLatin1String("LOG READING"))))
                continue;
            // Only an explicit "Exclude" keeps a measurement out of a slot; an empty value counts
            // as transmitted.
            const auto excluded = [&](const char *key) {
                return stationValue(prefix + QLatin1String(key)).contains(QLatin1String("Exclude"), Qt::CaseInsensitive);
            };
            if (m_tx1Enabled && !excluded("TX DATA CONTENT1"))
                ++m_tx1Count;
            if (m_tx2Enabled && !excluded("TX DATA CONTENT2"))
                ++m_tx2Count;
            ++m_loggedCount;
        }
    } else if (m_station) {
        // Without a setup, being listed in the status is what marks a slot as enabled, and the
        // entry's type serves as its label.
        for (const TTxStatus &entry : qAsConst(m_station->txStatusList)) {
            if (entry.moniker == QLatin1String("TX1")) {
                m_tx1Enabled = true;
                m_tx1Label = entry.type;
            } else if (entry.moniker == QLatin1String("TX2")) {
                m_tx2Enabled = true;
                m_tx2Label = entry.type;
            }
        }
        // May be negative when the status gave no count; measurementsStatusText() then says the
        // number is unknown. The logged and transmitted counts stay 0 here and are not shown.
        m_activeCount = m_station->measurementsEnabled;
    }
    emit detailChanged();
}

// --- Status refresh -------------------------------------------------------------------------------------------

void TQV3QuickStatus::initializeView()
{
    // Only the dialog's own client: the main window's may be busy, and its overlay lies under this dialog.
    m_cmdClient = TPageLookup::findNamed<TCmdClient>(this, QStringLiteral("cmdClient"));
    TAppContext *context = TAppContext::instance();
    // Kept as the general station type, so the status request does not depend on the cast to TQV3
    // made in the constructor.
    m_statusStation = context ? context->station() : nullptr;
    updateStats();
    // The timer is bound to this object, so nothing fires if the dialog is destroyed during the
    // delay.
    QTimer::singleShot(kStatusDelayMs, this, &TQV3QuickStatus::initiateGetStatus);
}

void TQV3QuickStatus::initiateGetStatus()
{
    if (!m_cmdClient || !m_statusStation) {
        qCDebug(lcQv3Station) << "Quick status: no command client of its own, status not refreshed";
        return;
    }
    // The station is still sending a log it was told to stop (a download stopped for a disconnect): a status
    // read now would wait behind it and cover the dialog, so the rows keep what is known and Disconnect works.
    if (m_cmdClient->linkState() == TCmdClient::LinkState::OwedRest) {
        qCDebug(lcQv3Station) << "Quick status: the station is still sending, status not refreshed";
        return;
    }
    // Connected before sending so that no outcome is missed. Each of the four handlers disconnects
    // again, which keeps replies to later commands on this client from arriving here.
    m_cmdClient->connectReceiver(this, SLOT(onGetStatusComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(m_statusStation->getStatusCommand(), QStringLiteral("Retrieving status..."), true, true,
                             true);
}

void TQV3QuickStatus::onGetStatusComplete(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    // The reply must be stored before updateStats(), which may take its slots and active count
    // from it.
    if (m_statusStation)
        m_statusStation->setStatus(result);
    updateStats();
    emit stationTimeChanged();
}

void TQV3QuickStatus::failed(const QString &text)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    // The rows stay as they were before the request, hence the note added to the client's text.
    messageBox(text + tr(". Note: displayed status may be incorrect!"), TMessageDlg::ErrorIcon, tr("OK"));
}

void TQV3QuickStatus::onCommandTimeout(QString result)
{
    failed(result);
}

void TQV3QuickStatus::onCommandError(QString result)
{
    failed(result);
}

void TQV3QuickStatus::onCommandCancel()
{
    // The user's own cancel needs no message; the rows keep the values known before.
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    qCDebug(lcQv3Station) << "User canceled status refresh in quick status dialog";
}
