#pragma once

#include <QQuickItem>
#include <QString>

class TXYModemSend;

// Progress and cancel dialog around its own X/YModem sender: a QML page starts a send through it, it shows
// the sender's status, block progress and retry mark, asks before it cancels, and reports the outcome as its
// own signals, telling a cancel by the user (userCanceled) from one by the receiver (rcvrCanceled).
// Its look is "XYModemSendDlg.qml". Main thread.
class TXYModemSendDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    // Shares its name with the signal userCanceled(); QML reads the property.
    Q_PROPERTY(bool userCanceled READ isUserCanceled NOTIFY userCanceledChanged)
    Q_PROPERTY(TXYModemSend *xymod READ xymod CONSTANT)

public:
    explicit TXYModemSendDlg(QQuickItem *parent = nullptr);
    ~TXYModemSendDlg() override;

    bool active() const { return m_active; }
    bool isUserCanceled() const { return m_userCanceled; }
    TXYModemSend *xymod() const { return m_sender; }

signals:
    void activeChanged();
    void userCanceledChanged();
    void complete();
    void error(QString result);
    void timeout(QString result);
    void userCanceled();
    void rcvrCanceled();

public slots:
    void initiateSendFile(QString filePath, bool ymodem = true, bool oneK = true);
    void initiateSendData(QByteArray fileData, bool ymodem = true, bool oneK = true);
    void onCancelPress();
    void onCancelConfirmed();
    void onComplete();
    void onError(QString result);
    void onTimeout(QString result);
    void onCanceled();

private:
    void setActive(bool b);
    void setUserCanceledFlag(bool b);

    bool m_active = false;
    bool m_userCanceled = false;
    TXYModemSend *m_sender = nullptr;
};
