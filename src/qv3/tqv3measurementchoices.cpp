/*
 * Builds the choice lists from string literals and station-type comparisons, and turns items into
 * display text and back. A caller passes station type and firmware to build(), keeps the returned
 * English items, shows them through translated() and maps the user's pick back with match(). The
 * support flags are plain comparisons against the same type names and firmware gates, and
 * measurementTypes() asks one of them instead of repeating its rule. No built list is cached here,
 * so a caller whose firmware becomes known later has to call build() again for the lists that
 * dependsOnFirmware() names.
 */
#include "tqv3measurementchoices.h"

#include "tqv3indexedkeys.h"

#include <QCoreApplication>

namespace {

// These names are compared exactly, letter case included, with the station type that callers pass
// in. A spelling change here would move such a station into the branches for other types without
// any error.
const QString kQv3Sdi = QStringLiteral("Quavon QV3-SDI");
const QString kQv3Lite = QStringLiteral("Quavon QV3-Lite");
const QString kQv3Xmtr = QStringLiteral("Quavon QV3-XMTR");
const QString kKyrex100 = QStringLiteral("Kyrex 100");

// Keeps the order of the literals, which is also the order in which match() searches them. The
// conversion from Latin-1 fits because the literals passed in are plain ASCII.
QStringList items(std::initializer_list<const char *> texts)
{
    QStringList list;
    list.reserve(int(texts.size()));
    for (const char *text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

// Starts from what the type lacks. "Quavon QV3-SDI" gets SDI-12, Battery, Meta, Manual Entry and
// Internal Temp; "Quavon QV3-Lite" gets the two Precip types in front of these; "Kyrex 100" gets
// everything except Analog. Modbus is added last when the station type and firmware allow it. The
// literals stay English at run time: QT_TRANSLATE_NOOP just marks them for the translation files.
QStringList measurementTypes(const QString &type, const TFirmwareVersion &firmware)
{
    const bool sdi = type == kQv3Sdi;
    const bool lite = type == kQv3Lite;
    QStringList list;
    if (!sdi)
        list << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Precip Accumulation"))
             << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Precip Rate"));
    list << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "SDI-12"));
    if (!sdi && !lite && type != kKyrex100)
        list << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Analog"));
    list << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Battery"));
    if (!sdi && !lite)
        list << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Wind"))
             << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Digital"));
    list << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Meta"))
         << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Manual Entry"))
         << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Internal Temp"));
    // An unknown firmware passes this gate, so Modbus can be in the first list and drop out once
    // the version is known.
    if (TQV3MeasurementChoices::supportsModbusMaster(type, firmware))
        list << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Modbus"));
    return list;
}

// Gives 62 one-character items, with digits first, then upper case, then lower case. "A" and "a"
// are different addresses here, at positions 10 and 36. match() ignores case and would return "A"
// for both, so an address should not be looked up with it.
QStringList sdi12Addresses()
{
    static const QString characters =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QStringList list;
    for (const QChar c : characters)
        list.append(QString(c));
    return list;
}

} // namespace

// Items are returned in English and in display order. Just two cases read the firmware; a further
// one that does must also be named in dependsOnFirmware(), or the editor keeps a stale list after
// the version arrives.
QStringList TQV3MeasurementChoices::build(List list, const QString &stationType, const TFirmwareVersion &firmware)
{
    const bool quavon = isQuavonType(stationType);
    const bool sdiOrLite = stationType == kQv3Sdi || stationType == kQv3Lite;
    switch (list) {
    case List::MeasurementTypes:
        return measurementTypes(stationType, firmware);
    case List::UnitTypes:
        return items({"%", "A", "atm", "C", "F", "ft", "Hz", "in", "m", "m/s", "mA", "mb", "mph", "mV", "mW", "psi",
                      "V"});
    // The Quavon types have one more differential input: they get six items, other types five
    // without "Diff E". The word "Diff" matters beyond display, because the input range row is
    // shown for analog types that contain it.
    case List::AnalogTypes: {
        QStringList l = items({QT_TRANSLATE_NOOP("TQV3Measurements", "0-5V A"),
                               QT_TRANSLATE_NOOP("TQV3Measurements", "0-5V B"),
                               QT_TRANSLATE_NOOP("TQV3Measurements", "Diff C"),
                               QT_TRANSLATE_NOOP("TQV3Measurements", "Diff D")});
        if (quavon)
            l << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Diff E"));
        l << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "4-20 mA"));
        return l;
    }
    case List::InputRanges:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "-39 to +39mV"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "-312 to +312mV"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "-2.5 to +2.5V"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "-39 to +39mV with Bias"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "-312 to +312mV with Bias")});
    case List::WindResults:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Mean Speed Scalar"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Mean Magnitude Unit"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Mean Magnitude Wind"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Mean Direction Unit"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Mean Direction Wind"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "STD Speed Scalar"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "STD Direction Unit"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "STD Direction Wind"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Min Speed Scalar"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Max Speed Scalar"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Max Direction"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Count"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Time of Max Speed")});
    case List::DigitalTypes:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Counter 1"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Frequency 1"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Period 1"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Level 1"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Counter 2"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Frequency 2"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Period 2"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Level 2")});
    case List::DcHighOrAcLowTypes:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "DC High Level"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "AC Low Level")});
    // "Quavon QV3-1" gets Port1, Port2 and RS485; the SDI and Lite types get Port1 and Port2; a
    // type outside the Quavon family gets Port1 and RS485.
    case List::Sdi12Ports: {
        QStringList l{QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Port1"))};
        if (quavon)
            l << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "Port2"));
        if (!sdiOrLite)
            l << QStringLiteral(QT_TRANSLATE_NOOP("TQV3Measurements", "RS485"));
        return l;
    }
    case List::Sdi12Addresses:
        return sdi12Addresses();
    case List::Sdi12Commands: {
        QStringList l = items({"M!", "C!", "M1!", "C1!", "M2!", "C2!", "MC!", "CC!", "MC1!", "CC1!", "MC2!", "CC2!",
                               "R0!", "R1!", "RC0!", "RC1!"});
        // The same gate as in sdi12ParamMax(), so the two extra commands and the larger parameter
        // limit appear together.
        if (firmware.isAfter(829, 3138))
            l << QStringLiteral("HA!") << QStringLiteral("HB!");
        return l;
    }
    case List::AveragingResults:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Average"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Minimum"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Maximum"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Running Avg"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Running Min"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Running Max")});
    // These items carry no translation mark because the page shows them as stored. The row rules
    // compare them upper-cased with OFF, MONTHLY and YEARLY, so a renamed item needs the same
    // change there.
    case List::AccumulationResets:
        return items({"Off", "Daily", "Monthly", "Yearly"});
    case List::ModbusPorts:
        return sdiOrLite ? items({"RS232"}) : items({"RS485", "RS232"});
    case List::ModbusRegTypes:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Coil"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Discrete"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Holding"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Input")});
    case List::ModbusValues:
        // Shown and matched in the editor's own context, like every other list, so that a translated value
        // chosen on the page maps back to its English item.
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Short"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Ushort"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Int"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Uint"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Float"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Double"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Discrete")});
    case List::ModbusMSWs:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Low Reg"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Hi Reg")});
    case List::AlarmTypes:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Off"), QT_TRANSLATE_NOOP("TQV3Measurements", "High"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Low"), QT_TRANSLATE_NOOP("TQV3Measurements", "ROC")});
    case List::AlarmTxModes:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Tx In Only"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Tx In And Out")});
    case List::AlarmLoggingTypes:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Every Reading"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Logging Interval")});
    case List::AlarmROCIntervals:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Since Last Meas"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Since Last Tx")});
    case List::TxContents:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "All Logged"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Individual"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Last"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "All Since Last Tx"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Exclude")});
    // The shorter form of TxContents, without "All Logged" and "Individual". The editor uses it
    // for one transmission row of Quavon stations.
    case List::TxContents2:
        return items({QT_TRANSLATE_NOOP("TQV3Measurements", "Last"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "All Since Last Tx"),
                      QT_TRANSLATE_NOOP("TQV3Measurements", "Exclude")});
    }
    // Reached just for a value outside the enumeration, since the switch handles all of its names.
    // Leaving out a default case lets the compiler warn when a new list has no branch.
    return {};
}

// Must name exactly the lists whose build() case reads the firmware, directly or through
// supportsModbusMaster().
bool TQV3MeasurementChoices::dependsOnFirmware(List list)
{
    return list == List::MeasurementTypes || list == List::Sdi12Commands;
}

bool TQV3MeasurementChoices::isShownUntranslated(List list)
{
    return list == List::UnitTypes || list == List::Sdi12Addresses || list == List::Sdi12Commands
           || list == List::AccumulationResets || list == List::ModbusPorts;
}

// The English item itself is the lookup key, so rewording an item also loses its translation. Qt
// returns the source text when it finds none, which leaves the English item on display.
QString TQV3MeasurementChoices::translate(const QString &item)
{
    return QCoreApplication::translate(kContext, item.toUtf8().constData());
}

QStringList TQV3MeasurementChoices::translated(const QStringList &items)
{
    QStringList list;
    list.reserve(items.size());
    for (const QString &item : items)
        list.append(translate(item));
    return list;
}

// An empty result means no match, so callers test for it before they store anything.
QString TQV3MeasurementChoices::match(const QStringList &items, const QString &text)
{
    return TQV3IndexedKeys::matchChoice(kContext, items, text);
}

// "Quavon QV3-1" is spelled out here and in supportsModbusMaster(); the two literals have to stay
// equal.
bool TQV3MeasurementChoices::isQuavonType(const QString &stationType)
{
    return stationType == QLatin1String("Quavon QV3-1") || stationType == kQv3Lite || stationType == kQv3Sdi
           || stationType == kQv3Xmtr;
}

bool TQV3MeasurementChoices::hasRs232OnlyModbus(const QString &stationType)
{
    return stationType == kQv3Lite || stationType == kQv3Sdi;
}

bool TQV3MeasurementChoices::supportsSensorTemplates(const QString &stationType)
{
    return stationType != kQv3Xmtr;
}

// Both conditions must hold. "Quavon QV3-XMTR" is missing from the types, so no firmware gives it
// Modbus, while a "Kyrex 500" gets it with firmware later than 807 revision 2376.
bool TQV3MeasurementChoices::supportsModbusMaster(const QString &stationType, const TFirmwareVersion &firmware)
{
    const bool typeHasIt = stationType == QLatin1String("Quavon QV3-1") || stationType == kQv3Lite
                           || stationType == kQv3Sdi || stationType == QLatin1String("Kyrex 500")
                           || stationType == kKyrex100;
    return typeHasIt && firmware.isAfter(807, 2376);
}

bool TQV3MeasurementChoices::supportsModbusMasterMSW(const TFirmwareVersion &firmware)
{
    return firmware.isAfter(809, 2573);
}

bool TQV3MeasurementChoices::supportsLogReading(const TFirmwareVersion &firmware)
{
    return firmware.isAfter(839, 3386);
}

bool TQV3MeasurementChoices::supportsTxDataDuration(const TFirmwareVersion &firmware)
{
    return firmware.isAfter(820, 2897);
}

int TQV3MeasurementChoices::sdi12ParamMax(const TFirmwareVersion &firmware)
{
    return firmware.isAfter(829, 3138) ? 999 : 99;
}

// Expects the text in the language now on display, because each English name is translated before
// the comparison; a stored English type would fail in another language. Precip Rate, Battery,
// Manual Entry and Internal Temp are not in the list and give false.
bool TQV3MeasurementChoices::hasConfiguration(const QString &displayedType)
{
    for (const char *type : {"SDI-12", "Analog", "Wind", "Digital", "Meta", "Modbus", "Precip Accumulation"}) {
        if (displayedType == QCoreApplication::translate(kContext, type))
            return true;
    }
    return false;
}
