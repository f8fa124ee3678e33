/*
 * Puts a station's setup and the pictures of its measurements behind one set of calls. Reading,
 * editing, loading and comparing settings is handed to the shared store, which also keeps the list
 * of pending changes. Checks on incoming setup texts are made here, and importing does not repeat
 * them, so a text has to pass them first. Each measurement is held in two places, as a block of
 * "M<n> " keys in the store and as a metadata record in memory backed by a table, and the
 * operations that move, copy or clear measurements must keep these in step. Callers count
 * measurements from 0, the keys from 1.
 */
#include "tnondefaultsstation.h"

#include "tassetfiles.h"
#include "tcmdclient.h"
#include "tsecretmask.h"
#include "tsetupimportcheck.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The station whose schema tells TSecretMask which keys are secret: the newest one. A device page builds its
// station before the application object deletes the previous one, so the old one must not take the new one's
// source away when it goes.
const TNonDefaultsStation *g_maskOwner = nullptr;

// Builds a measurement key from the number counted from 1: mKey(3, "ACTIVE") gives "M3 ACTIVE".
// Callers holding an index counted from 0 must add 1 first.
QString mKey(int n, const char *name)
{
    return QStringLiteral("M%1 %2").arg(n).arg(QLatin1String(name));
}

} // namespace

// The store must be given, and it must stay alive as long as this station is the mask owner,
// because the key source installed here keeps a bare pointer to it.
TNonDefaultsStation::TNonDefaultsStation(TNonDefaultsSetup *setupStore)
    : setup(setupStore)
{
    Q_ASSERT(setup);
    g_maskOwner = this;
    TNonDefaultsSetup *store = setup;
    // The source captures the store and not this station, so a question about a key goes straight
    // to isSecretKey. The command test below builds on it: a command counts as secret when masking
    // changes its text.
    TSecretMask::installKeySource([store](const QString &key) { return store->isSecretKey(key); });
    // A setup line carrying a secret value is sent unstored, so neither the log nor the I/O history shows it.
    TCmdClient::setSecretCommandTest(
        [](const QString &command) { return TSecretMask::maskCommandText(command) != command; });
}

TNonDefaultsStation::~TNonDefaultsStation()
{
    // Only the newest station clears the two hooks. With A built, then B, then A deleted, the
    // hooks installed by B stay; deleting B later empties them, so neither is left with a pointer
    // to a store that may be gone.
    if (g_maskOwner == this) {
        g_maskOwner = nullptr;
        TSecretMask::installKeySource({});
        TCmdClient::setSecretCommandTest({});
    }
}

QString TNonDefaultsStation::getStationName()
{
    return setup->value(QStringLiteral("STATION NAME"));
}

// For a name the station already holds: both setups take it and no pending change remains. An edit
// still to be sent goes through changeStationName instead.
void TNonDefaultsStation::setStationName(const QString &name)
{
    setup->setStationValue(QStringLiteral("STATION NAME"), name);
}

// Records the name as a pending change while it differs from the station's value. The store
// refuses a name with a line break, a NUL or a character outside Latin-1 and keeps the old one;
// that result is not passed on here.
void TNonDefaultsStation::changeStationName(const QString &name)
{
    setup->setValue(QStringLiteral("STATION NAME"), name);
}

// Holds only the values that differ from their defaults, in key order. It is not the text to send:
// getSetupCommands follows the family's send order and adds keys that must be sent even at their
// default.
QByteArray TNonDefaultsStation::getSetupText()
{
    return setup->nonDefaultsText();
}

// Replaces the program's and the station's setup together and drops the pending changes, so edits
// not yet sent are lost. setStationSetupText keeps the program's side and works out the changes
// anew.
void TNonDefaultsStation::setSetupText(const QByteArray &text)
{
    setup->setSetupText(text);
}

void TNonDefaultsStation::setStationSetupText(const QByteArray &text)
{
    setup->setStationSetupText(text);
}

void TNonDefaultsStation::loadSetup()
{
    setup->loadSetup();
}

// Accepts a text when each line that is not blank has the form "!KEY=value"; an empty text passes.
// At the first other line it stops and puts that line in error, which is left untouched on
// success.
bool TNonDefaultsStation::isValidSetupText(const QByteArray &reply, QString &error)
{
    static const QRegularExpression lineEnd(QStringLiteral("\n|\r"));
    const QStringList parts = TNonDefaultsSetup::decodeSetupText(reply).split(lineEnd);
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        // The "=" needs at least the "!" and one character before it. "!A=1" has it at index 2 and
        // passes; "AB=1" fails for want of the "!"; "! =5" also has it at index 2 but fails, since
        // its trimmed head is only "!".
        const int eq = part.indexOf(QLatin1Char('='));
        const QString head = eq < 0 ? QString() : part.left(eq).trimmed();
        if (eq >= 2 && head.startsWith(QLatin1Char('!')) && head.size() >= 2)
            continue;
        error = QCoreApplication::translate("QObject", "Invalid setup entry:") + QLatin1Char(' ') + part;
        return false;
    }
    return true;
}

// Runs from the cheapest, most general check to the ones that need the schema, and stops at the
// first failure with the reason in error. Nothing is imported here. limits is optional: it is
// emptied at the start and filled only on success, with notices the user should see although the
// import may go on.
bool TNonDefaultsStation::isImportableSetupText(QByteArray &file, QString &error, QString *limits)
{
    if (limits)
        limits->clear();
    // Checked on every byte first: the line check reads only up to a NUL, and a cut file padded with bytes
    // would pass it.
    if (!TSetupImportCheck::checkBytes(file, error))
        return false;
    if (!isValidSetupText(file, error))
        return false;
    // The station keeps its setup in Latin-1: a character beyond it is refused here, as a typed one is, but in
    // a value the station holds so in bytes of its own (a backup of its setup), which goes back in those.
    static const QRegularExpression lineEnd(QStringLiteral("\n|\r"));
    const QStringList parts = TNonDefaultsSetup::decodeSetupText(file).split(lineEnd);
    for (const QString &raw : parts) {
        // Only lines with a character beyond Latin-1 need the closer look; the others are skipped
        // before any key is worked out.
        const QString outside = TNonDefaultsSetup::firstNonLatin1(raw);
        if (outside.isEmpty())
            continue;
        const QString line = raw.trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        // Brings the key into the store's form before asking about it. "!m1 label = Weir €1" asks
        // for key "M1 LABEL" with value "Weir €1"; unless the station holds exactly that value,
        // the message names the key and "€".
        QString key = TNonDefaultsSetup::upperKey(line.left(eq));
        key.remove(QLatin1Char('!'));
        if (setup->isStationsOwnValue(key.trimmed(), line.mid(eq + 1).trimmed()))
            continue;
        error = QCoreApplication::translate("TNonDefaultsStation",
                                            "The setting %1 cannot take the character \"%2\": stations keep their "
                                            "setup in the Western European (Latin-1) character set. The setup was "
                                            "not imported.")
                    .arg(key.trimmed(), outside);
        return false;
    }
    QString limitText;
    if (!TSetupImportCheck::check(*setup, file, error, limitText))
        return false;
    // A setting this type of station does not have is left out of the import (it would be a difference that no
    // send can clear); the user is told which.
    const QStringList leftOut = setup->keysLeftOut(file);
    // The notice about left-out settings goes below any limit notice, with an empty line between,
    // so one text carries both. Left-out settings do not make the import fail.
    if (!leftOut.isEmpty()) {
        if (!limitText.isEmpty())
            limitText += QStringLiteral("\n\n");
        limitText += QCoreApplication::translate("TNonDefaultsStation",
                                                 "A %1 station does not have these settings; they are left out of "
                                                 "the import:")
                         .arg(TStationRecordLink::currentStationType())
            + QStringLiteral("\n\n") + leftOut.join(QLatin1Char('\n'));
    }
    if (limits)
        *limits = limitText;
    return true;
}

void TNonDefaultsStation::saveSetup()
{
    // The store keeps the record and the change list current at every change: nothing left to save.
}

// Follows the pending changes, not the edits made: setting a value back to what the station holds
// deletes its change, so this can return to false without anything being sent.
bool TNonDefaultsStation::isSetupChanged()
{
    return !setup->changeList.isEmpty();
}

bool TNonDefaultsStation::requiresCloudDecodeUpdate()
{
    return setup->requiresCloudDecodeUpdate();
}

QStringList TNonDefaultsStation::getSetupDifferencesToText(const QByteArray &text)
{
    return setup->getDifferencesToText(text);
}

QStringList TNonDefaultsStation::getSetupDifferences()
{
    return setup->getDifferences();
}

void TNonDefaultsStation::importSetupText(const QByteArray &text)
{
    setup->importSetupText(text);
}

QByteArray TNonDefaultsStation::getSetupCommands()
{
    return setup->getSetupCommands();
}

bool TNonDefaultsStation::hasSensorMetaData()
{
    return TSensorMetaData::containsStation(TSensorMetaData::currentStationId());
}

// Covers only indexes that both the station and the record list have. Each record is reset before
// its row is read, so nothing of the former measurement can stay in a field the load does not
// fill.
void TNonDefaultsStation::loadSensorMetaData()
{
    const int count = qMin(getMeasurementCount(), sensorMetaData.size());
    for (int i = 0; i < count; ++i) {
        sensorMetaData[i] = TSensorMetaData();
        TSensorMetaData::loadFromTable(i, sensorMetaData[i]);
    }
}

// Removes the table rows of the whole station, then clears each record in memory. The file names
// are taken from the memory records, so these must still be filled when this is called.
void TNonDefaultsStation::clearSensorMetaData()
{
    TSensorMetaData::removeStation(TSensorMetaData::currentStationId());
    for (TSensorMetaData &record : sensorMetaData)
        clearRecord(record);
}

void TNonDefaultsStation::clearRecord(TSensorMetaData &record)
{
    // Names come from table rows, which an imported document may have filled: only bare names of the assets
    // folder are deleted.
    TAssetFiles::deleteIfCustom(record.imageSource);
    // The files are deleted before the record is reset, because the reset wipes the names needed
    // to find them.
    TAssetFiles::deleteIfCustom(record.iconSource);
    TAssetFiles::deleteIfCustom(record.wiringDiagramSource);
    record = TSensorMetaData();
}

// Drops the metadata of each active measurement whose type has a pending change, since its
// pictures belonged to the former type. It must run while those changes are still pending; once
// they are gone, no measurement is picked out.
void TNonDefaultsStation::cleanupSensorMetaData()
{
    const int count = qMin(getMeasurementCount(), sensorMetaData.size());
    for (int n = 1; n <= count; ++n) {
        // n counts from 1 for the keys, while the records and the table count from 0: a pending
        // "M3 MEAS TYPE" clears record 2 and removes table key 2.
        if (setup->isOn(mKey(n, "ACTIVE")) && setup->hasPendingChange(mKey(n, "MEAS TYPE"))) {
            clearRecord(sensorMetaData[n - 1]);
            TSensorMetaData::removeKey(n - 1, TSensorMetaData::currentStationId());
        }
    }
    // Reads the records again from the table, after the outdated rows have been removed from it.
    loadSensorMetaData();
}

// Tests the record list as well as the station's count, so an index that passes can be used on
// sensorMetaData without a further check.
bool TNonDefaultsStation::isMeasurementIndex(int index)
{
    return index >= 0 && index < getMeasurementCount() && index < sensorMetaData.size();
}

// An index out of range gives an empty type, which the default icon and picture lookups turn into
// the generic one.
QString TNonDefaultsStation::measurementType(int index)
{
    if (!isMeasurementIndex(index))
        return QString();
    return setup->value(mKey(index + 1, "MEAS TYPE"));
}

QString TNonDefaultsStation::getDefaultIconSource(int index)
{
    static const QHash<QString, QString> icons = {
        {QStringLiteral("Precip Accumulation"), QStringLiteral("PrecipAccum")},
        {QStringLiteral("Precip Rate"), QStringLiteral("PrecipRate")},
        {QStringLiteral("SDI-12"), QStringLiteral("SDI-12")},
        {QStringLiteral("Analog"), QStringLiteral("LightningBolt")},
        {QStringLiteral("Battery"), QStringLiteral("Battery")},
        {QStringLiteral("Wind"), QStringLiteral("Wind")},
        {QStringLiteral("Digital"), QStringLiteral("DigitalSignal")},
        {QStringLiteral("Meta"), QStringLiteral("MetaMeasurements")},
        {QStringLiteral("Manual Entry"), QStringLiteral("ManualEntry")},
        {QStringLiteral("Internal Temp"), QStringLiteral("Temp")},
        {QStringLiteral("Tensimar Pressure"), QStringLiteral("BarometricPressure")},
        {QStringLiteral("Tensimar Temp"), QStringLiteral("Temp")},
        {QStringLiteral("Seametrics Flow"), QStringLiteral("WavyLines")},
        {QStringLiteral("Seametrics Rate"), QStringLiteral("WavyLines")},
    };
    // The type must match a table entry exactly, letter case included. Types not listed, such as
    // "Modbus", and an empty type get "GenericSensor".
    return QStringLiteral("image://SensorImageProvider/icon:")
        + icons.value(measurementType(index), QStringLiteral("GenericSensor"));
}

QString TNonDefaultsStation::getDefaultImageSource(int index)
{
    static const QHash<QString, QString> pictures = {
        {QStringLiteral("Precip Accumulation"), QStringLiteral("PrecipAccum")},
        {QStringLiteral("Precip Rate"), QStringLiteral("PrecipRate")},
        {QStringLiteral("SDI-12"), QStringLiteral("SDI-12")},
        {QStringLiteral("Battery"), QStringLiteral("Battery (Internal)")},
        {QStringLiteral("Wind"), QStringLiteral("Wind")},
        {QStringLiteral("Meta"), QStringLiteral("MetaMeasurements")},
        {QStringLiteral("Manual Entry"), QStringLiteral("ManualEntry")},
        {QStringLiteral("Internal Temp"), QStringLiteral("Temp (Internal)")},
        {QStringLiteral("Tensimar Pressure"), QStringLiteral("GPRSVaneAndBaro")},
        {QStringLiteral("Tensimar Temp"), QStringLiteral("GPRSVaneAndBaro")},
        {QStringLiteral("Seametrics Flow"), QStringLiteral("Seametrics AG-2000")},
        {QStringLiteral("Seametrics Rate"), QStringLiteral("Seametrics AG-2000")},
    };
    static const QHash<QString, QString> analog = {
        {QStringLiteral("0-5V A"), QStringLiteral("Voltage05")},
        {QStringLiteral("0-5V B"), QStringLiteral("Voltage05")},
        {QStringLiteral("Diff C"), QStringLiteral("VoltageDiff")},
        {QStringLiteral("Diff D"), QStringLiteral("VoltageDiff")},
        {QStringLiteral("4-20 mA"), QStringLiteral("Current (4-20ma)")},
    };
    static const QHash<QString, QString> digital = {
        {QStringLiteral("Counter 1"), QStringLiteral("Counter")},
        {QStringLiteral("Counter 2"), QStringLiteral("Counter")},
        {QStringLiteral("Frequency 1"), QStringLiteral("Frequency DC 0-10kHz")},
        {QStringLiteral("Frequency 2"), QStringLiteral("Frequency DC 0-10kHz")},
        {QStringLiteral("Period 1"), QStringLiteral("Period 0-10sec")},
        {QStringLiteral("Period 2"), QStringLiteral("Period 0-10sec")},
        {QStringLiteral("Level 1"), QStringLiteral("Level")},
        {QStringLiteral("Level 2"), QStringLiteral("Level")},
    };
    // Analog, Digital and Modbus measurements are told apart by a second setting, the others by
    // type alone. For index 2 with type "Analog", "M3 ANALOG TYPE" at "4-20 mA" gives
    // "sensor:Current (4-20ma)". A bad index has an empty type and goes to the last branch, so no
    // key is built from it.
    const QString generic = QStringLiteral("GenericSensor");
    const QString type = measurementType(index);
    const int n = index + 1;
    QString name;
    if (type == QLatin1String("Analog")) {
        name = analog.value(setup->value(mKey(n, "ANALOG TYPE")), generic);
    } else if (type == QLatin1String("Digital")) {
        name = digital.value(setup->value(mKey(n, "DIGITAL TYPE")), generic);
    } else if (type == QLatin1String("Modbus")) {
        const QString portKey = mKey(n, "MODBUS PORT");
        // The port key is looked up only where the schema has it. Without it the port counts as
        // empty, which is treated as RS485.
        const QString port = setup->isKnownKey(portKey) ? setup->value(portKey) : QString();
        if (port.isEmpty() || port == QLatin1String("RS485"))
            name = QStringLiteral("Modbus RS485");
        else if (port == QLatin1String("RS232"))
            name = QStringLiteral("Modbus RS232");
        else
            name = generic;
    } else {
        name = pictures.value(type, generic);
    }
    return QStringLiteral("image://SensorImageProvider/sensor:") + name;
}

bool TNonDefaultsStation::setSetupValue(const QString &key, const QString &value)
{
    return setup->setValue(key, value);
}

// Exchanges two measurements in the store, in memory and in the table. Bad or equal indexes change
// nothing. The setting changes go through setValue, so they become pending changes for the
// station.
void TNonDefaultsStation::swapMeasurements(int indexA, int indexB)
{
    if (!isMeasurementIndex(indexA) || !isMeasurementIndex(indexB) || indexA == indexB)
        return;
    const int a = indexA + 1;
    const int b = indexB + 1;

    // Repair the references first, over every measurement (A and B included), so that a wind or meta
    // measurement still points at the same measurements once the blocks have changed places.
    const int count = getMeasurementCount();
    for (int n = 1; n <= count; ++n) {
        const QString type = setup->value(mKey(n, "MEAS TYPE"));
        QList<const char *> references;
        if (type.contains(QLatin1String("WIND"), Qt::CaseInsensitive))
            references = {"SPEED INDEX", "DIRECTION INDEX"};
        else if (type.contains(QLatin1String("META"), Qt::CaseInsensitive))
            references = {"META INDEX"};
        for (const char *name : references) {
            const QString key = mKey(n, name);
            // A value that is no number reads as 0 and matches neither side, as measurements count
            // from 1. When swapping 2 and 5, a wind measurement in block 2 with speed index 5 gets
            // 2; its block then moves to 5 and the speed measurement to 2, so the reference still
            // holds. The "else if" keeps a value just changed from being turned back.
            const int v = setup->value(key).toInt(nullptr, 10);
            if (v == a)
                setup->setValue(key, QString::number(b));
            else if (v == b)
                setup->setValue(key, QString::number(a));
        }
    }

    // The trailing blank in the prefix keeps "M1 " from also matching the keys of M10 and above.
    setup->copyIndexedValues(QStringLiteral("M%1 ").arg(a), QStringLiteral("M%1 ").arg(b), true);
    sensorMetaData.swapItemsAt(indexA, indexB);
    TSensorMetaData::swapKeys(indexA, indexB);
}

// Moves by swapping neighbours, so the measurements in between keep their order: moving 0 to 2
// turns A B C into B A C, then B C A. Each swap also repairs wind and meta references. Equal
// indexes run no swap.
void TNonDefaultsStation::moveMeasurement(int from, int to)
{
    if (!isMeasurementIndex(from) || !isMeasurementIndex(to))
        return;
    if (from < to) {
        for (int k = from; k < to; ++k)
            swapMeasurements(k, k + 1);
    } else {
        for (int k = from; k > to; --k)
            swapMeasurements(k, k - 1);
    }
}

// Overwrites the target's settings and leaves the source as it is. References are copied
// unchanged, so a copied wind measurement points at the same speed and direction measurements as
// its source.
void TNonDefaultsStation::copyMeasurement(int from, int to)
{
    if (!isMeasurementIndex(from) || !isMeasurementIndex(to) || from == to)
        return;
    setup->copyIndexedValues(QStringLiteral("M%1 ").arg(from + 1), QStringLiteral("M%1 ").arg(to + 1), false);
    TSensorMetaData::copyKey(from, to);
    // The record is read back from the row just copied, so memory and table agree; the copy has to
    // come first.
    sensorMetaData[to] = TSensorMetaData();
    TSensorMetaData::loadFromTable(to, sensorMetaData[to]);
}

// A custom icon wins; an empty URL or an index out of range falls back to the default for the
// type. The picture and the wiring diagram are chosen the same way.
QString TNonDefaultsStation::getIconSource(int index)
{
    if (isMeasurementIndex(index)) {
        const QString url = sensorMetaData.at(index).iconSourceUrl();
        if (!url.isEmpty())
            return url;
    }
    return getDefaultIconSource(index);
}

QString TNonDefaultsStation::getImageSource(int index)
{
    if (isMeasurementIndex(index)) {
        const QString url = sensorMetaData.at(index).imageSourceUrl();
        if (!url.isEmpty())
            return url;
    }
    return getDefaultImageSource(index);
}

QString TNonDefaultsStation::getWiringDiagramSource(int index)
{
    if (isMeasurementIndex(index)) {
        const QString url = sensorMetaData.at(index).wiringDiagramSourceUrl();
        if (!url.isEmpty())
            return url;
    }
    return getDefaultWiringDiagramSource(index);
}
