#include "ttestenv.h"

#include "tapp.h"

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
    TApp::setRootOverride(m_dir.path());
}

TTestEnv::~TTestEnv()
{
    TApp::setRootOverride(QString());
}

void TTestEnv::setInstallDirectory(const QString &dir)
{
    TApp::setInstallDirectoryOverride(dir);
}
