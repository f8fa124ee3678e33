#pragma once

#include "tcmdclient.h"
#include "tlcresult.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>



// Turns one station command into one call with a callback, for code that has no result slots of its own.
// The command goes through a command client (connect, wake-up, login, time-outs, progress dialog); an error
// or a time-out is first shown in the message dialog and reaches the callback when the user presses OK.
//
// Every sendCommand ends with exactly one callback (when one was given): also when the message dialog is
// missing or busy with another message (the result is then delivered at once), and when the handler has no
// command client (an error result). Main thread only.
class TCmdHandler : public QObject
{
    Q_OBJECT

public:
    // Shows text with an error icon and one OK button and runs onAccept when it is pressed. Returns false when
    // the message could not be shown (no dialog, or one already on screen); onAccept then never runs.
    using MessageShower = std::function<bool(const QString &text, const std::function<void()> &onAccept)>;

    // Uses the command client of parent's page when it carries one, else the main window's shared one.
    explicit TCmdHandler(QObject *parent = nullptr);
    TCmdHandler(TCmdClient *client, QObject *parent);
    ~TCmdHandler() override;

    void sendCommand(const QString &command, const QString &statusText, const TLCCallback &callback);
    // Announces a transfer for holder (TCmdClient::sendAnnounce): the link is holder's from the announce's
    // admission until holder lets go (TCmdClient::releaseLink). Every later sendCommand of this handler carries
    // holder's token until the hold ends. An announce another command replaces reaches the callback as canceled.
    void sendAnnounce(QObject *holder, const QString &command, const QString &statusText, const TLCCallback &callback);
    void invokeCallback();

    TCmdClient *cmdClient() const { return m_cmdClient; }
    TLCResult result() const { return m_result; }

    bool showErrorMessage() const { return m_showErrorMessage; }
    void setShowErrorMessage(bool show) { m_showErrorMessage = show; }
    bool showTimeoutMessage() const { return m_showTimeoutMessage; }
    void setShowTimeoutMessage(bool show) { m_showTimeoutMessage = show; }

    // Seam for tests: how the error and time-out messages are shown. Default: the message dialog "msgDlg".
    void setMessageShower(MessageShower shower) { m_messageShower = std::move(shower); }
    // The default shower; operations that report their own errors the same way use it too.
    static bool showInMessageDialog(const QString &text, const std::function<void()> &onAccept);

public slots:
    void onCommandComplete(QString result);
    void onCommandError(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();

private:
    void reportWithMessage(int code, const QString &text, bool showMessage);
    bool readyToSend(const TLCCallback &callback);

    TLCResult m_result;
    TLCCallback m_callback;
    QPointer<TCmdClient> m_cmdClient;
    QPointer<QObject> m_holder; // the hold this handler's commands belong to
    bool m_showErrorMessage = true;
    bool m_showTimeoutMessage = true;
    MessageShower m_messageShower;
};
