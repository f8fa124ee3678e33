#include "qmltypes.h"
#include "tapp.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));

    QQmlApplicationEngine engine;
    auto *app = new TApp();
    app->init(&engine);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    registerQmlTypes();
    engine.rootContext()->setContextProperty(QStringLiteral("app"), app);
    engine.load(QUrl(QStringLiteral("qrc:///qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    const int rc = a.exec();
    delete app;
    return rc;
}
