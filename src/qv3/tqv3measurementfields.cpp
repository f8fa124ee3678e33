/*
 * Decides from a snapshot of stored values which rows of the measurement page are shown and
 * enabled, and converts between the logging settings and the one logging choice the user sees.
 * shown() takes the logging state from derivedLogging(), so the rows and the displayed choice
 * follow the same rule. Each function works on its arguments alone and returns a new map or value,
 * so a caller asks again after a change. Comparisons of stored values ignore letter case, while
 * logging texts are matched exactly in the current language.
 */
#include "tqv3measurementfields.h"

#include <QCoreApplication>

namespace {

// Kept as untranslated literals and translated on each use, so the text follows the language that
// is active at the time of the call.
const char *const kLogAll = QT_TRANSLATE_NOOP("TQV3Measurements", "Log all");
const char *const kLogOnInterval = QT_TRANSLATE_NOOP("TQV3Measurements", "Log on interval");
const char *const kDoNotLog = QT_TRANSLATE_NOOP("TQV3Measurements", "Do not log");

QString tr(const char *text)
{
    return QCoreApplication::translate("TQV3Measurements", text);
}

// Only this exact spelling counts as zero; an empty text does not.
bool isZeroTime(const QString &text)
{
    return text == QLatin1String("00:00:00");
}

} // namespace

QVariantMap TQV3MeasurementFields::shown(const Values &v)
{
    // A stored type the list does not offer shows no selection and none of the type's rows.
    const QString type = v.typeOffered ? v.type : QString();
    // The literals are the English list items, so the type must be the stored one and not the
    // displayed translation.
    auto is = [&type](const char *name) { return type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    const bool wind = is("Wind");
    const bool analog = is("Analog");
    const bool digital = is("Digital");
    const bool sdi12 = is("SDI-12");
    const bool modbus = is("Modbus") && v.supportsModbusMaster;
    const bool precip = is("Precip Accumulation");
    const QString reset = v.accumulationReset.toUpper();
    const QString digitalType = v.digitalType.toUpper();
    const bool configured = wind || analog || digital || sdi12 || is("Modbus") || precip || is("Meta");
    // An averaging time other than zero means several samples per measurement, which brings in the
    // sampling rows further down.
    const bool sampling = !isZeroTime(v.averagingTime);
    const Logging logging = derivedLogging(v);

    QVariantMap m;
    m.insert(QStringLiteral("sensorTemplate"), v.supportsSensorTemplates);
    m.insert(QStringLiteral("noConfiguration"), !configured);
    m.insert(QStringLiteral("windResult"), wind);
    m.insert(QStringLiteral("speedIndex"), wind);
    m.insert(QStringLiteral("directionIndex"), wind);
    m.insert(QStringLiteral("analogType"), analog);
    m.insert(QStringLiteral("inputRange"), analog && v.analogType.contains(QLatin1String("Diff"), Qt::CaseInsensitive));
    m.insert(QStringLiteral("digitalType"), digital);
    m.insert(QStringLiteral("dcHighOrAcLow"), digital && digitalType == QLatin1String("FREQUENCY 1"));
    // Digital types are compared whole, unlike the analog test for "Diff", so a third counter
    // input would have to be added here.
    const bool counter = digital && (digitalType == QLatin1String("COUNTER 1") || digitalType == QLatin1String("COUNTER 2"));
    m.insert(QStringLiteral("rollover"), counter);
    m.insert(QStringLiteral("debounce"), counter);
    for (const char *name : {"sdi12Port", "sdi12Address", "sdi12Command", "sdi12Param", "sendSdi12Command"})
        m.insert(QLatin1String(name), sdi12);
    for (const char *name : {"modbusPort", "modbusDeviceId", "modbusRegType", "modbusRegNumber", "modbusTimeout",
                             "modbusRetries", "modbusValue"})
        m.insert(QLatin1String(name), modbus);
    m.insert(QStringLiteral("modbusMSW"), modbus && v.supportsModbusMasterMSW);
    m.insert(QStringLiteral("accumulationReset"), precip);
    // The rows build on each other: Daily needs the hour, Monthly the hour and day, Yearly the
    // hour, day and month, and Off needs none of them.
    m.insert(QStringLiteral("accuResetHour"), precip && reset != QLatin1String("OFF"));
    m.insert(QStringLiteral("accuResetDay"),
             precip && (reset == QLatin1String("YEARLY") || reset == QLatin1String("MONTHLY")));
    m.insert(QStringLiteral("accuResetMonth"), precip && reset == QLatin1String("YEARLY"));
    m.insert(QStringLiteral("warmupSecs"), sdi12 || analog || digital || modbus);
    m.insert(QStringLiteral("metaIndex"), is("Meta"));
    m.insert(QStringLiteral("wiringDiagram"), v.supportsWiringDiagram);
    m.insert(QStringLiteral("samplingInterval"), sampling);
    bool numberOk = false;
    const double samplingValue = v.samplingInterval.toDouble(&numberOk);
    m.insert(QStringLiteral("subsamples"), sampling && numberOk && samplingValue != 0.0);
    m.insert(QStringLiteral("averagingResult"), sampling && !wind);
    // Never shown, but the key stays in the map so that shownNames() still lists it.
    m.insert(QStringLiteral("details"), false);
    m.insert(QStringLiteral("useScript"), v.supportsScripts);
    m.insert(QStringLiteral("scriptFunction"), v.supportsScripts);
    m.insert(QStringLiteral("loggingInterval"), logging == Logging::LogOnInterval);
    m.insert(QStringLiteral("logErrorValue"), logging != Logging::DoNotLog);
    m.insert(QStringLiteral("txContent"), logging != Logging::DoNotLog);
    return m;
}

QVariantMap TQV3MeasurementFields::enabled(const Values &v)
{
    // A Discrete or Coil register holds a single bit, so there is no number format to choose.
    const QString regType = v.modbusRegType.toUpper();
    const QString value = v.modbusValue.toUpper();
    QVariantMap m;
    m.insert(QStringLiteral("sendSdi12Command"), v.ioConnected);
    m.insert(QStringLiteral("modbusValue"), regType != QLatin1String("DISCRETE") && regType != QLatin1String("COIL"));
    // The word order matters for values that span more than one 16-bit register; Short, Ushort and
    // Discrete leave the row disabled.
    m.insert(QStringLiteral("modbusMSW"), value == QLatin1String("INT") || value == QLatin1String("UINT")
                                              || value == QLatin1String("FLOAT") || value == QLatin1String("DOUBLE"));
    m.insert(QStringLiteral("scriptFunction"), v.useScript);
    m.insert(QStringLiteral("alarmLogging"), !v.supportsLogReading || v.logReading);
    return m;
}

// Works because shown() inserts every key whatever the values are. An insert placed under a
// condition could make a name vanish from this list.
QStringList TQV3MeasurementFields::shownNames()
{
    return shown(Values()).keys();
}

QStringList TQV3MeasurementFields::enabledNames()
{
    return enabled(Values()).keys();
}

QVariantMap TQV3MeasurementFields::txRow(const QString &content, const QString &duration, const QString &interval,
                                         bool supportsTxDataDuration)
{
    const QString upper = content.toUpper();
    const bool individual = upper == QLatin1String("INDIVIDUAL");
    const bool noRedundant = supportsTxDataDuration && individual;
    // With an interval of "01:00:00", a duration of "01:00:00" or "00:00:00" counts as checked and
    // hides the duration row; "04:00:00" leaves the box unchecked and, for Individual content on
    // supporting firmware, shows it.
    const bool checked = duration == interval || isZeroTime(duration);
    QVariantMap m;
    m.insert(QStringLiteral("dataTime"), individual);
    m.insert(QStringLiteral("dataInterval"), individual);
    m.insert(QStringLiteral("noRedundantData"), noRedundant);
    m.insert(QStringLiteral("noRedundantDataChecked"), checked);
    m.insert(QStringLiteral("dataDuration"), noRedundant && !checked);
    m.insert(QStringLiteral("numberOfValuesToTx"), upper == QLatin1String("LAST"));
    return m;
}

QStringList TQV3MeasurementFields::loggingChoices(bool supportsLogReading)
{
    QStringList list{tr(kLogAll), tr(kLogOnInterval)};
    if (supportsLogReading)
        list << tr(kDoNotLog);
    return list;
}

// The order of the tests matters: switched-off log reading wins over the interval. With support
// and log reading off, an interval of "00:15:00" still gives DoNotLog; with log reading on, it
// gives LogOnInterval, and "00:00:00" gives LogAll.
TQV3MeasurementFields::Logging TQV3MeasurementFields::derivedLogging(const Values &v)
{
    if (v.supportsLogReading && !v.logReading)
        return Logging::DoNotLog;
    if (isZeroTime(v.loggingInterval))
        return Logging::LogAll;
    return Logging::LogOnInterval;
}

QString TQV3MeasurementFields::loggingText(Logging choice)
{
    switch (choice) {
    case Logging::LogAll:
        return tr(kLogAll);
    case Logging::LogOnInterval:
        return tr(kLogOnInterval);
    case Logging::DoNotLog:
        return tr(kDoNotLog);
    }
    return QString();
}

// On failure the caller's variable is left untouched, so it must not be read when the result is
// false. "Do not log" is recognised even where the firmware does not offer it, which leaves that
// check to the caller.
bool TQV3MeasurementFields::loggingFromText(const QString &text, Logging &choice)
{
    for (Logging c : {Logging::LogAll, Logging::LogOnInterval, Logging::DoNotLog}) {
        if (text == loggingText(c)) {
            choice = c;
            return true;
        }
    }
    return false;
}
