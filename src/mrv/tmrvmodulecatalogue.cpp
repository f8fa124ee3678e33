/*
 * Keeps the fixed constants of the MRV module kinds in one table and answers lookups on it by
 * function code. makeKinds() writes out the rows, kinds() holds them in a static that is filled on
 * the first call, kind() searches them, and isInChannel() judges the place of the row that was
 * found. Callers therefore share one read-only table, and the pointers handed out lead into it.
 */
#include "tmrvmodulecatalogue.h"

#include <QtGlobal>

namespace {

using P = TMrvModulePlace;

// The values of a row stand in the order of the fields of TMrvModuleKind, so reordering that
// struct means reordering each row here. A new row belongs at the place of its function code,
// because kinds() promises ascending order and nothing sorts the table afterwards.
QVector<TMrvModuleKind> makeKinds()
{
    // QT_TRANSLATE_NOOP only marks a header for the translation tools and leaves the source text
    // in the table; the translation has to happen where the header is used. For example, row 321
    // reads as category 2, default variant 2, inside a channel, not silent and without a header.
    return {
        {257, 1, 1, "TMrvSystemModule", P::Single, false, "Unrecognized system parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- System settings --")},
        {259, 9, 1, "TMrvActionModule", P::List, false, "Unrecognized action parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- Action \"%1\" settings --")},
        {260, 9, 1, "TMrvActionGroupModule", P::List, false, "Unrecognized action group parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- Action group \"%1\" settings --")},
        {272, 9, 1, "TMrvComInterfacesModule", P::Pair, true, "Unrecognized com interface parameter, index", nullptr},
        {273, 9, 1, "TMrvComDevicesModule", P::Pair, false, "Unrecognized com devices parameter, index", nullptr},
        {274, 9, 1, "TMrvIpConnectionModule", P::Single, false, "Unrecognized connection module parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- IP connection settings --")},
        {275, 9, 1, "TMrvIpServersModule", P::List, false, "Unrecognized ip servers parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- IP server \"%1\" settings --")},
        {276, 9, 1, "TMrvMaintenanceWindowModule", P::List, true, "Unrecognized maintenance window parameter, index",
         nullptr},
        {277, 9, 1, "TMrvTimeSyncModule", P::Single, false, "Unrecognized time sync parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- Timesync settings --")},
        {278, 9, 1, "TMrvTxModule", P::List, false, "Unrecognized ip tx parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- TX%1 settings --")},
        {279, 9, 1, "TMrvSmsTxModule", P::List, false, "Unrecognized sms tx parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- SMS %1 settings --")},
        {280, 9, 1, "TMrvSmsCommandQueryModule", P::Optional, false, "Unrecognized SMS Command Query parameter, index",
         QT_TRANSLATE_NOOP("QObject", "-- SMS listening settings --")},
        {304, 1, 1, "TMrvChannelModule", P::ChannelHead, false, "Unrecognized channel parameter, index", nullptr},
        {305, 3, 1, "TMrvInstantaneousModule", P::InChannel, false, "Unrecognized instantaneous parameter, index",
         nullptr},
        {306, 1, 1, "TMrvTriggerModule", P::InChannel, false, "Unrecognized trigger parameter, index", nullptr},
        {320, 2, 1, "TMrvPressureSensorModule", P::InChannel, false, "Unrecognized pressure sensor parameter, index",
         nullptr},
        {321, 2, 2, "TMrvWaterTemperatureSensorModule", P::InChannel, false,
         "Unrecognized water temperature parameter, index", nullptr},
        {322, 2, 3, "TMrvSupplyVoltageSensorModule", P::InChannel, true, "Unrecognized supply voltage parameter, index",
         nullptr},
        {323, 2, 4, "TMrvRssiSensorModule", P::InChannel, true, "Unrecognized rssi parameter, index", nullptr},
        {324, 2, 5, "TMrvLoggerTemperatureSensorModule", P::InChannel, true,
         "Unrecognized logger temperature parameter, index", nullptr},
        {325, 2, 6, "TMrvLoggerHumiditySensorModule", P::InChannel, true,
         "Unrecognized logger humidity parameter, index", nullptr},
        {326, 2, 7, "TMrvPowerConsumptionSensorModule", P::InChannel, true,
         "Unrecognized power consumption parameter, index", nullptr},
        {327, 2, 8, "TMrvProcessedValueSensorModule", P::InChannel, false,
         "Unrecognized processed value sensor parameter, index", nullptr},
        {384, 4, 1, "TMrvStorageModule", P::InChannel, true, "Unrecognized storage parameter, index", nullptr},
        {416, 3, 1, "TMrvScalingModule", P::InChannel, false, "Unrecognized scaling parameter, index", nullptr},
        {417, 3, 1, "TMrvMeanModule", P::InChannel, false, "Unrecognized mean parameter, index", nullptr},
        {418, 3, 1, "TMrvStorageDeltaModule", P::InChannel, false, "Unrecognized storage delta parameter, index",
         nullptr},
        {419, 3, 1, "TMrvLimitModule", P::InChannel, false, "Unrecognized limit parameter, index", nullptr},
        {420, 3, 1, "TMrvExtremesModule", P::InChannel, true, "Unrecognized extremes parameter, index", nullptr},
    };
}

} // namespace

// The table is built once, on the first call, and C++ makes the initialization of a local static
// thread-safe. As the vector is const and never changed afterwards, references and row pointers
// taken from it stay valid until the statics are destroyed at program exit.
const QVector<TMrvModuleKind> &TMrvModuleCatalogue::kinds()
{
    static const QVector<TMrvModuleKind> kinds = makeKinds();
    return kinds;
}

// Walks the table from the front, which is cheap for so few rows. The loop variable has to stay a
// reference: the address returned is that of the row in the static table, and a copy would be gone
// after the return.
const TMrvModuleKind *TMrvModuleCatalogue::kind(quint32 functionCode)
{
    for (const TMrvModuleKind &k : kinds()) {
        if (k.functionCode == functionCode)
            return &k;
    }
    return nullptr;
}

// Decides by the place of the row, not by a range of numbers: 304 is true as ChannelHead, 384 is
// true as InChannel, 280 is false as Optional. A code between 304 and 420 without a row, such as
// 310, is false too, because kind() gives null for it.
bool TMrvModuleCatalogue::isInChannel(quint32 functionCode)
{
    const TMrvModuleKind *k = kind(functionCode);
    return k && (k->place == TMrvModulePlace::ChannelHead || k->place == TMrvModulePlace::InChannel);
}
