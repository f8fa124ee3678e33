/*
 * Turns a date or time pattern into a token list once, then writes timestamps by walking that
 * list. The constructor settles which of two paths an object takes: m_direct with tokens, or no
 * tokens and the pattern left to Qt. appendTo() follows that choice for each timestamp, and
 * format() is the same call on an empty string.
 */
#include "ttimestampformat.h"

#include <QVarLengthArray>

namespace {
using Buffer = QVarLengthArray<QChar, 64>;

// Appends value in decimal, padded with zeros to at least width digits and never cut: 7 with width
// 2 gives "07", 12345 with width 4 keeps all five digits. The value must not be negative, since
// its remainders would not map to digit characters.
void appendNumber(Buffer &out, int value, int width)
{
    char digits[12];
    int n = 0;
    // Collects the lowest digit first, so the digits are read backwards below; testing at the end
    // lets 0 still yield one digit.
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out.append(QLatin1Char('0'));
    while (n > 0)
        out.append(QLatin1Char(digits[--n]));
}
} // namespace

TTimestampFormat::TTimestampFormat(const QString &format)
    : m_format(format)
{
    m_direct = true;
    // Works on runs of one repeated character, so "yyyyMMdd" is read as runs of 4, 2 and 2; the
    // first run that cannot be written here ends the loop.
    for (int i = 0; i < format.size() && m_direct;) {
        const QChar c = format.at(i);
        int run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        // A character outside Latin-1 becomes 0 here and lands in the default case, which stores
        // the original c.
        const char ch = c.toLatin1();
        switch (ch) {
        case 'd':
            if (run > 2)
                m_direct = false;
            else
                m_tokens.append({run == 2 ? Field::Day2 : Field::Day, QChar()});
            break;
        case 'M':
            if (run > 2)
                m_direct = false;
            else
                m_tokens.append({run == 2 ? Field::Month2 : Field::Month, QChar()});
            break;
        case 'y':
            if (run == 2)
                m_tokens.append({Field::Year2, QChar()});
            else if (run == 4)
                m_tokens.append({Field::Year4, QChar()});
            else
                m_direct = false;
            break;
        // Both letters mean the 24-hour clock here, because a pattern with an AM/PM marker never
        // stays direct.
        case 'h':
        case 'H':
            if (run > 2)
                m_direct = false;
            else
                m_tokens.append({run == 2 ? Field::Hour2 : Field::Hour, QChar()});
            break;
        case 'm':
            if (run > 2)
                m_direct = false;
            else
                m_tokens.append({run == 2 ? Field::Minute2 : Field::Minute, QChar()});
            break;
        case 's':
            if (run > 2)
                m_direct = false;
            else
                m_tokens.append({run == 2 ? Field::Second2 : Field::Second, QChar()});
            break;
        case 'z':
            if (run == 3)
                m_tokens.append({Field::Milli3, QChar()});
            else
                m_direct = false;
            break;
        case 'a':
        case 'A':
        case 'p':
        case 'P':
        case 't':
        case '\'':
            m_direct = false; // names, AM/PM, zones and quoting: Qt's own formatter
            break;
        default:
            for (int k = 0; k < run; ++k)
                m_tokens.append({Field::Literal, c});
            break;
        }
        i += run;
    }
    // Drops what was collected before the unsupported run, such as the day and space of "dd MMM".
    if (!m_direct)
        m_tokens.clear();
}

QString TTimestampFormat::format(const QDateTime &timestamp) const
{
    QString out;
    appendTo(out, timestamp);
    return out;
}

void TTimestampFormat::appendTo(QString &text, const QDateTime &timestamp) const
{
    // Leaves text untouched; the fields of an invalid time are -1, which appendNumber() cannot
    // write.
    if (!timestamp.isValid())
        return;
    if (!m_direct) {
        text += timestamp.toString(m_format);
        return;
    }
    Buffer out;
    const QDate date = timestamp.date();
    const QTime time = timestamp.time();
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    for (const Token &t : m_tokens) {
        switch (t.field) {
        case Field::Literal:
            out.append(t.literal);
            break;
        case Field::Day:
            appendNumber(out, day, 1);
            break;
        case Field::Day2:
            appendNumber(out, day, 2);
            break;
        case Field::Month:
            appendNumber(out, month, 1);
            break;
        case Field::Month2:
            appendNumber(out, month, 2);
            break;
        case Field::Year2:
            // The second remainder keeps years before 1 non-negative: -5 gives 95, while 2024
            // gives 24.
            appendNumber(out, ((year % 100) + 100) % 100, 2);
            break;
        case Field::Year4:
            // The sign is written apart, so -44 becomes "-0044".
            if (year < 0) {
                out.append(QLatin1Char('-'));
                appendNumber(out, -year, 4);
            } else {
                appendNumber(out, year, 4);
            }
            break;
        case Field::Hour:
            appendNumber(out, time.hour(), 1);
            break;
        case Field::Hour2:
            appendNumber(out, time.hour(), 2);
            break;
        case Field::Minute:
            appendNumber(out, time.minute(), 1);
            break;
        case Field::Minute2:
            appendNumber(out, time.minute(), 2);
            break;
        case Field::Second:
            appendNumber(out, time.second(), 1);
            break;
        case Field::Second2:
            appendNumber(out, time.second(), 2);
            break;
        case Field::Milli3:
            appendNumber(out, time.msec(), 3);
            break;
        }
    }
    text.append(out.constData(), out.size());
}
