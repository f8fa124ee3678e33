/*
 * Defines the program's options and turns parsed arguments into effects or a mode number. Help and
 * version requests take a separate path: asksForHelpOrVersion() scans the raw arguments without
 * any application object, and answerHelpOrVersion() then builds a core application, prints and
 * exits. For a normal start, apply() and scriptMode() read a parser that has already processed the
 * arguments; both paths can share addOptions().
 */
#include "tcommandline.h"

#include "tapp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

void TCommandLine::addOptions(QCommandLineParser &parser)
{
    // Descriptions and value names are translated in the context "QObject".
    parser.addOption(QCommandLineOption(QStringLiteral("recent"),
                                        QCoreApplication::translate("QObject", "Load recent data from csv <file>"),
                                        QCoreApplication::translate("QObject", "file")));
    parser.addHelpOption();
    parser.addVersionOption();
}

bool TCommandLine::asksForHelpOrVersion(int argc, char **argv)
{
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        // By convention "--" ends the options, so a "-h" after it is a plain word.
        if (std::strcmp(a, "--") == 0)
            return false;
        for (const char *flag : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(a, flag) == 0)
                return true;
        }
    }
    return false;
}

void TCommandLine::answerHelpOrVersion(int argc, char **argv, const QString &version)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillmar"));
    QCoreApplication::setApplicationVersion(version);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillmar"));
    addOptions(parser);
    parser.process(core); // prints and ends the process for help, version and unknown options
    // Keeps the [[noreturn]] promise when process() finds nothing to answer and returns.
    std::exit(0);
}

bool TCommandLine::apply(const QCommandLineParser &parser, TApp *app, QString *error)
{
    if (!parser.isSet(QStringLiteral("recent")))
        return true;
    const QString path = parser.value(QStringLiteral("recent"));
    // Read now rather than when a station page asks for it: a typing error in the path is reported where
    // it was made, not later as a download that silently did not happen.
    const QFileInfo info(path);
    QString reason;
    if (!info.exists()) {
        reason = QCoreApplication::translate("QObject", "The recent data file \"%1\" does not exist.").arg(path);
    } else if (!info.isFile()) {
        reason = QCoreApplication::translate("QObject", "The recent data file \"%1\" is not a file.").arg(path);
    } else {
        // Opened only to prove that it can be read; the destructor closes it at the end of this
        // block.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            reason = QCoreApplication::translate("QObject", "The recent data file \"%1\" cannot be read: %2")
                         .arg(path, f.errorString());
    }
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    // Reached only after the checks pass; with a null app the path is still checked but stored
    // nowhere.
    if (app)
        app->setRecentDataFile(path);
    return true;
}

int TCommandLine::scriptMode(const QCommandLineParser &parser, QString *scriptFile)
{
    const QStringList words = parser.positionalArguments();
    const int test = words.indexOf(QStringLiteral("scripttest"));
    if (test >= 0) {
        // For "scripttest a.txt" the index is 0 and the file is word 1; if no word follows,
        // value() yields an empty string.
        if (scriptFile)
            *scriptFile = words.value(test + 1);
        return 1;
    }
    // "scripttest" wins when both words are given, and scriptFile is left untouched here.
    return words.contains(QStringLiteral("scriptsave")) ? 2 : 0;
}
