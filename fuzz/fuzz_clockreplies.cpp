// The stations' clock replies as the set-clock tool reads them: arbitrary reply text. Invariants: a date and
// time split never hands back a piece with a blank; a time, a date or a Pexar date read as valid prints back
// as the very text it was read from (nothing is guessed or repaired).
#include "tclockreply.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {
void checkTime(const QString &text)
{
    const QTime t = TClockReply::parseTime(text);
    if (t.isValid() && t.toString(QStringLiteral("hh:mm:ss")) != text)
        std::abort();
}

void checkDate(const QString &text)
{
    const QDate d = TClockReply::parseDate(text);
    const QString format = text.contains(QLatin1Char('.')) ? QStringLiteral("yyyy.MM.dd") : QStringLiteral("yyyy/MM/dd");
    if (d.isValid() && d.toString(format) != text)
        std::abort();
    const QDate p = TClockReply::parsePexarDate(text);
    if (p.isValid() && p.toString(QStringLiteral("MM-dd-yyyy")) != text)
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QString date;
    QString time;
    if (TClockReply::splitDateTime(reply, date, time)) {
        if (date.contains(QLatin1Char(' ')) || time.contains(QLatin1Char(' ')))
            std::abort();
        checkDate(date);
        checkTime(time);
    }
    QString word;
    if (TClockReply::fourthWord(reply, word)) {
        checkTime(word);
        checkDate(word);
    }
    checkTime(reply);
    checkDate(reply);
    return 0;
}
