#include "tnumberinput.h"

#include "apphelpers.h"
#include "tappsettings.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// A group separator is refused: "1,000" would otherwise mean one thousand or one, depending on the locale.
QLocale strict(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

struct Parsed
{
    bool ok = false;
    double value = 0;
    int decimals = 0; // digits after the decimal point as typed; -1 when an exponent was typed
};

int typedDecimals(const QString &text, const QString &point)
{
    if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return -1;
    const int at = text.lastIndexOf(point);
    return at < 0 ? 0 : text.size() - at - point.size();
}

// The C form first: "1.500" is one and a half in every locale, as the station writes it. Then the form of the
// language the program speaks, whatever the desktop's number format: a German user types "1,5" also on a
// desktop set to write "1.5". Last the current (desktop) locale's, the form the fields show numbers in.
Parsed parse(const QString &typed)
{
    const QString text = typed.trimmed();
    Parsed p;
    const QLocale forms[] = {strict(QLocale::c()), strict(QLocale(TAppSettings::currentLanguageCode())),
                             strict(QLocale())};
    for (const QLocale &locale : forms) {
        bool ok = false;
        const double v = locale.toDouble(text, &ok);
        if (ok && std::isfinite(v)) {
            p.ok = true;
            p.value = v;
            p.decimals = typedDecimals(text, locale.decimalPoint());
            return p;
        }
    }
    return p;
}

} // namespace

TNumberInput TNumberInput::refused(const QString &typed, bool whole)
{
    TNumberInput n;
    const QString shown = typed.trimmed();
    if (shown.isEmpty()) {
        n.m_refusal = QCoreApplication::translate("TNumberInput", "Please enter a number. The value was not changed.");
        return n;
    }
    n.m_refusal = whole ? QCoreApplication::translate("TNumberInput",
                                                      "\"%1\" is not a whole number. The value was not changed.")
                              .arg(shown)
                        : QCoreApplication::translate("TNumberInput",
                                                      "\"%1\" is not a number. The value was not changed.")
                              .arg(shown);
    return n;
}

TNumberInput TNumberInput::real(const QString &typed, double min, double max)
{
    const Parsed p = parse(typed);
    if (!p.ok)
        return refused(typed, false);
    TNumberInput n;
    n.m_ok = true;
    n.m_value = clampValue(p.value, min, max) + 0.0; // no "-0"
    int decimals = p.decimals < 0 ? int(QLocale::FloatingPointShortest) : p.decimals;
    n.m_text = QString::number(n.m_value, 'f', decimals);
    const double written = n.m_text.toDouble();
    if (written < min || written > max) {
        // The typed decimals cannot carry the limit that took the number's place ("-7" below 0.1 would be 0):
        // the limit keeps the digits it needs.
        n.m_text = QString::number(n.m_value, 'f', QLocale::FloatingPointShortest);
    }
    return n;
}

TNumberInput TNumberInput::real(const QString &typed)
{
    return real(typed, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

TNumberInput TNumberInput::whole(const QString &typed, double min, double max)
{
    const Parsed p = parse(typed);
    if (!p.ok || std::floor(p.value) != p.value)
        return refused(typed, true);
    TNumberInput n;
    n.m_ok = true;
    n.m_value = clampValue(p.value, min, max) + 0.0; // no "-0"
    n.m_text = QString::number(n.m_value, 'f', 0);
    return n;
}
