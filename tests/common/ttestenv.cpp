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
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/settings"));
    TApp::setRootOverride(m_dir.path());
}

TTestEnv::~TTestEnv()
{
    TApp::setRootOverride(QString());
}
