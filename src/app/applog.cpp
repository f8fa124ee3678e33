/*
 * Puts a filter in front of the message handler that was active before: messages that consoleShows
 * lets through are passed on to it unchanged, the others end here.
 */
#include "applog.h"

#include <QtGlobal>

Q_LOGGING_CATEGORY(lcApp, "quillmar.app")

namespace {
QtMessageHandler g_defaultHandler = nullptr;
bool g_rulesAsked = false;

void consoleHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (consoleShows(type, g_rulesAsked) && g_defaultHandler)
        g_defaultHandler(type, context, message);
}
} // namespace

bool consoleShows(QtMsgType type, bool rulesAsked)
{
    return rulesAsked || (type != QtDebugMsg && type != QtInfoMsg);
}

void installConsoleMessageHandler()
{
    // Being set is enough: an empty value also counts as asking.
    g_rulesAsked = qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_LOGGING_CONF");
    g_defaultHandler = qInstallMessageHandler(consoleHandler);
}
