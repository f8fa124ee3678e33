#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;

// A dial-up modem on 127.0.0.1 for the command client's modem phases (no modem transport exists on this
// platform; tests point the I/O client at this server instead). It reads lines ended by a carriage return:
// - "AT..." other than "ATD...": answers initAnswer (default "\r\nOK\r\n");
// - "ATD<number>": answers dialAnswer (default "\r\nCONNECT 9600\r\n") after dialDelayMs;
// - with echo on, every command line is first echoed as typed ("<line>\r") in a chunk of its own; with
//   dial-echo lines on, the dial command comes back as a whole line "<line>\r\n" (a reply that holds only
//   the echo);
// - once connected, every further non-empty line is answered with stationReply (default: the ETX byte only).
// Everything received is recorded. Listens on port 0; read the port back with port().
class TFakeModem : public QObject
{
    Q_OBJECT

public:
    explicit TFakeModem(QObject *parent = nullptr);
    ~TFakeModem() override;

    bool listen();
    quint16 port() const;

    void setEcho(bool on) { m_echo = on; }
    void setDialEchoLine(bool on) { m_dialEchoLine = on; }
    void setInitAnswer(const QByteArray &answer) { m_initAnswer = answer; }
    void setDialAnswer(const QByteArray &answer) { m_dialAnswer = answer; }
    void setDialDelayMs(int ms) { m_dialDelayMs = ms; }
    void setStationReply(const QByteArray &reply) { m_stationReply = reply; }
    // Answer nothing at all (a modem that is switched off behind its port).
    void setSilent(bool silent) { m_silent = silent; }

    QByteArray received() const { return m_received; }
    QList<QByteArray> lines() const { return m_lines; }
    bool isCarrierUp() const { return m_carrier; }

private:
    void onNewConnection();
    void onReadyRead();
    void handleLine(const QByteArray &line);
    void send(const QByteArray &bytes);

    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_pending;
    QByteArray m_received;
    QList<QByteArray> m_lines;
    bool m_echo = false;
    bool m_dialEchoLine = false;
    bool m_silent = false;
    bool m_carrier = false;
    int m_dialDelayMs = 20;
    QByteArray m_initAnswer = "\r\nOK\r\n";
    QByteArray m_dialAnswer = "\r\nCONNECT 9600\r\n";
    QByteArray m_stationReply = "\x03";
};
