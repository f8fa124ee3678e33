#pragma once

class QCommandLineParser;
class TApp;

// The program's command-line options, kept apart from main() so that a test can parse an argument list
// and see its effect on the application object.
class TCommandLine
{
public:
    // Adds "angle", "softopengl", "recent", "scripttest", "scriptsave", "wifi", "usb", "usbid", "serial"
    // and "station" in this order, then the standard help option.
    static void addOptions(QCommandLineParser &parser);
    // Hands the parsed options that have an effect on this platform to the application object
    // ("recent" becomes its recent-data file).
    static void apply(const QCommandLineParser &parser, TApp *app);
};
