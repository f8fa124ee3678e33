#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// A date or time format of the data files ("MM/dd/yyyy", "hh:mm:ss", "yyyyMMddhhmmss", ...) prepared once and
// applied to many timestamps. Writes what QDateTime::toString writes for the same format: the numeric fields
// (d, dd, M, MM, yy, yyyy, h, hh, H, HH, m, mm, s, ss, zzz) and other characters as they are are written here
// directly; a format with names (ddd, MMM, ...), AM/PM, time zones or quoted text is handed to Qt whole. Writing
// a data file formats two timestamps a row, and Qt's general formatter costs about a microsecond each.
// Any thread; an object is not shared between threads while in use.
class TTimestampFormat
{
public:
    explicit TTimestampFormat(const QString &format = QString());

    // The timestamp's own date and time fields in the format; empty for an invalid timestamp.
    QString format(const QDateTime &timestamp) const;
    void appendTo(QString &out, const QDateTime &timestamp) const;
    QString pattern() const { return m_format; }
    // Whether the format is written here (false: by Qt).
    bool isDirect() const { return m_direct; }

private:
    enum class Field : char { Literal, Day, Day2, Month, Month2, Year2, Year4, Hour, Hour2, Minute, Minute2, Second,
                              Second2, Milli3 };
    struct Token
    {
        Field field;
        QChar literal;
    };

    QString m_format;
    QVector<Token> m_tokens;
    bool m_direct = false;
};
