#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;
class TFakeStation;

// A Rirovazide relay on 127.0.0.1 for tests. A client is greeted with "Welcome to Rirovazide\r\n" and the
// prompt "Login user: ", then sends its user name, password and one command, each ended by "\r":
// - "!Connect NAME": for a known account and station, "Connected\r\n" + ETX, after which the socket is
//   handed to station() and behaves as a direct station link; otherwise the refusal text + ETX.
// - "!List": for a known account, the station names comma-separated on the last line + ETX.
// Everything received is recorded (so tests can check what went over the wire).
class TFakeRelay : public QObject
{
    Q_OBJECT

public:
    explicit TFakeRelay(QObject *parent = nullptr);
    ~TFakeRelay() override;

    bool listen(quint16 port = 0); // on 127.0.0.1; 0 picks a free port
    quint16 port() const;
    void close() { m_server.close(); } // refuse new links from here on

    void setAccount(const QByteArray &user, const QByteArray &password);
    void setStationNames(const QStringList &names) { m_names = names; }
    // Line ending of the relay's own lines ("\r\n" by default; "\r" like some relays).
    void setLineEnding(const QByteArray &eol) { m_eol = eol; }
    // Overrides the answers; by default "Connected\r\n"+ETX and "Connect failed\r\n"+ETX.
    void setConnectAnswer(const QByteArray &ok) { m_connectOk = ok; }
    void setRefusal(const QByteArray &refusal) { m_refusal = refusal; }
    // Echo what the client types during the login, as a terminal-minded relay does.
    void setEcho(bool echo) { m_echo = echo; }
    // Delay before the answer to "!Connect" (0: at once).
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }
    // When set, the list answer is exactly these bytes.
    void setListAnswer(const QByteArray &answer) { m_listAnswer = answer; }
    // A relay gone quiet: it takes the link and then says nothing, or greets and then never answers.
    enum class Silence { None, NoGreeting, NoAnswer };
    void setSilence(Silence silence) { m_silence = silence; }

    // The station behind the relay; configure its replies as for a direct link.
    TFakeStation *station() const { return m_station; }

    QByteArray received() const { return m_received; }
    QList<QByteArray> lines() const { return m_lines; }
    int connectionCount() const { return m_connectionCount; }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);

    QTcpServer m_server;
    TFakeStation *m_station;
    QByteArray m_user;
    QByteArray m_password;
    QStringList m_names;
    QByteArray m_eol = "\r\n";
    QByteArray m_connectOk = "Connected\r\n\x03";
    QByteArray m_refusal = "Connect failed\r\n\x03";
    QByteArray m_listAnswer;
    QByteArray m_received;
    QList<QByteArray> m_lines;
    int m_connectionCount = 0;
    int m_answerDelayMs = 0;
    bool m_echo = false;
    Silence m_silence = Silence::None;
};
