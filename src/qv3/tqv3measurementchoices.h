#pragma once

#include "tfirmwareversion.h"

#include <QString>
#include <QStringList>

// The fixed value sets of a QV3 measurement's choice settings and the rules that fit them to the station type
// and firmware, kept apart from the editor so that a test asks them without a page.
//
// Values are stored in the setup in English, always as the exact list item; the user sees them translated in
// the context "TQV3Measurements". A written text is matched back to its English item by match(): the first item
// whose upper-case form, or the upper-case form of whose translation, equals the text upper-cased.
//
// Firmware gates are "later than" questions (TFirmwareVersion::isAfter): an unknown version or revision passes,
// so a list built before the station reported its version offers every choice and must be built again once the
// version is known. Plain functions; any thread that may use the application's translators (the main thread).
class TQV3MeasurementChoices
{
public:
    static constexpr const char *kContext = "TQV3Measurements";

    // The 22 lists of the measurement editor, in the order the editor builds them.
    enum class List {
        MeasurementTypes,
        UnitTypes,
        AnalogTypes,
        InputRanges,
        WindResults,
        DigitalTypes,
        DcHighOrAcLowTypes,
        Sdi12Ports,
        Sdi12Addresses,
        Sdi12Commands,
        AveragingResults,
        AccumulationResets,
        ModbusPorts,
        ModbusRegTypes,
        ModbusValues,
        ModbusMSWs,
        AlarmTypes,
        AlarmTxModes,
        AlarmLoggingTypes,
        AlarmROCIntervals,
        TxContents,
        TxContents2,
    };
    static constexpr int kListCount = 22;

    // The stored (English) items of a list for a station type and firmware.
    static QStringList build(List list, const QString &stationType, const TFirmwareVersion &firmware);
    // Whether the list depends on the firmware (it is built again when the version becomes known).
    static bool dependsOnFirmware(List list);
    // Lists the page shows as stored: SDI-12 addresses and commands, accumulation resets, Modbus ports, units.
    static bool isShownUntranslated(List list);

    static QString translate(const QString &item);
    static QStringList translated(const QStringList &items);
    // The English item that text names, in English or translated, any letter case; empty when none does.
    static QString match(const QStringList &items, const QString &text);

    // --- Support flags -------------------------------------------------------------------------------------
    static bool isQuavonType(const QString &stationType);
    // QV3-Lite and QV3-SDI: no RS485 Modbus port, so a Modbus measurement runs on RS232.
    static bool hasRs232OnlyModbus(const QString &stationType);
    static bool supportsSensorTemplates(const QString &stationType);
    static bool supportsModbusMaster(const QString &stationType, const TFirmwareVersion &firmware);
    static bool supportsModbusMasterMSW(const TFirmwareVersion &firmware);
    static bool supportsLogReading(const TFirmwareVersion &firmware);
    static bool supportsTxDataDuration(const TFirmwareVersion &firmware);
    // The upper limit of "SDI-12 PARAM": 999 after 8.29 r3138, else 99.
    static int sdi12ParamMax(const TFirmwareVersion &firmware);
    // Whether a displayed (translated) measurement type has settings of its own on the page.
    static bool hasConfiguration(const QString &displayedType);
};
