/*
 * Runs the measurement commands as chains of asynchronous replies: send() connects slots for
 * reply, error, timeout and cancel, and the reply slot decides on the next command. Three flags
 * carry the purpose of a chain from one reply to the next: a forced reading that waits for a setup
 * send, a calibration that waits for a reading, and a calibration that waits for the offset. A
 * calibration goes from a reading through the prompt, the value and the offset to a new forced
 * reading. The error, timeout and cancel slots clear the calibration flag, so that a later reading
 * does not prompt.
 */
#include "tqv3livereadings.h"

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tnumberinput.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tqv3.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQv3Live, "quillmar.qv3.live")

TQV3LiveReadings::TQV3LiveReadings(QObject *parent) : QObject(parent)
{
    // The cast leaves m_station null when the current station is of another type, so the slots
    // test it before use.
    if (TAppContext *context = TAppContext::instance())
        m_station = dynamic_cast<TQV3 *>(context->station());
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView());
    m_cmdClient = TPageLookup::cmdClient();
}

TQV3LiveReadings::~TQV3LiveReadings() = default;

bool TQV3LiveReadings::isCalibrationValue(const QString &text)
{
    // The same parse as in initiateCalibration(), so a text accepted here is accepted there too.
    return TNumberInput::real(text).ok();
}

int TQV3LiveReadings::number() const
{
    // The page counts from 0 and the commands from 1: index 2 gives "!M3 ...". Without a page,
    // measurement 1 is used.
    return (m_deviceView ? m_deviceView->measurementIndex() : 0) + 1;
}

void TQV3LiveReadings::send(const QString &command, const QString &status, const char *completeSlot,
                            const char *errorSlot, const char *timeoutSlot, const char *cancelSlot, int timeoutMs)
{
    // No reply slot will run for a command that is not sent, so the flags those slots would have
    // cleared are cleared here.
    if (!m_cmdClient) {
        qCWarning(lcQv3Live) << "No command client for" << command;
        endCalibration();
        m_forceAfterSetupSend = false;
        return;
    }
    m_cmdClient->connectReceiver(this, completeSlot, errorSlot, timeoutSlot, cancelSlot);
    // A timeout of 0, as sendRefresh() passes, leaves the client's own setting alone.
    if (timeoutMs > 0)
        m_cmdClient->setCommandTimeout(timeoutMs);
    m_cmdClient->sendCommand(command, status, true, true, true);
}

void TQV3LiveReadings::sendRefresh(const QString &command, const QString &status, const char *completeSlot)
{
    send(command, status, completeSlot, SLOT(onRefreshError(QString)), SLOT(onRefreshTimeout(QString)),
         SLOT(onRefreshCancel()), 0);
}

void TQV3LiveReadings::disconnectReceivers()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TQV3LiveReadings::showError(const QString &text)
{
    messageBox(text, TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

// --- Refresh ---------------------------------------------------------------------------------------------------

void TQV3LiveReadings::initiateRefresh()
{
    // A Refresh of the user's own ends whatever waited on an earlier Measure or Calibrate.
    m_calibrating = false;
    // If this stayed set, the first reply of the next calibration would be taken for the offset.
    m_readingOffset = false;
    stopAwaitingSetupSend();
    sendRefresh(QStringLiteral("!M%1 NEXT").arg(number()), tr("Retrieving next time..."),
                SLOT(onRefreshNextTimeComplete(QString)));
}

void TQV3LiveReadings::onRefreshNextTimeComplete(QString result)
{
    disconnectReceivers();
    if (result.isEmpty()) {
        onRefreshError(tr("Response to next measurement time command was empty"));
    } else if (TQV3::isErrorReply(result)) {
        // A refusal is no next time: told in the station's words, and no reading is asked for.
        onRefreshError(result.trimmed());
    } else {
        // setNextTime() is given the index from 0, while number() counts from 1.
        if (m_station)
            m_station->setNextTime(number() - 1, result);
        initiateRefreshLastReading();
    }
    emit detailChanged();
}

void TQV3LiveReadings::initiateRefreshLastReading()
{
    sendRefresh(QStringLiteral("!M%1 LAST").arg(number()), tr("Retrieving current data..."),
                SLOT(onRefreshLastReadingComplete(QString)));
}

void TQV3LiveReadings::onRefreshLastReadingComplete(QString result)
{
    disconnectReceivers();
    if (!result.isEmpty()) {
        // The flag stays set while the user is being asked for the value; onCalibrationComplete()
        // clears it once the station has accepted one.
        if (m_station && m_station->parseCurrentDataLine(result)) {
            emit detailChanged();
            if (m_calibrating)
                emit promptForCalibrationValue();
        } else if (m_calibrating) {
            // A calibration needs a reading to go on, so any reply that does not parse, a refusal
            // included, leads to a forced measurement. The reply to that one then prompts or ends
            // the calibration.
            qCDebug(lcQv3Live) << "Parse failure, attempting force measure to complete calibration";
            initiateForceReading();
        } else if (TQV3::isErrorReply(result)) {
            // Outside a calibration a reply that is no reading says nothing, but a refusal is told.
            showError(result.trimmed());
        }
    } else if (m_forceAfterSetupSend || m_calibrating) {
        qCDebug(lcQv3Live) << "Last reading is blank, attempting force measure to complete force or calibration";
        initiateForceReading();
    }
}

void TQV3LiveReadings::onRefreshError(QString result)
{
    disconnectReceivers();
    m_calibrating = false;
    showError(result);
}

void TQV3LiveReadings::onRefreshTimeout(QString result)
{
    disconnectReceivers();
    m_calibrating = false;
    showError(result);
}

void TQV3LiveReadings::onRefreshCancel()
{
    disconnectReceivers();
    m_calibrating = false;
    qCDebug(lcQv3Live) << "User canceled measurement refresh";
}

// --- Forced reading ----------------------------------------------------------------------------------------------

void TQV3LiveReadings::checkSendSetupAndForceReading()
{
    if (!m_station || !m_station->isSetupChanged()) {
        initiateForceReading();
        return;
    }
    // When the page says a reboot is required, no send is offered and nothing is started; the user
    // has to send the setup and press again.
    if (m_deviceView && m_deviceView->isRebootRequired()) {
        messageBox(tr("Please send the setup and try again."), TMessageDlg::WarningIcon, QObject::tr("OK"));
        return;
    }
    // Yes sends first and measures when the send reports success; No measures at once and leaves
    // the changes pending.
    messageBox(tr("The setup has changed! Do you want to send the setup before forcing a new measurement?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(sendSetupAndForceReading()),
               this, SLOT(initiateForceReading()));
}

void TQV3LiveReadings::sendSetupAndForceReading()
{
    // Set before the wait begins: without a device page awaitSetupSend() reports failure at once,
    // and that report must clear the flag.
    m_forceAfterSetupSend = true;
    awaitSetupSend();
}

void TQV3LiveReadings::initiateForceReading()
{
    // Used up here, so that a blank last reading in a later Refresh does not force another
    // measurement.
    m_forceAfterSetupSend = false;
    send(QStringLiteral("!M%1 MEAS").arg(number()), tr("Waiting for result..."),
         SLOT(onForceReadingComplete(QString)), SLOT(onForceReadingError(QString)),
         SLOT(onForceReadingTimeout(QString)), SLOT(onForceReadingCancel()), kMeasureTimeoutMs);
}

void TQV3LiveReadings::onForceReadingComplete(QString result)
{
    disconnectReceivers();
    // Tested ahead of the refusal check, so that a reply with this text leads to the advice to
    // refresh later and not to an error box.
    if (result.contains(QLatin1String("did not complete in time"))) {
        onForceReadingTimeout(result);
    } else if (TQV3::isErrorReply(result)) {
        onForceReadingError(result.trimmed());
    } else if (!result.isEmpty() && m_station && m_station->parseCurrentDataLine(result)) {
        emit detailChanged();
        if (m_calibrating)
            emit promptForCalibrationValue();
    } else if (!result.isEmpty()) {
        onForceReadingError(tr("An error occurred parsing the result of the forced measurement"));
    } else {
        onForceReadingError(tr("Response to measurement command was empty!"));
    }
}

void TQV3LiveReadings::onForceReadingError(QString result)
{
    disconnectReceivers();
    m_calibrating = false;
    showError(result);
}

void TQV3LiveReadings::onForceReadingTimeout(QString result)
{
    Q_UNUSED(result)
    disconnectReceivers();
    m_calibrating = false;
    messageBox(tr("Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you "
                  "expect the measurement to complete."),
               TMessageDlg::WarningIcon, QObject::tr("OK"));
}

void TQV3LiveReadings::onForceReadingCancel()
{
    disconnectReceivers();
    m_calibrating = false;
    // The station is still measuring: a carriage return ends its wait for the reading. What it still sends is
    // the rest of the canceled reply.
    if (m_cmdClient)
        m_cmdClient->writeStop(QByteArrayLiteral("\r"));
    qCDebug(lcQv3Live) << "User canceled force reading";
}

// --- Calibration -------------------------------------------------------------------------------------------------

void TQV3LiveReadings::checkSetupSyncAndCalibrate()
{
    if (!m_station || !m_station->isSetupChanged()) {
        m_calibrating = true;
        initiateRefreshLastReading();
        return;
    }
    if (m_deviceView && m_deviceView->isRebootRequired()) {
        messageBox(tr("Please send the setup and try again."), TMessageDlg::WarningIcon, QObject::tr("OK"));
        return;
    }
    messageBox(tr("The setup has changed! Do you want to send the setup before calibrating?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(sendSetupAndCalibrate()), this,
               SLOT(initiateRefreshAndCalibration()));
}

void TQV3LiveReadings::sendSetupAndCalibrate()
{
    // The flag outlives the send: onSendSetupComplete() forces a reading because of it, and the
    // reply to that reading then prompts for the value.
    m_calibrating = true;
    awaitSetupSend();
}

void TQV3LiveReadings::initiateRefreshAndCalibration()
{
    // Follows the answer No: the calibration starts from the last reading, with the changes still
    // unsent.
    m_calibrating = true;
    initiateRefreshLastReading();
}

void TQV3LiveReadings::initiateCalibration(QString value)
{
    // Read as the user typed it (the locale's decimal point, an exponent); the station gets plain decimals.
    const TNumberInput desired = TNumberInput::real(value);
    if (!desired.ok()) {
        // A typo must never reach the station as a value it would read as 0.
        qCDebug(lcQv3Live) << "Calibration value is no number:" << value;
        endCalibration();
        messageBox(tr("Please enter a number for the desired sensor reading."), TMessageDlg::WarningIcon,
                   QObject::tr("OK"));
        return;
    }
    send(QStringLiteral("!M%1 = %2").arg(number()).arg(desired.text()), tr("Calibrating measurement..."),
         SLOT(onCalibrationComplete(QString)), SLOT(onCalibrationError(QString)),
         SLOT(onCalibrationTimeout(QString)), SLOT(onCalibrationCancel()), kCalibrateTimeoutMs);
}

void TQV3LiveReadings::onCalibrationComplete(QString result)
{
    // This slot runs twice in a calibration, first for the value and then for the offset, and
    // m_readingOffset tells the two apart. A refusal at either step leaves here, before anything
    // is stored.
    if (TQV3::isErrorReply(result)) {
        onCalibrationError(result.trimmed());
        return;
    }
    if (!m_readingOffset) {
        // Cleared now so that the forced reading at the end shows its result without prompting for
        // a value again.
        m_calibrating = false;
        m_readingOffset = true;
        // The receivers stay connected from the first command, so the offset reply comes back to
        // this same slot.
        if (m_cmdClient)
            m_cmdClient->sendCommand(QStringLiteral("!M%1 Offset").arg(number()), tr("Retrieving offset..."), true,
                                     true, true);
        return;
    }
    disconnectReceivers();
    m_readingOffset = false;
    const QString offset = result.trimmed();
    bool isNumber = false;
    offset.toDouble(&isNumber);
    if (!isNumber) {
        qCDebug(lcQv3Live) << "Offset reply is no number:" << result;
        showError(tr("The station's reply to the offset request is not a number: %1").arg(offset));
        return;
    }
    if (m_station) {
        m_station->setup->setStationValue(QStringLiteral("M%1 OFFSET").arg(number()), offset);
        // Has to follow the store above: the page's received setup is replaced with text taken
        // from the store, which by now includes the new offset. This is skipped while the page has
        // no valid received setup.
        if (m_deviceView && m_deviceView->isReceivedSetupValid())
            m_deviceView->setReceivedSetup(m_station->setup->stationNonDefaultsText());
    }
    initiateForceReading();
}

void TQV3LiveReadings::onCalibrationError(QString result)
{
    qCDebug(lcQv3Live).noquote() << "Error occurred during calibration: " + result;
    disconnectReceivers();
    endCalibration();
    showError(result);
}

void TQV3LiveReadings::onCalibrationTimeout(QString result)
{
    Q_UNUSED(result)
    disconnectReceivers();
    endCalibration();
    showError(tr("Timed-out calibrating measurement"));
}

void TQV3LiveReadings::onCalibrationCancel()
{
    disconnectReceivers();
    endCalibration();
    qCDebug(lcQv3Live) << "User canceled calibration";
}

void TQV3LiveReadings::endCalibration()
{
    m_calibrating = false;
    m_readingOffset = false;
}

// --- Live poll ---------------------------------------------------------------------------------------------------

void TQV3LiveReadings::checkDoLivePoll()
{
    // Without a device page the question is asked as well. Yes emits doLivePoll() directly, as the
    // box is given the signal in place of a slot.
    if (m_deviceView && m_deviceView->inSync()) {
        emit doLivePoll();
        return;
    }
    messageBox(tr("The setup has changed! Continue with live poll?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               QString(), this, SIGNAL(doLivePoll()));
}

// --- Setup send --------------------------------------------------------------------------------------------------

void TQV3LiveReadings::awaitSetupSend()
{
    if (!m_deviceView) {
        // Nobody could report a send, so it counts as failed and the waiting flags are cleared.
        onSendSetupComplete(false);
        return;
    }
    // Drops the connections of an earlier wait; otherwise one finished send would run
    // onSendSetupComplete() twice.
    stopAwaitingSetupSend();
    m_sendConnection = connect(m_deviceView, &TDeviceView::sendSetupComplete, this,
                               &TQV3LiveReadings::onSendSetupComplete);
    // The page tells of a declined send where it can; a page without that notice leaves the flags until the
    // next send completes or the user refreshes.
    if (m_deviceView->metaObject()->indexOfSignal("sendSetupDeclined()") >= 0)
        m_declineConnection = connect(m_deviceView, SIGNAL(sendSetupDeclined()), this, SLOT(onSendSetupDeclined()));
    // Comes after the connections, so that a report given during this call is not missed.
    m_deviceView->checkInitiateSendSetup();
}

void TQV3LiveReadings::stopAwaitingSetupSend()
{
    disconnect(m_sendConnection);
    disconnect(m_declineConnection);
}

void TQV3LiveReadings::onSendSetupComplete(bool success)
{
    stopAwaitingSetupSend();
    if (!success) {
        m_forceAfterSetupSend = false;
        m_calibrating = false;
        return;
    }
    // Both cases force a reading. The difference shows afterwards: m_calibrating stays set and
    // makes onForceReadingComplete() prompt for the value.
    if (m_forceAfterSetupSend) {
        m_forceAfterSetupSend = false;
        initiateForceReading();
    } else if (m_calibrating) {
        initiateForceReading();
    }
}

void TQV3LiveReadings::onSendSetupDeclined()
{
    // Ends the wait without a message, since declining was the user's own choice. Flags left set
    // would make a later, unrelated send start a measurement if a new wait were begun.
    stopAwaitingSetupSend();
    m_forceAfterSetupSend = false;
    m_calibrating = false;
}
