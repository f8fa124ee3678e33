#include "tmrvsendsetup.h"

#include "mrvtransferparts.h"
#include "tcmdclient.h"
#include "tioclient.h"
#include "tpagelookup.h"
#include "ttransferdlg.h"
#include "ttransfersend.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcSendSetup, "quillmar.mrv")

const QByteArray OkTerminator("OK\r\n");
const QByteArray LoggerActive("logger active!\r\n\r\nDONE\r\n");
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
            // Canceled while the dialog waits for the transfer to start: nothing has gone out yet.
            m_result = TLCResult(TLCResult::Canceled, QString());
            closeAndReturn();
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
    m_handler.sendCommand(command, tr("Sending setup..."),
                          [this](const TLCResult &result) { onUpstreamResult(result); });
}

void TMrvSendSetup::onUpstreamResult(const TLCResult &result)
{
    stopFollowing();
    if (TIOClient *link = io(); link && m_okTerminator)
        link->removeTerminator(OkTerminator);
    m_okTerminator = false;
    if (result.code != TLCResult::Complete) {
        m_result = result;
        closeAndReturn();
        return;
    }
    // Only a reply that ends with "OK" lets the file go out: anything else is the logger refusing it.
    if (!m_stream.endsWith(OkTerminator)) {
        qCDebug(lcSendSetup) << "Upstream refused:" << result.text;
        fail(tr("The station did not accept the setup. Its reply was: %1").arg(result.text.trimmed()));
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
    QTimer::singleShot(m_startDelayMs, this, [this, sender] {
        if (!sender || m_returned)
            return;
        // The logger may report as soon as the last byte is in; what it says is followed from the start.
        follow();
        m_transferStarted = true;
        sender->initiateTransfer();
    });
}

void TMrvSendSetup::onTransferComplete()
{
    m_result = TLCResult(TLCResult::Complete, QString());
    waitForLoggerActive();
}

void TMrvSendSetup::onTransferError(QString result)
{
    stopFollowing();
    fail(result);
}

void TMrvSendSetup::onTransferCanceled()
{
    stopFollowing();
    m_result = TLCResult(TLCResult::Canceled, QString());
    closeAndReturn();
}

void TMrvSendSetup::waitForLoggerActive()
{
    if (m_dialog)
        m_dialog->setActive(false);
    m_waiting = true;
    if (m_stream.contains(LoggerActive)) {
        // Reported before the wait began.
        judgeReport(TCmdClient::decodeReply(m_stream));
        return;
    }
    TCmdClient *client = m_handler.cmdClient();
    if (TIOClient *link = io())
        link->addResponsePattern(LoggerActive);
    if (client)
        client->setCommandTimeout(m_loggerWaitMs);
    m_handler.sendCommand(QString(), tr("Configuring station..."),
                          [this](const TLCResult &result) { onReport(result); });
}

void TMrvSendSetup::onRawData(const QByteArray &chunk)
{
    if (!m_following)
        return;
    m_stream.append(chunk);
    if (!m_waiting || !m_stream.contains(LoggerActive))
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
    if (result.code != TLCResult::Complete) {
        stopFollowing();
        m_result = result;
        closeAndReturn();
        return;
    }
    const QString raw = TCmdClient::decodeReply(m_stream);
    judgeReport(raw.contains(QLatin1String(LoggerActive)) ? raw : result.text);
}

void TMrvSendSetup::judgeReport(const QString &report)
{
    stopFollowing();
    m_waiting = false;
    if (report.contains(QLatin1String("ERROR"))) {
        m_result = TLCResult(TLCResult::Error, report);
    } else if (!report.contains(QLatin1String(LoggerActive))) {
        m_result = TLCResult(TLCResult::Error,
                             tr("The station did not confirm the new setup. Its reply was: %1").arg(report.trimmed()));
    } else {
        m_result = TLCResult(TLCResult::Complete, report);
    }
    closeAndReturn();
}

void TMrvSendSetup::fail(const QString &text)
{
    m_result = TLCResult(TLCResult::Error, text);
    mrvShowTransferError(m_messageShower, text, this, [this] { closeAndReturn(); });
}

void TMrvSendSetup::closeAndReturn()
{
    if (m_returned)
        return;
    m_returned = true;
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
    if (m_callback) {
        const TLCCallback callback = m_callback;
        callback(m_result);
    }
}
