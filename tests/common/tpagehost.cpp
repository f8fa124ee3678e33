/*
 * Builds the application object, then the metrics, then the page, since the page's component needs
 * the engine.
 */
#include "tpagehost.h"

#include "ttestapp.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

TPageHost::TPageHost()
    : m_app(std::make_unique<TTestApp>(TTestApp::WithEngine))
    , m_ui(std::make_unique<TUI>())
{
    m_ui->init();
    engine()->rootContext()->setContextProperty(QStringLiteral("ui"), m_ui.get());
    QQmlComponent page(engine());
    page.setData("import QtQuick 2.12\nItem { width: 400; height: 300 }", QUrl(QStringLiteral("qrc:///qml/Page.qml")));
    m_page.reset(qobject_cast<QQuickItem *>(page.create()));
}

TPageHost::~TPageHost()
{
    // Left to member order, m_ui would go before m_app; the explicit resets keep "ui" alive until
    // the application object is gone.
    m_page.reset();
    m_app.reset();
}

QQmlApplicationEngine *TPageHost::engine() const
{
    return m_app->engine();
}
