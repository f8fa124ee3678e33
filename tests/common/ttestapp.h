#pragma once

#include "ttestdatabases.h"

#include <memory>

class QQmlApplicationEngine;
class TApp;

// The application object for a test, made and initialised as start-up does (event log, message handler,
// translations, the stations and sensors databases) inside the test's isolated root, and destroyed with this
// scope. With an engine, the engine exists first, gets "app" as a context property and the program's QML types,
// so documents can be loaded.
//
//   TTestApp t(TTestApp::WithEngine);
//   t.engine()->load(QUrl("qrc:///qml/Foo.qml"));
class TTestApp
{
public:
    enum Engine { NoEngine, WithEngine };
    explicit TTestApp(Engine engine = NoEngine);
    ~TTestApp();

    TApp *app() const { return m_app.get(); }
    TApp *operator->() const { return m_app.get(); }
    QQmlApplicationEngine *engine() const { return m_engine.get(); }

private:
    TTestDatabases m_databases;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<TApp> m_app;
};
