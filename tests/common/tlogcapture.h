#pragma once

#include "tdebuglines.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every log message (any thread) while it lives, and passes each on to the handler that was in force.
// For checks on what is, and is not, logged. One at a time. While it lives the program's debug lines are on
// (TDebugLines), so what it records does not depend on the logging rules the run was given.
//
//   TLogCapture log;
//   ... run the code ...
//   QVERIFY(log.contains("Unsupported station type"));
class TLogCapture
{
public:
    TLogCapture();
    ~TLogCapture();
    TLogCapture(const TLogCapture &) = delete;
    TLogCapture &operator=(const TLogCapture &) = delete;

    QStringList lines() const;
    bool contains(const QString &text) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    TDebugLines m_debugLines;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
