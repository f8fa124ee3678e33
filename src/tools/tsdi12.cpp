/*
 * Turns the chosen address, command and port into the text a station expects, and hands whatever
 * comes back to the page through sdi12ResponseAvailable. A single command goes through the command
 * client with this object's slots as receivers, which are dropped again at each outcome. A find
 * instead listens to the link's own signals, holds the link's conversation and passes the raw
 * chunks through the find reader. onShow() must run first, because it fetches the command client;
 * without one, sending and finding do nothing. Completion, cancel, error and silence all finish a
 * find in endFind().
 */
#include "tsdi12.h"

#include "stationtoolslog.h"
#include "tcmdclient.h"
#include "tconnectsettings.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tqv3.h"
#include "tstationgroup.h"
#include "ttoolpartners.h"

namespace {
// Searched for in the station's reply, so it must stay untranslated, unlike the text shown in its
// place.
const QString kNoReply = QStringLiteral("No reply");
}

TSDI12::TSDI12(QQuickItem *parent)
    : QQuickItem(parent)
{
    const QString addresses = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    for (const QChar c : addresses)
        m_sdi12Addresses << QString(c);
    // Read once: the CONSTANT properties ports, showsPort and showsRs485 rest on this copy and are
    // never announced as changed.
    m_stationType = TToolPartners::stationType();
    rebuildCommands();
    setIsFindActive(false);
    setSdi12OverRS485(false);
    connect(&m_elapsedTimer, &QTimer::timeout, this, &TSDI12::onTimer);
    m_findSilence.setSingleShot(true);
    connect(&m_findSilence, &QTimer::timeout, this, &TSDI12::onFindSilence);
}

TSDI12::~TSDI12()
{
    // Qt itself would cut these only in the QObject base destructor, after the members that the
    // slots use are gone.
    for (const QMetaObject::Connection &c : qAsConst(m_findConnections))
        QObject::disconnect(c);
}

void TSDI12::componentComplete()
{
    QQuickItem::componentComplete();
    // The firmware may become known (or change) while the dialog stays loaded.
    if (TDeviceView *view = TToolPartners::deviceView(this))
        connect(view, &TDeviceView::versionChanged, this, &TSDI12::rebuildCommands, Qt::UniqueConnection);
}

// --- Lists and rules ----------------------------------------------------------------------------------------

QStringList TSDI12::commandsFor(const QString &stationType, const TFirmwareVersion &firmware)
{
    QStringList commands{QStringLiteral("?!"),   QStringLiteral("I!"),   QStringLiteral("V!"),
                         QStringLiteral("M!"),   QStringLiteral("C!"),   QStringLiteral("M1!"),
                         QStringLiteral("C1!"),  QStringLiteral("MC!"),  QStringLiteral("CC!"),
                         QStringLiteral("MC1!"), QStringLiteral("CC1!"), QStringLiteral("D0!"),
                         QStringLiteral("D1!"),  QStringLiteral("R0!"),  QStringLiteral("R1!"),
                         QStringLiteral("RC0!"), QStringLiteral("RC1!")};
    const bool family = TStationGroup::isQv3Group(stationType) || TStationGroup::isKyrex500Group(stationType);
    // Firmware after 8.29 r3138 answers the high-volume commands; an unknown version is offered them.
    if (family && firmware.isAfter(829, 3138))
        commands << QStringLiteral("HA!") << QStringLiteral("HB!");
    return commands;
}

QStringList TSDI12::portChoices(const QString &stationType)
{
    if (TStationGroup::isKyrex500Group(stationType))
        return {QStringLiteral("SDI-12"), QStringLiteral("RS485")};
    if (stationType == QLatin1String("Quavon QV3-1"))
        return {QStringLiteral("Port1"), QStringLiteral("Port2"), QStringLiteral("RS485")};
    // Also the answer for types that have no port choice at all; showsPort() tells whether the
    // list matters.
    return {QStringLiteral("Port1"), QStringLiteral("Port2")};
}

bool TSDI12::showsPort() const
{
    return TStationGroup::isQv3Group(m_stationType) || TStationGroup::isKyrex500Group(m_stationType);
}

bool TSDI12::showsRs485() const
{
    return TStationGroup::isKyrexFamily(m_stationType);
}

// Address "0" with "I" or with "I!" gives "0I!" either way. Nothing else is trimmed or checked.
QString TSDI12::commandText(const QString &address, const QString &command)
{
    QString text = address + command;
    if (!text.endsWith(QLatin1Char('!')))
        text += QLatin1Char('!');
    return text;
}

// With "0I!", the QV3 group on Port1 gives "!SDI Port1 0I!", the Kyrex 500 group on SDI-12 gives
// "!SDI 0I!", and the Kyrex group over RS485 gives "!SDI RS485 0I!". Other groups ignore both the
// port and the RS485 choice.
QString TSDI12::sendText(const QString &stationType, const QString &port, bool overRs485, const QString &commandText)
{
    QString prefix;
    switch (TStationGroup::of(stationType)) {
    case TStationGroup::Group::Qv3:
        prefix = port + QLatin1Char(' ');
        break;
    case TStationGroup::Group::Kyrex500:
        // The station's own SDI-12 port needs no name; any other port is named (as typed).
        if (port != QLatin1String("SDI-12"))
            prefix = port + QLatin1Char(' ');
        break;
    case TStationGroup::Group::Kyrex:
        if (overRs485)
            prefix = QStringLiteral("RS485 ");
        break;
    default:
        break;
    }
    return QStringLiteral("!SDI ") + prefix + commandText;
}

// Carries its own carriage return because it is written straight to the link, not through
// sendCommand(). Groups with a port list ignore the RS485 flag, and no port name is sent.
QString TSDI12::findText(const QString &stationType, bool overRs485)
{
    const bool portFamily = TStationGroup::isQv3Group(stationType) || TStationGroup::isKyrex500Group(stationType);
    return !portFamily && overRs485 ? QStringLiteral("SDI RS485 FIND\r") : QStringLiteral("SDI FIND\r");
}

TFirmwareVersion TSDI12::currentFirmware()
{
    // The cast gives null for a missing station as well as for one of another class, so both end
    // in the default version.
    if (const auto *qv3 = dynamic_cast<const TQV3 *>(TToolPartners::station()))
        return qv3->firmware;
    return TFirmwareVersion();
}

void TSDI12::rebuildCommands()
{
    const QStringList commands = commandsFor(m_stationType, currentFirmware());
    // An unchanged list is not announced, so bindings on it are not evaluated again.
    if (commands == m_sdi12Commands)
        return;
    m_sdi12Commands = commands;
    emit sdi12CommandsChanged();
}

// --- Properties ---------------------------------------------------------------------------------------------

void TSDI12::setSdi12Address(const QString &address)
{
    m_sdi12Address = address;
    emit sdi12AddressChanged();
}

void TSDI12::setSdi12Command(const QString &command)
{
    m_sdi12Command = command;
    emit sdi12CommandChanged();
}

void TSDI12::setSdi12OverRS485(bool over)
{
    m_sdi12OverRS485 = over;
    emit sdi12OverRS485Changed();
}

// Only stores and announces the flag, even when the value is the same; it neither starts nor stops
// a scan.
void TSDI12::setIsFindActive(bool active)
{
    m_isFindActive = active;
    emit isFindActiveChanged();
}

// Whole seconds, cut off: 2999 ms reads "2 sec". The clock is not reset by stopElapsedTimer(),
// which only halts the ticks.
QString TSDI12::elapsedTime() const
{
    const qint64 ms = m_elapsedClock.isValid() ? m_elapsedClock.elapsed() : 0;
    return QString::number(ms / 1000) + QStringLiteral(" sec");
}

void TSDI12::setIsElapsedTimeActive(bool active)
{
    if (active == m_isElapsedTimeActive)
        return;
    m_isElapsedTimeActive = active;
    emit isElapsedTimeActiveChanged();
}

// Null until onShow() has found a client, and again once that client is destroyed, since
// m_cmdClient is a QPointer.
TIOClient *TSDI12::link() const
{
    return m_cmdClient ? TToolPartners::ioClient(m_cmdClient) : nullptr;
}

// --- Show, hide, send ---------------------------------------------------------------------------------------

void TSDI12::onShow()
{
    m_cmdClient = TToolPartners::cmdClient(this);
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    else
        qCDebug(lcStationTools) << "SDI-12: no command client; nothing will be sent";
}

void TSDI12::onHide()
{
    stopElapsedTimer();
    // The progress display of a command client shared with other pages must not stay off.
    if (m_cmdClient)
        m_cmdClient->setInhibitDisplay(false);
}

void TSDI12::onButtonSend(QString port)
{
    stopElapsedTimer();
    if (!m_cmdClient)
        return;
    // A change of port is marked once in the history, for example "{Port2}". m_lastPort starts
    // empty, so the first send on a named port is marked too.
    if (port != m_lastPort) {
        m_lastPort = port;
        if (TStationGroup::isQv3Group(m_stationType) || TStationGroup::isKyrex500Group(m_stationType))
            emit sdi12ResponseAvailable(QLatin1Char('{') + port + QLatin1Char('}'));
    }
    // Kept without "!SDI" and port, because the outcome slots begin their history line with it. It
    // must be set before the command goes out.
    m_lastCommand = commandText(m_sdi12Address, m_sdi12Command);
    // SLOT() passes the names as text: renaming one of these slots or changing its parameters
    // still compiles, but its outcome no longer arrives.
    m_cmdClient->connectReceiver(this, SLOT(onSendComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_cmdClient->setInhibitDisplay(false);
    m_cmdClient->sendCommand(sendText(m_stationType, port, m_sdi12OverRS485, m_lastCommand), tr("Sending command..."),
                             true, true, true);
}

void TSDI12::onSendComplete(QString result)
{
    QString reply = result;
    // Here the station answered but the sensor did not. The history gets, for example, "0I! - No
    // response from SDI device", and no seconds are counted.
    if (result.contains(kNoReply, Qt::CaseInsensitive))
        reply = tr("No response from SDI device");
    else if (!m_elapsedTimer.isActive())
        startElapsedTimer();
    emit sdi12ResponseAvailable(m_lastCommand + QStringLiteral(" - ") + reply);
    emit sdi12ResponseAvailable(QStringLiteral("\r"));
    // Results of commands that others send through the same client must not arrive here.
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

// The elapsed count stays off after a time-out or an error: onButtonSend() stopped it, and only a
// real reply starts it again.
void TSDI12::onCommandTimeout(QString)
{
    emit sdi12ResponseAvailable(m_lastCommand + tr(" - timeout receiving response"));
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

// A cancelled command leaves no line in the history.
void TSDI12::onCommandCancel()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TSDI12::onCommandError(QString result)
{
    qCDebug(lcStationTools) << "Error sending SDI-12 command:" << result;
    emit sdi12ResponseAvailable(m_lastCommand + tr(" - error receiving response"));
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

// --- Elapsed time -------------------------------------------------------------------------------------------

void TSDI12::startElapsedTimer()
{
    // Restarted before the signal, so a reader of elapsedTime() gets "0 sec" at once rather than
    // after the first tick.
    m_elapsedClock.restart();
    emit elapsedTimeChanged();
    m_elapsedTimer.start(ElapsedTickMs);
    setIsElapsedTimeActive(true);
}

void TSDI12::stopElapsedTimer()
{
    m_elapsedTimer.stop();
    setIsElapsedTimeActive(false);
}

// A tick only asks for a fresh reading. The value comes from m_elapsedClock, so late ticks add no
// error.
void TSDI12::onTimer()
{
    emit elapsedTimeChanged();
}

// --- Find ---------------------------------------------------------------------------------------------------

void TSDI12::onButtonFindDevices(QString port)
{
    if (port != m_lastPort)
        m_lastPort = port;
    if (m_isFindActive)
        cancelFind();
    else
        startFind();
}

void TSDI12::startFind()
{
    stopElapsedTimer();
    TIOClient *io = link();
    if (!io || !m_cmdClient)
        return;
    // Runs even when no find is active: connections left from an earlier one would deliver each
    // chunk twice.
    endFind();
    // A tail left from the last scan could join the first new chunk and look like a prompt.
    m_findReader.reset();
    // Queued: the link reports in its own thread.
    m_findConnections << connect(io, &TIOClient::dataReceived, this, &TSDI12::onFindResponseReceived)
                      << connect(io, &TIOClient::error, this, &TSDI12::onFindError)
                      << connect(io, &TIOClient::disconnected, this, &TSDI12::onFindLinkDropped);
    // Set before the link is requested, because the callback below writes nothing unless the flag
    // is on.
    setIsFindActive(true);
    m_cmdClient->disconnectReceivers();
    m_cmdClient->setInhibitDisplay(true);
    const TCmdClient::Timings &t = m_cmdClient->timings();
    const QString type = TToolPartners::currentRecord().connectSettings.connectType;
    const bool slowLink = type == TConnectSettings::TCPIP || type == TConnectSettings::Rirovazide
                          || type == TConnectSettings::Modem || type == TConnectSettings::BLE;
    const int silenceMs = slowLink ? t.responseLong : t.responseShort;
    // The search is an exchange of its own: the link is the tool's from its first byte to its end, once nothing
    // else has it.
    QPointer<TIOClient> guarded(io);
    m_cmdClient->conversation()->holdWhenFree(
        this,
        [this, guarded, silenceMs] {
            // By the time the link is free, the user may have stopped the find or the link object
            // may be gone.
            if (!guarded || !m_isFindActive)
                return;
            // Counted from the write, so waiting for the link uses up none of the time. The timer
            // keeps this interval for the later start() calls without an argument.
            m_findSilence.start(silenceMs);
            TLinkConversation::writeFor(this, guarded, findText(m_stationType, m_sdi12OverRS485).toUtf8());
        },
        [this] { endFind(); });
}

void TSDI12::onFindResponseReceived(QByteArray result)
{
    // Disconnecting does not recall calls already queued, so a chunk can still arrive after the
    // find has ended.
    if (!m_isFindActive)
        return;
    // Each chunk starts the wait afresh: the limit is on the gap between chunks, not on the length
    // of the scan.
    m_findSilence.start();
    const TSdi12FindReader::Chunk chunk = m_findReader.feed(result, tr("FIND COMPLETE"));
    if (chunk.passwordPrompt && m_cmdClient)
        emit m_cmdClient->enterPassword();
    // Shown before endFind(), so the completion line is out before the find is reported as over.
    emit sdi12ResponseAvailable(chunk.text);
    if (chunk.complete)
        endFind();
}

// A find still waiting for the link has sent nothing, so it ends without a carriage return to the
// station. The write and oweRestOfReply() come before endFind(), which gives up the hold.
void TSDI12::cancelFind()
{
    // A carriage return ends the search; what the station still sends of it is owed, not the next reply.
    if (m_cmdClient && m_cmdClient->conversation() && m_cmdClient->conversation()->isHeldBy(this)) {
        TLinkConversation::writeFor(this, link(), QByteArrayLiteral("\r"));
        m_cmdClient->oweRestOfReply();
    }
    endFind();
    emit sdi12ResponseAvailable(QStringLiteral("\r"));
}

// Ends the find quietly: unlike cancelFind(), it writes nothing to the station and adds nothing to
// the history.
void TSDI12::disconnectFind()
{
    endFind();
}

void TSDI12::onFindError(QString result)
{
    // An error followed by a dropped link is shown once, since the first call clears the flag.
    if (!m_isFindActive)
        return;
    qCDebug(lcStationTools) << "Error during SDI FIND:" << result;
    emit sdi12ResponseAvailable(tr("Error during SDI FIND"));
    endFind();
    emit sdi12ResponseAvailable(QStringLiteral("\r"));
}

// The reason goes to the log only; the history shows the same line as for any link error.
void TSDI12::onFindLinkDropped()
{
    onFindError(QStringLiteral("link closed"));
}

void TSDI12::onFindSilence()
{
    if (!m_isFindActive)
        return;
    qCDebug(lcStationTools) << "SDI FIND: no reply within" << m_findSilence.interval() << "ms";
    TIOClient *io = link();
    emit sdi12ResponseAvailable(io ? io->timeoutMessage() : tr("Error during SDI FIND"));
    // Stop the station's scan as a user's stop would.
    cancelFind();
}

// Also called with no find running, so no step may rely on one. The flag falls last: a handler of
// isFindActiveChanged that starts a new find at once must not have it torn down by the steps
// above.
void TSDI12::endFind()
{
    m_findSilence.stop();
    for (const QMetaObject::Connection &c : qAsConst(m_findConnections))
        QObject::disconnect(c);
    m_findConnections.clear();
    if (m_cmdClient) {
        m_cmdClient->setInhibitDisplay(false);
        m_cmdClient->releaseLink(this);
    }
    if (m_isFindActive)
        setIsFindActive(false);
}
