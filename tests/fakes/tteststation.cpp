#include "tteststation.h"

TTestStation::TTestStation(int measurementCount)
    : TNonDefaultsStation(&testSetup)
    , testSetup(qMax(0, measurementCount))
    , m_count(measurementCount)
{
    for (int i = 0; i < measurementCount; ++i) {
        currentData.append(TReading());
        sensorMetaData.append(TSensorMetaData());
    }
}

bool TTestStation::parseStatus()
{
    measurementsEnabled = -1;
    const QString nameLabel = QStringLiteral("Station Name=");
    const int at = status.indexOf(nameLabel);
    if (at < 0)
        return false;
    reportedStationName = readLineAt(status, at + nameLabel.size());
    const QString recLabel = QStringLiteral("Recording = ");
    const int rec = status.indexOf(recLabel);
    if (rec >= 0)
        recordingStatus = readLineAt(status, rec + recLabel.size());
    return true;
}

bool TTestStation::parseTxStatusLine(const QString &line)
{
    const QStringList parts = line.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return false;
    TTxStatus entry;
    entry.moniker = parts.at(0);
    entry.type = parts.at(1);
    entry.status = line.section(QLatin1Char(','), 2);
    txStatusList.append(entry);
    return true;
}

bool TTestStation::parseCurrentData(const QString &reply)
{
    bool ok = true;
    for (const QString &line : reply.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(','));
        const int n = parts.value(0).mid(1).toInt();
        if (parts.size() != 2 || n < 1 || n > currentData.size()) {
            ok = false;
            continue;
        }
        TReading &reading = currentData[n - 1];
        reading.clear();
        reading.active = true;
        reading.label = setup->value(QStringLiteral("M%1 LABEL").arg(n));
        reading.name = parts.at(0);
        reading.value = parts.at(1);
    }
    return ok;
}

int TTestStation::getActiveMeasurementCount()
{
    int active = 0;
    for (int n = 1; n <= m_count; ++n)
        active += setup->isOn(QStringLiteral("M%1 ACTIVE").arg(n)) ? 1 : 0;
    return active;
}

QStringList TTestStation::getMeasurementLabels()
{
    QStringList labels;
    for (int n = 1; n <= m_count; ++n)
        labels << setup->value(QStringLiteral("M%1 LABEL").arg(n));
    return labels;
}

QStringList TTestStation::getMeasurementUnits()
{
    QStringList units;
    for (int n = 1; n <= m_count; ++n)
        units << setup->value(QStringLiteral("M%1 UNITS").arg(n));
    return units;
}

QStringList TTestStation::getMeasurementErrorValueIndicators()
{
    QStringList indicators;
    for (int n = 1; n <= m_count; ++n)
        indicators << QStringLiteral("-99999");
    return indicators;
}

QString TTestStation::getRecordingCommand(bool on)
{
    return on ? QStringLiteral("!RECORDING=ON") : QStringLiteral("!RECORDING=OFF");
}
