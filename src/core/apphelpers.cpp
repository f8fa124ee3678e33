/*
 * Converts numbers, times and dates between text and values, and checks or cleans file names,
 * passwords and identifiers. Decimal points follow the default locale, while displayed dates go
 * through appLocale() and the app formats in both directions, so a text written by one function
 * can be read by its counterpart. The readDate and readTime functions and dateTimeFromPlainText()
 * use fixed layouts that ignore the locale. The clamp functions parse, limit and write back, so
 * unreadable text becomes a number rather than an error. No changeable state is shared; the static
 * locals are constants.
 */
#include "apphelpers.h"

#include "tappsettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// A number written with an exponent ("1e-7", as a script engine writes small and large numbers) keeps all its
// digits in plain decimals instead of losing them to a count of decimals it never had.
int decimalsAfterLastDot(const QString &s)
{
    if (s.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return QLocale::FloatingPointShortest;
    const int dot = s.lastIndexOf(QLatin1Char('.'));
    // "12.50" has two decimals, "12" none, so trailing zeros survive a conversion.
    return dot < 0 ? 0 : s.size() - dot - 1;
}

} // namespace

QString localizeDecimalPoint(const QString &s)
{
    const int decimals = decimalsAfterLastDot(s);
    const double value = s.toDouble(); // "." as decimal point; 0 when not a number
    // Under a locale with a decimal comma, "12.50" becomes "12,50".
    return QLocale().toString(value, 'f', decimals);
}

// Turns a number typed in the default locale into one with "." as decimal point. A "." is also
// accepted as the decimal point when the local one is absent: under a comma locale both "12,5" and
// "12.5" give "12.5". Text that is no number gives zero.
QString delocalizeDecimalPoint(const QString &s)
{
    const QLocale locale;
    const QString point = locale.decimalPoint();
    QString text = s;
    int decimals = 0;
    const int localPoint = text.lastIndexOf(point);
    if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        decimals = QLocale::FloatingPointShortest;
        text.replace(QLatin1Char('.'), point);
    } else if (localPoint >= 0) {
        // With the local point present, dots stay as they are, so the locale can read them as
        // group separators: "1.234,5" in German gives "1234.5".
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
    // A value read twice from the same bytes is the same value, not-a-number and infinities included: a
    // setup whose file holds one (an erased field reads as all ones, a NaN) must not differ from itself, or
    // it could never be in sync. An infinity is no neighbour of the largest number.
    if (a == b)
        return true;
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // Needed before the tolerance test: for infinity and 5, both the difference and the allowed
    // error would be infinite, and the comparison would hold.
    if (std::isinf(a) || std::isinf(b))
        return false;
    const float diff = std::fabs(a - b);
    // The tolerance is relative to the larger magnitude, about 0.00012 at 1000. Near zero it
    // shrinks too, so 0 matches nothing but zero itself.
    return diff <= std::max(std::fabs(a), std::fabs(b)) * FLT_EPSILON;
}

QString joinWithComma(const QStringList &items)
{
    return items.join(QLatin1Char(','));
}

QStringList splitByComma(const QString &text)
{
    // Empty items vanish, so "a,,b" gives two entries and an empty text gives an empty list;
    // joinWithComma() followed by this does not bring them back.
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

int timeTextToMs(const QString &text)
{
    // Empty parts are kept so that later ones hold their position: "1::5" is one hour and five
    // seconds.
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
    // Hours do not wrap at a day: 90000000 ms reads "25:00:00".
    const int hours = ms / 3600000;
    const int minutes = (ms / 60000) % 60;
    const int seconds = (ms / 1000) % 60;
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(hours, 2, 10, QLatin1Char('0'))
                       .arg(minutes, 2, 10, QLatin1Char('0'))
                       .arg(seconds, 2, 10, QLatin1Char('0'));
    // The millisecond part appears only when it is not zero, so 90000 reads "00:01:30" and 3723004
    // reads "01:02:03:004".
    if (ms % 1000 > 0)
        text += QStringLiteral(":%1").arg(ms % 1000, 3, 10, QLatin1Char('0'));
    return text;
}

QString clampIntText(const QString &text, int min, int max)
{
    // Text that is no int, such as "2.5" or a number too large, reads as 0 before the limits are
    // applied.
    return QString::number(clampValue(text.toInt(), min, max));
}

QString clampUIntText(const QString &text, unsigned min, unsigned max)
{
    // A negative text fails to parse and counts as 0; it does not wrap round to a huge value.
    return QString::number(clampValue(text.toUInt(), min, max));
}

QString clampRealText(const QString &text, double min, double max)
{
    // The decimals come from the entered text, not from the limits: when a maximum of 2.5 replaces
    // "7.00", the result reads "2.50".
    const int decimals = decimalsAfterLastDot(text);
    return QString::number(clampValue(text.toDouble(), min, max), 'f', decimals);
}

QString clampTimeText(const QString &text, const QString &min, const QString &max)
{
    // The text is normalised even when it lies within the limits: "1:2:3" comes back as
    // "01:02:03".
    return msToTimeText(clampValue(timeTextToMs(text), timeTextToMs(min), timeTextToMs(max)));
}

// Changes the name in place, replacing characters one for one, so the length stays the same:
// "a/b:c" becomes "a_b_c".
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

// Finds a path in dir that does not exist yet, trying the plain name and then "_01", "_02" and so
// on. baseName is cleaned and receives the suffix, so the caller sees the name really used. The
// path is not reserved: until the file is created, a second call returns the same one.
QString uniqueFilePath(const QString &dir, QString &baseName, const QString &extension)
{
    sanitizeFileName(baseName);
    const QString stem = dir + QLatin1Char('/') + baseName;
    QString path = stem + extension;
    QString suffix;
    int i = 0;
    // The counter is raised inside the loop, so the last name tried ends in "_100".
    while (QFileInfo::exists(path) && i <= 99) {
        ++i;
        suffix = QStringLiteral("_%1").arg(i, 2, 10, QLatin1Char('0'));
        path = stem + suffix + extension;
    }
    // When that last name is taken as well, the empty path reports failure; baseName still gets
    // the last suffix, so callers must test the path.
    if (QFileInfo::exists(path))
        path.clear();
    baseName += suffix;
    return path;
}

bool deleteFile(const QString &path)
{
    // A file that is already gone counts as deleted; false means that an existing file could not
    // be removed.
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

QString fileSharingHint()
{
    return QCoreApplication::translate(
        "QObject",
        "To retrieve the file, connect your phone/tablet to your computer, select it within iTunes, and "
        "navigate to the \"Quillmar\" entry under Apps - File Sharing");
}

// Picks the locale for dates. If the default locale has the chosen language, it is kept together
// with its regional formats, so a British system with English chosen keeps British dates.
// Otherwise the chosen language's locale is used, with the number options of the default one.
QLocale appLocale()
{
    const QLocale locale;
    const QLocale chosen(TAppSettings::currentLanguageCode());
    if (locale.language() == chosen.language()
        || (locale.language() == QLocale::C && chosen.language() == QLocale::English))
        return locale;
    QLocale own = chosen;
    own.setNumberOptions(locale.numberOptions());
    return own;
}

QString appDateFormat()
{
    const QLocale locale = appLocale();
    // US English gets a year-first format with a four-digit year instead of the locale's short
    // one.
    if (locale.name().toLower() == QLatin1String("en_us"))
        return QStringLiteral("yyyy/MM/dd");
    return locale.dateFormat(QLocale::ShortFormat);
}

QString appDateTimeText(const QDateTime &time)
{
    return appLocale().toString(time, appDateTimeFormat());
}

QString appDateText(const QDate &date)
{
    return appLocale().toString(date, appDateFormat());
}

namespace {

// A short format's two-digit year reads as 19yy; the dates the program shows are of this century.
QDate inThisCentury(const QDate &date, const QString &format)
{
    // A four-digit format states the century itself, so 1998 stays 1998; with a two-digit one, 24
    // is first read as 1924 and becomes 2024.
    if (date.isValid() && !format.contains(QLatin1String("yyyy")) && date.year() < 2000)
        return date.addYears(100);
    return date;
}

} // namespace

QDateTime appDateTimeFromText(const QString &text)
{
    const QString format = appDateTimeFormat();
    QDateTime time = appLocale().toDateTime(text, format);
    // Text that does not fit the format stays an invalid date and time, which the caller must test
    // for.
    if (time.isValid())
        time.setDate(inThisCentury(time.date(), format));
    return time;
}

QDate appDateFromText(const QString &text)
{
    const QString format = appDateFormat();
    return inThisCentury(appLocale().toDate(text, format), format);
}

QString appTimeFormat()
{
    // A 24-hour clock in every locale, since the format has no AM/PM mark.
    return QStringLiteral("hh:mm:ss");
}

QString appDateTimeFormat()
{
    return QStringLiteral("%1 %2").arg(appDateFormat(), appTimeFormat());
}

namespace {

// The number of count ASCII digits at position, or -1 when any of them is not a digit.
int fixedDigits(const QString &text, int position, int count)
{
    // Does no bounds check; the callers test the text's size first.
    return fixedDigitsValue(text.constData() + position, count);
}

} // namespace

// Reads month, day, year. The exact ten-character form is taken apart by hand, so "02/03/2024"
// gives 3 February 2024; other text goes to Qt's parser. Ten characters with an impossible month
// or day give an invalid date directly.
QDate readDateMdy(const QString &text)
{
    if (text.size() == 10 && text.at(2) == QLatin1Char('/') && text.at(5) == QLatin1Char('/')) {
        const int m = fixedDigits(text, 0, 2);
        const int d = fixedDigits(text, 3, 2);
        const int y = fixedDigits(text, 6, 4);
        if (m >= 0 && d >= 0 && y > 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
}

QDate readDateYmd(const QString &text)
{
    if (text.size() == 10 && text.at(4) == QLatin1Char('/') && text.at(7) == QLatin1Char('/')) {
        const int y = fixedDigits(text, 0, 4);
        const int m = fixedDigits(text, 5, 2);
        const int d = fixedDigits(text, 8, 2);
        // The year must be above 0 because QDate has no year 0; such text falls through to the
        // parser.
        if (m >= 0 && d >= 0 && y > 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
}

QTime readTimeHms(const QString &text)
{
    if (text.size() == 8 && text.at(2) == QLatin1Char(':') && text.at(5) == QLatin1Char(':')) {
        const int h = fixedDigits(text, 0, 2);
        const int m = fixedDigits(text, 3, 2);
        const int s = fixedDigits(text, 6, 2);
        // Zero is valid in each field here; -1 marks a non-digit. An hour of 25 gives an invalid
        // QTime.
        if (h >= 0 && m >= 0 && s >= 0)
            return QTime(h, m, s);
    }
    return QTime::fromString(text, QStringLiteral("hh:mm:ss"));
}

int daysInMonth(const QDateTime &dt)
{
    const QDate date = dt.date();
    // An invalid date gets the longest month length instead of indexing the table with month 0.
    if (!date.isValid())
        return 31;
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int month = date.month();
    // Asking whether 29 February exists leaves the leap year rule to QDate: 2024 has it, 1900 does
    // not.
    if (month == 2 && QDate::isValid(date.year(), 2, 29))
        return 29;
    return days[month - 1];
}

QString normalizeUuid(const QString &s)
{
    QString t = s;
    // Whitespace goes first, so the limit of 64 counts the remaining characters. The form of the
    // identifier is not checked.
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t.left(64);
}

// The caller must supply at least count characters. Digits outside ASCII give -1, a count of 0
// gives 0, and up to nine digits fit an int.
int fixedDigitsValue(const QChar *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const ushort c = text[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads exactly yyyy-MM-dd hh:mm:ss, apart from surrounding blanks, as local time; anything else
// gives an invalid result.
QDateTime dateTimeFromPlainText(const QString &text, bool endOfDay)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return QDateTime();
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int hours = m.captured(4).toInt();
    const int minutes = m.captured(5).toInt();
    const int seconds = m.captured(6).toInt();
    if (!day.isValid())
        return QDateTime();
    // Must come before the time check, which rejects hour 24. With endOfDay, "2024-02-29 24:00:00"
    // becomes midnight at the start of 2024-03-01.
    if (endOfDay && hours == 24 && minutes == 0 && seconds == 0)
        return QDateTime(day.addDays(1), QTime(0, 0));
    if (!QTime::isValid(hours, minutes, seconds, 0))
        return QDateTime();
    return QDateTime(day, QTime(hours, minutes, seconds));
}

// Builds the message without testing the text, so it is meant for use after
// dateTimeFromPlainText() has returned an invalid value.
QString plainDateTimeRefusal(const QString &text)
{
    return QCoreApplication::translate("PlainDateTime",
                                       "\"%1\" is no date and time of the form yyyy-MM-dd hh:mm:ss. Nothing was "
                                       "changed.")
        .arg(text);
}

QString stationPasswordRefusal(const QString &text, int maxLength)
{
    // An empty result means accepted. A password passes if the filter would change nothing in it,
    // so both functions share one character rule; an empty password passes too.
    if (text.size() <= maxLength && filterStationPassword(text) == text)
        return QString();
    return QCoreApplication::translate("StationPassword",
                                       "A password may hold at most %1 characters: letters, digits and the signs "
                                       "of printable ASCII, without blanks, \",\" and \"=\". Nothing was changed.")
        .arg(maxLength);
}

QString filterStationPassword(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Keeps printable ASCII without the blank, comma and equals sign: "a b=c" becomes "abc".
        // The length is not limited here.
        if (u > ' ' && u <= '~' && u != ',' && u != '=')
            out.append(c);
    }
    return out;
}
