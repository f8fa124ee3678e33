#pragma once

#include "tconnectsettings.h"
#include "treplyassembler.h"
#include "tstreammasker.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class QTcpSocket;
class QThread;
class QTimer;
class TBleSerial;

// The byte pipe between the program and a station. Owns the transport of the current link (a TCP socket
// for "TCP/IP", "Station Wi-Fi" and "Rirovazide", the Bluetooth LE serial transport for "BLE") and runs in
// an I/O thread of its own, created and started by the constructor.
//
// Requests are the signals setConnectSettings, connect, disconnect and writeData, emitted on the client by
// anyone and carried out, queued and in order, in the I/O thread. Results come back as the signals
// connected, disconnected, bytesWritten, dataReceived, readReady, error and restartTimer.
//
// Received bytes collect in a buffer; a reply is complete when the buffer ends with one of the terminators
// (tried last-added first; the matched ending is removed) or, failing that, contains one of the response
// patterns (nothing removed). The consumer then takes the buffer with takeBuffer(). The buffer, the
// terminators, the patterns and the received-byte count are guarded by one lock; the operations below that
// touch them may be called from any thread. The client never interprets a reply, except the relay's answer
// to its own connect login.
//
// Construct and destroy in the main thread; the destructor stops the I/O thread (waiting up to 5000 ms).
class TIOClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int ThreadStopTimeoutMs = 5000;
    static constexpr int RelayLoginDelayMs = 250;

    explicit TIOClient(QObject *parent = nullptr);
    ~TIOClient() override;

    // Emit writeData with text as UTF-8.
    void writeBytes(const QString &text, bool bStoreCommand = true, bool bStoreResponse = true,
                    bool bProcessResponse = true);
    // Writes a secret command (a login, a password): unstored, logged as "<hidden>", and each of its
    // CR-ended lines masked wherever the station's echo of it would be shown or logged, until the next write
    // or disconnect. Only writes made here are masked: other unstored writes (script blocks, transfer bytes)
    // are no secrets, and their echoes reach the history as they are.
    void writeSecret(const QByteArray &bytes, bool bStoreResponse = true, bool bProcessResponse = true);
    // Cuts text at its first NUL and writes it with all flags true.
    void writeText(const QString &text);
    // Emits writeData with a copy of length raw bytes from data (single control bytes of transfers).
    void writeData(const char *data, int length, bool bStoreCommand, bool bStoreResponse, bool bProcessResponse);
    // Flushes the pending output in the I/O thread without waiting for it (queued); any thread.
    void requestFlush();

    // The buffer as it is, leaving it empty.
    QByteArray takeBuffer();
    void addTerminator(const QByteArray &t);
    // Removes the last-added entry equal to t; nothing when none is.
    void removeTerminator(const QByteArray &t);
    // Drops entries from the end until only the first (the ETX default) is left.
    void resetTerminators();
    QList<QByteArray> terminators() const;
    void addResponsePattern(const QByteArray &p);
    void clearResponsePatterns();
    // Sets the storing and processing of the data that follows, without writing or touching the buffer.
    void setResponseFlags(bool bStoreResponse, bool bProcessResponse);

    // Link state, readable from any thread.
    bool isConnected() const { return m_bConnected; }
    bool isConnectPending() const { return m_bConnectPending; }
    // Set by the command client to cancel a connect in progress or swallow the next terminated reply.
    void setCancelPending(bool pending) { m_bCancelPending = pending; }
    bool isCancelPending() const { return m_bCancelPending; }
    // Bytes received since the last reset (under the buffer lock).
    int bytesReceived() const;
    void resetBytesReceived();
    // All bytes handed to the transport and all bytes received since this client was made; never reset, and
    // 32 bits wide, so they wrap after 4 GiB. Each read takes the buffer lock. Any thread.
    quint32 bytesWrittenTotal() const;
    quint32 bytesReceivedTotal() const;
    // Milliseconds since bytes last went out or came in on the link (any thread). A consumer that still
    // owes the station's late reply to an ended command waits for a quiet link before writing.
    qint64 msSinceTraffic() const;

    // A byte string the consumer wants to hear of wherever it shows in the received stream, also split
    // over chunks and in bytes nobody takes (the command client watches for a station's "Bye.\r\n").
    // Looked for while received bytes are processed; forgotten, as seen, by every connect. Any thread.
    void setStreamMarker(const QByteArray &marker);
    bool isStreamMarkerSeen() const { return m_markerSeen; }
    void clearStreamMarkerSeen() { m_markerSeen = false; }

    // Carried out in the I/O thread (the caller waits when called from elsewhere).
    bool isWritable();
    bool flush();

    QString timeoutMessage() const;
    QString unexpectedDisconnectMessage() const;
    QString bleWarning() const;
    // Serial links only; nothing to do on this platform.
    void onSerialTimeout() {}

    // The connect type and settings in effect (readable from any thread).
    QString connectType() const;
    TConnectSettings currentSettings() const;

    // The program's one link, set by whoever owns it (the application object); null when there is none.
    // Pages and dialogs that are made by QML reach the link through this. Main thread.
    static TIOClient *shared();
    static void setShared(TIOClient *client);
    QThread *ioThread() const { return m_thread.get(); }

    // Relay answer to the connect login: true when text ends with "Connected\r\n".
    static bool isRelayConnectAnswer(const QByteArray &reply);
    // bytes with the lines of the last secret command (a login) and the relay password replaced by
    // "<hidden>": for anything received that goes to a log line (a timeout dump, say). Any thread.
    QByteArray maskForLog(const QByteArray &bytes) const;
    // Whether a relay account field is safe to send (no control characters that would end a relay line).
    static bool isSafeRelayField(const QString &text);

signals:
    // Requests.
    void setConnectSettings(const TConnectSettings &cs);
    void connect();
    void disconnect();
    void writeData(const QByteArray &ba, bool bStoreCommand = true, bool bStoreResponse = true,
                   bool bProcessResponse = true);
    void writeSecretData(const QByteArray &ba, bool bStoreResponse, bool bProcessResponse);

    // Results.
    void connected();
    void disconnected();
    void bytesWritten(qlonglong i);
    void dataReceived(const QByteArray &ba);
    void readReady();
    void error(const QString &s);
    void restartTimer();

    // The I/O history: what was written and received, as the history model shows it (secrets already masked).
    // Emitted in the I/O thread; connect queued.
    void historyReset();
    void historyRx(const QByteArray &ba);
    void historyTx(const QByteArray &ba);

public slots:
    void doSetConnectSettings(const TConnectSettings &cs);
    void doConnect();
    void doDisconnect();
    void doWrite(const QByteArray &ba, bool bStoreCommand = true, bool bStoreResponse = true,
                 bool bProcessResponse = true);
    void doWriteSecret(const QByteArray &ba, bool bStoreResponse, bool bProcessResponse);

private slots:
    void socketConnected();
    void loginToRirovazide();
    void socketError(QAbstractSocket::SocketError e);
    void bleConnected();
    void bleConnectFailed();
    void bleError(const QString &s);
    void dataAvailable();
    // Serial and USB transports belong to desktop platforms; nothing drives these here.
    void serialConnected();
    void serialError(int e);
    void usbConnected();
    void usbError(const QString &s);
    void checkLineState();

private:
    bool usesSocket() const;
    void connectSocketTo(const QString &host, quint16 port);
    void closeSocket();
    void closeBle();
    void closeSerial();
    void setSecrets(const QList<QByteArray> &secrets);
    void write(const QByteArray &ba, bool bStoreCommand, bool bStoreResponse, bool bProcessResponse, bool secret);
    void flushMaskedHistory();
    void noteTraffic();
    void watchForMarker(const QByteArray &chunk);
    void handleRelayAnswer();
    void failConnect(const QString &text);
    QString writeFailedMessage() const;
    bool isWritableInThread() const;
    bool flushInThread();
    void shutdownInThread();

    std::atomic<bool> m_bCancelPending{false};
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bConnectPending{false};
    std::atomic<bool> m_bStoreResponse{true};
    std::atomic<bool> m_bProcessResponse{true};

    mutable QMutex m_bufferLock;
    TReplyAssembler m_assembler;
    int m_bytesReceived = 0;
    quint32 m_bytesWrittenTotal = 0;
    quint32 m_bytesReceivedTotal = 0;

    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastTrafficMs{0};
    mutable QMutex m_markerLock;
    QByteArray m_marker;
    QByteArray m_markerTail; // the end of the stream so far, for a marker split over two chunks
    std::atomic<bool> m_markerSeen{false};

    mutable QMutex m_settingsLock;
    TConnectSettings m_connectSettings;

    std::unique_ptr<QThread> m_thread;
    QThread *m_ownerThread = nullptr;
    QTcpSocket *m_socket = nullptr;
    TBleSerial *m_ble = nullptr;
    QTimer *m_loginTimer = nullptr;
    QTimer *m_lineTimer = nullptr; // line state of desktop serial links; never created on this platform
    mutable QMutex m_secretsLock;
    // Secret command lines and the relay password, masked in echoes on their way to the history and log.
    TStreamMasker m_masker;
};
