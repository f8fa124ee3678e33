/*
 * Decides whether a reading belongs in a chart's line by comparing its number with logged error
 * values. The constructor copies the station's error values into a list and a lookup by identifier
 * or label, so later station changes need a new rule. Both the constructor and the check parse
 * texts through the same function.
 */
#include "treadingplotrule.h"

#include "treading.h"
#include "tstation.h"

#include <cmath>

namespace {
// The tolerance grows with b: about 0.0001 around -99999, and never less than 1e-9.
bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * qMax(1.0, std::fabs(b));
}
} // namespace

bool TReadingPlotRule::plotValue(const QString &text, double *value)
{
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    // A text such as "nan" or "inf" converts successfully, so finiteness is tested separately.
    if (ok && std::isfinite(*value))
        return true;
    *value = 0;
    return false;
}

TReadingPlotRule::TReadingPlotRule()
{
    m_errorValues << kDefaultErrorValue;
}

// Delegating first puts the default error value in the list, even for a null station.
TReadingPlotRule::TReadingPlotRule(TStation *station)
    : TReadingPlotRule()
{
    if (!station)
        return;
    const QStringList errors = station->getMeasurementErrorValueIndicators();
    const QStringList ids = station->getMeasurementIds();
    const QStringList labels = station->getMeasurementLabels();
    for (int i = 0; i < errors.size(); ++i) {
        double value = 0;
        if (!plotValue(errors.at(i), &value))
            continue;
        if (!m_errorValues.contains(value))
            m_errorValues << value;
        // Labels first, so that an identifier wins where a label happens to equal another's identifier.
        if (i < labels.size() && !labels.at(i).isEmpty())
            m_errorValueOf.insert(labels.at(i), value);
        if (i < ids.size() && !ids.at(i).isEmpty())
            m_errorValueOf.insert(ids.at(i), value);
    }
}

bool TReadingPlotRule::drawable(const TReading &reading) const
{
    if (!reading.isGood())
        return false;
    double value = 0;
    if (!plotValue(reading.value, &value))
        return true; // no number: drawn at 0, as the chart has always drawn it
    auto own = m_errorValueOf.constFind(reading.name);
    if (own == m_errorValueOf.constEnd())
        own = m_errorValueOf.constFind(reading.label);
    // A known measurement is tested only against its own error value and the default. If its own
    // is -999, then -999 and -99999 are left out, but another measurement's -5000 is drawn as
    // data.
    if (own != m_errorValueOf.constEnd())
        return !same(value, own.value()) && !same(value, kDefaultErrorValue);
    for (double error : m_errorValues) {
        if (same(value, error))
            return false;
    }
    return true;
}
