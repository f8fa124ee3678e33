#include "ttestenv.h"

#include "tfolders.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

TTestEnv::TTestEnv()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/settings"));
    TFolders::setRootOverride(m_dir.path());
}

TTestEnv::~TTestEnv()
{
    TFolders::setRootOverride(QString());
}

void TTestEnv::setInstallDirectory(const QString &dir)
{
    TFolders::setInstallDirectoryOverride(dir);
}
