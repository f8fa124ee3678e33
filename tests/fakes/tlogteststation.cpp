/*
 * Gives the test station numbered measurements and handles marked log lines and log formats.
 * Parsing is left to the base class or the Plovex-ML decoder; this code adds only the event flag
 * and the format flags.
 */
#include "tlogteststation.h"

#include "tplovexmldecoder.h"

TLogTestStation::TLogTestStation(int measurementCount)
    : TTestStation(measurementCount)
{
    for (int i = 1; i <= measurementCount; ++i) {
        ids << QStringLiteral("M%1").arg(i);
        labels << QStringLiteral("Label %1").arg(i);
        units << QStringLiteral("V");
    }
}

bool TLogTestStation::parseDataLine(const QString &line, TReading &reading, int unitsColumn, int qualityColumn)
{
    // The three characters of ",!E" are cut before the base class sees the line, so the column
    // positions stay valid. A line that fails to parse does not set isEvent.
    if (eventMark && line.endsWith(QLatin1String(",!E"))) {
        const bool ok = TTestStation::parseDataLine(line.left(line.size() - 3), reading, unitsColumn, qualityColumn);
        if (ok)
            reading.isEvent = true;
        return ok;
    }
    return TTestStation::parseDataLine(line, reading, unitsColumn, qualityColumn);
}

bool TLogTestStation::parseEventsXml(const QString &text, QVector<TReading> &events) const
{
    return TPlovexmlDecoder::readDocument(text, TPlovexmlDecoder::Mode::Events, events);
}

void TLogTestStation::setLogMeasurementFormat(const QString &format)
{
    logFormat = format;
    // The escaped backslashes make the layout end in the visible characters \r\n, not in a line
    // break.
    standardCsv = format.isEmpty() || format == QLatin1String("MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\\r\\n");
    legacyCsv = format == QLatin1String("<NAME>,MM/DD/YYYY,HH:MM:SS,<VALUE>,<Q>\\r\\n");
    standardLogFormat = standardCsv || legacyCsv;
}
