#pragma once

#include "tfirmwareversion.h"
#include "tsdi12findreader.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTimer>

class TCmdClient;
class TIOClient;

// The SDI-12 pass-through: one command at a time goes through the station ("!SDI ...") to the sensor at an
// address, through the command client; its reply, a time-out or an error is added to the page's history
// (sdi12ResponseAvailable), and the seconds since the last reply are counted. A find ("SDI FIND") scans the
// station's bus: it is written straight to the link and its raw reply is shown chunk by chunk until the
// station's prompt comes back ("\r\n\r\n>"), the user stops it, the dialog hides, the link fails or drops, or
// the link stays silent for the command time-out. The command client's progress display is off during a find
// and back on at each of its ends.
//
// The page (SDI12.qml) calls onShow() and onHide(); the dialog (SDI12Dlg.qml) wraps the page. The command list
// offers the high-volume commands "HA!" and "HB!" to the QV3 group and the Kyrex 500 group unless the
// station's firmware is known to be 8.29 r3138 or older; it is built again whenever the device page reports a
// new version, so a list built while the version was unknown follows it. Main thread only.
class TSDI12 : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QStringList sdi12Addresses READ sdi12Addresses CONSTANT)
    Q_PROPERTY(QString sdi12Address READ sdi12Address WRITE setSdi12Address NOTIFY sdi12AddressChanged)
    Q_PROPERTY(QStringList sdi12Commands READ sdi12Commands NOTIFY sdi12CommandsChanged)
    Q_PROPERTY(QString sdi12Command READ sdi12Command WRITE setSdi12Command NOTIFY sdi12CommandChanged)
    Q_PROPERTY(bool sdi12OverRS485 READ sdi12OverRS485 WRITE setSdi12OverRS485 NOTIFY sdi12OverRS485Changed)
    Q_PROPERTY(bool isFindActive READ isFindActive WRITE setIsFindActive NOTIFY isFindActiveChanged)
    Q_PROPERTY(QString elapsedTime READ elapsedTime NOTIFY elapsedTimeChanged)
    Q_PROPERTY(bool isElapsedTimeActive READ isElapsedTimeActive WRITE setIsElapsedTimeActive
                   NOTIFY isElapsedTimeActiveChanged)
    Q_PROPERTY(QStringList ports READ ports CONSTANT)
    Q_PROPERTY(bool showsPort READ showsPort CONSTANT)
    Q_PROPERTY(bool showsRs485 READ showsRs485 CONSTANT)

public:
    static constexpr int ElapsedTickMs = 1000;

    explicit TSDI12(QQuickItem *parent = nullptr);
    ~TSDI12() override;

    QStringList sdi12Addresses() const { return m_sdi12Addresses; }
    QString sdi12Address() const { return m_sdi12Address; }
    void setSdi12Address(const QString &address);
    QStringList sdi12Commands() const { return m_sdi12Commands; }
    QString sdi12Command() const { return m_sdi12Command; }
    void setSdi12Command(const QString &command);
    bool sdi12OverRS485() const { return m_sdi12OverRS485; }
    void setSdi12OverRS485(bool over);
    bool isFindActive() const { return m_isFindActive; }
    void setIsFindActive(bool active);
    QString elapsedTime() const;
    bool isElapsedTimeActive() const { return m_isElapsedTimeActive; }
    void setIsElapsedTimeActive(bool active);
    QStringList ports() const { return portChoices(m_stationType); }
    bool showsPort() const;
    bool showsRs485() const;

    // The command choices of a station type and firmware.
    static QStringList commandsFor(const QString &stationType, const TFirmwareVersion &firmware);
    // The firmware of the current station: the QV3 station's (which also serves the Kyrex 500 group), else
    // unknown.
    static TFirmwareVersion currentFirmware();
    // The port choices of a station type.
    static QStringList portChoices(const QString &stationType);
    // What "Send" writes (the command client adds the carriage return): "!SDI ", the prefix of the station
    // type, the address and the command, with a closing "!" added when missing.
    static QString commandText(const QString &address, const QString &command);
    static QString sendText(const QString &stationType, const QString &port, bool overRs485,
                            const QString &commandText);
    static QString findText(const QString &stationType, bool overRs485);

signals:
    void sdi12AddressChanged();
    void sdi12CommandChanged();
    void sdi12OverRS485Changed();
    void sdi12ResponseAvailable(QString s);
    void isFindActiveChanged();
    void elapsedTimeChanged();
    void isElapsedTimeActiveChanged();
    void sdi12CommandsChanged();

public slots:
    void onShow();
    void onHide();
    void onButtonSend(QString port);
    void onSendComplete(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onCommandError(QString result);
    void onButtonFindDevices(QString port);
    void startFind();
    void disconnectFind();
    void onFindResponseReceived(QByteArray result);
    void onFindError(QString result);
    void cancelFind();
    void startElapsedTimer();
    void stopElapsedTimer();
    void onTimer();
    // Builds the command list again for the station's current firmware.
    void rebuildCommands();

protected:
    void componentComplete() override;

private slots:
    void onFindLinkDropped();
    void onFindSilence();

private:
    void endFind();
    TIOClient *link() const;

    QStringList m_sdi12Addresses;
    QString m_sdi12Address = QStringLiteral("0");
    QStringList m_sdi12Commands;
    QString m_sdi12Command = QStringLiteral("I!");
    bool m_sdi12OverRS485 = false;
    bool m_isFindActive = false;
    QString m_lastPort;
    QString m_lastCommand;
    QTimer m_elapsedTimer;
    QElapsedTimer m_elapsedClock;
    bool m_isElapsedTimeActive = false;
    QPointer<TCmdClient> m_cmdClient;
    QString m_stationType;

    // The find: its link connections, its reply so far and the silence timer.
    QList<QMetaObject::Connection> m_findConnections;
    TSdi12FindReader m_findReader;
    QTimer m_findSilence;
};
