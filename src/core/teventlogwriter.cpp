#include "teventlogwriter.h"

#include "apphelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <atomic>

namespace {

constexpr qint64 kEventLogCarryBytes = 500000;

// The writer the handler writes to; cleared first thing on close so that a message of another thread never
// reaches a log that is being closed.
std::atomic<TEventLogWriter *> g_logTarget{nullptr};

// The handler in force before ours; kept after our writer is gone so that a handler installed on top of ours
// (and chaining to it) still reaches the default output.
QtMessageHandler g_previousHandler = nullptr;
thread_local bool t_inHandler = false;

} // namespace

TEventLogWriter::TEventLogWriter(QObject *parent)
    : QObject(parent)
{
}

TEventLogWriter::~TEventLogWriter()
{
    close();
}

void TEventLogWriter::open(const QString &dir)
{
    // Carry over the previous run only: from the time stamp of its last start-up line, within the last
    // 500000 bytes of the old file.
    QByteArray kept;
    QFile previous(dir + QStringLiteral("/EventLog.txt"));
    if (previous.open(QIODevice::ReadOnly)) {
        const qint64 size = previous.size();
        if (size > kEventLogCarryBytes)
            previous.seek(size - kEventLogCarryBytes);
        kept = previous.read(kEventLogCarryBytes);
        const int pos = kept.lastIndexOf("Quillmar init");
        if (pos > 20)
            kept = kept.mid(pos - 21);
        previous.close();
    }

    const QFileInfoList leftovers =
        QDir(dir).entryInfoList({QStringLiteral("EventLog*.txt")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &fi : leftovers)
        QFile::remove(fi.absoluteFilePath());

    QString baseName = QStringLiteral("EventLog");
    const QString path = uniqueFilePath(dir, baseName, QStringLiteral(".txt"));
    {
        QMutexLocker lock(&m_mutex);
        m_file.setFileName(path);
        if (!path.isEmpty() && m_file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            if (!kept.isEmpty()) {
                m_file.write(kept);
                m_file.write("\n\n");
                m_file.flush();
            }
        }
    }

    const QtMessageHandler previousHandler = qInstallMessageHandler(&TEventLogWriter::messageHandler);
    if (previousHandler != &TEventLogWriter::messageHandler)
        g_previousHandler = previousHandler;
    m_handlerInstalled = true;
    g_logTarget.store(this);
}

void TEventLogWriter::close()
{
    TEventLogWriter *self = this;
    g_logTarget.compare_exchange_strong(self, nullptr);
    if (m_handlerInstalled) {
        // Restore the handler we replaced; if another one was installed on top of ours, keep that one.
        const QtMessageHandler current = qInstallMessageHandler(g_previousHandler);
        if (current != &TEventLogWriter::messageHandler)
            qInstallMessageHandler(current);
        m_handlerInstalled = false;
    }
    QMutexLocker lock(&m_mutex);
    m_file.close();
}

TEventLogWriter *TEventLogWriter::installed()
{
    return g_logTarget.load();
}

void TEventLogWriter::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_inHandler)
        return;
    t_inHandler = true;
    if (g_previousHandler)
        g_previousHandler(type, context, message);

    TEventLogWriter *log = g_logTarget.load();
    bool written = false;
    if (log) {
        QMutexLocker lock(&log->m_mutex);
        if (log->m_file.isOpen()) {
            QTextStream out(&log->m_file);
            out.setCodec("UTF-8");
            out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss: ")) << message
                << '\n';
            out.flush();
            written = true;
        }
    }
    t_inHandler = false;
    if (written)
        emit log->lineWritten();
}
