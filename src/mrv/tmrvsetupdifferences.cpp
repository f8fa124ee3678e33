/*
 * Turns two logger setups into readable text lines that tell how the program's setup differs from
 * the station's. The setup comparison walks the modules in a fixed order and lets each one
 * describe its own differences, adding only count, header and on/off lines itself. Channels go
 * through the channel comparison, which first pairs modules by position and then looks up the
 * mean, limit and storage delta modules by function code. The program side is the object called
 * and the station side the argument throughout, so the two must not be swapped.
 */
#include "tmrvsetupdifferences.h"

#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvipserversmodule.h"
#include "tmrvmaintenancewindowmodule.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvstoragedeltamodule.h"
#include "tmrvtxmodule.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMrvSetupDifferences, "quillmar.mrv")

namespace {

constexpr quint32 MeanCode = 417;
constexpr quint32 StorageDeltaCode = 418;
constexpr quint32 LimitCode = 419;
// Limit modules beyond this many per channel are not compared.
constexpr int MaxComparedLimits = 3;

// The difference texts translate in the context "QObject", like the modules' own lines.
QString translated(const char *text)
{
    // The text arrives here as a plain pointer, so callers wrap their literals in
    // QT_TRANSLATE_NOOP; without it lupdate would not collect them for translation.
    return QCoreApplication::translate("QObject", text);
}

QString countLine(const QString &label, int program, int station)
{
    // The label brings its own colon: "Action count:" with 2 and 3 gives "Action count: Quillmar =
    // 2, Station = 3".
    return label + QStringLiteral(" Quillmar = ") + QString::number(program) + QStringLiteral(", Station = ")
        + QString::number(station);
}

// Equal lengths: each pair's block as it comes. Otherwise only the count (after the header, if any).
template<typename Module>
void appendList(QStringList &lines, const QList<Module *> &program, const QList<Module *> &station,
                const QString &countLabel, const QString &header = QString())
{
    if (program.size() != station.size()) {
        if (!header.isEmpty())
            lines << header;
        lines << countLine(countLabel, program.size(), station.size()) << QString();
        return;
    }
    // Pairs go strictly by index, so two lists with the same items in a different order are
    // compared crosswise. Appending a string list adds its elements, so a pair that returns no
    // lines leaves no trace.
    for (int i = 0; i < program.size(); ++i)
        lines << program.at(i)->differencesText(*station.at(i));
}

// The index of the first module of the code at or after from; -1 when none.
int findFrom(const TMrvChannel &channel, quint32 code, int from)
{
    // A negative start counts as 0, and a start at or past the end skips the loop and yields -1.
    for (int i = qMax(0, from); i < channel.size(); ++i) {
        if (channel.at(i)->functionCode == code)
            return i;
    }
    return -1;
}

// Modules of these codes are skipped by the positional pass and handled by the steps after it. A
// code added here needs such a step of its own, or its differences would go unreported.
bool matchedByKind(const TMrvModule *module)
{
    return module->functionCode == MeanCode || module->functionCode == StorageDeltaCode
        || module->functionCode == LimitCode;
}

// The station is printed as the opposite of programOn, so this fits only when exactly one side has
// the module.
QString onOffLine(const QString &label, bool programOn, const QString &stationSeparator)
{
    const QString on = translated(QT_TRANSLATE_NOOP("QObject", "ON"));
    const QString off = translated(QT_TRANSLATE_NOOP("QObject", "OFF"));
    return label + QStringLiteral(": Quillmar = ") + (programOn ? on : off) + stationSeparator + (programOn ? off : on);
}

} // namespace

QStringList TMrvSetupDifferences::differences(const TMrvSetup &program, const TMrvSetup &station)
{
    QStringList lines;
    lines << program.system.differencesText(station.system);
    lines << program.comInterface1.differencesText(station.comInterface1);
    lines << program.comDevice1.differencesText(station.comDevice1);
    lines << program.comInterface2.differencesText(station.comInterface2);
    lines << program.comDevice2.differencesText(station.comDevice2);
    lines << program.ipConnection.differencesText(station.ipConnection);

    // With unequal counts no channel is compared at all; only the count line and a blank line
    // appear.
    if (program.channels.size() != station.channels.size()) {
        lines << countLine(translated(QT_TRANSLATE_NOOP("QObject", "Measurement count:")), program.channels.size(),
                           station.channels.size())
              << QString();
    } else {
        for (int n = 0; n < program.channels.size(); ++n) {
            const QStringList channelLines = channelDifferences(*program.channels.at(n), *station.channels.at(n));
            // Leaving before the header keeps equal channels out of the text. The first differing
            // channel at n = 0 would be headed "-- M1 settings --".
            if (channelLines.isEmpty())
                continue;
            lines << QStringLiteral("-- M") + QString::number(n + 1) + QLatin1Char(' ')
                    + translated(QT_TRANSLATE_NOOP("QObject", "settings")) + QStringLiteral(" --");
            lines << channelLines << QString();
        }
    }

    appendList(lines, program.transmissions, station.transmissions,
               translated(QT_TRANSLATE_NOOP("QObject", "Transmission count:")));
    appendList(lines, program.smsTransmissions, station.smsTransmissions,
               translated(QT_TRANSLATE_NOOP("QObject", "SMS Transmission count:")));
    appendList(lines, program.ipServers, station.ipServers, translated(QT_TRANSLATE_NOOP("QObject", "Server count:")));
    appendList(lines, program.maintenanceWindows, station.maintenanceWindows,
               translated(QT_TRANSLATE_NOOP("QObject", "Maintenance count:")));
    lines << program.timeSync.differencesText(station.timeSync);

    // A null pointer means that SMS listening is off. Both must be set before either is
    // dereferenced, and with both null no line is added.
    if (program.smsCommandQuery && station.smsCommandQuery)
        lines << program.smsCommandQuery->differencesText(*station.smsCommandQuery);
    else if (program.smsCommandQuery)
        lines << QStringLiteral("SMS Listening: Quillmar: ON, Station: OFF");
    else if (station.smsCommandQuery)
        lines << QStringLiteral("SMS Listening: Quillmar: OFF, Station: ON");

    appendList(lines, program.actions, station.actions, translated(QT_TRANSLATE_NOOP("QObject", "Action count:")),
               translated(QT_TRANSLATE_NOOP("QObject", "-- Action settings --")));
    appendList(lines, program.actionGroups, station.actionGroups,
               translated(QT_TRANSLATE_NOOP("QObject", "Action group count:")),
               translated(QT_TRANSLATE_NOOP("QObject", "-- Action group settings --")));
    return lines;
}

QStringList TMrvSetupDifferences::channelDifferences(const TMrvChannel &program, const TMrvChannel &station)
{
    QStringList lines;

    // Positional pass over the modules not matched by kind.
    int p = 0;
    int s = 0;
    for (;;) {
        // Skipping on each side separately keeps the rest aligned: codes 304, 417, 500 against
        // 304, 500 pair 304 with 304 and 500 with 500, although 500 stands at index 2 and 1.
        while (p < program.size() && matchedByKind(program.at(p)))
            ++p;
        while (s < station.size() && matchedByKind(station.at(s)))
            ++s;
        if (p >= program.size() || s >= station.size())
            break;
        // Both positions advance even when the codes turn out to differ, so the pass does not
        // realign after a mismatch, and it ends with the shorter side.
        const TMrvModule *programModule = program.at(p++);
        const TMrvModule *stationModule = station.at(s++);
        if (programModule->functionCode == stationModule->functionCode) {
            lines << programModule->differencesText(*stationModule);
        } else {
            const QString codes = QStringLiteral("Quillmar = %1, Station = %2")
                                      .arg(programModule->functionCode)
                                      .arg(stationModule->functionCode);
            lines << QStringLiteral("Module: ") + codes;
            qCDebug(lcMrvSetupDifferences).noquote() << "Unexpected diff in channel structure:" << codes;
        }
    }

    // Mean.
    const int programMean = findFrom(program, MeanCode, 0);
    const int stationMean = findFrom(station, MeanCode, 0);
    if (programMean >= 0 && stationMean >= 0)
        lines << program.at(programMean)->differencesText(*station.at(stationMean));
    else if (programMean >= 0 || stationMean >= 0)
        lines << onOffLine(translated(QT_TRANSLATE_NOOP("QObject", "Averaging")), programMean >= 0,
                           QStringLiteral(", Station = "));
    // Without a mean the position is the channel's length, so every limit counts as standing
    // before it.
    const int programMeanPosition = programMean >= 0 ? programMean : program.size();
    const int stationMeanPosition = stationMean >= 0 ? stationMean : station.size();

    // Limits: a pair is comparable only when both stand on the same side of their channel's mean.
    int programLimit = -1;
    int stationLimit = -1;
    // Searching from the last hit plus one starts at index 0 and then moves to the next limit,
    // pairing first with first and second with second. Example: program 304, 419, 417 has its
    // limit at 1 before the mean at 2, station 304, 417, 419 has it at 2 after the mean at 1, so
    // the result is "Limits differ" and no further limits are compared.
    for (int turn = 0; turn < MaxComparedLimits; ++turn) {
        programLimit = findFrom(program, LimitCode, programLimit + 1);
        stationLimit = findFrom(station, LimitCode, stationLimit + 1);
        if (programLimit < 0 && stationLimit < 0)
            break;
        // The checks for -1 must stay: by position alone, a missing limit would pass as one before
        // the mean.
        if (programLimit < 0 || stationLimit < 0
            || (programLimit < programMeanPosition) != (stationLimit < stationMeanPosition)) {
            lines << translated(QT_TRANSLATE_NOOP("QObject", "Limits differ"));
            break;
        }
        lines << program.at(programLimit)->differencesText(*station.at(stationLimit));
    }

    // Storage delta: a missing one stands as a module with its defaults.
    const int programDelta = findFrom(program, StorageDeltaCode, 0);
    const int stationDelta = findFrom(station, StorageDeltaCode, 0);
    const QString delta = translated(QT_TRANSLATE_NOOP("QObject", "Storage delta"));
    TMrvStorageDeltaModule defaultDelta;
    defaultDelta.setDefaults();
    if (programDelta >= 0 && stationDelta >= 0) {
        lines << program.at(programDelta)->differencesText(*station.at(stationDelta));
    } else if (programDelta >= 0) {
        lines << onOffLine(delta, true, QStringLiteral(", Station ="));
        lines << program.at(programDelta)->differencesText(defaultDelta);
    } else if (stationDelta >= 0) {
        lines << onOffLine(delta, false, QStringLiteral(", Station ="));
        // Here the defaults take the program's role, which keeps the program on the left and the
        // station on the right.
        lines << defaultDelta.differencesText(*station.at(stationDelta));
    }
    return lines;
}
