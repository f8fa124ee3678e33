#pragma once

#include "tnondefaultssetup.h"
#include "tteststation.h"

// The older Kyrex family's keys that the Other Setup page edits, with plain defaults, for tests of pages the
// older Kyrex stations share with the QV3 family: MODBUS RS485 ENABLE / DEVICE ID / DELAY BEFORE TX / DELAY AFTER
// TX, MODBUS RS485 PROTOCOL / BAUDRATE / PARITY, MODBUS CELL ENABLE / PROTOCOL / DEVICE ID, QUAVON BACKUP,
// OUTPUT1 CONTROL (no output 2), WIFI ENABLE, LOG DAILY VALUES, STATION NAME. Every key applies to every type.
class TOlderKyrexSchema : public TNonDefaultsSetup
{
public:
    TOlderKyrexSchema();
    QByteArray getSetupCommands() override;
    bool requiresCloudDecodeUpdate() override { return false; }
    bool mustSendKey(const QString &) override { return false; }
    bool isKeyForStationType(const QString &) override { return true; }
    void setDefaults(Map &map) override;
    void getFloatKeys() override {}
    void getIntegerKeys() override;
    void getTextKeys() override;
};

// A station of the older Kyrex family without measurement slots, over that schema.
class TOlderKyrexStation : public TTestStationFamily<TNonDefaultsStation>
{
public:
    TOlderKyrexStation();
    TOlderKyrexSchema schema;
};
