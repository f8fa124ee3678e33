/*
 * Keeps each of two angles in two forms, decimal degrees and parts with a hemisphere text. Both
 * coordinates run through the same code: latitudeAxis() and longitudeAxis() bundle the fields,
 * bound and signals of one, and the private helpers work on that bundle. A decimal text passes
 * through split() into the parts, while a part or hemisphere passes through composeValue() back
 * into the decimal. typePart() stands before setPart() for text typed into a field and remembers
 * the earlier part, to restore it if the editing ends on an unusable text.
 */
#include "tlatlondlg.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Whole part of a non-negative value, as the dialog counts degrees, minutes and seconds.
double whole(double value)
{
    return std::trunc(value);
}

// value within 0 .. max; a value that is no number counts 0.
double clampPart(double value, double max)
{
    // NaN fails every comparison and would come out of std::min as NaN, so it needs its own test.
    // Infinity ends up as max.
    if (std::isnan(value) || value < 0)
        return 0;
    return std::min(value, max);
}

QString decimalText(double value)
{
    // 'g' with 8 significant digits in the user's locale: enough for a tenth of a second, and no group
    // separators below 1000.
    return QStringLiteral("%L1").arg(value, 0, 'g', 8);
}

} // namespace

TLatLonDlg::Parts TLatLonDlg::decompose(double value)
{
    const double a = std::fabs(value);
    Parts p;
    p.degrees = whole(a);
    const double r = a - p.degrees;
    p.minutes = whole(r * 60);
    // Seconds to the nearest tenth: half a tenth added, then truncated.
    const double s = (r - p.minutes / 60) * 3600 + 0.05;
    p.seconds = whole(s);
    p.tenths = std::min(whole((s - p.seconds) * 10), 9.0);
    // The rounding may reach a whole minute (0.9999999 gives 59' 60.0"): carry it, so the parts stay a valid
    // angle that composes to the rounded value.
    if (p.seconds >= 60) {
        p.seconds -= 60;
        p.minutes += 1;
    }
    // Checked after the seconds, because their carry can be what brings 59 minutes to 60, as it
    // does for 0.9999999.
    if (p.minutes >= 60) {
        p.minutes -= 60;
        p.degrees += 1;
    }
    return p;
}

double TLatLonDlg::compose(const Parts &parts)
{
    return parts.degrees + parts.minutes / 60 + (parts.seconds + parts.tenths / 10) / 3600;
}

double TLatLonDlg::readDegrees(const QString &text, bool *ok)
{
    static const QRegularExpression pattern(QStringLiteral("^-?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][-+]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    bool valid = pattern.match(trimmed).hasMatch();
    double value = 0;
    if (valid) {
        QString dotted = trimmed;
        dotted.replace(QLatin1Char(','), QLatin1Char('.'));
        // The conversion can still fail after a match, as "1e999" overflows, so valid is set again
        // and the result is then 0.
        value = dotted.toDouble(&valid); // the C locale: "." is the decimal point
    }
    if (ok)
        *ok = valid;
    return valid ? value : 0;
}

TLatLonDlg::TLatLonDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The order matters: split() and composeValue() take the first entry as the positive
    // hemisphere and the second as the negative one, by position and not by text.
    m_latitudeSigns << tr("North") << tr("South");
    m_latitudeSign = m_latitudeSigns.first();
    m_longitudeSigns << tr("East") << tr("West");
    m_longitudeSign = m_longitudeSigns.first();
}

// The axis holds references, so writing through it, even through a const Axis, changes this
// object's members. The initialisers must follow the field order of Axis, and the four part
// signals the order degrees, minutes, seconds, tenths, which typePart() indexes.
TLatLonDlg::Axis TLatLonDlg::latitudeAxis()
{
    return Axis{m_latitude,
                m_latitudeKept,
                m_latitudeParts,
                m_latitudeSigns,
                m_latitudeSign,
                MaxLatitude,
                &TLatLonDlg::latitudeChanged,
                {&TLatLonDlg::latitudeDegreesChanged, &TLatLonDlg::latitudeMinutesChanged,
                 &TLatLonDlg::latitudeSecondsChanged, &TLatLonDlg::latitudeFractionalSecondsChanged},
                &TLatLonDlg::latitudeSignChanged};
}

TLatLonDlg::Axis TLatLonDlg::longitudeAxis()
{
    return Axis{m_longitude,
                m_longitudeKept,
                m_longitudeParts,
                m_longitudeSigns,
                m_longitudeSign,
                MaxLongitude,
                &TLatLonDlg::longitudeChanged,
                {&TLatLonDlg::longitudeDegreesChanged, &TLatLonDlg::longitudeMinutesChanged,
                 &TLatLonDlg::longitudeSecondsChanged, &TLatLonDlg::longitudeFractionalSecondsChanged},
                &TLatLonDlg::longitudeSignChanged};
}

// For a latitude, "-12.3456" gives the parts 12 20 44 2 and the second hemisphere. "91,5" is kept
// as text while the value becomes 90 and the parts 90 0 0 0. "abc" is kept too, but value, parts
// and hemisphere stay and nothing is emitted.
void TLatLonDlg::split(const Axis &axis, const QString &text)
{
    bool ok = false;
    const double typed = readDegrees(text, &ok);
    // What is no number on the globe goes to the opener as typed, never as 0 or the pole.
    axis.kept = ok && typed >= -axis.max && typed <= axis.max ? QString() : text;
    if (!ok)
        return; // the parts stay as they are
    const double value = std::clamp(typed, -axis.max, axis.max);
    // The value keeps the precision typed; only the parts are rounded to a tenth of a second.
    axis.value = value;
    axis.parts = decompose(value);
    axis.sign = axis.signs.value(value < 0 ? 1 : 0);
    for (Signal changed : axis.partsChanged)
        emit(this->*changed)();
    emit(this->*axis.signChanged)();
}

void TLatLonDlg::composeValue(const Axis &axis)
{
    // A kept text would otherwise go on hiding the number, since latitude() and longitude() return
    // it first.
    axis.kept.clear();
    // Parts can each be in range and still add up to too much: 90 degrees 30 minutes of latitude
    // makes 90.5, which is cut to 90. The parts themselves are not changed by this.
    const double value = std::min(compose(axis.parts), axis.max);
    const bool negative = axis.signs.size() > 1 && axis.sign == axis.signs.at(1);
    axis.value = negative ? -value : value;
    emit(this->*axis.valueChanged)();
}

// Only the range is enforced, not wholeness: 30.5 minutes stays 30.5 and is composed as such.
void TLatLonDlg::setPart(const Axis &axis, double Parts::*part, double value, double partMax)
{
    axis.parts.*part = clampPart(value, partMax);
    composeValue(axis);
}

void TLatLonDlg::setSign(const Axis &axis, const QString &sign)
{
    // The combo box offers only the list's entries; any other text would leave the hemisphere undefined.
    if (!axis.signs.contains(sign))
        return;
    axis.sign = sign;
    composeValue(axis);
}

QString TLatLonDlg::latitude() const
{
    // The text typed goes back unchanged, so whoever reads the property sees "91,5" and not the
    // bound 90 held in m_latitude.
    if (!m_latitudeKept.isEmpty())
        return m_latitudeKept;
    return decimalText(m_latitude);
}

void TLatLonDlg::setLatitude(const QString &text)
{
    split(latitudeAxis(), text);
}

void TLatLonDlg::setLatitudeDegrees(double value)
{
    setPart(latitudeAxis(), &Parts::degrees, value, MaxLatitude);
}

void TLatLonDlg::setLatitudeMinutes(double value)
{
    setPart(latitudeAxis(), &Parts::minutes, value, 59);
}

void TLatLonDlg::setLatitudeSeconds(double value)
{
    setPart(latitudeAxis(), &Parts::seconds, value, 59);
}

void TLatLonDlg::setLatitudeFractionalSeconds(double value)
{
    setPart(latitudeAxis(), &Parts::tenths, value, 9);
}

void TLatLonDlg::setLatitudeSigns(const QStringList &signs)
{
    if (signs == m_latitudeSigns)
        return;
    m_latitudeSigns = signs;
    emit latitudeSignsChanged();
}

void TLatLonDlg::setLatitudeSign(const QString &sign)
{
    setSign(latitudeAxis(), sign);
}

QString TLatLonDlg::longitude() const
{
    if (!m_longitudeKept.isEmpty())
        return m_longitudeKept;
    return decimalText(m_longitude);
}

void TLatLonDlg::setLongitude(const QString &text)
{
    split(longitudeAxis(), text);
}

void TLatLonDlg::setLongitudeDegrees(double value)
{
    setPart(longitudeAxis(), &Parts::degrees, value, MaxLongitude);
}

void TLatLonDlg::setLongitudeMinutes(double value)
{
    setPart(longitudeAxis(), &Parts::minutes, value, 59);
}

void TLatLonDlg::setLongitudeSeconds(double value)
{
    setPart(longitudeAxis(), &Parts::seconds, value, 59);
}

void TLatLonDlg::setLongitudeFractionalSeconds(double value)
{
    setPart(longitudeAxis(), &Parts::tenths, value, 9);
}

void TLatLonDlg::setLongitudeSigns(const QStringList &signs)
{
    if (signs == m_longitudeSigns)
        return;
    m_longitudeSigns = signs;
    emit longitudeSignsChanged();
}

void TLatLonDlg::setLongitudeSign(const QString &sign)
{
    setSign(longitudeAxis(), sign);
}

// Say the latitude degrees are 12 and "95" is typed: "9" stores 12 as the earlier part and sets 9,
// then "95" exceeds 90 and changes nothing. When editing finishes on "95", 12 comes back and the
// message names the range 0 to 90. An unknown property name matches no entry and has no effect.
void TLatLonDlg::typePart(const QString &property, const QString &text, bool finished)
{
    struct Entry
    {
        const char *property;
        bool latitude;
        double Parts::*part;
        double max;
        const char *label;
    };
    // The names must match the property strings passed in. The labels are only marked for
    // translation here and are translated when the message is built.
    static const Entry entries[] = {
        {"latitudeDegrees", true, &Parts::degrees, MaxLatitude, QT_TR_NOOP("Degrees")},
        {"latitudeMinutes", true, &Parts::minutes, 59, QT_TR_NOOP("Minutes")},
        {"latitudeSeconds", true, &Parts::seconds, 59, QT_TR_NOOP("Seconds")},
        {"latitudeFractionalSeconds", true, &Parts::tenths, 9, QT_TR_NOOP("Tenths of a second")},
        {"longitudeDegrees", false, &Parts::degrees, MaxLongitude, QT_TR_NOOP("Degrees")},
        {"longitudeMinutes", false, &Parts::minutes, 59, QT_TR_NOOP("Minutes")},
        {"longitudeSeconds", false, &Parts::seconds, 59, QT_TR_NOOP("Seconds")},
        {"longitudeFractionalSeconds", false, &Parts::tenths, 9, QT_TR_NOOP("Tenths of a second")},
    };
    for (const Entry &e : entries) {
        if (property != QLatin1String(e.property))
            continue;
        const Axis axis = e.latitude ? latitudeAxis() : longitudeAxis();
        // Only the first call of an editing stores the part, because later calls would store a
        // number taken on the way. Finishing takes the entry out, so the next editing starts
        // afresh.
        if (!m_partsBeforeTyping.contains(property))
            m_partsBeforeTyping.insert(property, axis.parts.*e.part);
        const double before = finished ? m_partsBeforeTyping.take(property) : m_partsBeforeTyping.value(property);
        // An emptied field is a part of 0, as the field shows it when the dialog opens on a whole degree.
        const QString trimmed = text.trimmed();
        bool ok = trimmed.isEmpty();
        // "4.5" fails the conversion, while "-3" converts and is then turned away by the range
        // check.
        const int value = ok ? 0 : trimmed.toInt(&ok);
        if (ok && value >= 0 && value <= e.max) {
            setPart(axis, e.part, value, e.max);
            return;
        }
        if (!finished)
            return; // still being typed: the text stays, and nothing changes
        // This also composes the decimal again, so both forms return to the earlier angle.
        setPart(axis, e.part, before, e.max);
        messageBox(tr("%1: a whole number from 0 to %2. \"%3\" was not taken.")
                       .arg(tr(e.label))
                       .arg(e.max)
                       .arg(text),
                   TMessageDlg::WarningIcon, QCoreApplication::translate("QObject", "OK"));
        // setPart() announces only the decimal, so the part's own signal is needed for the field
        // to drop the refused text. The index follows the order of partsChanged.
        emit(this->*axis.partsChanged[e.part == &Parts::degrees ? 0 : e.part == &Parts::minutes ? 1
                                      : e.part == &Parts::seconds ? 2 : 3])();
        return;
    }
}
