#pragma once

#include "tnondefaultssetup.h"

// A small setup schema for tests and benchmarks, built the way a family builds its own: defaults, float, integer,
// text and secret key sets, keys that are always sent, one key that applies to one station type only.
//
// Keys: STATION NAME (text), RECORDING, LOCAL TIME OFFSET (integer), SERVER PORT and SERVER PORT2 (integer),
// MODEM PASSWORD (secret by its name), ACCESS TOKEN (secret by the schema's list), XMTR ONLY (only for
// "Quavon QV3-XMTR"), and for each measurement n from 1: Mn ACTIVE, Mn LABEL (text), Mn MEAS TYPE (text),
// Mn UNITS (text), Mn SLOPE (float), Mn SPEED INDEX, Mn DIRECTION INDEX, Mn META INDEX (integer), Mn ANALOG TYPE,
// Mn DIGITAL TYPE, Mn MODBUS PORT, then extraKeys more per measurement (Mn EXTRA k, kinds in turn float, integer,
// text, none); TX1 and TX2 ENABLE and INTERVAL; S1 ENABLE; GP1 VALUE (float).
class TTestSchema : public TNonDefaultsSetup
{
public:
    explicit TTestSchema(int measurementCount = 4, int extraKeys = 0);

    QByteArray getSetupCommands() override;
    bool requiresCloudDecodeUpdate() override;
    bool mustSendKey(const QString &key) override;
    bool isKeyForStationType(const QString &key) override;
    void setDefaults(Map &map) override;
    void getFloatKeys() override;
    void getIntegerKeys() override;
    void getTextKeys() override;
    void getSecretKeys() override;

    int measurementCount() const { return m_measurementCount; }

private:
    void addKey(Map &map, const QString &key, const QString &value) const { map.insert(key, value); }
    QString measurementKey(int n, const char *name) const;
    void fillDefaults(Map &map) const;

    int m_measurementCount;
    int m_extraKeys;
    Map m_defaults;
};
