#pragma once

#include "tfolders.h"

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

// What the data benchmarks share: a private root for the program's folders and settings, and
// the resident memory of this process from /proc (Linux).
class TBenchRoot
{
public:
    TBenchRoot()
    {
        TFolders::setRootOverride(m_root.path());
    }
    QString filePath(const QString &name) const { return m_root.filePath(name); }

private:
    QTemporaryDir m_root;
};

namespace benchmemory {

// A value of /proc/self/status in kB ("VmRSS:", "VmHWM:"); -1 when unknown.
inline qint64 statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Resets the peak resident size, so that a phase reports its own peak.
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace benchmemory
