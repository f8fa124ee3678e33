#include "tcommandline.h"

#include "tapp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

void TCommandLine::addOptions(QCommandLineParser &parser)
{
    // Descriptions and value names are translated in the context "QObject".
    auto translated = [](const char *text) { return QCoreApplication::translate("QObject", text); };
    auto add = [&parser](const char *name, const QString &description, const QString &valueName = QString()) {
        parser.addOption(QCommandLineOption(QLatin1String(name), description, valueName));
    };
    add("angle", translated(QT_TRANSLATE_NOOP("QObject", "Use ANGLE graphics library (requires DirectX)")));
    add("softopengl", translated(QT_TRANSLATE_NOOP("QObject", "Use soft implementation of OpenGL")));
    add("recent", translated(QT_TRANSLATE_NOOP("QObject", "Load recent data from csv <file>")),
        translated(QT_TRANSLATE_NOOP("QObject", "file")));
    add("scripttest", translated(QT_TRANSLATE_NOOP("QObject", "Load and test script <file>")),
        translated(QT_TRANSLATE_NOOP("QObject", "file")));
    add("scriptsave", translated(QT_TRANSLATE_NOOP("QObject", "Command station to save current script")));
    add("wifi", translated(QT_TRANSLATE_NOOP("QObject", "Connect using WiFi")));
    add("usb", translated(QT_TRANSLATE_NOOP("QObject", "Connect to first found USB device")));
    add("usbid", translated(QT_TRANSLATE_NOOP("QObject", "Connect USB <device-id>")),
        translated(QT_TRANSLATE_NOOP("QObject", "device-id")));
    add("serial", translated(QT_TRANSLATE_NOOP("QObject", "Connect to serial <port>, e.g., COM1, COM2")),
        translated(QT_TRANSLATE_NOOP("QObject", "port")));
    add("station", translated(QT_TRANSLATE_NOOP("QObject", "Connect to station <name>")),
        translated(QT_TRANSLATE_NOOP("QObject", "name")));
    parser.addHelpOption();
}

void TCommandLine::apply(const QCommandLineParser &parser, TApp *app)
{
    if (app && parser.isSet(QStringLiteral("recent")))
        app->setRecentDataFile(parser.value(QStringLiteral("recent")));
}
