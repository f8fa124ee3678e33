#pragma once

#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringList>

// Helpers for the JSON documents the database code imports (station lists, sensor meta data).

// Writes one debug line for every expected column the record lacks ("Missing <what> field in JSON") and for
// every key of the record that is no column ("Unused <what> field in JSON"). Only a diagnostic: the caller
// decides which fields it cannot do without.
void logJsonFieldMismatch(const QJsonObject &record, const QStringList &columns, const QLoggingCategory &category,
                          const char *what);
