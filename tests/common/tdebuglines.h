#pragma once

#include <QByteArray>
#include <QLoggingCategory>

// Turns the program's debug lines on while it lives, whatever logging rules the run was given
// (QT_LOGGING_RULES='*.debug=false' included), for a test that reads them: one that checks what the event log
// or a captured log holds. Everything else keeps the run's rules. Main thread; may nest.
//
//   TDebugLines lines;             // every "quillmar." category
//   TDebugLines bytes("quillmar.link.bytes");
class TDebugLines
{
public:
    explicit TDebugLines(const char *categoryPrefix = "quillmar.");
    ~TDebugLines();
    TDebugLines(const TDebugLines &) = delete;
    TDebugLines &operator=(const TDebugLines &) = delete;

private:
    static void filter(QLoggingCategory *category);

    QByteArray m_previousPrefixes;
    QLoggingCategory::CategoryFilter m_previous = nullptr;
};
