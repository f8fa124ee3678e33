#pragma once

#include <QLocale>
#include <QString>

// The system length of an MRV logger: the length the logger measures against, kept in metres on the logger
// ("!system systemlength get" answers with it as the fourth word, "!system systemlength set <metres>" takes it
// with a point as decimal separator). Feet are a display unit only (3.28084 feet per metre). Lengths go from
// 1 m to 850 m; a typed length outside is clamped to the nearest bound in the unit it was typed in. Plain
// functions; any thread.
class TSystemLength
{
public:
    static constexpr double kFeetPerMetre = 3.28084;
    static constexpr double kMinMetres = 1.0;
    static constexpr double kMaxMetres = 850.0;

    // A typed number: the locale's decimal separator or a point (a comma too); nothing else around it. False
    // for anything that is not a finite number.
    static bool readNumber(const QString &text, const QLocale &locale, double &value);
    // The logger's reply: the fourth word as metres. False (metres untouched) when there are fewer than four
    // words or the fourth is no number.
    static bool parseReply(const QString &reply, double &metres);
    // Metres as shown in unit ("ft" converts), two decimals in the locale.
    static QString displayText(double metres, const QString &unit, const QLocale &locale);
    // A typed value (in unit) clamped to the range in that unit, two decimals in the locale; empty when it is no
    // number. What the dialog's field shows after editing.
    static QString clampedText(const QString &typed, const QString &unit, const QLocale &locale);
    // The text that "!system systemlength set " takes for a typed value: metres with a point, clamped. In metres
    // a value within range goes as typed (a comma becomes a point); in feet it is clamped, rounded to the two
    // decimals shown, converted and written with three decimals. False when the value is no number.
    static bool commandValue(const QString &typed, const QString &unit, const QLocale &locale, QString &out);
};
