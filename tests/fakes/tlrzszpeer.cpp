/*
 * Runs socat as a child process that joins a command to a TCP socket, either listening or
 * connecting. Both modes share one process object and one log, so a run has to end through
 * waitFinished() or stop() before the next one starts. The listening mode learns its port by
 * reading what socat prints to standard error.
 */
#include "tlrzszpeer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>

TLrzszPeer::TLrzszPeer(QObject *parent)
    : QObject(parent)
{
}

TLrzszPeer::~TLrzszPeer()
{
    stop();
}

bool TLrzszPeer::available()
{
    for (const char *tool : {"socat", "sb", "rb", "sx", "rx"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

bool TLrzszPeer::start(const QString &command, const QString &workDir, int timeoutMs)
{
    m_port = 0;
    m_log.clear();
    m_process.setWorkingDirectory(workDir);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // The doubled -d raises socat's verbosity to notices, which include the line with the
    // listening address; without it no port could be read.
    m_process.start(QStringLiteral("socat"),
                    {QStringLiteral("-d"), QStringLiteral("-d"),
                     QStringLiteral("TCP-LISTEN:0,reuseaddr,bind=127.0.0.1"),
                     QStringLiteral("EXEC:%1").arg(command)});
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    static const QRegularExpression re(QStringLiteral("listening on AF=2 127\\.0\\.0\\.1:(\\d+)"));
    QElapsedTimer t;
    t.start();
    // The timer starts after waitForStarted(), so the two waits together can take nearly twice
    // timeoutMs.
    while (t.elapsed() < timeoutMs) {
        m_process.waitForReadyRead(100);
        m_log += QString::fromLocal8Bit(m_process.readAllStandardError());
        const auto m = re.match(m_log);
        if (m.hasMatch()) {
            m_port = quint16(m.captured(1).toUInt());
            return true;
        }
        if (m_process.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

bool TLrzszPeer::startConnecting(const QString &command, const QString &workDir, quint16 port)
{
    m_log.clear();
    m_port = port;
    m_process.setWorkingDirectory(workDir);
    m_process.start(QStringLiteral("socat"),
                    {QStringLiteral("TCP:127.0.0.1:%1").arg(port), QStringLiteral("EXEC:%1").arg(command)});
    // True means that socat was launched, not that its TCP connection stands.
    return m_process.waitForStarted(5000);
}

bool TLrzszPeer::waitFinished(int timeoutMs)
{
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished(timeoutMs);
    // Read after a timeout as well, so the log shows how far the run got.
    m_log += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_process.state() == QProcess::NotRunning;
}

bool TLrzszPeer::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

int TLrzszPeer::exitCode() const
{
    return m_process.exitCode();
}

// Asks politely first and kills after two seconds. The destructor relies on this to avoid
// destroying a QProcess that still runs.
void TLrzszPeer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}
