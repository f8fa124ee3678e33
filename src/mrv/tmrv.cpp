#include "tmrv.h"

#include "tmrvchannelmodule.h"
#include "tmrvconfigfile.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>
#include <QLoggingCategory>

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

bool TMrv::parseCurrentData(const QString &)
{
    notYet("parseCurrentData");
    return false;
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

int TMrv::getActiveMeasurementCount() { return m_working.channels.size(); }
int TMrv::getMeasurementCount() { return MaxMeasurements; }

QStringList TMrv::channelTexts(QString (*field)(const TMrvChannel &)) const
{
    QStringList texts;
    for (const TMrvChannel *channel : qAsConst(m_working.channels))
        texts << field(*channel);
    return texts;
}

QStringList TMrv::getMeasurementIds() { return channelTexts(&TMrvSetup::channelNumber); }
QStringList TMrv::getMeasurementLabels() { return channelTexts(&TMrvSetup::channelName); }
QStringList TMrv::getMeasurementUnits() { return channelTexts(&TMrvSetup::channelUnit); }

QStringList TMrv::getMeasurementErrorValueIndicators()
{
    QStringList indicators;
    for (int i = 0; i < m_working.channels.size(); ++i)
        indicators << QString();
    return indicators;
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
