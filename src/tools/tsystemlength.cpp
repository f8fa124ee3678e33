#include "tsystemlength.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {
bool isFeet(const QString &unit)
{
    return unit == QLatin1String("ft");
}

double lowerBound(const QString &unit)
{
    return isFeet(unit) ? TSystemLength::kMinMetres * TSystemLength::kFeetPerMetre : TSystemLength::kMinMetres;
}

double upperBound(const QString &unit)
{
    return isFeet(unit) ? TSystemLength::kMaxMetres * TSystemLength::kFeetPerMetre : TSystemLength::kMaxMetres;
}

// Clamped and rounded to the two decimals the field shows.
double clampShown(double value, const QString &unit)
{
    value = std::min(std::max(value, lowerBound(unit)), upperBound(unit));
    double shown = std::round(value * 100.0) / 100.0;
    // Rounding must not leave the range (3.28084 ft shows as 3.29, 2788.714 ft as 2788.71).
    if (shown < lowerBound(unit))
        shown = std::ceil(value * 100.0) / 100.0;
    if (shown > upperBound(unit))
        shown = std::floor(value * 100.0) / 100.0;
    return shown;
}
// The locale's decimal separator without digit grouping: a grouped length would not read back.
QLocale plain(const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}
} // namespace

bool TSystemLength::readNumber(const QString &text, const QLocale &locale, double &value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.replace(locale.decimalPoint(), QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool TSystemLength::parseReply(const QString &reply, double &metres)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList words = reply.split(space, Qt::SkipEmptyParts);
    if (words.size() < 4)
        return false;
    double v = 0;
    if (!readNumber(words.at(3), QLocale::c(), v))
        return false;
    metres = v;
    return true;
}

QString TSystemLength::displayText(double metres, const QString &unit, const QLocale &locale)
{
    return plain(locale).toString(isFeet(unit) ? metres * kFeetPerMetre : metres, 'f', 2);
}

QString TSystemLength::clampedText(const QString &typed, const QString &unit, const QLocale &locale)
{
    double v = 0;
    if (!readNumber(typed, locale, v))
        return QString();
    return plain(locale).toString(clampShown(v, unit), 'f', 2);
}

bool TSystemLength::commandValue(const QString &typed, const QString &unit, const QLocale &locale, QString &out)
{
    double v = 0;
    if (!readNumber(typed, locale, v))
        return false;
    if (isFeet(unit)) {
        out = QString::number(clampShown(v, unit) / kFeetPerMetre, 'f', 3);
        return true;
    }
    if (v >= kMinMetres && v <= kMaxMetres) {
        out = typed.trimmed();
        out.replace(locale.decimalPoint(), QLatin1Char('.'));
        out.replace(QLatin1Char(','), QLatin1Char('.'));
        return true;
    }
    out = QString::number(clampShown(v, unit), 'f', 2);
    return true;
}
