#pragma once

#include <QString>

class QCommandLineParser;
class TApp;

// The program's command-line options, kept apart from main() so that a test can parse an argument list
// and see its effect on the application object. Only options that do something on this platform are
// offered: "recent", the standard help and the standard version option.
class TCommandLine
{
public:
    // Adds "recent", then the standard help and version options.
    static void addOptions(QCommandLineParser &parser);

    // Whether the arguments ask only for help or the version: main() answers those before it opens a
    // window, so they work without a display and print nothing but their text.
    static bool asksForHelpOrVersion(int argc, char **argv);
    // Prints the help or the version to standard output and ends the process with code 0; an unknown option
    // prints the parser's error and ends it with 1. Runs its own core application: call it before any other.
    [[noreturn]] static void answerHelpOrVersion(int argc, char **argv, const QString &version);

    // Hands the parsed options to the application object ("recent" becomes its recent-data file). A recent
    // data file that is missing or cannot be read is refused: false, and error holds the reason in the
    // user's language; the application object is left as it was.
    static bool apply(const QCommandLineParser &parser, TApp *app, QString *error = nullptr);

    // The script mode a bare word of the command line asks for: 1 for "scripttest" (the word after it names
    // the script file), 2 for "scriptsave", 0 for none. main() then runs the command-line script helper instead
    // of the user interface.
    static int scriptMode(const QCommandLineParser &parser, QString *scriptFile = nullptr);
};
