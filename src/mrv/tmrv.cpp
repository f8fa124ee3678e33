#include "tmrv.h"

#include "tmrvchannelmodule.h"
#include "tmrvconfigfile.h"
#include "tplovexmldecoder.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcMrvStation, "quillmar.mrv")

namespace {

// What the logger's word commands would answer before they are part of the program.
void notYet(const char *operation)
{
    qCDebug(lcMrvStation).noquote() << "MRV station:" << operation << "is not available";
}

} // namespace

TMrv::TMrv()
{
    m_working.setDefaults();
    m_reference.setDefaults();
}

TMrv::~TMrv() = default;

// --- Station operations ----------------------------------------------------------------------------------

QString TMrv::getStationName() { return m_working.system.name; }

void TMrv::setStationName(const QString &name)
{
    m_working.system.name = name;
    m_reference.system.name = name;
    reportedStationName = name;
}

void TMrv::changeStationName(const QString &name)
{
    m_working.system.name = name;
    checkSetupChanged();
}

QString TMrv::getVersionCommand() { return QString(); }
QString TMrv::getStatusCommand() { return QString(); }

bool TMrv::parseStatus()
{
    notYet("parseStatus");
    return false;
}

QString TMrv::getTxStatusCommand() { return QString(); }
QString TMrv::getScriptTaskStatusCommand() { return QString(); }

bool TMrv::parseScriptTaskStatus(const QString &)
{
    return true;
}

QString TMrv::getCurrentDataCommand() { return QString(); }

bool TMrv::parseCurrentData(const QString &reply)
{
    QList<TReading> readings;
    const bool read = parseCurrentDataXml(reply, readings);
    currentData = readings;
    qCDebug(lcMrvStation) << "Found" << currentData.size() << "current data values during parse";
    return read;
}

// --- Current data and events --------------------------------------------------------------------------------

bool TMrv::parseCurrentDataXml(const QString &reply, QList<TReading> &readings)
{
    QVector<TReading> read;
    const bool whole = TPlovexmlDecoder::readDocument(reply, TPlovexmlDecoder::Mode::CurrentData, read);
    readings.reserve(readings.size() + read.size());
    for (const TReading &reading : qAsConst(read))
        readings.append(reading);
    return whole;
}

bool TMrv::updateCurrentData(const QString &reply)
{
    QList<TReading> readings;
    if (!parseCurrentDataXml(reply, readings) || readings.isEmpty())
        return false;
    for (const TReading &reading : qAsConst(readings)) {
        const auto current = std::find_if(currentData.begin(), currentData.end(),
                                          [&](const TReading &r) { return r.name == reading.name; });
        if (current == currentData.end())
            continue; // a merge never adds a channel
        *current = reading;
        qCDebug(lcMrvStation).noquote() << "Updating current data for" << reading.name;
    }
    return true;
}

bool TMrv::setCurrentDataAt(int index, const TReading &reading)
{
    if (index < 0 || index >= currentData.size()) {
        qCDebug(lcMrvStation) << "Update current data index out of range" << index;
        return false;
    }
    currentData[index] = reading;
    return true;
}

bool TMrv::parseEventsXml(const QString &text, QVector<TReading> &events) const
{
    return TPlovexmlDecoder::readDocument(text, TPlovexmlDecoder::Mode::Events, events);
}

QString TMrv::getSetupCommand() { return QString(); }

QByteArray TMrv::getSetupText() { return m_working.serialize(); }
void TMrv::setSetupText(const QByteArray &text) { setSetup(text); }
void TMrv::setStationSetupText(const QByteArray &text) { setReferenceSetup(text); }
void TMrv::clearSetup() { resetSetupToDefaults(); }
void TMrv::loadSetup() { loadStoredSetup(); }

bool TMrv::isValidSetupText(const QByteArray &reply, QString &error)
{
    if (!TMrvConfigFile::validate(reply, error))
        return false;
    TMrvSetup trial;
    if (!trial.set(reply)) {
        error = QCoreApplication::translate("QObject", "The configuration failed to load.") + QLatin1Char(' ')
                + QCoreApplication::translate("QObject", "Quillmar or the station firmware may require an update.");
        return false;
    }
    return true;
}

void TMrv::saveSetup() { storeSetup(); }
bool TMrv::isSetupChanged() { return m_changed; }
QStringList TMrv::getSetupDifferencesToText(const QByteArray &text) { return differencesFrom(text); }
QStringList TMrv::getSetupDifferences() { return m_working.differences(m_reference); }
void TMrv::importSetupText(const QByteArray &text) { setWorkingSetup(text); }

bool TMrv::hasSensorMetaData() { return false; }
void TMrv::loadSensorMetaData() {}
void TMrv::clearSensorMetaData() {}

// --- Channels ------------------------------------------------------------------------------------------------

void TMrv::prepareChannelTable() { m_channels.prepareChannelTable(); }

bool TMrv::parseDataLine(const QString &line, TReading &reading, int, int)
{
    return m_channels.parseDataLine(line, reading);
}

int TMrv::getActiveMeasurementCount() { return m_channels.activeMeasurementCount(); }
int TMrv::getMeasurementCount() { return MaxMeasurements; }
QStringList TMrv::getMeasurementIds() { return m_channels.measurementIds(); }
QStringList TMrv::getMeasurementLabels() { return m_channels.measurementLabels(); }
QStringList TMrv::getMeasurementUnits() { return m_channels.measurementUnits(); }
QStringList TMrv::getMeasurementErrorValueIndicators() { return m_channels.measurementErrorValueIndicators(); }
bool TMrv::isInstantaneousMeasurement(int index) { return m_channels.isInstantaneousMeasurement(index); }
QString TMrv::stationDescriptionXml() { return m_channels.stationDescriptionXml(m_sondeRange); }
bool TMrv::supportsManualEntry(int index) { return m_channels.supportsManualEntry(index); }

QString TMrv::instantaneousMeasurementCommand(int index)
{
    return m_channels.instantaneousMeasurementCommand(index, getMeasureCommand());
}

QString TMrv::channelIconSource(int index) const { return m_channels.channelIconSource(index); }
QString TMrv::getYminForChannel(const TMrvChannel *channel) const { return m_channels.yMinForChannel(channel); }

QString TMrv::getYmaxForChannel(const TMrvChannel *channel) const
{
    return m_channels.yMaxForChannel(channel, m_sondeRange);
}

QString TMrv::getRecordingCommand(bool)
{
    return QString();
}

// --- The setup pair ----------------------------------------------------------------------------------------

bool TMrv::loadInto(TMrvSetup &target, const QByteArray &bytes)
{
    TMrvSetup trial;
    QString error;
    if (!trial.set(bytes, &error)) {
        m_lastLoadError = error;
        qCDebug(lcMrvStation).noquote() << "Setup not loaded:" << error;
        return false;
    }
    m_lastLoadError.clear();
    return target.set(bytes);
}

void TMrv::resetSetupToDefaults()
{
    m_working.setDefaults();
    m_reference.setDefaults();
    m_changed = false;
    storeSetup();
}

bool TMrv::storeSetup()
{
    return TStationRecordLink::storeCurrentSetup(m_working.serialize());
}

void TMrv::loadStoredSetup()
{
    const QByteArray stored = TStationRecordLink::currentSetup();
    if (!stored.isEmpty()) {
        if (loadInto(m_working, stored)) {
            m_reference.set(stored);
        } else {
            qCDebug(lcMrvStation) << "Setup load failed, restoring defaults!";
            m_working.setDefaults();
            m_reference.setDefaults();
        }
    }
    m_changed = false;
}

bool TMrv::setSetup(const QByteArray &bytes)
{
    if (!loadInto(m_working, bytes))
        return false;
    m_reference.set(bytes);
    TStationRecordLink::storeCurrentSetup(bytes);
    m_changed = false;
    return true;
}

bool TMrv::setWorkingSetup(const QByteArray &bytes)
{
    const bool loaded = loadInto(m_working, bytes);
    if (loaded)
        checkSetupChanged();
    return loaded;
}

bool TMrv::setReferenceSetup(const QByteArray &bytes)
{
    const bool loaded = loadInto(m_reference, bytes);
    if (loaded) {
        TStationRecordLink::storeCurrentSetup(bytes);
        checkSetupChanged();
    }
    return loaded;
}

void TMrv::checkSetupChanged()
{
    bool structureChanged = false;
    if (m_working.differsFrom(m_reference, structureChanged)) {
        m_changed = true;
        m_working.paramChangeTime = QDateTime::currentDateTime();
        if (structureChanged) {
            if (m_working.configChangeTime == m_working.loadedConfigChangeTime)
                qCDebug(lcMrvStation) << "Structure change detected";
            m_working.configChangeTime = QDateTime::currentDateTime();
        }
    } else if (m_changed) {
        m_changed = false;
        qCDebug(lcMrvStation) << "Resetting param and config change times";
        m_working.configChangeTime = m_working.loadedConfigChangeTime;
        m_working.paramChangeTime = m_working.loadedParamChangeTime;
    }
}

QStringList TMrv::differencesFrom(const QByteArray &bytes)
{
    TMrvSetup other;
    other.set(bytes); // what loads of a damaged file is compared all the same
    return m_working.differences(other);
}
