#include "apphelpers.h"

#include <QLocale>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

int decimalsAfterLastDot(const QString &s)
{
    const int dot = s.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : s.size() - dot - 1;
}

} // namespace

QString localizeDecimalPoint(const QString &s)
{
    const int decimals = decimalsAfterLastDot(s);
    const double value = s.toDouble(); // "." as decimal point; 0 when not a number
    return QLocale().toString(value, 'f', decimals);
}

QString delocalizeDecimalPoint(const QString &s)
{
    const QLocale locale;
    const QString point = locale.decimalPoint();
    QString text = s;
    int decimals = 0;
    const int localPoint = text.lastIndexOf(point);
    if (localPoint >= 0) {
        decimals = text.size() - localPoint - point.size();
    } else {
        const int dot = text.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) {
            decimals = text.size() - dot - 1;
            text.replace(dot, 1, point);
        }
    }
    const double value = locale.toDouble(text);
    return QString::number(value, 'f', decimals);
}

bool fuzzyEqual(float a, float b)
{
    const float diff = std::fabs(a - b);
    return diff <= std::max(std::fabs(a), std::fabs(b)) * FLT_EPSILON;
}

QString joinWithComma(const QStringList &items)
{
    return items.join(QLatin1Char(','));
}

QStringList splitByComma(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

int timeTextToMs(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    // Each part is read in 64 bits and held to the int range, so the sum below cannot overflow either.
    auto part = [&parts](int i) -> qint64 {
        return i < parts.size() ? std::clamp<qint64>(parts.at(i).toLongLong(), INT_MIN, INT_MAX) : 0;
    };
    // 64-bit: 597 hours already exceed the int range, and the caller expects a saturated value then.
    const qint64 ms = (part(0) * 3600 + part(1) * 60 + part(2)) * 1000 + part(3);
    return int(std::clamp<qint64>(ms, INT_MIN, INT_MAX));
}

QString msToTimeText(int ms)
{
    const int hours = ms / 3600000;
    const int minutes = (ms / 60000) % 60;
    const int seconds = (ms / 1000) % 60;
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(hours, 2, 10, QLatin1Char('0'))
                       .arg(minutes, 2, 10, QLatin1Char('0'))
                       .arg(seconds, 2, 10, QLatin1Char('0'));
    if (ms % 1000 > 0)
        text += QStringLiteral(":%1").arg(ms % 1000, 3, 10, QLatin1Char('0'));
    return text;
}

namespace {

template <typename T>
T clampValue(T value, T min, T max)
{
    // Deliberately not std::clamp: with min > max a value below min becomes min, everything else max.
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

} // namespace

QString clampIntText(const QString &text, int min, int max)
{
    return QString::number(clampValue(text.toInt(), min, max));
}

QString clampUIntText(const QString &text, unsigned min, unsigned max)
{
    return QString::number(clampValue(text.toUInt(), min, max));
}

QString clampRealText(const QString &text, double min, double max)
{
    const int decimals = decimalsAfterLastDot(text);
    return QString::number(clampValue(text.toDouble(), min, max), 'f', decimals);
}

QString clampTimeText(const QString &text, const QString &min, const QString &max)
{
    return msToTimeText(clampValue(timeTextToMs(text), timeTextToMs(min), timeTextToMs(max)));
}

void sanitizeFileName(QString &baseName)
{
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    for (QChar &c : baseName) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // A name made of or holding ".." could climb out of its folder once a separator sneaks in elsewhere;
    // no legitimate station or file name needs two dots in a row.
    baseName.replace(QStringLiteral(".."), QStringLiteral("__"));
}
