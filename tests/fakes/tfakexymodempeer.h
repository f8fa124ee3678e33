#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

class TIOClient;

// A station-side X/YModem peer for tests and benchmarks, listening on 127.0.0.1 (port 0, read back with
// port()). It accepts one connection and then acts in one of three roles:
// - Raw: records every byte it receives; the test writes bytes with send().
// - Receiver: polls, takes a YModem batch and keeps each file cut to its announced size. With big blocks it
//   asks the sender to switch to 32768-byte blocks the way stations do: 'C' for the header and block 1, then a
//   lone 'B' and a NAK, after which block 1 comes again as a big block.
// - Sender: waits for the receiver's poll and sends one file as a YModem batch, in 32768-byte blocks when the
//   poll is 'B', else 1024-byte blocks.
// The framing and CRC here are written independently of the program's own encoder, so that one misreading
// cannot hide in both sides.
class TFakeXYModemPeer : public QObject
{
    Q_OBJECT

public:
    enum class Role { Raw, Receiver, Sender };

    struct File
    {
        QString name;
        qint64 size = -1;
        QByteArray data;
    };

    explicit TFakeXYModemPeer(Role role, QObject *parent = nullptr);
    ~TFakeXYModemPeer() override;

    bool listen();
    quint16 port() const;

    // Receiver: ask for 32768-byte blocks. Sender: nothing (the poll decides).
    void setBigBlocks(bool big) { m_big = big; }
    // Sender: the file to send.
    void setFile(const QString &name, const QByteArray &data);
    // Receiver: answer each EOT first with NAK (as the program's own receiver does) before the ACK.
    void setNakFirstEot(bool nak) { m_nakFirstEot = nak; }

    void send(const QByteArray &ba);
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    bool hasClient() const { return m_socket != nullptr; }

    QList<File> files() const { return m_files; }
    bool finished() const { return m_finished; }
    QString failure() const { return m_failure; }
    int blocksOfSize(int n) const;

    // Points io at 127.0.0.1:port over "TCP/IP", connects and waits up to timeoutMs for the link. atConnect
    // runs as the link comes up, before any byte of the peer is delivered (a peer that greets at once, as the
    // standard tools do, is then heard from its first byte).
    static bool connectClient(TIOClient *io, quint16 port, int timeoutMs = 5000,
                              const std::function<void()> &atConnect = {});

    static quint16 crc(const QByteArray &data);
    static QByteArray block(char header, quint8 number, const QByteArray &data);

signals:
    void bytesArrived();
    void done();

private slots:
    void onNewConnection();
    void onReadyRead();

private:
    void receiverStep();
    void senderStep();
    void fail(const QString &why);
    void finish();

    Role m_role;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_received;
    QByteArray m_pending;
    bool m_big = false;
    bool m_nakFirstEot = false;
    bool m_finished = false;
    QString m_failure;

    // Receiver state.
    enum class RxState { Header, Data, Done };
    RxState m_rx = RxState::Header;
    quint8 m_expected = 0;
    bool m_switched = false;
    bool m_eotNaked = false;
    QList<File> m_files;
    QList<int> m_blockSizes;

    // Sender state.
    enum class TxState { WaitPoll, WaitHeaderAck, WaitDataPoll, WaitDataAck, WaitEotNak, WaitEotAck, WaitEndAck, Done };
    TxState m_tx = TxState::WaitPoll;
    QString m_name;
    QByteArray m_data;
    int m_blockSize = 1024;
    int m_offset = 0;
    int m_lastLength = 0;
    quint8 m_number = 1;
};
