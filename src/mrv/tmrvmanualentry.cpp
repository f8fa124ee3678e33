/*
 * Runs a manual entry as a chain of slots: a step sends its command through send, and the slot
 * named there drops the receivers first, so that the next step can connect its own. The steps
 * share m_channel, which checkEnterChannelValue sets, so an exchange has to begin there or in
 * checkEnterManualValue. The chain waits for the user at the question about sending the setup and
 * at the value prompt, and looks the channel up again after each.
 */
#include "tmrvmanualentry.h"

#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvchannelpresentation.h"
#include "tmrveditorpartners.h"
#include "tmrvinstantaneousmodule.h"
#include "tnumberinput.h"
#include "tpagelookup.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMrvManualEntry, "quillmar.mrv")

namespace {
// The function code by which checkEnterChannelValue finds the instantaneous module; its
// static_cast rests on this code belonging to TMrvInstantaneousModule.
constexpr quint32 kInstantaneousCode = 305;
}

// The page is held by a QPointer, which turns null when the page is destroyed. The station is a
// plain pointer and has to outlive this object's use of it.
TMrvManualEntry::TMrvManualEntry(TDeviceView *page, TMrv *station, std::function<void()> fetchSetup)
    : QObject(page)
    , m_page(page)
    , m_station(station)
    , m_fetchSetup(std::move(fetchSetup))
{
}

QString TMrvManualEntry::startObserverCommand(const QString &channel)
{
    return QStringLiteral("!observer start ") + channel;
}

QString TMrvManualEntry::enterValueCommand(const QString &channel, const QString &value, bool calibrate)
{
    // Channel "7" and value "1.5" give "!observer adjust 7 1.5" when calibrating and "!observer
    // entry 7 1.5" otherwise.
    return QStringLiteral("!observer") + (calibrate ? QStringLiteral(" adjust ") : QStringLiteral(" entry "))
           + channel + QLatin1Char(' ') + value;
}

TCmdClient *TMrvManualEntry::client() const
{
    if (!m_page)
        return nullptr;
    // Asked for anew at each use, so a client the page gets later replaces the one looked up.
    return m_page->cmdClient() ? m_page->cmdClient() : TPageLookup::cmdClient(m_page);
}

const TMrvChannel *TMrvManualEntry::channelIn(const TMrvSetup &setup) const
{
    // An empty number is not looked up, so a channel that has no number cannot be taken for the
    // one of the exchange.
    const int at = m_channel.isEmpty() ? -1 : setup.channelIndexOf(m_channel);
    return at < 0 ? nullptr : setup.channels.at(at);
}

void TMrvManualEntry::refuseGoneChannel()
{
    qCDebug(lcMrvManualEntry).noquote() << "Manual entry: no channel" << m_channel;
    messageBox(tr("The measurement %1 is no longer in the setup, so no value can be entered for it.").arg(m_channel),
               TMessageDlg::WarningIcon, tr("OK"));
}

void TMrvManualEntry::send(const QString &command, const QString &statusText, const char *completeSlot)
{
    TCmdClient *cmd = client();
    if (!cmd) {
        // Ends the step as a failed command would: the page gets the error and no further step
        // starts.
        onCommandError(tr("No connection to the station."));
        return;
    }
    // Connected before the command goes out, so that a reply cannot arrive without a receiver. The
    // slots are SLOT() strings resolved at run time, so the compiler does not notice when a
    // renamed slot no longer fits its string.
    cmd->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                         SLOT(onCommandCancel()));
    cmd->sendCommand(command, statusText, true, true, true);
}

void TMrvManualEntry::dropReceivers()
{
    if (TCmdClient *cmd = client())
        cmd->disconnectReceivers();
}

void TMrvManualEntry::showRetrievalError()
{
    messageBox(tr("An error occurred retrieving the current value. Please try again."), TMessageDlg::WarningIcon,
               tr("OK"));
}

// --- The steps --------------------------------------------------------------------------------------------------

void TMrvManualEntry::checkEnterManualValue()
{
    // Without a page the index is -1. With three channels only 0 to 2 pass; anything else ends
    // here with a log line and no message.
    const int i = m_page ? m_page->measurementIndex() : -1;
    const TMrvSetup *setup = m_station ? &m_station->workingSetup() : nullptr;
    if (!setup || i < 0 || i >= setup->channels.size()) {
        qCDebug(lcMrvManualEntry) << "Manual entry: no channel selected" << i;
        return;
    }
    // From here on the number counts, not the position.
    checkEnterChannelValue(TMrvSetup::channelNumber(*setup->channels.at(i)));
}

void TMrvManualEntry::checkEnterChannelValue(const QString &channel)
{
    if (!m_station)
        return;
    // Set before the checks, as channelIn and the refusal messages read it.
    m_channel = channel;
    // The working setup decides: it is what the logger will hold once the setup is sent, so a tick not yet sent
    // counts (after the question below), and a channel deleted here is refused rather than found at its place.
    const TMrvChannel *working = channelIn(m_station->workingSetup());
    if (!working) {
        refuseGoneChannel();
        return;
    }
    const auto *instantaneous =
        static_cast<const TMrvInstantaneousModule *>(TMrvSetup::findModule(*working, kInstantaneousCode));
    // A channel without the module is refused just like one whose observation is switched off.
    if (!instantaneous || instantaneous->observationEnabled == 0) {
        messageBox(tr("Manual entry is not enabled for the measurement %1.").arg(m_channel), TMessageDlg::WarningIcon,
                   tr("OK"));
        return;
    }
    // With no unsent change the exchange goes on at once. Otherwise the answer decides, and "No"
    // has an empty handler, so the exchange ends there.
    if (!m_station->isSetupChanged()) {
        startObserverAndEnterManualValue();
        return;
    }
    // The logger adjusts the setup it holds; a value entered against an older setup would be lost or misread.
    messageBox(tr("The setup must be sent before entering a value! Send setup and continue with entry?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this] { sendSetupAndCalibrate(); }, {});
}

void TMrvManualEntry::sendSetupAndCalibrate()
{
    if (!m_page)
        return;
    // A connection may be left from a setup send that never reported its end; with two of them the
    // completion slot would run twice.
    QObject::disconnect(m_sendSetupConnection);
    m_sendSetupConnection = connect(m_page, &TDeviceView::sendSetupComplete, this,
                                    &TMrvManualEntry::onSendSetupForCalibrateComplete);
    // Started only after the connection is made, so that its completion is not missed.
    m_page->checkInitiateSendSetup();
}

void TMrvManualEntry::onSendSetupForCalibrateComplete(bool success)
{
    dropReceivers();
    // The connection serves one send. Left in place, it would start the observer after any later
    // setup send from the page.
    QObject::disconnect(m_sendSetupConnection);
    // After a failed send the exchange ends here without a message of its own.
    if (success)
        startObserverAndEnterManualValue();
}

void TMrvManualEntry::startObserverAndEnterManualValue()
{
    // Looked up again: a setup send may have come in between.
    if (!m_station || !channelIn(m_station->workingSetup())) {
        refuseGoneChannel();
        return;
    }
    const QString channel = m_channel;
    // A number with blanks or line ends would send the logger another command than this one.
    if (!TMrvChannelPresentation::isCommandSafeChannelNumber(channel)) {
        messageBox(tr("The channel number \"%1\" cannot be sent to the station. Please change it and send the "
                      "setup first.")
                       .arg(channel),
                   TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    send(startObserverCommand(channel), tr("Retrieving current value..."), SLOT(onStartObserverComplete(QString)));
}

void TMrvManualEntry::onStartObserverComplete(QString result)
{
    dropReceivers();
    const QString channel = m_channel;
    QList<TReading> readings;
    if (!m_station || !m_station->parseCurrentDataXml(result, readings)) {
        qCDebug(lcMrvManualEntry) << "onStartObserverComplete() parse failure";
        showRetrievalError();
        return;
    }
    // The reply has to hold exactly one reading, that of this channel; otherwise the prompt could
    // offer the value of another channel for editing.
    if (readings.size() != 1 || channel.isEmpty() || readings.first().name != channel) {
        qCDebug(lcMrvManualEntry) << "Unexpected start observer result (count/id):" << readings.size() << channel;
        showRetrievalError();
        return;
    }
    // Stored before the signal, as a directly connected receiver runs within the emit and then
    // finds the station already updated.
    m_station->storeCurrentReading(readings.first());
    emit promptForEnterManualValue(readings.first().value);
}

void TMrvManualEntry::initiateEnterManualValue(QString value)
{
    if (!m_station)
        return;
    // The value command goes to the channel as the logger holds it.
    if (!channelIn(m_station->referenceSetup())) {
        refuseGoneChannel();
        return;
    }
    // What the dialog hands over is what the user typed, in the user's language; the logger reads "." only.
    const TNumberInput number = TNumberInput::real(value);
    // The text has to pass as a number before its value is compared with the range.
    if (refusedNumber(number))
        return;
    // Both bounds are allowed: with -25 to 100, 100 is sent and 100.5 is refused.
    const Range range = valueRange();
    if (!range.contains(number.value())) {
        qCDebug(lcMrvManualEntry).noquote() << "Manual entry: a value outside the channel's range" << m_channel;
        messageBox(outsideRangeText(range), TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    // Selects between the adjust and entry forms of the command.
    const bool calibrate = m_station->isInstantaneousChannel(m_channel);
    send(enterValueCommand(m_channel, number.text(), calibrate), tr("Sending new value..."),
         SLOT(onEnterManualValueComplete(QString)));
}

TMrvManualEntry::Range TMrvManualEntry::valueRange() const
{
    Range range;
    const TMrvChannel *channel = m_station ? channelIn(m_station->workingSetup()) : nullptr;
    if (!channel)
        return range;
    // The bounds are written in the C form ("-25.0", "100").
    bool lowRead = false;
    bool highRead = false;
    const double low = m_station->getYminForChannel(channel).toDouble(&lowRead);
    const double high = m_station->getYmaxForChannel(channel).toDouble(&highRead);
    // The range is narrowed only when both bounds read as numbers and are in order. If one is
    // unreadable, or the low one is larger, the defaults stay and any finite number passes.
    if (lowRead && highRead && low <= high) {
        range.low = low;
        range.high = high;
    }
    return range;
}

QString TMrvManualEntry::rangeHintText(const Range &range)
{
    return tr("Allowed: %1 to %2")
        .arg(TMrvEditorPartners::numberText(range.low), TMrvEditorPartners::numberText(range.high));
}

QString TMrvManualEntry::outsideRangeText(const Range &range)
{
    return tr("The value must lie between %1 and %2, the range of this measurement. Nothing was sent.")
        .arg(TMrvEditorPartners::numberText(range.low), TMrvEditorPartners::numberText(range.high));
}

void TMrvManualEntry::onEnterManualValueComplete(QString result)
{
    dropReceivers();
    // "ERROR: <reason>" names the reason; a bare "ERROR" or a command the firmware does not know is a refusal
    // all the same, told with the logger's line, and the value is not read back as if it had been taken.
    static const QString marker = QStringLiteral("ERROR: ");
    const int at = result.indexOf(marker);
    if (at >= 0 || TMrv::isRefusal(result)) {
        // For "ERROR: Value locked" the marker is found at 0 and is 7 characters long, so the
        // reading starts at position 7, with "Value locked". Without the marker the words are
        // taken from the whole reply.
        const QString refusal = at >= 0 ? TStation::readLineAt(result, at + marker.size()) : TMrv::replyWords(result);
        qCDebug(lcMrvManualEntry).noquote() << "Manual entry refused:" << refusal;
        messageBox(tr("An error occurred during manual entry: ") + refusal, TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    // Reached only when the reply was no refusal, so the channel is read again after the value was
    // taken.
    initiateInstantaneousMeasurement();
}

void TMrvManualEntry::initiateInstantaneousMeasurement()
{
    // The measurement command takes a position, so the number is turned into one just before use;
    // -1 stands for a channel that is gone.
    const int at = m_station && !m_channel.isEmpty() ? m_station->workingSetup().channelIndexOf(m_channel) : -1;
    const QString command = m_station ? m_station->instantaneousMeasurementCommand(at) : QString();
    if (command.isEmpty()) {
        // The value has already been sent by now, so the last step still runs, with an empty
        // reply, to refresh the page and fetch the setup.
        onInstantaneousMeasurementComplete(QString());
        return;
    }
    send(command, tr("Retrieving current data..."), SLOT(onInstantaneousMeasurementComplete(QString)));
}

void TMrvManualEntry::onInstantaneousMeasurementComplete(QString result)
{
    dropReceivers();
    if (m_station)
        m_station->updateCurrentData(result);
    if (m_page)
        emit m_page->currentDataChanged();
    // Tested because calling an empty std::function throws std::bad_function_call.
    if (m_fetchSetup)
        m_fetchSetup();
}

void TMrvManualEntry::onCommandError(QString result)
{
    // Also called directly by send when there is no client. Neither this nor the timeout and
    // cancel slots start another step, so the chain stops at the command that failed.
    if (m_page)
        m_page->onCommandError(result);
}

void TMrvManualEntry::onCommandTimeout(QString result)
{
    if (m_page)
        m_page->onCommandTimeout(result);
}

void TMrvManualEntry::onCommandCancel()
{
    if (m_page)
        m_page->onCommandCancel();
}
