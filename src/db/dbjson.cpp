#include "dbjson.h"

void logJsonFieldMismatch(const QJsonObject &record, const QStringList &columns, const QLoggingCategory &category,
                          const char *what)
{
    if (!category.isDebugEnabled())
        return;
    for (const QString &column : columns) {
        if (!record.contains(column))
            qCDebug(category).nospace() << "Missing " << what << " field in JSON " << column;
    }
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (!columns.contains(it.key()))
            qCDebug(category).nospace() << "Unused " << what << " field in JSON " << it.key();
    }
}
