#include "tapp.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QStandardPaths>

namespace {
TApp *g_app = nullptr;
QString g_rootOverride;
}

TApp::TApp(QObject *parent)
    : QObject(parent)
    , m_title(QStringLiteral("Quillmar"))
{
    g_app = this;
}

TApp::~TApp()
{
    if (g_app == this)
        g_app = nullptr;
}

TApp *TApp::instance()
{
    return g_app;
}

void TApp::init(QQmlApplicationEngine *engine)
{
    m_engine = engine;
    if (m_engine)
        m_engine->setOfflineStoragePath(offlineStoragePath());
    QDir().mkpath(offlineStoragePath());
}

void TApp::setTitle(const QString &addendum)
{
    const QString t = addendum.isEmpty() ? QStringLiteral("Quillmar") : QStringLiteral("Quillmar - ") + addendum;
    if (t == m_title)
        return;
    m_title = t;
    emit titleChanged();
}

void TApp::setRootOverride(const QString &root)
{
    g_rootOverride = root;
}

QString TApp::rootOverride()
{
    if (!g_rootOverride.isEmpty())
        return g_rootOverride;
    return qEnvironmentVariable("QUILLMAR_ROOT");
}

QString TApp::offlineStoragePath()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/OfflineStorage");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/QML/OfflineStorage");
}

QString TApp::installDirectory()
{
    return QCoreApplication::applicationDirPath();
}

QSettings *TApp::settings()
{
    return new QSettings();
}
