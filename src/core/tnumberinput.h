#pragma once

#include <QString>

// A number that the user typed into a field, read the one way every editor reads it: blanks around it are
// ignored, and it may be written in the C form ("-1234.5", "1e-7"), in the form of the language the program
// speaks (TAppSettings::currentLanguageCode: "1234,5" in German, whatever the desktop's number format) or in the
// current locale's form (the one the fields show numbers in), without group separators. A text that is no finite number is refused rather than read as 0,
// so that the caller keeps the old value and tells the user (refusal()). Plain values; any thread.
class TNumberInput
{
public:
    // Any real number, limited to [min, max]. text() is written in plain decimals with "." (never an exponent):
    // as many decimals as were typed (at least as many as a limit that took its place needs), or, for a typed
    // exponent, as many as the number needs.
    static TNumberInput real(const QString &typed, double min, double max);
    // A whole number ("12", "12.0", "1e3"), limited to [min, max]; a number with a fraction is refused.
    // text() is the limited value in decimal.
    static TNumberInput whole(const QString &typed, double min, double max);
    // The number unlimited, for a value that goes on as it is (a calibration value).
    static TNumberInput real(const QString &typed);

    bool ok() const { return m_ok; }
    QString text() const { return m_text; }
    double value() const { return m_value; }
    // The translated message for a refused text, naming what was typed; empty when the text was taken.
    QString refusal() const { return m_refusal; }

private:
    TNumberInput() = default;
    static TNumberInput refused(const QString &typed, bool whole);

    bool m_ok = false;
    double m_value = 0;
    QString m_text;
    QString m_refusal;
};
