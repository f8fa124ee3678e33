/*
 * Holds the settings of one communication device, either Bluetooth, modem or another type,
 * compares them with those of another module and exchanges them with the configuration codec.
 * Writing goes by position and reading by parameter number, so the two methods at the end must
 * agree on the order of the fields. The roaming options and carrier lists are lookup data: they
 * are filled with the defaults, and are neither compared nor written.
 */
#include "tmrvcomdevicesmodule.h"

#include "tcarriertable.h"
#include "tmrvdifferencelines.h"

#include <QCoreApplication>

TMrvComDevicesModule::TMrvComDevicesModule()
    : TMrvModule(FunctionCode)
{
    setDefaults();
}

void TMrvComDevicesModule::setDefaults()
{
    setDefaultVariant();
    name.clear();
    type = TypeBluetooth;
    interfaceInstance = 1;
    pin.clear();
    phoneNumber.clear();
    roaming = 0;
    carrierCode.clear();
    // The logger's own words; a page shows them in the user's language (QCoreApplication::translate, "QObject").
    roamingOptions = QStringList{QStringLiteral(QT_TRANSLATE_NOOP("QObject", "On")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Off"))};
    fillCarrierTable();
}

TMrvModule *TMrvComDevicesModule::newInstance() const
{
    return new TMrvComDevicesModule;
}

void TMrvComDevicesModule::fillCarrierTable()
{
    // The built-in table is converted once per run; the module's lists share its rows until written.
    const TCarrierTable &table = TCarrierTable::builtIn();
    carrierLocations = table.locations();
    carriers = table.lists();
}

// Built from the module's current lists and not from the built-in table, so a change made to those
// lists shows in the result.
TCarrierTable TMrvComDevicesModule::carrierTable() const
{
    return TCarrierTable(carrierLocations, carriers);
}

QString TMrvComDevicesModule::roamingText(quint32 value) const
{
    // A value above 2147483647 turns negative in this cast and is caught by the lower range test.
    // With the default options 0 gives "On", 1 gives "Off" and 2 gives "Undefined".
    const qint32 position = qint32(value);
    if (position < 0 || position >= roamingOptions.size())
        return QCoreApplication::translate("QObject", "Undefined");
    // The stored English word is the translation key, so the lookup happens at each call and the
    // list itself must stay untranslated.
    return QCoreApplication::translate("QObject", roamingOptions.at(position).toUtf8().constData());
}

bool TMrvComDevicesModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvComDevicesModule>(other);
    // A module of another kind counts as different here, while differencesText returns an empty
    // list for it. An empty list therefore does not prove that two modules are equal.
    if (!o)
        return true;
    return name != o->name || type != o->type || interfaceInstance != o->interfaceInstance || pin != o->pin
        || phoneNumber != o->phoneNumber || roaming != o->roaming || carrierCode != o->carrierCode;
}

QStringList TMrvComDevicesModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvComDevicesModule>(other);
    if (!o)
        return {};
    // "Name:", "Type:", "Interface instance:" and the radio's and other devices' headers are the logger's
    // own English words and stay untranslated.
    TMrvDifferenceLines d;
    d.elidedText(QStringLiteral("Name:"), name, o->name);
    d.number(QStringLiteral("Type:"), type, o->type);
    d.number(QStringLiteral("Interface instance:"), interfaceInstance, o->interfaceInstance);
    d.secret(QCoreApplication::translate("QObject", "Modem PIN differs"), pin, o->pin);
    d.text(QCoreApplication::translate("QObject", "Phone number:"), phoneNumber, o->phoneNumber);
    // Both values in this module's choices: the station's module holds the same lists.
    d.choice(QCoreApplication::translate("QObject", "Roaming:"), roaming, o->roaming, roamingText(roaming),
             roamingText(o->roaming));
    d.text(QCoreApplication::translate("QObject", "Carrier code:"), carrierCode, o->carrierCode);

    // The header follows this module's type even when the other module has a different one; the
    // type line then shows the change.
    QString header;
    if (type == TypeModem)
        header = QCoreApplication::translate("QObject", "-- Modem settings --");
    else if (type == TypeBluetooth)
        header = QStringLiteral("-- Bluetooth settings-- ");
    else
        header = QStringLiteral("-- Com Device settings --");
    return withHeader(header, d.lines());
}

void TMrvComDevicesModule::serialize(TMrvConfigFile &codec)
{
    // The entry returned here is handed to each write below. The writes run from name to carrier
    // code in the order of parameters 2 to 8 in readParameter, so a new field needs the same place
    // in both.
    TMrvParamEntry entry = beginSerialize(codec);
    codec.writeString(name, MaxNameLength, entry);
    codec.writeUInt32(type, entry);
    codec.writeUInt32(interfaceInstance, entry);
    // The extra true argument is passed for the PIN alone and has to match the one used when
    // parameter 5 is read.
    codec.writeString(pin, MaxPinLength, entry, true);
    codec.writeString(phoneNumber, MaxPhoneNumberLength, entry);
    codec.writeUInt32(roaming, entry);
    codec.writeString(carrierCode, -1, entry);
}

// The parameter number chooses the field and the entry index tells the codec where the value is.
// Each call fills at most one field, so a parameter that never arrives leaves its field as it was.
void TMrvComDevicesModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readString(entryIndex, name); break;
    case 3: codec.readUInt32(entryIndex, type); break;
    case 4: codec.readUInt32(entryIndex, interfaceInstance); break;
    case 5: codec.readString(entryIndex, pin, true); break;
    case 6: codec.readString(entryIndex, phoneNumber); break;
    case 7: codec.readUInt32(entryIndex, roaming); break;
    case 8: codec.readString(entryIndex, carrierCode); break;
    default: logUnknownParameter(entryIndex);
    }
}
