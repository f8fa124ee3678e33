/*
 * Builds the application object for one test on top of the opened databases and takes it apart
 * again. An engine is optional, and the later steps go by whether m_engine is set.
 */
#include "ttestapp.h"

#include "qmltypes.h"
#include "tapp.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

TTestApp::TTestApp(Engine engine)
{
    // A version set earlier, as TTestEnv does, is kept.
    if (QCoreApplication::applicationVersion().isEmpty())
        QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
    if (engine == WithEngine) {
        registerQmlTypes();
        m_engine = std::make_unique<QQmlApplicationEngine>();
    }
    m_app = std::make_unique<TApp>();
    // Without an engine this passes null.
    m_app->init(m_engine.get());
    if (m_engine)
        m_engine->rootContext()->setContextProperty(QStringLiteral("app"), m_app.get());
}

TTestApp::~TTestApp()
{
    // The engine and its documents go before the application object they bind to.
    m_engine.reset();
    m_app.reset();
}
