/*
 * Points the folders, settings and application identity of a test program at a temporary
 * directory. The current environment is kept in a file-wide pointer, so that the static exitNow
 * can find the directory to remove.
 */
#include "ttestenv.h"

#include "tfolders.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace {
TTestEnv *g_current = nullptr;
}

TTestEnv::TTestEnv()
{
    g_current = this;
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // This applies only to QSettings objects created afterwards.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/settings"));
    TFolders::setRootOverride(m_dir.path());
}

TTestEnv::~TTestEnv()
{
    TFolders::setRootOverride(QString());
    // A later environment may have taken over the pointer, which then stays.
    if (g_current == this)
        g_current = nullptr;
}

void TTestEnv::exitNow(int code)
{
    // _Exit does not flush stdio buffers, so pending test output would be lost.
    std::fflush(stdout);
    std::fflush(stderr);
    if (g_current)
        g_current->m_dir.remove();
    std::_Exit(code);
}

void TTestEnv::setInstallDirectory(const QString &dir)
{
    TFolders::setInstallDirectoryOverride(dir);
}
