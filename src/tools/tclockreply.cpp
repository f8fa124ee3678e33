/*
 * Splits clock replies into words and turns the date and time words into Qt values. The three
 * parse functions share numbers(), which checks length, separators and digits; QDate and QTime
 * then reject values out of range, such as month 13.
 */
#include "tclockreply.h"

#include <QStringList>

namespace {
// count ASCII digits at from, as a number; -1 when one of them is no digit.
int number(const QString &text, int from, int count)
{
    // Reads text.at() without a bounds check: the caller must have made sure that from + count
    // lies within the text, as numbers() does by its length test.
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Three numbers of the given widths, each after the separator at its position.
bool numbers(const QString &text, QChar separator, const int (&widths)[3], int (&values)[3])
{
    // The 2 stands for the two separators: "hh:mm:ss" needs 2 + 2 + 2 + 2 = 8 characters.
    if (text.size() != widths[0] + widths[1] + widths[2] + 2)
        return false;
    int at = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && text.at(at++) != separator)
            return false;
        values[i] = number(text, at, widths[i]);
        if (values[i] < 0)
            return false;
        at += widths[i];
    }
    return true;
}
}

bool TClockReply::splitDateTime(const QString &reply, QString &date, QString &time)
{
    // Works on a copy, since remove() changes the string it is called on.
    const QStringList pieces = QString(reply).remove(QStringLiteral("OK")).trimmed().split(QLatin1Char(' '));
    if (pieces.size() != 2)
        return false;
    date = pieces.at(0).trimmed();
    time = pieces.at(1).trimmed();
    return true;
}

bool TClockReply::fourthWord(const QString &reply, QString &word)
{
    const QStringList pieces = reply.split(QLatin1Char(' '));
    if (pieces.size() != 4)
        return false;
    word = pieces.at(3).trimmed();
    return true;
}

QTime TClockReply::parseTime(const QString &text)
{
    int v[3];
    if (!numbers(text, QLatin1Char(':'), {2, 2, 2}, v))
        return QTime();
    return QTime(v[0], v[1], v[2]); // invalid for an hour, minute or second out of range
}

QDate TClockReply::parseDate(const QString &text)
{
    int v[3];
    // One separator is chosen for the whole text, so a mix such as "2024.01/05" is refused.
    if (!numbers(text, text.contains(QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char('/'), {4, 2, 2}, v))
        return QDate();
    return QDate(v[0], v[1], v[2]);
}

QDate TClockReply::parsePexarDate(const QString &text)
{
    int v[3];
    if (!numbers(text, QLatin1Char('-'), {2, 2, 4}, v))
        return QDate();
    // The text has the month first, while QDate takes year, month, day.
    return QDate(v[2], v[0], v[1]);
}
