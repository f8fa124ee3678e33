#pragma once

#include <QMetaType>
#include <QString>

#include <functional>

// The result of one asynchronous link step (a handled command, a block transfer): exactly one of the four
// endings, with the reply (complete), the user message (timeout, error) or nothing (canceled).
// A plain copyable record; callbacks receive it by value, so later changes at the sender never reach them.
struct TLCResult
{
    enum Code {
        None = 0,       // no result yet
        Complete = 1,
        Timeout = 2,
        Canceled = 3,
        Error = 4
    };

    int code = None;
    QString text;

    TLCResult() = default;
    TLCResult(int c, const QString &t) : code(c), text(t) {}
};

// Receives one TLCResult. May be empty: the sender then calls nothing.
using TLCCallback = std::function<void(TLCResult)>;

Q_DECLARE_METATYPE(TLCResult)
