#pragma once

#include <QHash>
#include <QString>
#include <QVector>

class TReading;
class TStation;

// Which readings a chart draws: good ones (TReading::isGood) whose value is not the station's log error value.
// A station logs that value ("-99999.000000" unless a measurement sets its own) for a measurement it could not
// read, often with a good quality; drawn, it stretches the value axis until the real data is a flat line. What is
// not drawn stays in the tables and the files unchanged; the chart leaves it out of the line.
//
// The error value of a reading is its measurement's (matched by the reading's name, else its label, among the
// station's measurement identifiers and labels); a reading of no known measurement is compared with every error
// value the station has and with the default. Values are compared as numbers ("-99999" equals "-99999.000000").
// A plain value class; main thread or any, once made.
class TReadingPlotRule
{
public:
    static constexpr double kDefaultErrorValue = -99999.0;

    // Only the default error value (no station).
    TReadingPlotRule();
    // The error values of the station's measurements as they are now; a null station gives the default rule.
    explicit TReadingPlotRule(TStation *station);

    bool drawable(const TReading &reading) const;
    // The value of a text as a chart reads it; false (and 0) when the text is not a finite number.
    static bool plotValue(const QString &text, double *value);

private:
    QHash<QString, double> m_errorValueOf; // measurement identifier or label -> its error value
    QVector<double> m_errorValues;         // every error value, the default among them
};
