#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>

class TCmdClient;
class TSignalStrength;

// The common part of the QV3 radio diagnostics dialogs (Iridium, cellular): poll the modem's status about once a
// second, show the whole reply, chart the signal strength it reports ("<marker>n/max ..."), and run one queued
// action (a message check, an SMS) between two polls so that the dialog's commands never overlap.
//
// The dialog declares its own command client ("cmdClient", its progress popup hidden while polling) and chart
// ("signalStrength"); both are found among this item's descendants on the first onShow() and not owned. Only one
// command of this dialog is outstanding at a time. Hiding the dialog with a command outstanding ends that command
// as a cancel does: the late reply is swallowed by the link and never reaches this dialog or another page.
// Main thread.
class TQV3RadioDiags : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY detailChanged)
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY detailChanged)
    Q_PROPERTY(bool ioActive READ ioActive NOTIFY ioActiveChanged)

public:
    static constexpr int kPollPauseMs = 1000;

    enum class Reading { Found, Missing, Unexpected };

    ~TQV3RadioDiags() override;

    QString status() const { return m_status; }
    void setStatus(const QString &text);
    bool autoUpdate() const { return m_autoUpdate; }
    void setAutoUpdate(bool on);
    bool ioActive() const;

    // The signal of a status reply: the text after marker up to the first blank, "n/max" with anything after a
    // second "/" ignored. Missing without the marker, Unexpected without a blank behind it, with an empty part, a
    // part that is no integer or a reading no radio sends (TSignalStrength::readReading).
    static Reading parseSignal(const QString &reply, const QString &marker, int &n, int &max);
    // Whether a reply to an action turns it down (TDeviceView::rebootRefusal: "ERROR", an unknown command,
    // "Access denied"); the refusal text, empty when the station took the command.
    static QString refusal(const QString &reply);

signals:
    void detailChanged();
    void ioActiveChanged();

public slots:
    void onShow();
    void onHide();
    void onStartStop();

protected slots:
    void onTimer();
    void initiateGetStatus();
    void onGetStatusComplete(QString result);
    void initiateAction();
    void onActionComplete(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onCommandError(QString result);

protected:
    explicit TQV3RadioDiags(QQuickItem *parent);

    // What a kind of radio says and asks.
    virtual QString statusCommand() const = 0;
    virtual QString signalMarker() const = 0;     // "Iridium signal: "
    virtual QString missingSignalLog() const = 0; // debug line when the marker is missing
    virtual QString actionCommand() const = 0;    // the queued action's command
    virtual QString actionStatusText() const = 0;
    virtual QString actionNotice() const = 0;     // shown when the station took the action
    // Whether an action waits for its turn.
    bool actionPending() const { return m_actionPending; }
    // Queues the action: at once with polling off, else after the next status reply.
    void requestAction();
    virtual void clearAction() { m_actionPending = false; }

private:
    bool isLinkUp() const;
    void send(const QString &command, const QString &statusText, const char *completeSlot);
    void releaseReceivers();
    void stopPolling();

    QPointer<TCmdClient> m_cmdClient;
    QPointer<TSignalStrength> m_signalStrength;
    QString m_status;
    bool m_autoUpdate = false;
    bool m_actionPending = false;
    bool m_commandOutstanding = false;
    bool m_shownOnce = false;
    QTimer m_timer;
    QMetaObject::Connection m_activeConnection;
};
