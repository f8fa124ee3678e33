#pragma once

#include "tlrzszpeer.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QTcpSocket;
class TFakeKyrexDialect;
class TFakeStation;

// The upgrade mode of a fake Kyrex station: on "!UPG" the station answers (or stays silent, or refuses) and hands
// its link to the standard YModem receiver "rb --ymodem" (socat on loopback), which writes the received files into
// a folder; when rb ends, the link carries commands again. Every raw byte the station took while handed over is
// recorded. Needs socat and lrzsz (available()).
class TFakeKyrexUpgrade : public QObject
{
    Q_OBJECT

public:
    TFakeKyrexUpgrade(TFakeStation &station, TFakeKyrexDialect &dialect, const QString &receiveDir);
    ~TFakeKyrexUpgrade() override;

    static bool available() { return TLrzszPeer::available(); }

    QByteArray upgReply = "Ready for upgrade\r\n"; // the answer to "!UPG"
    bool silent = false;                           // "!UPG" gets no answer, the link is handed over all the same
    bool receive = true;                           // false: "!UPG" is answered but no receiver takes the link
    int cancelAfter = -1; // >= 0: once this many bytes came, the station cancels (ten CAN bytes, as the station does) and drops the receiver
    int upgCommands = 0;
    int transfers = 0;  // rb runs that ended
    QByteArray raw;     // every byte the station took while handed over, in order
    QStringList rbLogs;

signals:
    void transferEnded();

private:
    bool onCommand(const QByteArray &command);
    void endTransfer();

    TFakeStation &m_station;
    QString m_dir;
    std::unique_ptr<TLrzszPeer> m_rb;
    QPointer<QTcpSocket> m_socket;
};
