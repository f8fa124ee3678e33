#pragma once

// What the harnesses share: the application instance and a private data folder, made once per fuzzing
// process, and the check that stops the run on a broken invariant (the fuzzer keeps the input).
#include "tfolders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace fuzz {

// The application (quiet in our own log categories) over a data folder of its own; later calls do nothing.
inline void startApplication(const char *name)
{
    static const bool started = [name] {
        // Without TZ the C library looks at /etc/localtime again at every local-time conversion, a file system
        // call per date the code under test reads or writes.
        if (!qEnvironmentVariableIsSet("TZ"))
            qputenv("TZ", "UTC");
        static QByteArray program(name);
        static int argc = 1;
        static char *argv[] = {program.data(), nullptr};
        new QCoreApplication(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.*=false"));
        // Files the code under test writes stay in memory where the system has a memory file system.
        static QTemporaryDir root(QDir(QStringLiteral("/dev/shm")).exists()
                                      ? QStringLiteral("/dev/shm/quillmar-fuzz-XXXXXX")
                                      : QDir::tempPath() + QStringLiteral("/quillmar-fuzz-XXXXXX"));
        TFolders::setRootOverride(root.path());
        return true;
    }();
    Q_UNUSED(started)
}

// Cuts of a text into pieces of 1 to maxPiece bytes, drawn from a seed: the same seed gives the same cuts.
class Cuts
{
public:
    explicit Cuts(uint32_t seed, int maxPiece = 9) : m_state(seed * 2654435761u + 1), m_max(maxPiece) {}
    int next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return 1 + int((m_state >> 16) % uint32_t(m_max));
    }

private:
    uint32_t m_state;
    int m_max;
};

// Hands bytes to feed in the pieces that cuts draws, in order.
template<class Feed>
void inPieces(const QByteArray &bytes, Cuts cuts, Feed feed)
{
    for (int at = 0; at < bytes.size();) {
        const int n = cuts.next();
        feed(bytes.mid(at, n));
        at += n;
    }
}

inline void check(bool invariant)
{
    if (!invariant)
        std::abort();
}

} // namespace fuzz
