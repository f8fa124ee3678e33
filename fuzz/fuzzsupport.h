#pragma once

// What the harnesses share: the application instance and a private data folder, made once per fuzzing
// process, and the check that stops the run on a broken invariant (the fuzzer keeps the input).
#include "tfolders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdlib>

namespace fuzz {

// The application (quiet in our own log categories) over a data folder of its own; later calls do nothing.
inline void startApplication(const char *name)
{
    static const bool started = [name] {
        static QByteArray program(name);
        static int argc = 1;
        static char *argv[] = {program.data(), nullptr};
        new QCoreApplication(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.*=false"));
        static QTemporaryDir root;
        TFolders::setRootOverride(root.path());
        return true;
    }();
    Q_UNUSED(started)
}

inline void check(bool invariant)
{
    if (!invariant)
        std::abort();
}

} // namespace fuzz
