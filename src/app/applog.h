#pragma once

#include <QLoggingCategory>

// Logging category of the application shell (start-up, application object, settings, helpers).
Q_DECLARE_LOGGING_CATEGORY(lcApp)

// Keeps the terminal quiet: debug lines reach the terminal only when the user asks for them with logging
// rules (QT_LOGGING_RULES or QT_LOGGING_CONF in the environment); warnings and worse always do. The event
// log is not affected: it keeps every line. Install first thing in main().
void installConsoleMessageHandler();
// What the console handler decides for one message (for tests).
bool consoleShows(QtMsgType type, bool rulesAsked);
