#pragma once

#include "tnondefaultssetup.h"

#include <functional>

// A QV3-shaped setup schema for tests and benchmarks: the keys the QV3 station reads, with plain defaults.
// Station keys STATION NAME and LOG MEASUREMENT FORMAT (text), RECORDING; for each measurement n from 1 to 32:
// Mn ACTIVE, LABEL (text), UNITS (text), RIGHT DIGITS (integer), LOG ERROR VALUE (float), MEAS TYPE, ANALOG TYPE,
// DIGITAL TYPE, DC HIGH OR AC LOW, SDI-12 PORT, MODBUS PORT, USE SCRIPT, SCRIPT FUNCTION (text); for each script
// task n from 1 to 8: Sn ACTIVE, SCRIPT FUNCTION (text); for each transmitter n from 1 to the transmitter count:
// TXn ENABLE, CUSTOM SCRIPT FORMAT, FORMAT FUNCTION (text).
//
// The transmitter count is asked afresh whenever defaults are built (8 without a source), so a schema whose
// source is a station follows that station's firmware, as the family's own schema does. Transmitter keys beyond
// the count do not apply to the station.
class TQV3TestSchema : public TNonDefaultsSetup
{
public:
    explicit TQV3TestSchema(std::function<int()> txCountSource = {});

    QByteArray getSetupCommands() override;
    bool requiresCloudDecodeUpdate() override { return false; }
    bool mustSendKey(const QString &key) override;
    bool isKeyForStationType(const QString &key) override;
    void setDefaults(Map &map) override;
    void getFloatKeys() override;
    void getIntegerKeys() override;
    void getTextKeys() override;

    int txCount() const { return m_txCountSource ? m_txCountSource() : 8; }
    // For a schema built before its station: the station names itself as the source once it is built.
    void setTxCountSource(std::function<int()> txCountSource) { m_txCountSource = std::move(txCountSource); }

private:
    std::function<int()> m_txCountSource;
};
