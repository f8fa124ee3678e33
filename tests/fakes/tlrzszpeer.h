#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// One of the standard X/YModem tools (sb, sx, rb, rx) bridged to a loopback TCP port by socat, for
// interoperability tests and benchmarks. socat listens on 127.0.0.1 at a port the system picks (read back
// from socat's own log) and runs the tool for the one connection it accepts, in the given working folder.
class TLrzszPeer : public QObject
{
    Q_OBJECT

public:
    explicit TLrzszPeer(QObject *parent = nullptr);
    ~TLrzszPeer() override;

    // Whether socat and the tools are installed.
    static bool available();

    // Starts socat listening, running `command` (e.g. "rb -q") in workDir. Waits up to timeoutMs for the
    // listening port; false when socat did not come up.
    bool start(const QString &command, const QString &workDir, int timeoutMs = 5000);
    quint16 port() const { return m_port; }

    // Runs `command` in workDir connected to 127.0.0.1:port (the tool is the client side).
    bool startConnecting(const QString &command, const QString &workDir, quint16 port);

    // Waits for socat (and so the tool) to end; true when it ended. (socat's own exit code is not the tool's:
    // it reports a failed write of bytes that arrive after the tool has finished.)
    bool waitFinished(int timeoutMs);
    bool isRunning() const;
    int exitCode() const;
    QString log() const { return m_log; }
    void stop();

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_log;
};
