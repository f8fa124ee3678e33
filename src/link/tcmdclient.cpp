#include "tcmdclient.h"

#include "tlinkendpoints.h"

#include "tioclient.h"
#include "tsetuptextcodec.h"
#include "tshareutils.h"
#include "ttransferhandler.h"
#include "tstationrecordlink.h"
#include "tcurrentrecord.h"

#include <QEventLoop>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <deque>

namespace {
const QLoggingCategory &lcCmd()
{
    static const QLoggingCategory category("quillmar.link.cmd");
    return category;
}

const QString MrvType = QStringLiteral("Plovex lumeDax 1000");
const QString Bye = QStringLiteral("Bye.\r\n");
const QByteArray ByeMarker("Bye.\r\n");
const QString Hidden = QStringLiteral("<hidden>");
const QByteArray ModemTerminator("\r\n");
const QByteArray AccessGrantedPattern("Access granted\r\n\r\r\n>");

QMutex g_defaultsMutex;
TCmdClient::RecordSource g_defaultRecordSource;
TCmdClient::Timings g_defaultTimings;
TCmdClient::SecretCommandTest g_secretCommandTest;

bool startsWithCi(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}
}

TCmdClient::TCmdClient(QObject *parent)
    : QObject(parent)
    , m_timings(defaultTimings())
{
    m_commandTimer.setSingleShot(false);
    m_commandTimer.setInterval(0);
    // Precise: the status refresh reads its remaining time to show how long a BLE connect has taken, and a
    // coarse timer may be scheduled up to 5 % late.
    m_commandTimer.setTimerType(Qt::PreciseTimer);
    m_statusTimer.setSingleShot(false);
    m_statusTimer.setInterval(m_timings.statusRefresh);
    QObject::connect(&m_statusTimer, &QTimer::timeout, this, &TCmdClient::updateStatus);
    m_io = TIOClient::shared();
    if (m_io)
        m_io->setStreamMarker(ByeMarker);
    watchConversation();
}

TCmdClient::~TCmdClient()
{
    // Nothing is sent and the link is left as it is; only our own wiring and the wake lock go, and this client
    // no longer holds the conversation.
    dropWiring();
    preventSleep(false);
    if (TLinkConversation *c = conversation()) {
        c->setCommandBusy(this, false);
        c->setLoginWait(this, false);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Seams

void TCmdClient::setDefaultRecordSource(RecordSource source)
{
    QMutexLocker lock(&g_defaultsMutex);
    g_defaultRecordSource = std::move(source);
}

void TCmdClient::setRecordSource(RecordSource source)
{
    m_recordSource = std::move(source);
}

void TCmdClient::setDefaultTimings(const Timings &timings)
{
    QMutexLocker lock(&g_defaultsMutex);
    g_defaultTimings = timings;
}

TCmdClient::Timings TCmdClient::defaultTimings()
{
    QMutexLocker lock(&g_defaultsMutex);
    return g_defaultTimings;
}

void TCmdClient::setTimings(const Timings &timings)
{
    m_timings = timings;
    m_statusTimer.setInterval(m_timings.statusRefresh);
}

void TCmdClient::setIOClient(TIOClient *io)
{
    dropWiring();
    if (TLinkConversation *c = conversation()) {
        c->setCommandBusy(this, false);
        c->setLoginWait(this, false);
    }
    m_io = io;
    watchConversation();
    // A station of a command-mode type that says "Bye." has left its command mode, whenever it says so.
    if (m_io)
        m_io->setStreamMarker(ByeMarker);
}

TIOClient *TCmdClient::ioClient() const
{
    return m_io;
}

TLinkConversation *TCmdClient::conversation() const
{
    return TLinkConversation::of(m_io);
}

void TCmdClient::watchConversation()
{
    QObject::disconnect(m_idleConnection);
    m_idleConnection = QMetaObject::Connection();
    if (TLinkConversation *c = conversation()) {
        m_idleConnection = QObject::connect(c, &TLinkConversation::idle, this, &TCmdClient::linkIdle);
        noteBusy();
    }
}

TCmdClient::LinkState TCmdClient::linkState() const
{
    const TLinkConversation *c = conversation();
    return c ? c->state() : LinkState::Idle;
}

void TCmdClient::noteBusy()
{
    const bool pending = m_pendingSteps > 0 && m_pendingGeneration == m_generation;
    if (TLinkConversation *c = conversation())
        c->setCommandBusy(this, m_inCommand || pending);
}

void TCmdClient::setLoginWait(bool waiting)
{
    // The conversation keeps who waits for a password; a prompt of one link means nothing on another.
    if (TLinkConversation *c = conversation())
        c->setLoginWait(this, waiting);
}

void TCmdClient::holdLink(QObject *holder)
{
    if (TLinkConversation *c = conversation())
        c->hold(holder);
}

void TCmdClient::releaseLink(QObject *holder)
{
    if (TLinkConversation *c = conversation())
        c->release(holder);
}

void TCmdClient::oweRestOfReply()
{
    if (TLinkConversation *c = conversation())
        c->oweRest(this, m_timings.lateReplyQuiet);
}

void TCmdClient::writeStop(const QByteArray &bytes, bool bStoreCommand, bool bStoreResponse, bool bProcessResponse)
{
    // What they stop may still answer: the rest is owed from here, and these bytes are the rest owner's.
    oweRestOfReply();
    if (TLinkConversation *c = conversation())
        c->write(this, m_holder.data(), bytes, bStoreCommand, bStoreResponse, bProcessResponse);
}

void TCmdClient::setLinkOverride(const TConnectSettings &cs)
{
    m_hasLinkOverride = true;
    m_linkOverride = cs;
}

void TCmdClient::clearLinkOverride()
{
    m_hasLinkOverride = false;
}

TStationSettings TCmdClient::defaultRecord()
{
    RecordSource source;
    {
        QMutexLocker lock(&g_defaultsMutex);
        source = g_defaultRecordSource;
    }
    if (source)
        return source();
    if (TCurrentRecord *record = TCurrentRecord::installed())
        return record->currentRecord();
    // Before the station table model exists, the station model's record link may still know the type.
    TStationSettings record;
    if (TStationRecordLink::current())
        record.stationType = TStationRecordLink::currentStationType();
    return record;
}

TStationSettings TCmdClient::currentRecord() const
{
    return m_recordSource ? m_recordSource() : defaultRecord();
}

QString TCmdClient::currentStationType() const
{
    return currentRecord().stationType;
}

// ---------------------------------------------------------------------------------------------------------------
// Station and text helpers

bool TCmdClient::isCommandModeType(const QString &t)
{
    static const QStringList types{
        QStringLiteral("Kyrex"), QStringLiteral("GPRSVane"), QStringLiteral("CDMAVane"),
        QStringLiteral("IridiumVane"), QStringLiteral("HSPAVane"), QStringLiteral("Kyrex 500"),
        QStringLiteral("Kyrex 100"), QStringLiteral("Quavon QV3-1"), QStringLiteral("Quavon QV3-Lite"),
        QStringLiteral("Quavon QV3-SDI"), QStringLiteral("Quavon QV3-XMTR")};
    return types.contains(t);
}

bool TCmdClient::isMrvType(const QString &t)
{
    return t == MrvType;
}

bool TCmdClient::isWakeupType(const QString &t)
{
    return isCommandModeType(t) || isMrvType(t);
}

QString TCmdClient::decodeReply(const QByteArray &bytes)
{
    // UTF-8 where the bytes form it; each byte of an invalid sequence stands for its Latin-1 character, so
    // one stray byte does not turn the rest of a UTF-8 reply into mojibake. NUL bytes are dropped: some
    // stations pad with them, and the text after one is still part of the reply.
    QString text;
    text.reserve(bytes.size());
    const int n = bytes.size();
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    int i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c == 0) {
            ++i;
            continue;
        }
        if (c < 0x80) {
            text.append(QChar(c));
            ++i;
            continue;
        }
        int length = 0;
        uint code = 0;
        uint minimum = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
            minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
            minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
            minimum = 0x10000;
        }
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            if ((b[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (b[i + k] & 0x3F);
        }
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            text.append(QChar(c)); // Latin-1
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(ushort(code)));
        }
        i += length;
    }
    return text;
}

bool TCmdClient::isLoginPrompt(const QString &reply)
{
    return startsWithCi(reply, QStringLiteral("Password Required")) || startsWithCi(reply, QStringLiteral("Failed to Log In"))
        || startsWithCi(reply, QStringLiteral("Enter Password")) || reply.startsWith(QLatin1String("Access denied"));
}

QString TCmdClient::leadingRefusal(const QString &reply)
{
    QString text = reply;
    text.remove(QChar(0x03)).remove(QChar(0));
    text = text.trimmed();
    if (!text.startsWith(QLatin1String("ERROR"), Qt::CaseInsensitive) && !text.startsWith(QLatin1String("Access denied"))
        && !text.startsWith(QLatin1String("Unknown command"), Qt::CaseInsensitive))
        return QString();
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    return (lineEnd < 0 ? text : text.left(lineEnd)).trimmed();
}

bool TCmdClient::isLoginCommand(const QString &command)
{
    return startsWithCi(command, QStringLiteral("!LOGIN="));
}

void TCmdClient::setSecretCommandTest(SecretCommandTest test)
{
    QMutexLocker lock(&g_defaultsMutex);
    g_secretCommandTest = std::move(test);
}

bool TCmdClient::isSecretCommand(const QString &command)
{
    SecretCommandTest test;
    {
        QMutexLocker lock(&g_defaultsMutex);
        test = g_secretCommandTest;
    }
    return test && test(command);
}

QString TCmdClient::loggableCommand(const QString &command, bool bStoreCommand)
{
    if (!bStoreCommand || isLoginCommand(command) || isSecretCommand(command))
        return Hidden;
    return command;
}

// ---------------------------------------------------------------------------------------------------------------
// I/O client access

bool TCmdClient::ioConnected() const
{
    return m_io && m_io->isConnected();
}

void TCmdClient::ioSetCancelPending()
{
    // Cancels a connect in progress: the I/O client closes the link when it comes up.
    if (m_io)
        m_io->setCancelPending(true);
}

int TCmdClient::ioBytesReceived() const
{
    return m_io ? m_io->bytesReceived() : 0;
}

void TCmdClient::ioResetBytesReceived()
{
    if (m_io)
        m_io->resetBytesReceived();
}

QByteArray TCmdClient::ioTakeBuffer()
{
    return m_io ? m_io->takeBuffer() : QByteArray();
}

void TCmdClient::ioWrite(const QString &text, bool bStoreCommand, bool bStoreResponse, bool bProcessResponse,
                         bool latin1, bool closing)
{
    if (!m_io)
        return;
    // A setup line holds its bytes one a character (sendSetupLine).
    const QByteArray bytes = latin1 ? text.toLatin1() : text.toUtf8();
    TLinkConversation *c = conversation();
    if (closing || !c) {
        // The link is being closed on request: its last words end every conversation on it.
        if (bStoreCommand)
            emit m_io->writeData(bytes, true, bStoreResponse, bProcessResponse);
        else
            m_io->writeSecret(bytes, bStoreResponse, bProcessResponse);
        return;
    }
    c->write(this, m_holder.data(), bytes, bStoreCommand, bStoreResponse, bProcessResponse, !bStoreCommand);
}

void TCmdClient::ioDisconnect()
{
    if (m_io)
        emit m_io->disconnect();
}

void TCmdClient::preventSleep(bool on)
{
    // A sleeping device drops the link; only changes are passed on, and release needs no object.
    if (on == m_sleepPrevented)
        return;
    m_sleepPrevented = on;
    if (!m_shareUtils)
        m_shareUtils.reset(new TShareUtils());
    m_shareUtils->preventSleep(on);
}

// ---------------------------------------------------------------------------------------------------------------
// Properties

void TCmdClient::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    noteBusy();
    emit activeChanged();
}

void TCmdClient::setInhibitDisplay(bool inhibit)
{
    if (m_inhibitDisplay == inhibit)
        return;
    m_inhibitDisplay = inhibit;
    emit inhibitDisplayChanged();
}

void TCmdClient::setUserCanceled(bool value)
{
    if (m_userCanceled == value)
        return;
    m_userCanceled = value;
    if (m_buttonEnabled != !value) {
        m_buttonEnabled = !value;
        emit buttonEnabledChanged();
    }
    if (value)
        emit userCanceled();
    emit userCanceledChanged();
}

void TCmdClient::setButtonEnabled(bool enabled)
{
    if (m_buttonEnabled == enabled)
        return;
    m_buttonEnabled = enabled;
    emit buttonEnabledChanged();
}

void TCmdClient::setStatus(const QString &s)
{
    m_status = s;
    emit statusChanged();
}

void TCmdClient::setStatus2(const QString &s, bool force)
{
    if (!force && m_status2 == s)
        return;
    m_status2 = s;
    emit status2Changed();
}

void TCmdClient::setProgressText(const QString &status, const QString &status2)
{
    setStatus(status);
    setStatus2(status2, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Receivers

void TCmdClient::connectReceiver(QObject *receiver, const char *completeSlot, const char *errorSlot,
                                 const char *timeoutSlot, const char *cancelSlot)
{
    if (m_receiversMuted > 0)
        return;
    QObject::disconnect(this, SIGNAL(complete(QString)), nullptr, nullptr);
    if (receiver && completeSlot)
        QObject::connect(this, SIGNAL(complete(QString)), receiver, completeSlot);
    QObject::disconnect(this, SIGNAL(error(QString)), nullptr, nullptr);
    if (receiver && errorSlot)
        QObject::connect(this, SIGNAL(error(QString)), receiver, errorSlot);
    QObject::disconnect(this, SIGNAL(timeout(QString)), nullptr, nullptr);
    if (receiver && timeoutSlot)
        QObject::connect(this, SIGNAL(timeout(QString)), receiver, timeoutSlot);
    QObject::disconnect(this, SIGNAL(cancel()), nullptr, nullptr);
    if (receiver && cancelSlot)
        QObject::connect(this, SIGNAL(cancel()), receiver, cancelSlot);
}

void TCmdClient::connectComplete(QObject *receiver, const char *completeSlot)
{
    if (m_receiversMuted > 0)
        return;
    QObject::disconnect(this, SIGNAL(complete(QString)), nullptr, nullptr);
    if (receiver && completeSlot)
        QObject::connect(this, SIGNAL(complete(QString)), receiver, completeSlot);
}

void TCmdClient::disconnectReceivers()
{
    if (m_receiversMuted > 0)
        return;
    QObject::disconnect(this, SIGNAL(complete(QString)), nullptr, nullptr);
    QObject::disconnect(this, SIGNAL(error(QString)), nullptr, nullptr);
    QObject::disconnect(this, SIGNAL(timeout(QString)), nullptr, nullptr);
    QObject::disconnect(this, SIGNAL(cancel()), nullptr, nullptr);
}

void TCmdClient::doComplete(QString result)
{
    // An announce that got its reply: the link stays its holder's until the transfer ends.
    m_announceHolder.clear();
    m_announceReplaced = {};
    emit complete(result);
}

void TCmdClient::doTimeout(QString result)
{
    releaseAnnounce();
    emit timeout(result);
}

void TCmdClient::doError(QString result)
{
    releaseAnnounce();
    emit error(result);
}

void TCmdClient::doCancel()
{
    releaseAnnounce();
    emit cancel();
}

void TCmdClient::releaseAnnounce()
{
    if (QObject *holder = m_announceHolder.data())
        releaseLink(holder);
    m_announceHolder.clear();
    m_announceReplaced = {};
}

void TCmdClient::replaceAnnounce()
{
    // Another command takes this client before the announce had its result: no transfer follows, the hold ends
    // here, and the holder, whose receivers the new command has taken, hears of it as a cancel.
    QPointer<QObject> holder = m_announceHolder;
    std::function<void()> replaced = std::move(m_announceReplaced);
    qCDebug(lcCmd) << "An announce was replaced by another command before its reply";
    releaseAnnounce();
    if (!holder || !replaced)
        return;
    QPointer<TCmdClient> self(this);
    QTimer::singleShot(0, holder.data(), [self, replaced = std::move(replaced)] {
        // The receivers belong to the command that replaced the announce: the holder's cancel path, which lets go
        // of what it connected, leaves them as they are.
        if (self)
            ++self->m_receiversMuted;
        replaced();
        if (self)
            --self->m_receiversMuted;
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Phases and wiring

void TCmdClient::schedule(int ms, Step step)
{
    const quint64 generation = m_generation;
    // A step still to come keeps the link in this command's hands (a cancel reported after the close, the dial
    // after the modem's init).
    if (m_pendingGeneration != generation) {
        m_pendingGeneration = generation;
        m_pendingSteps = 0;
    }
    ++m_pendingSteps;
    noteBusy();
    QTimer::singleShot(ms, this, [this, generation, step]() {
        if (generation == m_pendingGeneration && m_pendingSteps > 0)
            --m_pendingSteps;
        if (generation != m_generation) {
            qCDebug(lcCmd) << "Dropping a step of an ended command";
            noteBusy();
            return;
        }
        (this->*step)();
        noteBusy();
    });
}

template <typename Sender, typename Signal>
QMetaObject::Connection TCmdClient::wire(Sender *sender, Signal signal, Step slot)
{
    // Queued signals already on their way when a phase's wiring is dropped are still delivered by Qt; the
    // wiring number turns them into no-ops, so an old phase's reply or error never reaches the next one.
    const quint64 wiring = m_wiring;
    return QObject::connect(sender, signal, this, [this, wiring, slot]() {
        if (wiring == m_wiring)
            (this->*slot)();
    });
}

template <typename Sender, typename Signal>
QMetaObject::Connection TCmdClient::wireText(Sender *sender, Signal signal, TextStep slot)
{
    const quint64 wiring = m_wiring;
    return QObject::connect(sender, signal, this, [this, wiring, slot](const QString &s) {
        if (wiring == m_wiring)
            (this->*slot)(s);
    });
}

void TCmdClient::dropWiring()
{
    ++m_wiring;
    for (QMetaObject::Connection *c : {&m_timeoutConnection, &m_cancelConnection, &m_errorConnection,
                                       &m_disconnectConnection, &m_readyConnection, &m_restartConnection}) {
        if (*c)
            QObject::disconnect(*c);
        *c = QMetaObject::Connection();
    }
}

void TCmdClient::wireCommonAndError(void (TCmdClient::*timeoutSlot)(), void (TCmdClient::*cancelSlot)(),
                                    void (TCmdClient::*errorSlot)(QString),
                                    void (TCmdClient::*disconnectSlot)())
{
    dropWiring();
    m_timeoutConnection = wire(&m_commandTimer, &QTimer::timeout, timeoutSlot);
    m_cancelConnection = wire(this, &TCmdClient::userCanceled, cancelSlot);
    if (!m_io)
        return;
    m_errorConnection = wireText(m_io.data(), &TIOClient::error, errorSlot);
    if (disconnectSlot)
        m_disconnectConnection = wire(m_io.data(), &TIOClient::disconnected, disconnectSlot);
    m_restartConnection = wire(m_io.data(), &TIOClient::restartTimer, &TCmdClient::onRestartTimer);
}

void TCmdClient::startResponseTimer()
{
    m_commandTimer.start();
}

void TCmdClient::sendCommand(const QString &command, const QString &statusText, bool bStoreCommand,
                             bool bStoreResponse, bool bProcessResponse)
{
    // A caller's new command abandons any login exchange that has not succeeded: the command a prompt
    // interrupted then never goes out after some later login.
    m_savedCommand.clear();
    startCommand(command, statusText, bStoreCommand, bStoreResponse, bProcessResponse);
}

void TCmdClient::sendCommandFor(QObject *holder, const QString &command, const QString &statusText,
                                bool bStoreCommand, bool bStoreResponse, bool bProcessResponse)
{
    m_savedCommand.clear();
    Turn turn;
    turn.holder = holder;
    startCommand(command, statusText, bStoreCommand, bStoreResponse, bProcessResponse, false, turn);
}

void TCmdClient::sendAnnounce(QObject *holder, const QString &command, const QString &statusText,
                              std::function<void()> replaced)
{
    m_savedCommand.clear();
    Turn turn;
    turn.holder = holder;
    turn.announce = holder != nullptr;
    turn.replaced = std::move(replaced);
    startCommand(command, statusText, true, true, true, false, turn);
}

void TCmdClient::whenIdle(QObject *context, std::function<void()> step, std::function<void()> givenUp)
{
    if (TLinkConversation *c = conversation()) {
        c->whenIdle(context ? context : this, std::move(step), std::move(givenUp));
        return;
    }
    // No link at all: nothing can hold it; the step runs after this turn, as it would on an idle link.
    QTimer::singleShot(0, context ? context : this, std::move(step));
}

void TCmdClient::sendSetupLine(const QByteArray &line, const QString &statusText, bool bStoreCommand)
{
    m_savedCommand.clear();
    // One character a byte, which the write takes back: the command keeps its bytes through a login that
    // interrupts it.
    startCommand(QString::fromLatin1(line), statusText, bStoreCommand, true, true, true);
}

QByteArray TCmdClient::replyBytes(const QString &reply) const
{
    return decodeReply(m_replyBytes) == reply ? m_replyBytes : reply.toUtf8();
}

void TCmdClient::startCommand(const QString &command, const QString &statusText, bool bStoreCommand,
                              bool bStoreResponse, bool bProcessResponse, bool latin1)
{
    startCommand(command, statusText, bStoreCommand, bStoreResponse, bProcessResponse, latin1, Turn());
}

void TCmdClient::startCommand(const QString &command, const QString &statusText, bool bStoreCommand,
                              bool bStoreResponse, bool bProcessResponse, bool latin1, const Turn &turn)
{
    // A new command replaces whatever the previous one still had scheduled or wired: its delayed steps
    // become stale, and a reply it still waits for must not complete this command.
    bumpGeneration();
    const bool replyOutstanding = m_replyAwaited && m_readyConnection;
    dropWiring();
    QObject::disconnect(m_quietConnection);
    if (replyOutstanding)
        oweRestOfReply();
    if (m_announceHolder && m_announceHolder != turn.holder) {
        // Still waiting for its turn, its reply or its password: replaced. An announce whose command its holder
        // ended itself (to read the transfer's start) has had its say; the holder lets go at its own end.
        const TLinkConversation *c = conversation();
        const bool announceUnderWay = m_holder == m_announceHolder
                                      && (m_inCommand || m_waitingTurn || (c && c->isLoginWaitOf(this)));
        if (announceUnderWay)
            replaceAnnounce();
        else
            m_announceHolder.clear();
    }
    m_waitingTurn = false;
    // Until it is admitted, this command has nothing of the conversation.
    m_inCommand = false;
    m_replyAwaited = false;
    noteBusy();
    // A new command ends any wait for a password: the prompt's command is then not sent again (sendCommand), or
    // this is the login itself.
    setLoginWait(false);

    m_holder = turn.holder;
    if (turn.announce) {
        m_announceHolder = turn.holder;
        m_announceReplaced = turn.replaced;
    }
    m_loginInProgress = false;
    m_commandWritten = false;
    m_awaitingQuiet = false;
    m_command = command;
    m_statusText = statusText;
    // A login line never goes into the log or the I/O history in the clear, whoever sends it; nor does a
    // setup line that carries a secret value.
    m_bStoreCommand = bStoreCommand && !isLoginCommand(command) && !isSecretCommand(command);
    m_bStoreResponse = bStoreResponse;
    m_bProcessResponse = bProcessResponse;
    m_latin1 = latin1;
    m_lastByteCount = 0;

    TLinkConversation *c = conversation();
    if (!c || c->admitsCommand(this, m_holder.data(), turn.login)) {
        beginCommand();
        return;
    }
    waitForTurn(turn.login);
}

void TCmdClient::waitForTurn(bool login)
{
    // Someone else has the conversation (another client's command, a login prompt, a transfer): this command
    // goes out when its turn comes. The box shows it waiting, and Cancel ends it; nothing times out meanwhile,
    // since the station has not been asked anything yet.
    TLinkConversation *c = conversation();
    qCDebug(lcCmd).noquote() << "Command waits for the link:" << TLinkConversation::stateName(c->state());
    setActive(true);
    setStatus(m_statusText.isEmpty() ? tr("Sending command...") : m_statusText);
    setStatus2(tr("Waiting for the link to be free..."), true);
    m_cancelConnection = wire(this, &TCmdClient::userCanceled, &TCmdClient::onWaitCanceled);
    m_waitingTurn = true;
    const quint64 generation = m_generation;
    c->waitTurn(
        this,
        [this, generation, login] {
            const TLinkConversation *now = conversation();
            return generation != m_generation || !now || now->admitsCommand(this, m_holder.data(), login);
        },
        [this, generation] {
            if (generation != m_generation)
                return;
            m_waitingTurn = false;
            dropWiring();
            beginCommand();
        },
        [this, generation] {
            if (generation != m_generation)
                return;
            m_waitingTurn = false;
            onUnexpectedDisconnect();
        });
}

void TCmdClient::onWaitCanceled()
{
    qCDebug(lcCmd) << "User canceled command";
    endCommand(false, false);
    doCancel();
}

void TCmdClient::beginCommand()
{
    m_inCommand = true;
    noteBusy();
    // An announce holds the link from its admission: nothing else is written until the holder's transfer ends.
    if (m_announceHolder && m_announceHolder == m_holder)
        holdLink(m_holder.data());

    bool wake = false;
    const bool connectedNow = ioConnected();
    if (connectedNow && isCommandModeType(currentStationType())) {
        const QString text = decodeReply(ioTakeBuffer());
        if ((!text.isEmpty() && text.endsWith(Bye)) || m_io->isStreamMarkerSeen()) {
            qCDebug(lcCmd) << "Need to wake-up station...";
            wake = true;
        }
    }

    preventSleep(true);
    ioResetBytesReceived();
    if (m_commandTimeout == -1)
        setCommandTimeout(-1);
    startResponseTimer();

    if (!ioConnected())
        schedule(m_timings.connectDelay, &TCmdClient::initiateConnect);
    else if (wake)
        schedule(m_timings.connectDelay, &TCmdClient::initiateWakeup);
    else
        schedule(m_timings.sendDelay, &TCmdClient::initiateCommand);
}

void TCmdClient::sendLogin(const QString &text, const QString &statusText)
{
    // The login answers this client's own prompt: it goes out in the wait for it, and inside the hold the
    // interrupted command had.
    Turn turn;
    turn.holder = m_holder;
    turn.login = true;
    startCommand(text, statusText, false, true, true, false, turn);
    m_loginInProgress = true;
}

void TCmdClient::setCommandTimeout(int ms)
{
    if (ms == -1) {
        m_connectSettings = currentConnectSettings();
        const QString type = m_connectSettings.connectType;
        ms = (type == TConnectSettings::TCPIP || type == TConnectSettings::Rirovazide
              || type == TConnectSettings::Modem || type == TConnectSettings::BLE)
                 ? m_timings.responseLong
                 : m_timings.responseShort;
    }
    m_commandTimeout = ms;
    m_commandTimer.setInterval(ms);
}

void TCmdClient::endCommand(bool stayActive, bool cancelPendingRead)
{
    m_commandTimer.stop();
    // A command ended without its reply: what the station still sends for it is owed, not the next reply. A
    // connect still under way is canceled instead.
    const bool owe = cancelPendingRead && m_replyAwaited && ioConnected();
    const bool cancelConnect = cancelPendingRead && !m_replyAwaited && m_connectInFlight;
    QObject::disconnect(m_quietConnection);
    if (stayActive) {
        updateStatus();
    } else {
        bumpGeneration();
        m_connectInFlight = false;
        m_wakeAfterConnect = false;
        m_awaitingQuiet = false;
        m_statusTimer.stop();
        setStatus2(QString(), true);
        m_waitText.clear();
        setCommandTimeout(-1);
        if (m_userCanceled) {
            m_userCanceled = false;
            if (!m_buttonEnabled) {
                m_buttonEnabled = true;
                emit buttonEnabledChanged();
            }
            emit userCanceledChanged();
        }
        setButtonEnabled(true);
        if (m_isProgressBarVisible) {
            m_isProgressBarVisible = false;
            emit isProgressBarVisibleChanged();
        }
        preventSleep(false);
    }
    setActive(stayActive);
    if (owe)
        oweRestOfReply();
    else if (cancelConnect)
        ioSetCancelPending();
    if (cancelPendingRead || !stayActive)
        m_replyAwaited = false;
    dropWiring();
    if (m_io)
        m_io->clearResponsePatterns();
    m_expectedBytes = -1;
    if (!stayActive) {
        m_inCommand = false;
        m_waitingTurn = false;
        noteBusy();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Connect

void TCmdClient::initiateConnect()
{
    m_closing = false;
    m_commandWritten = false;
    m_connectSettings = currentConnectSettings();
    const QString type = connectType();
    if (type == TConnectSettings::BLE) {
        m_commandTimeout = m_timings.bleConnect;
        m_commandTimer.setInterval(m_timings.bleConnect);
        m_commandTimer.start();
    }
    const QString stationType = currentStationType();
    if (isMrvType(stationType) && type == TConnectSettings::BLE)
        m_statusTimer.start();
    setActive(true);
    setStatus(tr("Connecting..."));

    wireCommonAndError(&TCmdClient::onConnectTimeout, &TCmdClient::onConnectCancel, &TCmdClient::onConnectError,
                       &TCmdClient::onConnectDisconnect);
    if (!m_io)
        return;
    if (type == TConnectSettings::Modem)
        m_readyConnection = wire(m_io.data(), &TIOClient::connected, &TCmdClient::initiateModemInit);
    else
        m_readyConnection = wire(m_io.data(), &TIOClient::connected, &TCmdClient::onConnectComplete);

    // A command that replaced one still connecting waits for that connect rather than starting another.
    if (m_connectInFlight && m_io->isConnectPending())
        return;
    TConnectSettings settings = m_hasLinkOverride ? m_linkOverride : currentConnectSettings();
    if (!m_hasLinkOverride && settings.connectType == TConnectSettings::BLE) {
        const TLinkEndpoints::Endpoint loopback = TLinkEndpoints::bleLoopback();
        if (!loopback.host.isEmpty()) {
            settings.connectType = TConnectSettings::TCPIP;
            settings.tcpipHost = loopback.host;
            settings.tcpipPort = loopback.port;
        }
    }
    emit m_io->setConnectSettings(settings);
    emit m_io->connect();
    m_connectInFlight = true;
}

void TCmdClient::onConnectComplete()
{
    m_connectInFlight = false;
    const QString stationType = currentStationType();
    if (m_userCanceled && !isMrvType(stationType)) {
        endCommand(false, false);
        ioDisconnect();
        doCancel();
        return;
    }
    if (isWakeupType(stationType)) {
        m_wakeAfterConnect = true;
        const QString type = currentConnectSettings().connectType;
        const bool slow = type == TConnectSettings::StationWiFi || type == TConnectSettings::BLE;
        schedule(slow ? m_timings.wakeAfterConnectSlow : m_timings.wakeAfterConnect, &TCmdClient::initiateWakeup);
        return;
    }
    const bool hasCommand = !m_command.isEmpty();
    endCommand(hasCommand, false);
    if (hasCommand) {
        m_commandTimer.start();
        schedule(m_timings.commandAfterConnect, &TCmdClient::initiateCommand);
    } else {
        doComplete(QStringLiteral("Connected"));
    }
}

QString TCmdClient::connectTimeoutText() const
{
    QString text = tr("Timed-out waiting for connection.");
    const QString type = connectType();
    if (type == TConnectSettings::Serial)
        text += tr(" Is the serial cable connected and correct COM port selected in Connection Settings?");
    else if (type == TConnectSettings::Modem)
        text += tr(" Is the modem connected and the correct COM port selected in Connection Settings?");
    else if (type == TConnectSettings::USB)
        text += tr(" Is the USB cable connected?");
    else if (type == TConnectSettings::StationWiFi)
        text += tr(" Are you connected to Station Wi-Fi? Is Station Wi-Fi in use by someone else?");
    else if (type == TConnectSettings::BLE && m_io) {
        const QString warning = m_io->bleWarning();
        if (!warning.isEmpty())
            text += QStringLiteral("\r\rWarning:") + warning;
    }
    return text;
}

QString TCmdClient::connectErrorText(const QString &s) const
{
    const QString type = connectType();
    if (type == TConnectSettings::Serial || type == TConnectSettings::Modem)
        return tr("Failed opening COM port. Is the correct COM port selected in Connection Settings? Is the port in use?");
    if (type == TConnectSettings::USB)
        return tr("Failed opening USB port. Is the USB cable connected?");
    if (type == TConnectSettings::StationWiFi)
        return tr("Failed opening socket. Are you connected to Station Wi-Fi? Is someone else connected to Station Wi-Fi?");
    return tr("An error occurred during connect: ") + s;
}

QString TCmdClient::commandErrorText(const QString &s) const
{
    const QString type = connectType();
    if (type == TConnectSettings::Serial)
        return tr("A serial port error occurred. Is the serial cable connected?");
    if (type == TConnectSettings::USB)
        return tr("A USB error occurred. Is the USB cable connected?");
    if (type == TConnectSettings::BLE)
        return s;
    if (type == TConnectSettings::StationWiFi)
        return tr("Station Wi-Fi error during command processing. This may indicate a poor connection. You may need to reconnect to, and/or restart, Station Wi-Fi");
    return tr("I/O error during command processing: ") + s;
}

QString TCmdClient::unexpectedDisconnectText(const QString &bleSeparator) const
{
    QString text = m_io ? m_io->unexpectedDisconnectMessage() : QString();
    if (connectType() == TConnectSettings::BLE && m_io) {
        const QString warning = m_io->bleWarning();
        if (!warning.isEmpty())
            text += bleSeparator + warning;
    }
    return text;
}

void TCmdClient::onConnectTimeout()
{
    if (connectType() == TConnectSettings::Serial && m_io)
        m_io->onSerialTimeout();
    const QString text = connectTimeoutText();
    endCommand(false, true);
    ioDisconnect();
    doTimeout(text);
}

void TCmdClient::onConnectCancel()
{
    qCDebug(lcCmd) << "User pressed cancel button during connect";
    ioSetCancelPending();
    if (ioConnected()) {
        qCDebug(lcCmd) << "Cancel to be handled after connect completes";
        return;
    }
    endCommand(false, false);
    ioDisconnect();
    doCancel();
}

void TCmdClient::onConnectError(QString s)
{
    const QString text = connectErrorText(s);
    endCommand(false, true);
    ioDisconnect();
    doError(text);
}

void TCmdClient::onConnectDisconnect()
{
    if (!m_errorConnection)
        return;
    const QString text = unexpectedDisconnectText(QStringLiteral("\r\rWarning:"));
    endCommand(false, true);
    doError(text);
}

// ---------------------------------------------------------------------------------------------------------------
// Command

void TCmdClient::initiateCommand()
{
    if (!ioConnected()) {
        onUnexpectedDisconnect();
        return;
    }
    setActive(true);
    setStatus(m_statusText.isEmpty() ? tr("Sending command...") : m_statusText);
    const TLinkConversation *c = conversation();
    const bool waitForQuiet = !m_command.isEmpty() && c && c->isRestOwed();
    setStatus2(!m_waitText.isEmpty() ? m_waitText : waitForQuiet ? quietWaitText() : tr("0 bytes"), true);

    wireCommonAndError(&TCmdClient::onCommandTimeout, &TCmdClient::onCommandCancel, &TCmdClient::onCommandError,
                       &TCmdClient::onCommandDisconnect);
    m_readyConnection = wire(m_io.data(), &TIOClient::readReady, &TCmdClient::onCommandComplete);

    // Cancel pressed while the box already showed between phases (the pause after a fresh connect, when
    // nothing is wired): the command ends as canceled instead of going out regardless.
    if (m_userCanceled) {
        onCommandCancel();
        return;
    }

    if (m_command.isEmpty() && m_bStoreCommand) {
        m_io->setResponseFlags(m_bStoreResponse, m_bProcessResponse);
        m_statusTimer.start();
        return;
    }

    // An ended command's reply may still be on its way; written now, this command would take it for its
    // own. Wait until the link has been quiet a while; nothing that arrives meanwhile counts as a reply.
    if (waitForQuiet) {
        qCDebug(lcCmd) << "Waiting for the reply of an ended command";
        m_awaitingQuiet = true;
        m_quietWaitExtended = false;
        m_statusTimer.start();
        const quint64 generation = m_generation;
        m_quietConnection = QObject::connect(conversation(), &TLinkConversation::restEnded, this,
                                             [this, generation] {
                                                 if (generation == m_generation)
                                                     writeWhenQuiet();
                                             });
        return;
    }
    writeCommand();
}

QString TCmdClient::quietWaitText()
{
    return tr("Waiting for the station to stop sending...");
}

void TCmdClient::writeWhenQuiet()
{
    if (!ioConnected()) {
        QObject::disconnect(m_quietConnection);
        onUnexpectedDisconnect();
        return;
    }
    const TLinkConversation *c = conversation();
    if (c && c->isRestOwed())
        return; // owed again meanwhile: the wait goes on, and restEnded comes again
    QObject::disconnect(m_quietConnection);
    m_awaitingQuiet = false;
    // What arrived meanwhile was the ended command's: this command counts its own reply from zero, and its
    // response time runs from its write on, not from the wait.
    ioResetBytesReceived();
    if (m_commandTimer.isActive())
        m_commandTimer.start();
    writeCommand();
}

void TCmdClient::writeCommand()
{
    const QString stale = decodeReply(ioTakeBuffer());
    if (!stale.isEmpty() && !(isMrvType(currentStationType()) && stale == QLatin1String("\r\n>")))
        qCDebug(lcCmd) << "Flushed unexpected chars from input buffer";

    // The station may have said "Bye." after the request was made (in the input just flushed, say).
    if (m_io && m_io->isStreamMarkerSeen() && isCommandModeType(currentStationType())) {
        qCDebug(lcCmd) << "Need to wake-up station...";
        initiateWakeup();
        return;
    }

    qCDebug(lcCmd) << "Sending command:"
                   << loggableCommand(m_latin1 ? TSetupTextCodec::decodeLine(m_command.toLatin1()) : m_command,
                                      m_bStoreCommand);
    m_lastByteCount = 0;
    m_statusTimer.start();

    QString text = m_command;
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    ioWrite(text + QLatin1Char('\r'), m_bStoreCommand, m_bStoreResponse, m_bProcessResponse, m_latin1);
    m_commandWritten = true;
    m_replyAwaited = true;
    // The password is not kept beyond the write that carries it.
    if (m_loginInProgress)
        m_command = Hidden;
}

void TCmdClient::onCommandComplete()
{
    if (m_awaitingQuiet) {
        // More of an ended command's reply, before this command was written: not this command's reply.
        ioTakeBuffer();
        return;
    }
    m_replyBytes = ioTakeBuffer();
    m_replyBytes.replace(QByteArray(1, '\0'), QByteArray());
    const QString reply = decodeReply(m_replyBytes);
    m_replyAwaited = false;
    endCommand(false, false);

    // A prompt is handed to the login dialog; a client that has none (one made by program code) gives its
    // caller the prompt as the reply rather than leave it waiting with no timer running.
    const bool passwordAsked = isSignalConnected(QMetaMethod::fromSignal(&TCmdClient::passwordRequired));
    if (startsWithCi(reply, QStringLiteral("Password Required"))
        || startsWithCi(reply, QStringLiteral("Failed to Log In"))) {
        if (passwordAsked) {
            setLoginWait(true);
            emit passwordRequired();
        } else
            doComplete(reply);
        return;
    }
    if (startsWithCi(reply, QStringLiteral("Enter Password"))) {
        if (isSignalConnected(QMetaMethod::fromSignal(&TCmdClient::enterPassword))) {
            setLoginWait(true);
            emit enterPassword();
        } else
            doComplete(reply);
        return;
    }
    if (reply.startsWith(QLatin1String("Access denied"))) {
        if (!passwordAsked) {
            doComplete(reply);
            return;
        }
        if (m_io)
            m_io->addResponsePattern(AccessGrantedPattern);
        setLoginWait(true);
        emit passwordRequired();
        return;
    }
    if (startsWithCi(reply, QStringLiteral("Logged In")) || startsWithCi(reply, QStringLiteral("Access granted"))) {
        // The interrupted command goes out once, after this login only, and brings its own result.
        if (!m_savedCommand.isEmpty()) {
            const QString command = m_savedCommand;
            m_savedCommand.clear();
            Turn turn;
            turn.holder = m_holder;
            startCommand(command, m_savedStatusText, m_savedStoreCommand, m_savedStoreResponse,
                         m_savedProcessResponse, m_savedLatin1, turn);
            return;
        }
        // Nothing was interrupted (the user logged in himself): the login itself is the command, and its
        // caller gets the station's answer.
    }
    doComplete(reply);
}

void TCmdClient::onCommandTimeout()
{
    // Not yet written, the command waits out an ended command's rest, which may take its whole quiet time: its
    // own response time begins at its write. The wait gets one response time more before a station still
    // sending ends it.
    if (m_awaitingQuiet && !m_quietWaitExtended) {
        m_quietWaitExtended = true;
        return;
    }
    const QByteArray rest = ioTakeBuffer();
    if (!rest.isEmpty())
        // A station that echoes would otherwise put an unanswered login line into the log.
        qCDebug(lcCmd) << "Read buffer following timout:" << (m_io ? m_io->maskForLog(rest) : rest);
    if (connectType() == TConnectSettings::Serial && m_io)
        m_io->onSerialTimeout();
    if (m_wakeAfterConnect)
        ioDisconnect();
    QString text = m_io ? m_io->timeoutMessage() : QString();
    if (m_awaitingQuiet)
        text = tr("The command was not sent: the station is still sending the log it was told to stop. Try "
                  "again once it has finished, or disconnect.");
    endCommand(false, true);
    doTimeout(text);
}

void TCmdClient::onCommandCancel()
{
    qCDebug(lcCmd) << "User canceled command";
    if (m_wakeAfterConnect) {
        closeConnection();
        return;
    }
    endCommand(false, true);
    doCancel();
}

void TCmdClient::onCommandError(QString s)
{
    if (m_wakeAfterConnect)
        ioDisconnect();
    const QString text = commandErrorText(s);
    endCommand(false, true);
    doError(text);
}

void TCmdClient::onCommandDisconnect()
{
    if (!m_errorConnection)
        return;
    onUnexpectedDisconnect();
}

void TCmdClient::onUnexpectedDisconnect()
{
    const QString text = unexpectedDisconnectText(QStringLiteral("\r\r:"));
    endCommand(false, true);
    doError(text);
}

void TCmdClient::onRestartTimer()
{
    qCDebug(lcCmd) << "Restarting command client timeout";
    m_commandTimer.stop();
    m_commandTimer.start();
}

// ---------------------------------------------------------------------------------------------------------------
// Login

void TCmdClient::onLoginProvided(QString password, int trigger)
{
    // A station's log-in takes printable ASCII only. A password holding anything else is refused as it was typed:
    // never sent with characters left out (a password nobody typed, which can lock an account) nor with a line
    // break, which would end the log-in and start a command of its own.
    const bool printable = std::all_of(password.cbegin(), password.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
    });
    if (!printable) {
        m_savedCommand.clear();
        setLoginWait(false);
        endCommand(false, true);
        doError(tr("The password holds a character a station's log-in does not take (only letters, digits, blanks "
                   "and the printable signs of ASCII). Nothing was sent: log in again with the station's password."));
        return;
    }
    if (trigger != PasswordRequired && trigger != UserLogIn) {
        // The part that met the prompt reads the station's answer itself. The password is the answer to this
        // client's own prompt: written while the prompt still has the link.
        ioWrite(password + QLatin1Char('\r'), false, true, true);
        setLoginWait(false);
        return;
    }
    // A login the user starts himself interrupted nothing: whatever an earlier, unsuccessful login left saved
    // is not sent after this one.
    if (trigger == UserLogIn)
        m_savedCommand.clear();
    if (trigger == PasswordRequired && !m_loginInProgress) {
        m_savedCommand = m_command;
        m_savedStatusText = m_statusText;
        m_savedStoreCommand = m_bStoreCommand;
        m_savedStoreResponse = m_bStoreResponse;
        m_savedProcessResponse = m_bProcessResponse;
        m_savedLatin1 = m_latin1;
    }
    const QString login = isMrvType(currentStationType()) ? password + QLatin1Char('\r')
                                                           : QStringLiteral("!LOGIN=") + password;
    sendLogin(login, tr("Logging in..."));
}

void TCmdClient::onLoginCanceled()
{
    // The interrupted command ends with this cancel; a later login must not send it again.
    m_savedCommand.clear();
    setLoginWait(false);
    onCommandCancel();
}

// ---------------------------------------------------------------------------------------------------------------
// Wake-up and disconnect

void TCmdClient::initiateWakeup()
{
    // The link went down between the request and the wake-up (a fresh connect that was lost has already
    // reported it, and its wake-up step is stale by then): the command ends with an error, not silently.
    if (!ioConnected()) {
        onUnexpectedDisconnect();
        return;
    }
    endCommand(true, false);
    wireCommonAndError(&TCmdClient::onCommandTimeout, &TCmdClient::onCommandCancel, &TCmdClient::onCommandError,
                       nullptr);
    m_readyConnection = wire(m_io.data(), &TIOClient::readReady, &TCmdClient::onWakeupComplete);
    setStatus(tr("Sending wake-up..."));
    const QString type = connectType();
    if (type == TConnectSettings::TCPIP || type == TConnectSettings::Rirovazide) {
        m_commandTimeout = m_timings.wakeRemote;
        m_commandTimer.setInterval(m_timings.wakeRemote);
    }
    m_commandTimer.start();
    m_replyAwaited = true;
    if (!isMrvType(currentStationType())) {
        ioWrite(QStringLiteral("\r!\r"), true, true, true);
    } else if (m_userCanceled && m_wakeAfterConnect) {
        qCDebug(lcCmd) << "Sending command: quit";
        ioWrite(QStringLiteral("quit\r"), true, true, true);
    } else {
        ioWrite(QStringLiteral("cd\r"), true, true, true);
    }
}

void TCmdClient::onWakeupComplete()
{
    m_replyAwaited = false;
    if (m_userCanceled) {
        // Canceled while the fresh link was being woken: close it, and tell the caller, who would otherwise
        // wait for a result that never comes.
        if (m_wakeAfterConnect) {
            endCommand(false, false);
            ioDisconnect();
            doCancel();
        }
        return;
    }
    if (m_io)
        m_io->clearStreamMarkerSeen(); // awake again
    const bool hasCommand = !m_command.isEmpty();
    endCommand(hasCommand, false);
    ioTakeBuffer();
    if (hasCommand)
        initiateCommand();
    else
        doComplete(QStringLiteral("Connected"));
}

void TCmdClient::closeConnection()
{
    m_closing = true;
    const bool canceled = m_userCanceled;
    endCommand(false, false);
    if (isMrvType(currentStationType())) {
        qCDebug(lcCmd) << "Beginning Quintor disconnect sequence";
        setStatus(tr("Disconnecting..."));
        setButtonEnabled(false);
        setActive(true);
        // The closing words are this client's conversation: nothing queued runs in between.
        m_inCommand = true;
        noteBusy();
        QPointer<TCmdClient> self(this);
        qCDebug(lcCmd) << "Sending command: cd";
        const QString r1 = sendAndWait(QStringLiteral("cd\r"), m_timings.closeStepWait);
        if (!self)
            return;
        if (r1.isEmpty())
            qCDebug(lcCmd) << "No response to cd command";
        qCDebug(lcCmd) << "Sending command: quit";
        const QString r2 = sendAndWait(QStringLiteral("quit\r"), m_timings.closeStepWait);
        if (!self)
            return;
        if (r2.isEmpty())
            qCDebug(lcCmd) << "No response to quit command";
        endCommand(false, false);
    }
    ioDisconnect();
    if (canceled)
        schedule(m_timings.cancelAfterClose, &TCmdClient::doCancel);
}

QString TCmdClient::sendAndWait(const QString &text, int ms)
{
    if (!m_io)
        return QString();
    QPointer<TCmdClient> self(this);
    QPointer<TIOClient> io(m_io);
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(m_io, &TIOClient::readReady, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Leave the loop when this client goes away meanwhile, rather than touching it afterwards.
    QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    ioWrite(text, true, true, true, false, m_closing);
    timer.start(ms);
    loop.exec();
    if (!self || !io || !timer.isActive())
        return QString();
    return decodeReply(io->takeBuffer());
}

// ---------------------------------------------------------------------------------------------------------------
// Modem

void TCmdClient::removeModemTerminator()
{
    if (m_io)
        m_io->removeTerminator(ModemTerminator);
}

void TCmdClient::initiateModemInit()
{
    endCommand(false, false);
    // The same command goes on: the conversation stays this client's.
    m_inCommand = true;
    noteBusy();
    wireCommonAndError(&TCmdClient::onModemInitTimeout, &TCmdClient::onModemInitCancel,
                       &TCmdClient::onModemInitError, &TCmdClient::onModemInitDisconnect);
    if (!m_io)
        return;
    m_readyConnection = wire(m_io.data(), &TIOClient::readReady, &TCmdClient::onModemInitComplete);
    m_io->addTerminator(ModemTerminator);
    ioResetBytesReceived();
    m_lastByteCount = 0;
    setStatus(tr("Initializing modem..."));
    setStatus2(tr("0 bytes"), true);
    m_commandTimeout = m_timings.modemInit;
    m_commandTimer.setInterval(m_timings.modemInit);
    m_commandTimer.start();
    m_statusTimer.start();
    setActive(true);
    const QString init = m_connectSettings.initString.isEmpty() ? QStringLiteral("AT") : m_connectSettings.initString;
    ioWrite(init + QLatin1Char('\r'), true, true, true);
}

void TCmdClient::onModemInitComplete()
{
    removeModemTerminator();
    endCommand(false, false);
    const QString text = decodeReply(ioTakeBuffer());
    qCDebug(lcCmd) << "Modem init result:" << text;
    if (text.contains(QLatin1String("OK"))) {
        schedule(m_timings.dialAfterInit, &TCmdClient::initiateModemDial);
        return;
    }
    doError(tr("Failed to initialize modem. Is the modem connected?"));
    ioDisconnect();
}

void TCmdClient::initiateModemDial()
{
    m_inCommand = true;
    noteBusy();
    wireCommonAndError(&TCmdClient::onModemDialTimeout, &TCmdClient::onModemDialCancel,
                       &TCmdClient::onModemDialError, &TCmdClient::onModemDialDisconnect);
    if (!m_io)
        return;
    m_readyConnection = wire(m_io.data(), &TIOClient::readReady, &TCmdClient::onModemDialComplete);
    m_io->addTerminator(ModemTerminator);
    ioResetBytesReceived();
    m_lastByteCount = 0;
    const QString phone = m_connectSettings.phoneNumber;
    setStatus(phone.isEmpty() ? tr("Dialing station...") : tr("Dialing %1...").arg(phone));
    setStatus2(tr("0 bytes"), true);
    m_commandTimeout = m_timings.modemDial;
    m_commandTimer.setInterval(m_timings.modemDial);
    m_commandTimer.start();
    m_statusTimer.start();
    setActive(true);
    ioWrite(QStringLiteral("ATD") + phone + QLatin1Char('\r'), true, true, true);
}

void TCmdClient::onModemDialComplete()
{
    const QString text = decodeReply(ioTakeBuffer());
    qCDebug(lcCmd) << "Modem dial result:" << text;
    if (text.contains(QLatin1String("CONNECT"))) {
        removeModemTerminator();
        // The dial wiring stays until the link is taken as connected; the timer keeps watching meanwhile.
        schedule(m_timings.connectAfterDial, &TCmdClient::onConnectComplete);
        return;
    }
    QString s = text;
    s.remove(QStringLiteral("ATD") + m_connectSettings.phoneNumber);
    s = s.trimmed();
    if (s.isEmpty()) {
        qCDebug(lcCmd) << "Continuing wait for modem result...";
        return;
    }
    removeModemTerminator();
    endCommand(false, false);
    if (s.contains(QLatin1String("NO DIALTONE")))
        doError(tr("The modem reports NO DIALTONE. Is the modem plugged into an active phone line?"));
    else if (s.contains(QLatin1String("BUSY")))
        doError(tr("The modem reports the station is BUSY."));
    else
        doError(tr("Failed to connect to station (modem reports \"%1\")").arg(s));
    ioDisconnect();
}

void TCmdClient::onModemInitTimeout()
{
    removeModemTerminator();
    endCommand(false, true);
    ioDisconnect();
    doTimeout(tr("Timed-out waiting for response. Is the modem connected?"));
}

void TCmdClient::onModemInitCancel()
{
    qCDebug(lcCmd) << "User canceled modem init";
    removeModemTerminator();
    endCommand(false, true);
    ioDisconnect();
    doCancel();
}

void TCmdClient::onModemInitError(QString s)
{
    Q_UNUSED(s)
    removeModemTerminator();
    endCommand(false, true);
    ioDisconnect();
    doError(tr("Failed opening COM port. Is the correct COM port selected in Connection Settings? Is the port in use?"));
}

void TCmdClient::onModemInitDisconnect()
{
    removeModemTerminator();
    onConnectDisconnect();
}

void TCmdClient::onModemDialTimeout()
{
    removeModemTerminator();
    endCommand(false, true);
    ioDisconnect();
    doTimeout(tr("The station did not answer the phone within the allowed time."));
}

void TCmdClient::onModemDialCancel()
{
    qCDebug(lcCmd) << "User canceled modem dial";
    removeModemTerminator();
    endCommand(false, true);
    ioDisconnect();
    doCancel();
}

void TCmdClient::onModemDialError(QString s)
{
    removeModemTerminator();
    endCommand(false, true);
    ioDisconnect();
    doError(tr("I/O error during command processing: ") + s);
}

void TCmdClient::onModemDialDisconnect()
{
    removeModemTerminator();
    onConnectDisconnect();
}

// ---------------------------------------------------------------------------------------------------------------
// Status refresh

void TCmdClient::updateStatus()
{
    m_statusTimer.stop();

    if (isMrvType(currentStationType()) && m_connectSettings.connectType == TConnectSettings::BLE
        && !m_commandWritten) {
        const int remaining = m_commandTimer.isActive() ? m_commandTimer.remainingTime() : -1;
        const int elapsed = m_commandTimer.interval() - remaining;
        if (remaining >= 1) {
            if (elapsed > m_timings.bleReset)
                setStatus2(QStringLiteral("(BLE reset)"), true);
            else if (elapsed > m_timings.bleRetry2)
                setStatus2(QStringLiteral("(Retry 2)"), true);
            else if (elapsed > m_timings.bleRetry1)
                setStatus2(QStringLiteral("(Retry 1)"), true);
        }
    }

    if (m_awaitingQuiet) {
        // What arrives now is the rest of a log the station was told to stop, not this command's reply: it is
        // not counted, and it does not keep the command alive. A station that goes on sending for the whole
        // response time ends the command (onCommandTimeout says why).
        setStatus2(quietWaitText(), true);
    } else if (m_isProgressBarVisible) {
        updateProgressBar();
    } else {
        const int n = ioBytesReceived();
        if (n > m_lastByteCount && !m_waitText.isEmpty()) {
            m_lastByteCount = n;
            m_commandTimer.start();
        } else if (n > m_lastByteCount) {
            m_lastByteCount = n;
            m_commandTimer.start();
            // Counted as a block transfer counts its bytes.
            setStatus2(TTransferHandler::progressText(n, m_expectedBytes), true);
        }
    }

    m_statusTimer.start();
}

void TCmdClient::updateProgressBar()
{
    if (!m_isProgressBarVisible || !m_commandTimer.isActive())
        return;
    const int total = m_commandTimer.interval();
    const int count = total - m_commandTimer.remainingTime();
    if (m_progressBarTotal != total) {
        m_progressBarTotal = total;
        emit progressBarTotalChanged();
    }
    if (m_progressBarCount != count) {
        m_progressBarCount = count;
        emit progressBarCountChanged();
    }
}
