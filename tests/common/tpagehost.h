#pragma once

#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class TTestApp;
class TUI;

// What a box that the program lays over a page needs in a test: the application object with its QML engine, the
// screen metrics as the context property "ui", and one plain 400 x 300 page item made by that engine. Create it
// in initTestCase and drop it in cleanupTestCase (the page goes first, the application last).
class TPageHost
{
public:
    TPageHost();
    ~TPageHost();

    QQmlApplicationEngine *engine() const;
    QQuickItem *page() const { return m_page.get(); }

private:
    std::unique_ptr<TTestApp> m_app;
    std::unique_ptr<TUI> m_ui;
    std::unique_ptr<QQuickItem> m_page;
};
