#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QStringList>

// Helpers for the JSON documents the database code imports (station lists, sensor meta data).

// Writes one debug line for every expected column the record lacks ("Missing <what> field in JSON") and for
// every key of the record that is no column ("Unused <what> field in JSON"). Only a diagnostic: the caller
// decides which fields it cannot do without.
void logJsonFieldMismatch(const QJsonObject &record, const QStringList &columns, const QLoggingCategory &category,
                          const char *what);

// A JSON number that is a whole number within [min, max], checked on the double before any conversion (a
// value such as 1e300 or NaN is refused, never cast). False, with *out untouched, for anything else.
bool jsonWholeNumber(const QJsonValue &value, qint64 min, qint64 max, qint64 *out);

// Whether a text holds a control character: C0 (U+0000 to U+001F), DEL or C1 (U+0080 to U+009F).
bool hasControlCharacter(const QString &text);
