#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>

#include <functional>

class QTcpSocket;
class QTimer;

// A station on 127.0.0.1 for tests: a QTcpServer on a free port (read it back with port()), driven by a
// table of command -> reply. Commands are what the client sends up to each "\r" (a leading "\n" dropped).
// Replies are literal bytes (use etx() to end one with the ETX byte) with options for delay, splitting,
// trickling, silence and dropping the connection; everything received is recorded.
//
// Modes on top of the table:
// - telnet offer: bytes sent as soon as a client connects (setGreeting(telnetOffer()));
// - login: with setLoginPassword(pw) every command gets the login prompt until "!LOGIN=<pw>" arrives (before
//   any command handler sees it; the station answers every "!LOGIN=" itself);
// - sleep: once a reply containing "Bye.\r\n" went out, the station ignores everything until it receives
//   "\r!\r" and then answers with the wake reply;
// - extension: setCommandHandler() sees every command first (families add their own behaviour), and
//   setRawHandler() takes over the raw byte stream altogether (X/YModem, block transfers); a raw handler may
//   end raw mode itself (setRawHandler({}), or endRawMode with the bytes of its chunk that follow the
//   exchange, as a station reads a command that came right behind the end of a block), and the bytes after
//   that are commands again.
// Only one client is served at a time: a new connection replaces the previous one.
class TFakeStation : public QObject
{
    Q_OBJECT

public:
    struct Reply
    {
        QByteArray bytes;
        int delayMs = 0;        // before the first byte
        QList<int> splitAt;     // cut into pieces at these offsets of bytes
        int pieceDelayMs = 20;  // between pieces (split or trickled)
        int trickleMs = -1;     // >= 0: one byte at a time, this many ms apart
        bool silent = false;    // answer nothing
        int closeAfter = -1;    // >= 0: drop the connection after this many bytes of the reply
        QByteArray lateBytes;   // sent lateDelayMs after the reply (stale bytes for the next command)
        int lateDelayMs = 0;
        int times = -1;         // how often the entry answers (-1: always); used-up entries are skipped

        Reply() = default;
        Reply(const QByteArray &b) : bytes(b) {} // NOLINT: a plain reply converts implicitly
        Reply(const char *b) : bytes(b) {}       // NOLINT
    };

    using CommandHandler = std::function<bool(const QByteArray &command)>;
    using RawHandler = std::function<void(const QByteArray &bytes)>;

    explicit TFakeStation(QObject *parent = nullptr);
    ~TFakeStation() override;

    // Listens on 127.0.0.1, on the given port or a free one (0). False when it could not.
    bool listen(quint16 port = 0);
    quint16 port() const;
    static QString host() { return QStringLiteral("127.0.0.1"); }

    static QByteArray etx(const QByteArray &body) { return body + '\x03'; }
    static QByteArray telnetOffer() { return QByteArray("\xFF\xFB\x01", 3); }

    // Table. Exact commands are tried before patterns; later entries for the same command win.
    void addReply(const QByteArray &command, const Reply &reply);
    void addPatternReply(const QRegularExpression &pattern, const Reply &reply);
    void clearReplies();
    // Reply to commands not in the table (default: silent).
    void setDefaultReply(const Reply &reply);

    void setGreeting(const QByteArray &bytes) { m_greeting = bytes; }
    void setLoginPassword(const QByteArray &password) { m_loginPassword = password; m_loggedIn = false; }
    void setLoginReplies(const QByteArray &prompt, const QByteArray &failed, const QByteArray &ok);
    bool isLoggedIn() const { return m_loggedIn; }
    void setWakeReply(const QByteArray &bytes) { m_wakeReply = bytes; }
    // Echo every received byte back at once, as a terminal-minded station does.
    void setEcho(bool echo) { m_echo = echo; }
    bool isAsleep() const { return m_asleep; }
    void setAsleep(bool asleep) { m_asleep = asleep; }

    void setCommandHandler(CommandHandler handler) { m_commandHandler = std::move(handler); }
    // The handler in place, so a further one can pass on what it does not take.
    CommandHandler commandHandler() const { return m_commandHandler; }
    void setRawHandler(RawHandler handler) { m_rawHandler = std::move(handler); }
    // From a raw handler: raw mode ends, and rest (what followed the exchange in the bytes it was given) is read
    // as commands.
    void endRawMode(const QByteArray &rest);

    // Queues bytes to the client behind whatever is still being sent (use from handlers too).
    void send(const Reply &reply);
    // Writes bytes to the client at once, ahead of the queue (stale or unsolicited bytes).
    void sendNow(const QByteArray &bytes);
    // Drops what is queued and not yet sent (a reply the station stops, as on an abort); how many bytes it was.
    int dropQueued();
    // Drops the client connection now.
    void closeClient();
    // Serves an already connected socket (the fake relay hands its client over after "!Connect").
    void adoptSocket(QTcpSocket *socket);

    bool hasClient() const;
    // Whether replies are still queued, not yet all written to the client.
    bool isSending() const;
    int connectionCount() const { return m_connectionCount; }
    QList<QByteArray> commands() const { return m_commands; }
    QByteArray received() const { return m_received; }
    void clearRecorded();

signals:
    void clientConnected();
    void clientDisconnected();
    void commandReceived(const QByteArray &command);
    void bytesReceived(const QByteArray &bytes);

private:
    struct Entry
    {
        QByteArray command;
        QRegularExpression pattern;
        bool isPattern = false;
        Reply reply;
    };
    struct Piece
    {
        QByteArray bytes;
        int delayMs = 0;
        bool closeAfter = false;
        bool sleepAfter = false; // the reply said "Bye.": the station leaves its command mode
    };

    void onNewConnection();
    void onReadyRead();
    void handleCommand(const QByteArray &command);
    Entry *findEntry(const QByteArray &command);
    void pump();
    void sendPiece();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QList<Entry> m_entries;
    Reply m_defaultReply;
    QByteArray m_greeting;
    QByteArray m_loginPassword;
    bool m_loggedIn = false;
    QByteArray m_loginPrompt;
    QByteArray m_loginFailed;
    QByteArray m_loginOk;
    QByteArray m_wakeReply;
    bool m_asleep = false;
    bool m_echo = false;
    CommandHandler m_commandHandler;
    RawHandler m_rawHandler;
    QByteArray m_rawRest; // handed back by a raw handler that ended raw mode
    QByteArray m_lineBuffer;
    QByteArray m_received;
    QList<QByteArray> m_commands;
    QList<Piece> m_queue;
    QTimer *m_pieceTimer = nullptr;
    int m_connectionCount = 0;
};
