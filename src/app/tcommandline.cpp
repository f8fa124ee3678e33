#include "tcommandline.h"

#include "tapp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

void TCommandLine::addOptions(QCommandLineParser &parser)
{
    // Descriptions and value names are translated in the context "QObject".
    auto translated = [](const char *text) { return QCoreApplication::translate("QObject", text); };
    parser.addOption({QStringLiteral("angle"), translated(QT_TRANSLATE_NOOP("QObject", "Use ANGLE graphics library (requires DirectX)"))});
    parser.addOption({QStringLiteral("softopengl"), translated(QT_TRANSLATE_NOOP("QObject", "Use soft implementation of OpenGL"))});
    parser.addOption({QStringLiteral("recent"), translated(QT_TRANSLATE_NOOP("QObject", "Load recent data from csv <file>")), translated(QT_TRANSLATE_NOOP("QObject", "file"))});
    parser.addOption({QStringLiteral("scripttest"), translated(QT_TRANSLATE_NOOP("QObject", "Load and test script <file>")), translated(QT_TRANSLATE_NOOP("QObject", "file"))});
    parser.addOption({QStringLiteral("scriptsave"), translated(QT_TRANSLATE_NOOP("QObject", "Command station to save current script"))});
    parser.addOption({QStringLiteral("wifi"), translated(QT_TRANSLATE_NOOP("QObject", "Connect using WiFi"))});
    parser.addOption({QStringLiteral("usb"), translated(QT_TRANSLATE_NOOP("QObject", "Connect to first found USB device"))});
    parser.addOption({QStringLiteral("usbid"), translated(QT_TRANSLATE_NOOP("QObject", "Connect USB <device-id>")), translated(QT_TRANSLATE_NOOP("QObject", "device-id"))});
    parser.addOption({QStringLiteral("serial"), translated(QT_TRANSLATE_NOOP("QObject", "Connect to serial <port>, e.g., COM1, COM2")), translated(QT_TRANSLATE_NOOP("QObject", "port"))});
    parser.addOption({QStringLiteral("station"), translated(QT_TRANSLATE_NOOP("QObject", "Connect to station <name>")), translated(QT_TRANSLATE_NOOP("QObject", "name"))});
    parser.addHelpOption();
}

void TCommandLine::apply(const QCommandLineParser &parser, TApp *app)
{
    if (app && parser.isSet(QStringLiteral("recent")))
        app->setRecentDataFile(parser.value(QStringLiteral("recent")));
}
