#include "tlatlondlg.h"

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
        value = dotted.toDouble(&valid); // the C locale: "." is the decimal point
    }
    if (ok)
        *ok = valid;
    return valid ? value : 0;
}

TLatLonDlg::TLatLonDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_latitudeSigns << tr("North") << tr("South");
    m_latitudeSign = m_latitudeSigns.first();
    m_longitudeSigns << tr("East") << tr("West");
    m_longitudeSign = m_longitudeSigns.first();
}

TLatLonDlg::Axis TLatLonDlg::latitudeAxis()
{
    return Axis{m_latitude,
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
                m_longitudeParts,
                m_longitudeSigns,
                m_longitudeSign,
                MaxLongitude,
                &TLatLonDlg::longitudeChanged,
                {&TLatLonDlg::longitudeDegreesChanged, &TLatLonDlg::longitudeMinutesChanged,
                 &TLatLonDlg::longitudeSecondsChanged, &TLatLonDlg::longitudeFractionalSecondsChanged},
                &TLatLonDlg::longitudeSignChanged};
}

void TLatLonDlg::split(const Axis &axis, const QString &text)
{
    // A text that is no number reads 0, as an emptied field does.
    const double value = std::clamp(readDegrees(text, nullptr), -axis.max, axis.max);
    axis.value = value;
    axis.parts = decompose(value);
    axis.sign = axis.signs.value(value < 0 ? 1 : 0);
    for (Signal changed : axis.partsChanged)
        emit(this->*changed)();
    emit(this->*axis.signChanged)();
}

void TLatLonDlg::composeValue(const Axis &axis)
{
    const double value = std::min(compose(axis.parts), axis.max);
    const bool negative = axis.signs.size() > 1 && axis.sign == axis.signs.at(1);
    axis.value = negative ? -value : value;
    emit(this->*axis.valueChanged)();
}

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
