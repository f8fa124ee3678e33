/*
 * Holds the values of one alarm action and carries them through defaults, comparison, a readable
 * list of differences, and the configuration file. An object starts with the defaults, and
 * readParameter then overwrites one field per parameter found in the file. serialize writes the
 * same fields in the order of their parameter numbers, so the two must be changed together. The
 * editor sees type and txActionType as a single choice, which kindChoice and setKindChoice
 * translate in both directions.
 */
#include "tmrvactionmodule.h"

#include <QCoreApplication>

TMrvActionModule::TMrvActionModule()
    : TMrvModule(259)
{
    // Inside a constructor the virtual call resolves to this class, so a subclass with fields of
    // its own would have to set them itself.
    setDefaults();
}

void TMrvActionModule::setDefaults()
{
    setDefaultVariant();
    name.clear();
    index = 1;
    type = TypeSmsAlarm;
    dialNumber.clear();
    smsPrefix.clear();
    deviceInstance = 2;
    txActionType = 0;
    limitInterval = 1;
    txType = 0;
    txInstance = 1;
    sampleInterval = 0;
    storageInterval = 0;
    channelList.clear();
}

TMrvModule *TMrvActionModule::newInstance() const
{
    return new TMrvActionModule;
}

// The tests run from specific to general and the last return takes the rest: type 2 with
// txActionType 7 reads as ChangeMeasurementInterval although type stays 2. Nothing is written
// back, so asking for the choice leaves the module unchanged.
TMrvActionModule::KindChoice TMrvActionModule::kindChoice() const
{
    if (type == TypeSmsAlarm)
        return SendSmsAlarm;
    if (type == TypeTransmission && txActionType == 0)
        return TriggerTransmission;
    if (type == TypeTransmission && txActionType == 1)
        return ChangeTransmissionInterval;
    return ChangeMeasurementInterval;
}

// Fields that belong to the kind being left are kept, so the user finds them again on switching
// back. Choice 2 stores type 2 and txActionType 1; choice 0 after it sets type to 1 and leaves
// txActionType at 1.
void TMrvActionModule::setKindChoice(int choice)
{
    switch (choice) {
    case SendSmsAlarm: type = TypeSmsAlarm; break;
    case TriggerTransmission:
        type = TypeTransmission;
        txActionType = 0;
        break;
    case ChangeTransmissionInterval:
        type = TypeTransmission;
        txActionType = 1;
        break;
    case ChangeMeasurementInterval: type = TypeMeasurementInterval; break;
    default: break;
    }
}

bool TMrvActionModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvActionModule>(other);
    // No peer means the two modules cannot be compared field by field, which counts as a
    // difference here but gives no lines in differencesText. A field added to this comparison
    // needs a line there too, or a change to it is detected without being named.
    if (!o)
        return true;
    return name != o->name || index != o->index || type != o->type || dialNumber != o->dialNumber
        || smsPrefix != o->smsPrefix || deviceInstance != o->deviceInstance || txActionType != o->txActionType
        || limitInterval != o->limitInterval || txType != o->txType || txInstance != o->txInstance
        || sampleInterval != o->sampleInterval || storageInterval != o->storageInterval
        || channelList != o->channelList;
}

QStringList TMrvActionModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvActionModule>(other);
    if (!o)
        return {};
    QStringList lines;
    const auto text = [&lines](const char *label, const QString &program, const QString &station) {
        // The full texts are compared and shortened just for display, so two long names that
        // differ near the end still produce a line.
        if (program != station)
            lines << differenceLine(QCoreApplication::translate("QObject", label), elidedText(program),
                                    elidedText(station));
    };
    const auto number = [&lines](const char *label, quint32 program, quint32 station) {
        if (program != station)
            lines << differenceLine(QCoreApplication::translate("QObject", label), numberText(program),
                                    numberText(station));
    };
    // The label reaches translate() as a variable, which Qt's text extraction cannot see;
    // QT_TRANSLATE_NOOP marks the literal so that it gets into the translation files.
    text(QT_TRANSLATE_NOOP("QObject", "Name:"), name, o->name);
    number(QT_TRANSLATE_NOOP("QObject", "Index:"), index, o->index);
    number(QT_TRANSLATE_NOOP("QObject", "Type:"), type, o->type);
    text(QT_TRANSLATE_NOOP("QObject", "Dial number:"), dialNumber, o->dialNumber);
    text(QT_TRANSLATE_NOOP("QObject", "SMS prefix:"), smsPrefix, o->smsPrefix);
    number(QT_TRANSLATE_NOOP("QObject", "Device instance:"), deviceInstance, o->deviceInstance);
    number(QT_TRANSLATE_NOOP("QObject", "Tx action type:"), txActionType, o->txActionType);
    number(QT_TRANSLATE_NOOP("QObject", "Limit interval:"), limitInterval, o->limitInterval);
    number(QT_TRANSLATE_NOOP("QObject", "Tx type:"), txType, o->txType);
    number(QT_TRANSLATE_NOOP("QObject", "Tx instance:"), txInstance, o->txInstance);
    number(QT_TRANSLATE_NOOP("QObject", "Sample interval:"), sampleInterval, o->sampleInterval);
    number(QT_TRANSLATE_NOOP("QObject", "Storage interval:"), storageInterval, o->storageInterval);
    text(QT_TRANSLATE_NOOP("QObject", "Channel list:"), channelList, o->channelList);
    return withHeader(headerText(name), lines);
}

void TMrvActionModule::serialize(TMrvConfigFile &codec)
{
    // Every write below goes through this one entry, and their order is the file layout: name
    // comes first here and is read back as parameter 2, channelList comes last and is parameter
    // 14.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeString(name, -1, entry);
    codec.writeUInt32(index, entry);
    codec.writeUInt32(type, entry);
    codec.writeString(dialNumber, -1, entry);
    codec.writeString(smsPrefix, -1, entry);
    codec.writeUInt32(deviceInstance, entry);
    codec.writeUInt32(txActionType, entry);
    codec.writeUInt32(limitInterval, entry);
    codec.writeUInt32(txType, entry);
    codec.writeUInt32(txInstance, entry);
    codec.writeUInt32(sampleInterval, entry);
    codec.writeUInt32(storageInterval, entry);
    codec.writeString(channelList, -1, entry);
}

void TMrvActionModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    // A parameter that does not occur in the file leaves its field at the value it had, which is
    // the default for a new object. A number not listed is logged and changes no field.
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readString(entryIndex, name); break;
    case 3: codec.readUInt32(entryIndex, index); break;
    case 4: codec.readUInt32(entryIndex, type); break;
    case 5: codec.readString(entryIndex, dialNumber); break;
    case 6: codec.readString(entryIndex, smsPrefix); break;
    case 7: codec.readUInt32(entryIndex, deviceInstance); break;
    case 8: codec.readUInt32(entryIndex, txActionType); break;
    case 9: codec.readUInt32(entryIndex, limitInterval); break;
    case 10: codec.readUInt32(entryIndex, txType); break;
    case 11: codec.readUInt32(entryIndex, txInstance); break;
    case 12: codec.readUInt32(entryIndex, sampleInterval); break;
    case 13: codec.readUInt32(entryIndex, storageInterval); break;
    case 14: codec.readString(entryIndex, channelList); break;
    default: logUnknownParameter(entryIndex);
    }
}
