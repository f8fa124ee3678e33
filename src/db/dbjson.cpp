/*
 * Checks on imported JSON that report or answer and leave the input unchanged. The mismatch log
 * compares a record's keys with the expected columns in both directions, while the other two test
 * a single value or text.
 */
#include "dbjson.h"

#include <cmath>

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

bool jsonWholeNumber(const QJsonValue &value, qint64 min, qint64 max, qint64 *out)
{
    // A number written as a JSON string, such as "5", is refused here, not parsed.
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // Compared as doubles first: min and max are far inside the range a double holds exactly enough.
    if (!std::isfinite(d) || std::fabs(d) >= 9.0e18 || d < double(min) || d > double(max) || std::floor(d) != d)
        return false;
    const qint64 whole = static_cast<qint64>(d);
    // The bounds may have rounded as doubles: a max of 9007199254740995 becomes 9007199254740996,
    // so that value passes above and only this exact comparison refuses it.
    if (whole < min || whole > max)
        return false;
    *out = whole;
    return true;
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            return true;
    }
    return false;
}
