/*
 * Describes a small key set through three tables, which feed the default values, with the integer
 * table also feeding the integer key set. The schema fills its maps and key sets on construction,
 * and the station hands that schema to its base class.
 */
#include "tolderkyrexstation.h"

namespace {

const char *const kTextKeys[] = {"STATION NAME", "MODBUS RS485 PROTOCOL", "MODBUS RS485 BAUDRATE",
                                 "MODBUS RS485 PARITY", "MODBUS CELL PROTOCOL"};
const char *const kOnOffKeys[] = {"MODBUS RS485 ENABLE", "MODBUS CELL ENABLE", "QUAVON BACKUP", "WIFI ENABLE",
                                  "LOG DAILY VALUES"};
const char *const kIntegerKeys[] = {"MODBUS RS485 DEVICE ID", "MODBUS RS485 DELAY BEFORE TX",
                                    "MODBUS RS485 DELAY AFTER TX", "MODBUS CELL DEVICE ID"};

} // namespace

TOlderKyrexSchema::TOlderKyrexSchema()
{
    // Virtual calls in a constructor reach this class's versions, not those of a class derived
    // from it. All three maps start out equal.
    setDefaults(programSetup);
    setDefaults(stationSetup);
    setDefaults(defaultSetup);
    getFloatKeys();
    getIntegerKeys();
    getTextKeys();
}

QByteArray TOlderKyrexSchema::getSetupCommands()
{
    return nonDefaultsText();
}

void TOlderKyrexSchema::setDefaults(Map &map)
{
    map.clear();
    for (const char *key : kTextKeys)
        map.insert(QLatin1String(key), QString());
    for (const char *key : kOnOffKeys)
        map.insert(QLatin1String(key), QStringLiteral("Off"));
    for (const char *key : kIntegerKeys)
        map.insert(QLatin1String(key), QStringLiteral("1"));
    map.insert(QStringLiteral("OUTPUT1 CONTROL"), QStringLiteral("Manual"));
}

void TOlderKyrexSchema::getIntegerKeys()
{
    for (const char *key : kIntegerKeys)
        integerKeys.insert(QLatin1String(key));
}

// The other entries of kTextKeys get an empty default but are not registered as text.
void TOlderKyrexSchema::getTextKeys()
{
    textKeys.insert(QStringLiteral("STATION NAME"));
}

TOlderKyrexStation::TOlderKyrexStation()
    : TTestStationFamily(&schema, 0)
{
}
