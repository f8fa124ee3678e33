/*
 * Gives both test station families one set of template bodies with short, predictable replies. The
 * constructor sizes the reading and metadata lists, and the parsers and measurement lists then
 * address the same slots as M1 upward. Labels, units and active flags come from the setup schema,
 * while parsed replies land in fields inherited from the base.
 */
#include "tteststation.h"

#include "tnondefaultsscriptstation.h"

template <class Base>
TTestStationFamily<Base>::TTestStationFamily(TNonDefaultsSetup *store, int measurementCount)
    : Base(store)
    , m_count(measurementCount)
{
    for (int i = 0; i < measurementCount; ++i) {
        this->currentData.append(TReading());
        this->sensorMetaData.append(TSensorMetaData());
    }
}

template <class Base>
bool TTestStationFamily<Base>::parseStatus()
{
    // Reset before the early return, so that a refused reply also drops the earlier count.
    this->measurementsEnabled = -1;
    const QString &status = this->status;
    const QString nameLabel = QStringLiteral("Station Name=");
    const int at = status.indexOf(nameLabel);
    if (at < 0)
        return false;
    this->reportedStationName = TStation::readLineAt(status, at + nameLabel.size());
    const QString recLabel = QStringLiteral("Recording = ");
    const int rec = status.indexOf(recLabel);
    if (rec >= 0)
        this->recordingStatus = TStation::readLineAt(status, rec + recLabel.size());
    return true;
}

template <class Base>
bool TTestStationFamily<Base>::parseTxStatusLine(const QString &line)
{
    const QStringList parts = line.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return false;
    TTxStatus entry;
    entry.moniker = parts.at(0);
    entry.type = parts.at(1);
    // Cut from the line itself, not from parts, so commas inside the status survive:
    // "TX1,GOES,ok,5" gives "ok,5".
    entry.status = line.section(QLatin1Char(','), 2);
    this->txStatusList.append(entry);
    return true;
}

template <class Base>
bool TTestStationFamily<Base>::parseCurrentData(const QString &reply)
{
    bool ok = true;
    for (const QString &line : reply.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(','));
        // Drops the first letter and reads the rest: "M2,3.41" gives 2 and fills index 1. Text
        // that is no number gives 0, which the range check refuses.
        const int n = parts.value(0).mid(1).toInt();
        if (parts.size() != 2 || n < 1 || n > this->currentData.size()) {
            ok = false;
            continue;
        }
        TReading &reading = this->currentData[n - 1];
        // Slots that the reply does not name keep their earlier reading, and a bad line does not
        // stop the good ones after it.
        reading.clear();
        reading.active = true;
        reading.label = this->setup->value(QStringLiteral("M%1 LABEL").arg(n));
        reading.name = parts.at(0);
        reading.value = parts.at(1);
    }
    return ok;
}

template <class Base>
int TTestStationFamily<Base>::getActiveMeasurementCount()
{
    int active = 0;
    for (int n = 1; n <= m_count; ++n)
        active += this->setup->isOn(QStringLiteral("M%1 ACTIVE").arg(n)) ? 1 : 0;
    return active;
}

template <class Base>
QStringList TTestStationFamily<Base>::measurementValues(const char *name)
{
    QStringList values;
    for (int n = 1; n <= m_count; ++n)
        values << this->setup->value(QStringLiteral("M%1 %2").arg(n).arg(QLatin1String(name)));
    return values;
}

template <class Base>
QStringList TTestStationFamily<Base>::getMeasurementLabels()
{
    return measurementValues("LABEL");
}

template <class Base>
QStringList TTestStationFamily<Base>::getMeasurementUnits()
{
    return measurementValues("UNITS");
}

template <class Base>
QStringList TTestStationFamily<Base>::getMeasurementErrorValueIndicators()
{
    QStringList indicators;
    for (int n = 1; n <= m_count; ++n)
        indicators << QStringLiteral("-99999");
    return indicators;
}

template <class Base>
QString TTestStationFamily<Base>::getRecordingCommand(bool on)
{
    return on ? QStringLiteral("!RECORDING=ON") : QStringLiteral("!RECORDING=OFF");
}

// The template bodies live in this source file, so a further base class needs its own
// instantiation here or its users will not link.
template class TTestStationFamily<TNonDefaultsStation>;
template class TTestStationFamily<TNonDefaultsScriptStation>;

// A negative count makes an empty schema, and the loops up to the count then do not run.
TTestStation::TTestStation(int measurementCount)
    : TTestStationFamily(&testSetup, measurementCount)
    , testSetup(qMax(0, measurementCount))
{
}
