#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The station families' clock replies, read as the set-clock tool reads them. Plain functions of the reply
// text; a reply that does not have the expected shape gives false or an invalid value, never a guess: numbers
// are exactly their width in ASCII digits (no sign, no blank).
class TClockReply
{
public:
    // Kyrex family, Kyrex 500 group and MRV type: the date and the time of "date time". Every "OK" is left out
    // (case-sensitive), the rest trimmed and split at each single blank; false unless that gives exactly two
    // pieces (so two blanks between date and time are refused). The pieces come back trimmed.
    static bool splitDateTime(const QString &reply, QString &date, QString &time);
    // Pexar family: the fourth of exactly four pieces when the reply, untrimmed, is split at each single blank;
    // the piece comes back trimmed. False for any other count.
    static bool fourthWord(const QString &reply, QString &word);
    // "hh:mm:ss" (hours 00 to 23); invalid for any other text.
    static QTime parseTime(const QString &text);
    // "yyyy.MM.dd" when the text holds a ".", otherwise "yyyy/MM/dd"; invalid for any other text.
    static QDate parseDate(const QString &text);
    // The Pexar family's "MM-dd-yyyy"; invalid for any other text.
    static QDate parsePexarDate(const QString &text);
};
