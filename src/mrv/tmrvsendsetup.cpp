#include "tmrvsendsetup.h"

#include "mrvtransferparts.h"
#include "tcmdclient.h"
#include "tioclient.h"
#include "tpagelookup.h"
#include "tsetupsendloss.h"
#include "ttransferdlg.h"
#include "ttransfersend.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcSendSetup, "quillmar.mrv")

const QByteArray OkTerminator("OK\r\n");
const QByteArray LoggerActive("logger active!\r\n\r\nDONE\r\n");

// The reply to the upstream command without what ends it: a prompt ">" (a logger may write "OK" and its prompt
// at once) or an ETX.
QByteArray upstreamReplyText(const QByteArray &stream)
{
    QByteArray reply = stream;
    while (reply.endsWith('>') || reply.endsWith('\x03'))
        reply.chop(1);
    return reply;
}

// The logger's report as a message quotes it: its own words, without the "DONE" that ends it and the prompt.
QString reportWords(const QString &report)
{
    QString words = report.trimmed();
    if (words.endsWith(QLatin1Char('>')))
        words = words.chopped(1).trimmed();
    if (words.endsWith(QLatin1String("DONE")))
        words = words.chopped(4).trimmed();
    return words;
}
} // namespace

bool TMrvSendSetup::isUpstreamAccepted(const QByteArray &reply)
{
    // The last line that says anything must be "OK"; "NOT OK", "OK" followed by an error line, a login prompt
    // or nothing at all refuse the file.
    const QList<QByteArray> lines = upstreamReplyText(reply).split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray text = line->trimmed();
        if (!text.isEmpty())
            return text == "OK";
    }
    return false;
}

TMrvSendSetup::TMrvSendSetup(QObject *parentItem, TCmdClient *client)
    : m_handler(client ? client : TPageLookup::cmdClient(parentItem), nullptr)
    , m_sender(new TTransferSend)
    , m_parentItem(parentItem)
    , m_messageShower(&TCmdHandler::showInMessageDialog)
{
    m_sender->setParent(this);
    m_sender->cancelWait = 10000;
    m_dialog = TTransferDlg::create(qobject_cast<QQuickItem *>(parentItem));
    if (TIOClient *link = io())
        m_sender->setIoClient(link);
    if (m_dialog) {
        connect(m_dialog, &TTransferDlg::userCanceledChanged, this, [this] {
            if (!m_dialog || !m_dialog->isUserCanceled())
                return;
            if (m_transferStarted) {
                m_sender->cancel();
                return;
            }
            // Canceled in the pause before the file: nothing of it has gone out, but the logger has said OK and
            // takes whatever comes next as the file. The cancel ends as one during the file does: the link stays
            // this send's through the sender's cancel wait, and what the logger still says then is owed.
            cancelBeforeFile();
        });
    }
    mrvShowTransferProgress(m_sender, m_dialog);
    connect(m_sender, &TTransferSend::complete, this, &TMrvSendSetup::onTransferComplete);
    connect(m_sender, &TTransferSend::error, this, &TMrvSendSetup::onTransferError);
    connect(m_sender, &TTransferSend::canceled, this, &TMrvSendSetup::onTransferCanceled);
}

TMrvSendSetup::~TMrvSendSetup()
{
    m_callback = nullptr;
    QObject::disconnect(m_linkDownBeforeStart);
    stopFollowing();
    delete m_sender;
    delete m_dialog;
    if (!m_returned) {
        TIOClient *link = io();
        if (link && m_okTerminator)
            link->removeTerminator(OkTerminator);
        if (link)
            link->setResponseFlags(true, true);
        m_shareUtils.preventSleep(false);
    }
}

TIOClient *TMrvSendSetup::io() const
{
    return m_handler.cmdClient() ? m_handler.cmdClient()->ioClient() : nullptr;
}

void TMrvSendSetup::setMessageShower(const TCmdHandler::MessageShower &shower)
{
    m_messageShower = shower;
    m_handler.setMessageShower(shower);
}

void TMrvSendSetup::follow()
{
    stopFollowing();
    m_stream.clear();
    if (TIOClient *link = io()) {
        m_following = true;
        m_follow = connect(link, &TIOClient::dataReceived, this, &TMrvSendSetup::onRawData);
    }
}

void TMrvSendSetup::stopFollowing()
{
    m_following = false;
    QObject::disconnect(m_follow);
    m_follow = QMetaObject::Connection();
}

void TMrvSendSetup::send(QByteArray ba, bool full, TLCCallback callback)
{
    m_result = TLCResult();
    m_callback = std::move(callback);
    m_returned = false;
    m_started = true;
    m_waiting = false;
    m_transferStarted = false;
    m_sender->setData(ba);
    if (TIOClient *link = io()) {
        link->addTerminator(OkTerminator);
        m_okTerminator = true;
    }
    const QString command = QStringLiteral("configuration upstream ")
        + (full ? QStringLiteral("full") : QStringLiteral("param")) + QLatin1Char(' ') + QString::number(ba.size());
    follow();
    // From the announce to the logger's report the link is this send's: a queued read written in the pause before
    // the file, or into it, would be stored as part of the setup.
    // A failure of the link is told here, with what it means for the setup; a time-out as the handler tells it.
    m_handler.setShowErrorMessage(false);
    m_handler.setShowTimeoutMessage(true);
    m_handler.sendAnnounce(this, command, tr("Sending setup..."),
                           [this](const TLCResult &result) { onUpstreamResult(result); });
}

void TMrvSendSetup::onUpstreamResult(const TLCResult &result)
{
    stopFollowing();
    if (TIOClient *link = io(); link && m_okTerminator)
        link->removeTerminator(OkTerminator);
    m_okTerminator = false;
    if (result.code == TLCResult::Error) {
        // The command client fails a command only when the link does.
        failWith(TSetupSendLoss::nothingSent(),
                 result.text);
        return;
    }
    if (result.code != TLCResult::Complete) {
        m_result = result;
        closeAndReturn();
        return;
    }
    // Only a reply whose last line is "OK" lets the file go out: anything else is the logger refusing it.
    if (!isUpstreamAccepted(m_stream)) {
        const QString reply = TCmdClient::decodeReply(upstreamReplyText(m_stream)).trimmed();
        qCDebug(lcSendSetup) << "Upstream refused:" << reply;
        fail(tr("The station did not accept the setup. Its reply was: %1").arg(reply));
        return;
    }
    initiateTransfer();
}

void TMrvSendSetup::initiateTransfer()
{
    m_sender->setStatus(tr("Sending setup..."));
    if (m_dialog) {
        m_dialog->setUserCanceled(false);
        m_dialog->setActive(true);
    }
    m_shareUtils.preventSleep(true);
    QPointer<TTransferSend> sender(m_sender);
    auto start = [this, sender] {
        if (!sender || m_returned || m_transferStarted)
            return;
        QObject::disconnect(m_linkDownBeforeStart);
        // The logger may report as soon as the last byte is in; what it says is followed from the start.
        follow();
        m_transferStarted = true;
        sender->initiateTransfer();
    };
    QTimer::singleShot(m_startDelayMs, this, start);
    // A link that goes down meanwhile ends the send at once (the transfer finds no link), not after the pause.
    if (TIOClient *link = io())
        m_linkDownBeforeStart = connect(link, &TIOClient::disconnected, this, start);
}

void TMrvSendSetup::onTransferComplete()
{
    m_result = TLCResult(TLCResult::Complete, QString());
    waitForLoggerActive();
}

void TMrvSendSetup::onTransferError(QString result)
{
    stopFollowing();
    if (!m_sender->linkLost()) {
        fail(result);
        return;
    }
    if (m_sender->count() <= 0) {
        failWith(TSetupSendLoss::nothingSent(),
                 result);
        return;
    }
    failWith(TSetupSendLoss::partlySent(m_sender->count(), m_sender->total(), TSetupSendLoss::Unit::Bytes), result);
}

void TMrvSendSetup::onTransferCanceled()
{
    stopFollowing();
    // The logger may still answer the file it did not get whole: never the next command's reply.
    if (TCmdClient *client = m_handler.cmdClient())
        client->oweRestOfReply();
    m_result = TLCResult(TLCResult::Canceled, QString());
    closeAndReturn();
}

void TMrvSendSetup::waitForLoggerActive()
{
    if (m_dialog)
        m_dialog->setActive(false);
    m_waiting = true;
    if (reportEnded()) {
        // Reported before the wait began: the link's reply went by before anything listened for it.
        judgeReport(TCmdClient::decodeReply(m_stream));
        return;
    }
    TCmdClient *client = m_handler.cmdClient();
    if (TIOClient *link = io())
        link->addResponsePattern(LoggerActive);
    if (client) {
        client->setCommandTimeout(m_loggerWaitMs);
        // The logger says nothing while it applies the file: the box shows a wait, not a count of no bytes.
        client->setWaitText(tr("Setup sent, waiting..."));
    }
    // Whatever ends the wait other than the logger's report is told here, with what is known of the setup.
    m_handler.setShowErrorMessage(false);
    m_handler.setShowTimeoutMessage(false);
    m_handler.sendCommand(QString(), tr("Configuring station..."),
                          [this](const TLCResult &result) { onReport(result); });
}

void TMrvSendSetup::cancelBeforeFile()
{
    m_transferStarted = true; // the pause's end starts nothing now
    QObject::disconnect(m_linkDownBeforeStart);
    m_result = TLCResult(TLCResult::Canceled, QString());
    m_sender->setStatus(QCoreApplication::translate("TTransferHandler", "Canceling..."));
    m_cancelWaiting = true;
    follow();
    QTimer::singleShot(m_sender->cancelWait, this, &TMrvSendSetup::endCancelWait);
    if (TIOClient *link = io())
        m_linkDownBeforeStart = connect(link, &TIOClient::disconnected, this, &TMrvSendSetup::endCancelWait);
}

void TMrvSendSetup::endCancelWait()
{
    if (!m_cancelWaiting)
        return;
    m_cancelWaiting = false;
    stopFollowing();
    // What the logger still says of the file it did not get is owed, not the next command's reply.
    if (TCmdClient *client = m_handler.cmdClient())
        client->oweRestOfReply();
    closeAndReturn();
}

void TMrvSendSetup::onRawData(const QByteArray &chunk)
{
    if (m_cancelWaiting) {
        endCancelWait(); // the logger has given up on the file
        return;
    }
    if (!m_following)
        return;
    m_stream.append(chunk);
    if (!m_waiting || !reportEnded())
        return;
    // The report came in pieces the command no longer sees whole (it began before the wait): end the wait here.
    if (TCmdClient *client = m_handler.cmdClient()) {
        client->disconnectReceivers();
        client->endCommand(false, false);
    }
    judgeReport(TCmdClient::decodeReply(m_stream));
}

void TMrvSendSetup::onReport(const TLCResult &result)
{
    if (m_returned)
        return;
    if (result.code == TLCResult::Error) {
        stopFollowing();
        failWith(TSetupSendLoss::sentWhileApplying(),
                 result.text);
        return;
    }
    if (result.code == TLCResult::Timeout) {
        stopFollowing();
        failWith(tr("The station did not confirm the new setup in time. The setup was sent completely — check "
                    "the station's setup at the next connect."),
                 QString(), TLCResult::Timeout);
        return;
    }
    if (result.code != TLCResult::Complete) {
        stopFollowing();
        m_result = result;
        closeAndReturn();
        return;
    }
    // All the logger said since the last byte: the command saw only what came after the wait began.
    judgeReport(m_stream.isEmpty() ? result.text : TCmdClient::decodeReply(m_stream));
}

bool TMrvSendSetup::reportEnded() const
{
    if (m_stream.contains(LoggerActive))
        return true;
    TIOClient *link = io();
    if (!link)
        return false;
    for (const QByteArray &terminator : link->terminators()) {
        if (!terminator.isEmpty() && m_stream.endsWith(terminator))
            return true;
    }
    return false;
}

void TMrvSendSetup::judgeReport(const QString &report)
{
    stopFollowing();
    m_waiting = false;
    if (report.contains(QLatin1String("ERROR"))) {
        // The logger checked the file and would not take it: it goes on with the setup it had.
        qCDebug(lcSendSetup).noquote() << "Setup refused by the station:" << report.trimmed();
        m_result = TLCResult(TLCResult::Error, report);
        mrvShowTransferError(m_messageShower,
                             tr("The station refused the new setup and keeps the setup it had. It reported: %1")
                                 .arg(reportWords(report)),
                             this, [this] { closeAndReturn(); });
        return;
    }
    if (!report.contains(QLatin1String(LoggerActive))) {
        const QString words = reportWords(report);
        fail((words.isEmpty() ? tr("The station did not confirm the new setup.")
                              : tr("The station did not confirm the new setup. Its reply was: %1").arg(words))
             + QStringLiteral("\n\n")
             + tr("The setup was sent completely — check the station's setup at the next connect."));
        return;
    }
    m_result = TLCResult(TLCResult::Complete, report);
    closeAndReturn();
}

void TMrvSendSetup::fail(const QString &text, int code)
{
    m_result = TLCResult(code, text);
    mrvShowTransferError(m_messageShower, text, this, [this] { closeAndReturn(); });
}

void TMrvSendSetup::failWith(const QString &what, const QString &reason, int code)
{
    qCDebug(lcSendSetup).noquote() << "Send setup failed:" << what << reason;
    fail(TSetupSendLoss::withReason(what, reason), code);
}

void TMrvSendSetup::closeAndReturn()
{
    if (m_returned)
        return;
    m_returned = true;
    QObject::disconnect(m_linkDownBeforeStart);
    stopFollowing();
    m_waiting = false;
    if (TIOClient *link = io()) {
        if (m_okTerminator)
            link->removeTerminator(OkTerminator);
        link->setResponseFlags(true, true);
    }
    m_okTerminator = false;
    m_shareUtils.preventSleep(false);
    if (m_dialog)
        m_dialog->setActive(false);
    if (TCmdClient *client = m_handler.cmdClient())
        client->releaseLink(this);
    if (m_callback) {
        const TLCCallback callback = m_callback;
        callback(m_result);
    }
}
