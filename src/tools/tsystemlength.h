#pragma once

#include <QLocale>
#include <QString>

// The system length of an MRV logger: the length the logger measures against, kept in metres on the logger
// ("!system systemlength get" answers with it as the fourth word, "!system systemlength set <metres>" takes it
// with a point as decimal separator). Feet are a display unit only (3.28084 feet per metre). Lengths go from
// 1 m to 850 m; a typed length outside is refused, never moved to a bound: the water level is computed from it,
// so a typo sent as the nearest bound would become a wrong level nobody chose. Plain functions; any thread.
class TSystemLength
{
public:
    static constexpr double kFeetPerMetre = 3.28084;
    static constexpr double kMinMetres = 1.0;
    static constexpr double kMaxMetres = 850.0;

    // What a typed length comes to.
    enum class Verdict { Taken, NotANumber, OutOfRange };

    // A typed number: the locale's decimal separator or a point (a comma too), an exponent allowed ("1e3");
    // nothing else around it. False for anything that is not a finite number.
    static bool readNumber(const QString &text, const QLocale &locale, double &value);
    // The logger's reply: the fourth word as metres. False (metres untouched) when there are fewer than four
    // words or the fourth is no number.
    static bool parseReply(const QString &reply, double &metres);
    // Metres as shown in unit ("ft" converts), two decimals in the locale.
    static QString displayText(double metres, const QString &unit, const QLocale &locale);
    // The lowest and highest length in unit as the refusal names them, two decimals in the locale, rounded
    // inwards (3.29 and 2788.71 ft) so that both lie within the range.
    static QString lowestText(const QString &unit, const QLocale &locale);
    static QString highestText(const QString &unit, const QLocale &locale);
    // The text that "!system systemlength set " takes for a typed value (in unit): metres with a point. In
    // metres a plain number goes as typed (a comma becomes a point), one with an exponent as its digits; feet are
    // converted and written with three decimals. out is set only when the value is taken: a text that is no
    // number (a huge exponent is a number, out of range) or a length outside 1 m to 850 m leaves it as it was.
    static Verdict commandValue(const QString &typed, const QString &unit, const QLocale &locale, QString &out);
};
