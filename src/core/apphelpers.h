#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QDate;
class QDateTime;
class QTime;

// Small text, number and time functions shared by every part of the program. None keeps state; all are
// safe to call from any thread. Texts that are not numbers read as 0: what a user typed is read with
// TNumberInput instead, which refuses such a text.

// "1234.50" -> the same number in the current (default) locale with the same number of decimals. A number
// with an exponent ("1e-7") is written in plain decimals with the digits it needs; so is it by the next one.
QString localizeDecimalPoint(const QString &s);
// A number written with the current locale's decimal point or with "." -> the same with ".".
QString delocalizeDecimalPoint(const QString &s);

// |a - b| <= max(|a|, |b|) * FLT_EPSILON, in single precision. Two NaNs are equal, a NaN and a number are
// not; an infinity equals only itself.
bool fuzzyEqual(float a, float b);

QString joinWithComma(const QStringList &items);
// Empty parts are left out: "a,,b," gives a and b.
QStringList splitByComma(const QString &text);

// "h[:m[:s[:ms]]]" -> milliseconds. Computed in 64 bits and clamped to the int range, so that a large
// hour count saturates instead of wrapping round to a negative value.
int timeTextToMs(const QString &text);
// Milliseconds -> "hh:mm:ss" (hours not wrapped at 24), with ":zzz" appended when ms % 1000 > 0.
QString msToTimeText(int ms);

// value limited to [min, max]. Deliberately not std::clamp: with min > max a value below min becomes min,
// everything else max.
template <typename T>
T clampValue(T value, T min, T max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

// Read the text as a number, limit it to [min, max] (min wins when min > max for values below min) and
// write it back as text.
QString clampIntText(const QString &text, int min, int max);
QString clampUIntText(const QString &text, unsigned min, unsigned max);
QString clampRealText(const QString &text, double min, double max);
QString clampTimeText(const QString &text, const QString &min, const QString &max);

// Makes a base name safe to place in a folder: the characters < > : " / \ | ? * and control characters
// become "_", and ".." becomes "__", so a name taken from outside text never leaves its folder.
void sanitizeFileName(QString &baseName);

// A free path "<dir>/<baseName><ext>", else with _01 .. _99 and last _100 appended to the base name; empty when
// all are taken. baseName is sanitised first and receives the chosen suffix.
QString uniqueFilePath(const QString &dir, QString &baseName, const QString &extension);
// Removes a file; true when it is gone (also when it never existed).
bool deleteFile(const QString &path);
// Where a user finds the files the program saved, as a phone user is told.
QString fileSharingHint();

// The locale whose dates the program shows: the default (system) locale while it speaks the language the user
// chose for the program (the C locale counts as English), else that language's own locale. Dates thus follow
// the program's language ("18.12.26", not "18 Dec 2026", on a German page); numbers keep the default locale.
QLocale appLocale();
// The program's date format: "yyyy/MM/dd" for US English, else the short date format of appLocale().
QString appDateFormat();
// "hh:mm:ss".
QString appTimeFormat();
// appDateFormat() + " hh:mm:ss".
QString appDateTimeFormat();
// A date and time, or a date, as the program shows it: appDateTimeFormat() or appDateFormat() in appLocale()
// (month names, where the format has them, in the program's language).
QString appDateTimeText(const QDateTime &time);
QString appDateText(const QDate &date);
// A date and time or a date typed or shown in those forms; invalid when the text has another form. A two-digit
// year is one of this century.
QDateTime appDateTimeFromText(const QString &text);
QDate appDateFromText(const QString &text);
// Dates and times as stations write them: the result of QDate::fromString / QTime::fromString with the format
// named, but the plain forms with every digit ("03/01/2024", "2024/03/01", "12:00:00") are read without the
// format parser, as log downloads read them by the hundred thousand.
QDate readDateMdy(const QString &text); // "MM/dd/yyyy"
QDate readDateYmd(const QString &text); // "yyyy/MM/dd"
QTime readTimeHms(const QString &text); // "hh:mm:ss"
// Days of the month of the date; 31 for an invalid date.
int daysInMonth(const QDateTime &dt);
// White space removed, at most 64 characters.
QString normalizeUuid(const QString &s);
// The value of the count decimal digits at text; -1 when one of them is not a digit 0-9. For fixed-width fields
// read by the million (log dates and times), where a general parser costs too much.
int fixedDigitsValue(const QChar *text, int count);

// A station password as the password dialogs take it: white space, ',' and '=' removed (the station's command
// syntax cannot carry them), then every character outside printable ASCII (blank to '~') removed.
QString filterStationPassword(const QString &text);
// Why a typed station password cannot go out as it is: longer than maxLength characters, or holding a character
// filterStationPassword would remove (translated, naming the limit and the characters). Empty when it can. A
// password is never cut or filtered on its way: one the user did not type would lock them out.
QString stationPasswordRefusal(const QString &text, int maxLength);

// A date and time typed as "yyyy-MM-dd hh:mm:ss" (blanks around it ignored), local time; with endOfDay also
// "24:00:00", read as midnight of the next day. Invalid for any other text, a day the calendar has not or a time
// past 23:59:59: never a part guessed or moved into range.
QDateTime dateTimeFromPlainText(const QString &text, bool endOfDay = false);
// The translated refusal of such a text, naming it and the form.
QString plainDateTimeRefusal(const QString &text);
