/*
 * Runs one download of the logger's configuration file. receive() sends the readstream command,
 * and from then on two paths look for the announced size: the command's own reply in
 * onCommandResult() and the raw bytes in onRawData(). The first to find it calls startReceive(),
 * which takes the link out of reply handling and gives the receiver the size and any file bytes
 * that have already arrived. Success, failure and cancel all end in closeAndReturn(), which puts
 * the link back and calls the callback.
 */
#include "tmrvgetsetup.h"

#include "mrvtransferparts.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tpagelookup.h"
#include "ttransferdlg.h"
#include "ttransferreceive.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcGetSetup, "quillmar.mrv")

constexpr int ReturnDelayMs = 500;
const QByteArray SizeKey("size:");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
}

TMrvGetSetup::TMrvGetSetup(QObject *parentItem, TCmdClient *client)
    : m_handler(client ? client : TPageLookup::cmdClient(parentItem), nullptr)
    , m_receiver(new TTransferReceive)
    , m_parentItem(parentItem)
    , m_messageShower(&TCmdHandler::showInMessageDialog)
{
    m_receiver->setParent(this);
    m_dialog = TTransferDlg::create(qobject_cast<QQuickItem *>(parentItem));
    if (TIOClient *link = io())
        m_receiver->setIoClient(link);
    if (m_dialog) {
        connect(m_dialog, &TTransferDlg::userCanceled, m_receiver, &TTransferReceive::cancel);
    }
    mrvShowTransferProgress(m_receiver, m_dialog);
    connect(m_receiver, &TTransferReceive::complete, this, &TMrvGetSetup::onTransferComplete);
    connect(m_receiver, &TTransferReceive::error, this, &TMrvGetSetup::onTransferError);
    connect(m_receiver, &TTransferReceive::canceled, this, &TMrvGetSetup::onTransferCanceled);
}

TMrvGetSetup::~TMrvGetSetup()
{
    // Dropped first, so that a closeAndReturn() set off while the members below are torn down has
    // no one to call.
    m_callback = nullptr;
    stopFollowing();
    delete m_receiver;
    delete m_dialog;
    // closeAndReturn() has not run, so its clean-up of sleep and response flags is done here. This
    // also holds for an object on which receive() was never called.
    if (!m_returned) {
        m_shareUtils.preventSleep(false);
        if (TIOClient *link = io())
            link->setResponseFlags(true, true);
    }
}

TIOClient *TMrvGetSetup::io() const
{
    return m_handler.cmdClient() ? m_handler.cmdClient()->ioClient() : nullptr;
}

void TMrvGetSetup::setMessageShower(const TCmdHandler::MessageShower &shower)
{
    m_messageShower = shower;
    m_handler.setMessageShower(shower);
}

void TMrvGetSetup::setReceiveTimeoutMs(int ms)
{
    m_receiver->setReceiveTimeoutMs(ms);
}

void TMrvGetSetup::setCancelCompleteMs(int ms)
{
    m_receiver->setCancelCompleteMs(ms);
}

void TMrvGetSetup::receive(TLCCallback callback)
{
    m_result = TLCResult();
    m_callback = std::move(callback);
    m_returned = false;
    m_started = true;
    m_receiver->setStatus(tr("Retrieving setup..."));
    initiateTransfer();
}

void TMrvGetSetup::initiateTransfer()
{
    m_announcedSize = 0;
    data.clear();
    m_stream.clear();
    stopFollowing();
    // Connected before the command goes out, so that no byte of the reply is missed. fileStart()
    // needs the stream from "size:" on.
    if (TIOClient *link = io()) {
        m_following = true;
        m_follow = connect(link, &TIOClient::dataReceived, this, &TMrvGetSetup::onRawData);
    }
    // From the announce to the end of the file the link is this transfer's.
    m_handler.sendAnnounce(this, QStringLiteral("!configuration readstream"), tr("Retrieving setup..."),
                           [this](const TLCResult &result) { onCommandResult(result); });
}

void TMrvGetSetup::stopFollowing()
{
    // The flag is needed besides the disconnect: a queued call posted before the disconnect is
    // still delivered, and onRawData() then ignores it.
    m_following = false;
    QObject::disconnect(m_follow);
    m_follow = QMetaObject::Connection();
}

void TMrvGetSetup::onRawData(const QByteArray &chunk)
{
    if (!m_following)
        return;
    m_stream.append(chunk);
    // startReceive() is collecting late chunks and evaluates the stream itself afterwards. Going
    // on here would start the transfer a second time from inside it.
    if (m_draining)
        return;
    int announced = 0;
    const int start = fileStart(false, &announced);
    // With the size line complete but no file byte yet, the start equals the stream size: "size:
    // 2048" with CR LF is 12 bytes and the start is 12. The command then sees its reply end
    // normally, and onCommandResult() takes over.
    if (start < 0 || start >= m_stream.size())
        return;
    // The size line and file bytes came together: the command will never see its reply end. It ends here,
    // without a result of its own.
    if (TCmdClient *client = m_handler.cmdClient()) {
        client->disconnectReceivers();
        client->endCommand(false, false);
    }
    qCDebug(lcGetSetup) << "Readstream reply and file arrived together";
    startReceive(announced);
}

int TMrvGetSetup::fileStart(bool final, int *announced) const
{
    const int sizeAt = m_stream.indexOf(SizeKey);
    if (sizeAt < 0)
        return -1;
    int pos = sizeAt + SizeKey.size();
    while (pos < m_stream.size() && isBlank(m_stream.at(pos)))
        ++pos;
    const int digits = pos;
    while (pos < m_stream.size() && m_stream.at(pos) >= '0' && m_stream.at(pos) <= '9')
        ++pos;
    // No digit after the key yet: the number may still be on its way.
    if (pos == digits)
        return -1;
    bool ok = false;
    const int number = m_stream.mid(digits, pos - digits).toInt(&ok);
    // A number too large for an int becomes 0, which startReceive() refuses. The value counts only
    // when the returned start is not negative, since it may be set from a number whose last digits
    // are still missing.
    if (announced)
        *announced = ok ? number : 0;
    while (pos < m_stream.size() && isBlank(m_stream.at(pos)))
        ++pos;
    TIOClient *link = io();
    if (!link)
        return -1;
    // Looks for the longest terminator at this place. If CR and CR LF are both terminators and the
    // stream ends after CR, CR matches but LF may follow. The answer is then -1, or the position
    // after CR when final is set. Taking CR too early would make the LF the first byte of the
    // file.
    int best = -1;
    bool longerPossible = false;
    const QByteArray rest = m_stream.mid(pos);
    for (const QByteArray &t : link->terminators()) {
        if (t.isEmpty())
            continue;
        if (rest.startsWith(t))
            best = qMax(best, int(t.size()));
        else if (t.startsWith(rest))
            longerPossible = true; // the stream ends inside this terminator
    }
    if (best < 0 || (longerPossible && !final))
        return -1;
    return pos + best;
}

void TMrvGetSetup::onCommandResult(const TLCResult &result)
{
    // A command that failed, timed out or was canceled passes its result to the caller unchanged,
    // without a message from here.
    if (result.code != TLCResult::Complete) {
        stopFollowing();
        m_result = result;
        closeAndReturn();
        return;
    }
    const QString reply = result.text;
    const int sizeAt = reply.indexOf(QLatin1String(SizeKey));
    if (sizeAt < 0) {
        qCDebug(lcGetSetup) << "Failed to find size in readstream response:" << reply;
        stopFollowing();
        fail(tr("The station did not announce the size of its setup. Its reply was: %1").arg(reply.trimmed()));
        return;
    }
    bool ok = false;
    // Everything after the key must be the number, apart from surrounding white space. "size:
    // 2048" gives 2048, while "size: 2048 x" does not convert and goes on as 0.
    const int announced = reply.mid(sizeAt + SizeKey.size()).trimmed().toInt(&ok);
    startReceive(ok ? announced : 0);
}

void TMrvGetSetup::startReceive(int announced)
{
    TIOClient *link = io();
    // From here on the stream is the file, not a reply.
    if (link)
        link->setResponseFlags(false, false);
    // Bytes already on their way to this object belong to the file too.
    QObject::disconnect(m_follow);
    // Delivers the queued onRawData() calls now, so that their chunks are in m_stream before the
    // file start is worked out. m_following must stay true until this is done, or the chunks would
    // be thrown away.
    m_draining = true;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_draining = false;
    const int start = fileStart(true);
    const QByteArray first = start >= 0 ? m_stream.mid(start) : QByteArray();
    stopFollowing();

    m_announcedSize = announced;
    qCDebug(lcGetSetup) << "Receiving configuration with size" << announced;
    // The response flags are already off at this point; closeAndReturn(), reached through fail(),
    // turns them on again.
    if (announced < 1) {
        fail(tr("The station announced no valid size for its setup."));
        return;
    }
    m_shareUtils.preventSleep(true);
    m_receiver->expectedSize = announced;
    m_receiver->setTotal(announced);
    m_receiver->setCount(0);
    if (m_dialog) {
        m_dialog->setUserCanceled(false);
        m_dialog->setActive(true);
    }
    m_receiver->initiateTransfer();
    // These bytes came in before the receiver was started, so it has to be given them by hand.
    // With 2048 announced and 100 here, 1948 are still to come from the link.
    if (!first.isEmpty())
        m_receiver->onDataReceived(first);
}

void TMrvGetSetup::fail(const QString &text)
{
    // Set before the message is shown, because closeAndReturn() runs from the continuation and
    // hands out whatever m_result holds then.
    m_result = TLCResult(TLCResult::Error, text);
    mrvShowTransferError(m_messageShower, text, this, [this] { closeAndReturn(); });
}

void TMrvGetSetup::onTransferComplete()
{
    data = m_receiver->data();
    m_result = TLCResult(TLCResult::Complete, QString());
    // The object counts as running until the timer fires. As the timer's context is this object,
    // deleting it in the meantime cancels the return.
    QTimer::singleShot(ReturnDelayMs, this, &TMrvGetSetup::closeAndReturn);
}

void TMrvGetSetup::onTransferError(QString result)
{
    // A link lost or silent in the middle of the file: the user learns where it stopped, that the program and
    // the station keep their setups, and what to do, not only the socket's own words.
    const QString cause = tr("%1 of %2 bytes had arrived when the transfer ended (%3).")
                              .arg(m_receiver->count())
                              .arg(m_announcedSize)
                              .arg(result.trimmed());
    fail(TDeviceView::setupNotReadText(cause));
}

void TMrvGetSetup::onTransferCanceled()
{
    qCDebug(lcGetSetup) << "Get setup canceled";
    m_result = TLCResult(TLCResult::Canceled, QString());
    QTimer::singleShot(ReturnDelayMs, this, &TMrvGetSetup::closeAndReturn);
}

void TMrvGetSetup::closeAndReturn()
{
    if (m_returned)
        return;
    // Set before the callback runs, so a second call does nothing and isRunning() is already false
    // inside the callback.
    m_returned = true;
    stopFollowing();
    m_shareUtils.preventSleep(false);
    if (m_dialog)
        m_dialog->setActive(false);
    if (TIOClient *link = io())
        link->setResponseFlags(true, true);
    if (TCmdClient *client = m_handler.cmdClient())
        client->releaseLink(this);
    if (m_callback) {
        // The copy keeps the function alive while it runs, even if it deletes this object or sets
        // a new callback.
        const TLCCallback callback = m_callback;
        callback(m_result);
    }
}
