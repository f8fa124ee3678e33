#include "tcmdhandler.h"

#include "tcmdclient.h"
#include "tmessagebox.h"
#include "tpagelookup.h"
#include "tmessagedlg.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <memory>

namespace {
const QLoggingCategory &lcHandler()
{
    static const QLoggingCategory category("quillmar.link.cmd");
    return category;
}
}

TCmdHandler::TCmdHandler(QObject *parent)
    : TCmdHandler(TPageLookup::cmdClient(parent), parent)
{
}

TCmdHandler::TCmdHandler(TCmdClient *client, QObject *parent)
    : QObject(parent)
    , m_cmdClient(client)
    , m_messageShower(&TCmdHandler::showInMessageDialog)
{
}

TCmdHandler::~TCmdHandler()
{
    // The command client is not touched: its receivers to this handler go with the handler itself.
    m_callback = nullptr;
    m_result.text.clear();
}

bool TCmdHandler::readyToSend(const TLCCallback &callback)
{
    m_callback = callback;
    if (!m_cmdClient) {
        qCWarning(lcHandler) << "Command handler without a command client";
        m_result = TLCResult(TLCResult::Error,
                             QCoreApplication::translate("TCmdHandler", "The station link is not ready."));
        invokeCallback();
        return false;
    }
    m_cmdClient->connectReceiver(this, SLOT(onCommandComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    return true;
}

void TCmdHandler::sendCommand(const QString &command, const QString &statusText, const TLCCallback &callback)
{
    if (!readyToSend(callback))
        return;
    // Inside its hold, the holder's command goes out where others wait for the transfer's end.
    if (m_holder && m_cmdClient->conversation() && m_cmdClient->conversation()->isHeldBy(m_holder))
        m_cmdClient->sendCommandFor(m_holder, command, statusText, true, true, true);
    else
        m_cmdClient->sendCommand(command, statusText, true, true, true);
}

void TCmdHandler::sendAnnounce(QObject *holder, const QString &command, const QString &statusText,
                               const TLCCallback &callback)
{
    if (!readyToSend(callback))
        return;
    m_holder = holder;
    QPointer<TCmdHandler> self(this);
    m_cmdClient->sendAnnounce(holder, command, statusText, [self] {
        if (self)
            self->onCommandCancel();
    });
}

void TCmdHandler::invokeCallback()
{
    if (m_callback) {
        // A copy: the callback may send the next command, which replaces m_callback and m_result.
        TLCCallback callback = m_callback;
        callback(m_result);
    }
}

void TCmdHandler::onCommandComplete(QString result)
{
    // One result per command: whatever the command client reports later belongs to someone else's command.
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_result = TLCResult(TLCResult::Complete, result);
    invokeCallback();
}

void TCmdHandler::onCommandError(QString result)
{
    reportWithMessage(TLCResult::Error, result, m_showErrorMessage);
}

void TCmdHandler::onCommandTimeout(QString result)
{
    reportWithMessage(TLCResult::Timeout, result, m_showTimeoutMessage);
}

void TCmdHandler::onCommandCancel()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_result = TLCResult(TLCResult::Canceled, QString());
    invokeCallback();
}

void TCmdHandler::reportWithMessage(int code, const QString &text, bool showMessage)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_result = TLCResult(code, text);
    if (!showMessage || !m_messageShower) {
        invokeCallback();
        return;
    }
    // The callback gets this command's result even if the handler has sent another command by the time OK is
    // pressed, and nothing runs when the handler is gone.
    QPointer<TCmdHandler> self(this);
    const TLCResult result = m_result;
    const TLCCallback callback = m_callback;
    const bool shown = m_messageShower(text, [self, result, callback]() {
        if (self && callback)
            callback(result);
    });
    if (!shown)
        invokeCallback();
}

bool TCmdHandler::showInMessageDialog(const QString &text, const std::function<void()> &onAccept)
{
    TMessageDlg *dlg = findMessageDlg();
    if (!dlg || dlg->isVisible())
        return false;
    // However the user puts the message away (OK, Escape, Back or the window frame), the caller hears of its
    // command: a dismissal counts as OK. The button carries the dialog's own "OK", which is the text its
    // window-frame close is matched against.
    auto done = std::make_shared<bool>(false);
    const std::function<void()> once = [done, onAccept]() {
        if (*done)
            return;
        *done = true;
        if (onAccept)
            onAccept();
    };
    messageBox(text, TMessageDlg::ErrorIcon, QCoreApplication::translate("TMessageDlg", "OK"), QString(), once,
               once);
    return true;
}
