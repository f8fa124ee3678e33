/*
 * Runs a load, save, test or run as a small state machine. startOperation opens an operation with
 * a new generation number and a phase, and finish closes it; in between, the slots that answer
 * replies, byte counts, errors and timer ticks first compare m_phase and return when the operation
 * has moved on. A load goes from the command reply to block writes driven by byte-count signals, a
 * save from the connect to a ticking wait, and test and run stay with the command client
 * throughout. Transfer and save wait share m_timer, m_receiveBuffer, m_count and m_ioConnections,
 * so one must be unwired before the other is wired.
 */
#include "tscripthelper.h"

#include "tcmdclient.h"
#include "tconnectsettings.h"
#include "tioclient.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {
Q_LOGGING_CATEGORY(lcScript, "quillmar.link.script")

const QByteArray kSaved("Script saved\r\n");
// Neither marker is contained in the other, "saved" and "save failed" parting after "save", so a
// search for one cannot hit the other.
const QByteArray kSaveFailed("Script save failed\r\n");

// A function-local static is built on first use, so a helper made during static initialisation
// still finds valid timings.
TScriptHelper::Timings &defaults()
{
    static TScriptHelper::Timings timings;
    return timings;
}
} // namespace

void TScriptHelper::setDefaultTimings(const Timings &timings)
{
    defaults() = timings;
}

TScriptHelper::Timings TScriptHelper::defaultTimings()
{
    return defaults();
}

// The timings are copied here, so a later setDefaultTimings leaves this helper as it is. The
// private command client is a child of the helper and is deleted with it.
TScriptHelper::TScriptHelper(QObject *parent, TIOClient *io)
    : QObject(parent)
    , m_io(io ? io : TIOClient::shared())
    , m_cmdClient(new TCmdClient(this))
    , m_ownsCmdClient(true)
    , m_timings(defaults())
{
    if (m_io)
        m_cmdClient->setIOClient(m_io);
    // The timer must repeat: the save wait counts its ticks. The transfer uses the same timer as a
    // watchdog by restarting it before it runs out.
    m_timer.setSingleShot(false);
}

TScriptHelper::~TScriptHelper()
{
    disconnectTransferSignals();
    // A shared client's receivers belong to whoever sent last: only a command of this object's is let go.
    const bool commandPhase = m_phase == Phase::LoadCommand || m_phase == Phase::ConnectForSave
        || m_phase == Phase::Command;
    // A private client needs no unwiring because it goes down with this object. In Transfer and
    // SaveWait the receivers were already let go, so a shared client may by then be serving
    // another sender.
    if (m_cmdClient && !m_ownsCmdClient && commandPhase)
        m_cmdClient->disconnectReceivers();
}

void TScriptHelper::setCmdClient(TCmdClient *client)
{
    // Passing the current client again must not delete it, hence the comparison. From here on the
    // helper counts the client as not owned, and the destructor unwires it instead.
    if (m_ownsCmdClient && m_cmdClient && m_cmdClient != client)
        delete m_cmdClient;
    m_cmdClient = client;
    m_ownsCmdClient = false;
}

bool TScriptHelper::isLoadRefusal(const QString &reply)
{
    // Matches anywhere in the reply, also inside longer words: "Unknown command" and "load failed"
    // both count as refusals. The pattern is compiled once and shared by all calls.
    static const QRegularExpression refusal(QStringLiteral("error|fail|unknown"),
                                            QRegularExpression::CaseInsensitiveOption);
    return refusal.match(reply).hasMatch();
}

QString TScriptHelper::lastLine(const QString &text)
{
    // SkipEmptyParts drops empty lines but keeps blank ones, so the loop trims as it walks back:
    // "Bad name\r\n  \r\n" splits into "Bad name" and "  ", and gives "Bad name". Text without a
    // visible character gives a null string.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines.at(i).trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QString();
}

QString TScriptHelper::connectType() const
{
    return m_io ? m_io->connectType() : QString();
}

// ============================================================================================ operations

void TScriptHelper::startOperation(Phase phase)
{
    // A new number turns every delayed callback of an earlier operation into a no-op, since each
    // compares the number it captured with this one.
    ++m_generation;
    m_phase = phase;
    m_busy = true;
    m_cancelRequested = false;
    m_commandSent = false;
    m_stopped = false;
    m_endWritten = false;
    m_error = false;
    m_result.clear();
    m_receiveBuffer.clear();
    m_blockSize = 0;
    m_blockWritten = 0;
    m_count = 0;
    emit countChanged(0);
    // The script size is announced for every kind of operation; a save replaces it with its
    // seconds in sendSaveCommand.
    emit totalChanged(script.size());
}

void TScriptHelper::finish(const QString &result, bool error, int delayMs)
{
    // m_busy stays set until complete() goes out, so this lets a second call through during a
    // delayed finish; the slots are held off then by the idle phase, not by this test.
    if (!m_busy)
        return;
    m_timer.stop();
    disconnectTransferSignals();
    // Must be read before m_phase becomes Idle below. Outside these phases the client's receivers
    // are no longer this operation's and are left alone.
    const bool commandPhase = m_phase == Phase::LoadCommand || m_phase == Phase::ConnectForSave
        || m_phase == Phase::Command;
    if (commandPhase && m_cmdClient)
        m_cmdClient->disconnectReceivers();
    if (m_phase == Phase::Command && m_cmdClient)
        m_cmdClient->setCommandTimeout(-1); // the shared client goes back to its usual wait
    // The script and the save's wait are over: the link is free for queued reads again.
    if (m_cmdClient)
        m_cmdClient->releaseLink(this);
    // From here on the phase checks in the slots drop signals that were already queued when the
    // connections were cut.
    m_phase = Phase::Idle;
    m_commandSent = false;
    m_result = result;
    m_error = error;
    m_stopped = true;
    // Captured by value, so a delayed call can tell whether a new operation was started in the
    // meantime.
    const quint64 generation = m_generation;
    auto emitComplete = [this, generation] {
        if (generation != m_generation || !m_busy)
            return;
        // Cleared before the signal, so that a receiver of complete() may start the next operation
        // straight from its slot. For the same reason callers should not touch operation state
        // after an undelayed finish.
        m_busy = false;
        emit complete();
    };
    if (delayMs > 0)
        QTimer::singleShot(delayMs, this, emitComplete);
    else
        emitComplete();
}

void TScriptHelper::writeRaw(const QByteArray &bytes)
{
    TLinkConversation::writeFor(this, m_io, bytes, false, false, false);
}

void TScriptHelper::writeSingle(char byte)
{
    TLinkConversation::writeFor(this, m_io, QByteArray(1, byte), false, false, false);
}

// ============================================================================================ load

void TScriptHelper::initiateLoad()
{
    startOperation(Phase::LoadCommand);
    sendLoadCommand();
}

void TScriptHelper::sendLoadCommand()
{
    // The client is held by a QPointer and can be gone although one was set, so the check is made
    // at each send.
    if (!m_cmdClient) {
        // Reported from the event loop, never from inside the initiate call.
        QTimer::singleShot(0, this, [this, g = m_generation] {
            if (g == m_generation)
                finish(tr("No command client"), true);
        });
        return;
    }
    m_cmdClient->connectReceiver(this, SLOT(onSendLoadCommandComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    // Set before the send, so that requestCancel already treats the command as pending while the
    // client is still connecting.
    m_commandSent = true;
    // From the announce on the link is this load's, through the script, its end marker and the save.
    m_cmdClient->sendAnnounce(this, QStringLiteral("!SCRIPT LOAD"), tr("Loading script..."),
                              [this] { onCommandCancel(); });
}

void TScriptHelper::onSendLoadCommandComplete(QString result)
{
    if (m_phase != Phase::LoadCommand)
        return;
    // finish unwires the client only in command phases, and the phase is about to become Transfer,
    // so the receivers have to be let go here.
    m_cmdClient->disconnectReceivers();
    // A station that turns the command down would take the script for commands: nothing of it is written.
    if (isLoadRefusal(result)) {
        QString reason = lastLine(result);
        if (reason.isEmpty())
            reason = result.trimmed();
        qCDebug(lcScript) << "Script load refused:" << reason;
        finish(tr("Station reports transfer failed due to: %1").arg(reason), true);
        return;
    }
    initiateTransfer();
}

void TScriptHelper::initiateTransfer()
{
    qCDebug(lcScript) << "Loading script...";
    m_phase = Phase::Transfer;
    // Wired before the first write, because the byte counts are what sends the following blocks; a
    // missed count would stall the load.
    connectTransferSignals();
    m_timer.setInterval(m_timings.transferTimeoutMs);
    m_timer.start();
    // An empty script yields no block and therefore no byte count that would lead to the end
    // marker, so the marker is written directly.
    if (script.isEmpty()) {
        m_endWritten = true;
        writeSingle(EndOfScript);
        return;
    }
    sendNextBlock();
}

void TScriptHelper::connectTransferSignals()
{
    // Dropping the old connections first keeps a repeated call from wiring a signal twice, which
    // would count each written byte double.
    disconnectTransferSignals();
    if (m_io) {
        m_ioConnections << connect(m_io, &TIOClient::dataReceived, this, &TScriptHelper::onTransferDataReceived);
        m_ioConnections << connect(m_io, &TIOClient::bytesWritten, this, &TScriptHelper::onTransferBytesWritten);
        m_ioConnections << connect(m_io, &TIOClient::error, this, &TScriptHelper::onTransferIOError);
        // A link that goes down without an error of its own ends the transfer as well.
        m_ioConnections << connect(m_io, &TIOClient::disconnected, this,
                                   [this] { onTransferIOError(tr("The connection was closed")); });
    }
    m_ioConnections << connect(&m_timer, &QTimer::timeout, this, &TScriptHelper::onTransferTimeout);
}

void TScriptHelper::disconnectTransferSignals()
{
    for (const QMetaObject::Connection &c : qAsConst(m_ioConnections))
        disconnect(c);
    // The save wait stores its connections in the same list, so this one method unwires either
    // phase.
    m_ioConnections.clear();
}

void TScriptHelper::sendNextBlock()
{
    if (m_phase != Phase::Transfer || m_stopped)
        return;
    m_blockWritten = 0;
    // m_count is both the progress shown and the offset of the next block. A script of 10000 bytes
    // leaves as 4096, 4096 and 1808 bytes.
    const int remaining = script.size() - m_count;
    m_blockSize = qMin(remaining, BlockBytes);
    if (remaining <= 0)
        return;
    // A cancel takes effect here, between two blocks. m_count has not moved, so resumeTransfer
    // continues with exactly the block held back, while cancelTransfer gives up; the phase stays
    // Transfer until one of them is called.
    if (m_cancelRequested) {
        emit paused();
        return;
    }
    writeRaw(script.mid(m_count, m_blockSize));
}

void TScriptHelper::onTransferBytesWritten(qlonglong i)
{
    if (m_phase != Phase::Transfer)
        return;
    m_count += int(i);
    emit countChanged(m_count);
    m_blockWritten += int(i);
    // Bytes still moving are no silence: a large script over a slow link keeps the watchdog at bay.
    m_timer.start();
    // A block may be confirmed in parts, say 1000 and then 3096 bytes; only when the sum equals
    // m_blockSize does the next step follow. Once the end marker is out, its own confirmation must
    // not trigger another.
    if (m_stopped || m_endWritten || m_blockWritten != m_blockSize)
        return;
    if (m_count < script.size()) {
        sendNextBlock();
    } else {
        // Set before the write, so that the marker's confirmation already finds it.
        m_endWritten = true;
        writeSingle(EndOfScript);
    }
}

void TScriptHelper::onTransferDataReceived(QByteArray ba)
{
    if (m_phase != Phase::Transfer || ba.isEmpty())
        return;
    m_timer.stop();
    m_receiveBuffer.append(ba);
    // The answer may arrive in pieces and is complete only when the last byte received so far is
    // ETX. Until then each piece gives the station a full time-out again.
    if (!m_receiveBuffer.endsWith('\x03')) {
        m_timer.start();
        return;
    }
    QByteArray body = m_receiveBuffer.left(m_receiveBuffer.size() - 1);
    // Text from the first NUL on is dropped: "Script loaded", NUL, "xy", ETX is read as "Script
    // loaded".
    const int nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    const QString text = QString::fromUtf8(body).trimmed();
    // An answer can also come while blocks are still going out. Without these words it ends the
    // load as a station error, with its last line as the reason.
    if (text.contains(QLatin1String("Script loaded"))) {
        onTransferComplete();
        return;
    }
    QString reason = lastLine(text);
    if (reason.isEmpty())
        reason = tr("no reason given");
    onTransferStationError(reason);
}

void TScriptHelper::failTransfer(const QString &result)
{
    finish(result, true);
}

void TScriptHelper::onTransferStationError(QString result)
{
    if (m_phase != Phase::Transfer)
        return;
    qCDebug(lcScript) << "Transfer station error" << result;
    m_timer.stop();
    disconnectTransferSignals();
    // Written while the phase is still Transfer and before failTransfer, whose finish gives up the
    // hold on the link.
    writeSingle('\r');
    failTransfer(tr("Station reports transfer failed due to: %1").arg(result));
}

void TScriptHelper::onTransferIOError(QString result)
{
    if (m_phase != Phase::Transfer)
        return;
    qCDebug(lcScript) << "Transfer IO Error" << result;
    const QString type = connectType();
    QString text = tr("I/O error during transfer: %1").arg(result);
    // For these three link types the hint replaces the I/O client's own text, which then appears
    // only in the debug log.
    if (type == TConnectSettings::Serial)
        text = tr("Serial port error during transfer. Is the serial cable connected?");
    else if (type == TConnectSettings::USB)
        text = tr("USB error during transfer. Is the USB cable connected?");
    else if (type == TConnectSettings::StationWiFi)
        text = tr("Station Wi-Fi error during transfer. This may indicate a poor connection. You may need to "
                  "reconnect to, and/or restart, Station Wi-Fi");
    failTransfer(text);
}

void TScriptHelper::onTransferTimeout()
{
    if (m_phase != Phase::Transfer)
        return;
    qCDebug(lcScript) << "Transfer timeout";
    const QString type = connectType();
    QString text = tr("Time-out during transfer!");
    if (type == TConnectSettings::Serial)
        text += tr(" Is the serial cable connected?");
    else if (type == TConnectSettings::USB)
        text += tr(" Is the USB cable connected?");
    else if (type == TConnectSettings::StationWiFi)
        text += tr(" This may indicate a poor Wi-Fi connection. You may need to reconnect to, and/or restart, "
                   "Station Wi-Fi");
    failTransfer(text);
}

void TScriptHelper::onTransferComplete()
{
    if (m_phase != Phase::Transfer)
        return;
    qCDebug(lcScript) << "Transfer complete";
    finish(QString(), false);
}

// ============================================================================================ cancel

void TScriptHelper::requestCancel()
{
    if (!m_busy)
        return;
    qCDebug(lcScript) << "Cancel requested";
    m_cancelRequested = true;
    const bool commandPhase = m_phase == Phase::LoadCommand || m_phase == Phase::ConnectForSave
        || m_phase == Phase::Command;
    // While the command client still connects to or wakes the station nothing has reached it: the operation
    // ends here, and the command is called off so that "!SCRIPT LOAD" cannot go out after the user gave up.
    const bool commandPending = commandPhase && m_commandSent && m_cmdClient && !m_cmdClient->isCommandWritten();
    // With the link up and no unsent command, a cancel only leaves its flag: the transfer looks at
    // it between blocks, the save wait at its ticks.
    const bool linkUp = m_io && m_io->isConnected();
    if (linkUp && !commandPending)
        return;
    if (!linkUp)
        qCDebug(lcScript) << "Cancel pressed following I/O disconnect";
    // Worked out before finish, which resets both m_phase and m_commandSent.
    const bool callOff = commandPhase && m_commandSent && m_cmdClient;
    finish(canceledText(), false, m_timings.cancelDelayMs);
    // Comes after finish has unwired the receivers, so the client's cancel is not reported back
    // into this operation.
    if (callOff)
        m_cmdClient->setUserCanceled(true);
}

void TScriptHelper::resumeTransfer()
{
    if (m_phase != Phase::Transfer)
        return;
    // Cleared first, or sendNextBlock would emit paused() again instead of writing.
    m_cancelRequested = false;
    sendNextBlock();
}

void TScriptHelper::cancelTransfer()
{
    if (m_phase != Phase::Transfer)
        return;
    qCDebug(lcScript) << "Canceling transfer";
    m_timer.stop();
    disconnectTransferSignals();
    // Keeps sendNextBlock from writing another block behind the Escape.
    m_stopped = true;
    if (m_io && m_io->isConnected()) {
        writeSingle(Escape);
        m_io->requestFlush();
    }
    // The link is released at once, but complete() follows only after cancelDelayMs, 100 ms by
    // default.
    finish(canceledText(), false, m_timings.cancelDelayMs);
}

QString TScriptHelper::canceledText()
{
    return tr("Canceled");
}

// ============================================================================================ save

void TScriptHelper::initiateSave()
{
    startOperation(Phase::ConnectForSave);
    // With the link up the client is needed only to hold it; with the link down the client first
    // connects, sending an empty command, and its completion calls sendSaveCommand. Both ways lead
    // to the same slot.
    if (m_io && m_io->isConnected()) {
        // The save goes out raw at once: the link is the save's from here to its answer.
        if (m_cmdClient)
            m_cmdClient->holdLink(this);
        // Deferred so that nothing is reported from inside the initiate call. The phase is checked
        // besides the generation because the operation may have ended without a new one starting.
        QTimer::singleShot(0, this, [this, g = m_generation] {
            if (g == m_generation && m_phase == Phase::ConnectForSave)
                sendSaveCommand();
        });
        return;
    }
    if (!m_cmdClient) {
        QTimer::singleShot(0, this, [this, g = m_generation] {
            if (g == m_generation)
                finish(tr("No command client"), true);
        });
        return;
    }
    m_cmdClient->connectReceiver(this, SLOT(sendSaveCommand()), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_commandSent = true;
    // The save is written raw and its answer read here: from the connect on the link is the save's.
    m_cmdClient->sendAnnounce(this, QString(), tr("Connecting..."), [this] { onCommandCancel(); });
}

void TScriptHelper::sendSaveCommand()
{
    if (m_phase != Phase::ConnectForSave)
        return;
    // The answer to the save is read from the I/O client directly, so the command client must stop
    // delivering to this object first.
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_phase = Phase::SaveWait;
    // From here m_count means elapsed ticks, not bytes, and the total becomes 30.
    m_count = 0;
    emit countChanged(0);
    emit totalChanged(SaveTotalSeconds);
    // Wired before the command is written, so that even a quick answer is caught.
    connectWaitForSaveSignals();
    m_timer.setInterval(m_timings.saveTickMs);
    m_timer.start();
    qCDebug(lcScript) << "Sending command: !SCRIPT SAVE";
    TLinkConversation::writeFor(this, m_io, QByteArrayLiteral("!SCRIPT SAVE\r"), true, true, false);
}

void TScriptHelper::connectWaitForSaveSignals()
{
    disconnectTransferSignals();
    if (m_io) {
        m_ioConnections << connect(m_io, &TIOClient::dataReceived, this,
                                   &TScriptHelper::onWaitForSaveDataReceived);
        m_ioConnections << connect(m_io, &TIOClient::error, this, &TScriptHelper::onWaitForSaveError);
        // A dropped link will never bring the marker: the wait ends as an I/O error.
        m_ioConnections << connect(m_io, &TIOClient::disconnected, this,
                                   [this] { onWaitForSaveError(tr("The connection was closed")); });
    }
    m_ioConnections << connect(&m_timer, &QTimer::timeout, this, &TScriptHelper::onWaitForSaveTimeout);
}

void TScriptHelper::disconnectWaitForSaveSignals()
{
    disconnectTransferSignals();
}

void TScriptHelper::onWaitForSaveDataReceived(QByteArray ba)
{
    if (m_phase != Phase::SaveWait || ba.isEmpty())
        return;
    // Collected over the whole wait, so a marker split as "Script sa" and "ved\r\n" is still
    // found.
    m_receiveBuffer.append(ba);
    if (m_receiveBuffer.contains(kSaved))
        finish(tr("Script saved"), false);
    else if (m_receiveBuffer.contains(kSaveFailed))
        finish(tr("Script save failed"), true);
}

void TScriptHelper::onWaitForSaveError(QString result)
{
    if (m_phase != Phase::SaveWait)
        return;
    finish(tr("IO error while waiting for image to flash: %1").arg(result), true);
}

void TScriptHelper::onWaitForSaveTimeout()
{
    if (m_phase != Phase::SaveWait)
        return;
    ++m_count;
    emit countChanged(m_count);
    // A cancel counts only once the ticks pass 30: asked for at tick 5 it ends the wait at tick
    // 31, asked for at tick 40 it ends it at tick 41. Without a cancel the ticks go on until a
    // marker or a link error arrives.
    if (m_count > SaveTotalSeconds && m_cancelRequested) {
        qCDebug(lcScript) << "Canceling wait for save to complete";
        finish(canceledText(), false);
    }
}

void TScriptHelper::onWaitForSaveComplete()
{
    if (m_phase != Phase::SaveWait)
        return;
    finish(m_result, m_error);
}

// ============================================================================================ test and run

void TScriptHelper::initiateTest(QString function)
{
    startOperation(Phase::Command);
    sendTestCommand(function);
}

void TScriptHelper::initiateRun(QString task)
{
    startOperation(Phase::Command);
    sendRunCommand(task);
}

void TScriptHelper::sendTestCommand(QString function)
{
    // An empty name tests everything; "Foo" gives "!SCRIPT TASK Foo".
    const QString command = function.isEmpty() ? QStringLiteral("!SCRIPT TESTALL")
                                               : QStringLiteral("!SCRIPT TASK ") + function;
    if (!m_cmdClient) {
        QTimer::singleShot(0, this, [this, g = m_generation] {
            if (g == m_generation)
                finish(tr("No command client"), true);
        });
        return;
    }
    // Stays set on the client, which may be shared, until finish puts the usual wait back for the
    // Command phase.
    m_cmdClient->setCommandTimeout(m_timings.testTimeoutMs);
    m_cmdClient->connectReceiver(this, SLOT(onTestCommandComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_commandSent = true;
    m_cmdClient->sendCommandFor(this, command, tr("Testing script..."), true, true, true);
}

void TScriptHelper::sendRunCommand(QString task)
{
    if (!m_cmdClient) {
        QTimer::singleShot(0, this, [this, g = m_generation] {
            if (g == m_generation)
                finish(tr("No command client"), true);
        });
        return;
    }
    m_cmdClient->setCommandTimeout(m_timings.testTimeoutMs);
    m_cmdClient->connectReceiver(this, SLOT(onTestCommandComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_commandSent = true;
    // The task goes in as given: "S3" becomes "!S3 SCRIPTRUN".
    m_cmdClient->sendCommandFor(this, QStringLiteral("!") + task + QStringLiteral(" SCRIPTRUN"), tr("Running script..."),
                             true, true, true);
}

void TScriptHelper::onTestCommandComplete(QString result)
{
    if (m_phase != Phase::Command)
        return;
    // The reply becomes the result unchanged. Unlike a load reply it is not searched for refusal
    // words, so the owner has to read the text.
    finish(result, false);
}

// ============================================================================================ command results

void TScriptHelper::onCommandTimeout(QString result)
{
    // Transfer and SaveWait watch the link themselves, so a late report of the command client must
    // not end them.
    if (m_phase != Phase::LoadCommand && m_phase != Phase::ConnectForSave && m_phase != Phase::Command)
        return;
    finish(result, true);
}

void TScriptHelper::onCommandError(QString result)
{
    if (m_phase != Phase::LoadCommand && m_phase != Phase::ConnectForSave && m_phase != Phase::Command)
        return;
    finish(result, true);
}

void TScriptHelper::onCommandCancel()
{
    // The client can get here through the connected receiver and through the callback given to
    // sendAnnounce. The first call ends the operation, and the phase check drops the second.
    if (m_phase != Phase::LoadCommand && m_phase != Phase::ConnectForSave && m_phase != Phase::Command)
        return;
    finish(canceledText(), false);
}
