#include "tsystemlength.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The locale's decimal separator without digit grouping: a grouped length would not read back.
QLocale plain(const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}
} // namespace

namespace {
// A number as typed, with a point: the sign, digits with at most one point, an optional exponent. Nothing
// else, so that no line break or second command can ride along.
bool numberSyntax(const QString &text, const QLocale &locale, QString &plainText)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.replace(locale.decimalPoint(), QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!number.match(t).hasMatch())
        return false;
    plainText = t;
    return true;
}

// The value of a text numberSyntax took. Its syntax is sound, so a text that does not convert has an exponent
// beyond a double's (too large or too small): a length no logger holds, read as an infinity.
double valueOf(const QString &plainText)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(plainText, &ok);
    return ok ? v : std::numeric_limits<double>::infinity();
}
} // namespace

bool TSystemLength::readNumber(const QString &text, const QLocale &locale, double &value)
{
    QString t;
    if (!numberSyntax(text, locale, t))
        return false;
    const double v = valueOf(t);
    if (!std::isfinite(v))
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

QString TSystemLength::lowestText(const QString &unit, const QLocale &locale)
{
    return plain(locale).toString(std::ceil(lowerBound(unit) * 100.0) / 100.0, 'f', 2);
}

QString TSystemLength::highestText(const QString &unit, const QLocale &locale)
{
    return plain(locale).toString(std::floor(upperBound(unit) * 100.0) / 100.0, 'f', 2);
}

TSystemLength::Verdict TSystemLength::commandValue(const QString &typed, const QString &unit, const QLocale &locale,
                                                   QString &out)
{
    QString t;
    if (!numberSyntax(typed, locale, t))
        return Verdict::NotANumber;
    const double v = valueOf(t);
    if (!(v >= lowerBound(unit) && v <= upperBound(unit)))
        return Verdict::OutOfRange;
    if (isFeet(unit))
        out = QString::number(std::min(v / kFeetPerMetre, kMaxMetres), 'f', 3);
    else if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        out = QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest);
    else
        out = t;
    return Verdict::Taken;
}
