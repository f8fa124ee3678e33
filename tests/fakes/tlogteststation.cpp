#include "tlogteststation.h"

#include <QXmlStreamReader>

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
    const int first = text.indexOf(QLatin1Char('<'));
    if (first < 0)
        return false;
    QXmlStreamReader xml(text.mid(first, text.lastIndexOf(QLatin1Char('>')) - first + 1));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Event"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (!a.hasAttribute(QLatin1String("t")) || !a.hasAttribute(QLatin1String("type")))
            return false;
        TReading r;
        r.name = a.value(QLatin1String("type")).toString();
        r.label = r.name;
        const QDateTime t = QDateTime::fromString(a.value(QLatin1String("t")).toString(),
                                                  QStringLiteral("yyyy-MM-ddThh:mm:ss"));
        r.timestamp = QDateTime(t.date(), t.time(), Qt::UTC);
        r.value = xml.readElementText();
        events.append(r);
    }
    return !xml.hasError();
}

void TLogTestStation::setLogMeasurementFormat(const QString &format)
{
    logFormat = format;
    standardCsv = format.isEmpty() || format == QLatin1String("MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\\r\\n");
    legacyCsv = format == QLatin1String("<NAME>,MM/DD/YYYY,HH:MM:SS,<VALUE>,<Q>\\r\\n");
    standardLogFormat = standardCsv || legacyCsv;
}
