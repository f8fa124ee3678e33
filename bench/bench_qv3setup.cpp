// QV3 setup schema at its largest (3792 keys: a station whose firmware is not yet reported, 8 transmitters):
// filling the defaults, reading a setup text in which every value differs from its default, rebuilding the change
// list against it, listing the differences, and writing the whole setup as station commands; then the usual
// case of a file of a few settings imported over the defaults, and the commands of that setup, both also for a
// connected station, whose firmware (8.43 r3447) became known after its setup was made. Run for the type with
// every key relevant ("Quavon QV3-1") and for one that filters many ("Quavon QV3-SDI").
// Target: each under 20 ms. The change-list rebuild is judged on its own work, run inside an open transaction;
// the same rebuild with its own commit is shown beside it: that commit waits for the disk (SQLite syncs the
// stations database file), a cost every database write pays whatever its size.
#include "benchtiming.h"
#include "tdbtransaction.h"
#include "tfakeqv3station.h"
#include "tfolders.h"
#include "tqv3setup.h"
#include "tqv3testcontext.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr double kTargetMs = 20.0;

// Every key of the schema with a value other than its default: numbers for the number keys, a text with a
// letter outside ASCII for the rest.
QByteArray allNonDefaultText(const TQV3Setup &schema)
{
    QString text;
    int i = 0;
    for (auto it = schema.defaultSetup.constBegin(); it != schema.defaultSetup.constEnd(); ++it, ++i) {
        const bool number = schema.floatKeys.contains(it.key()) || schema.integerKeys.contains(it.key());
        const QString value = number ? QString::number(1000 + i) : QStringLiteral("V%1 °C").arg(i);
        text += QStringLiteral("!%1=%2\r\n").arg(it.key(), value);
    }
    return text.toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    TFolders::setRootOverride(root.path());
    TQV3TestContext env;
    env.useStation(-1, -1);
    auto *station = dynamic_cast<TFakeQV3Station *>(env.context.station());
    TTestStationRecord &record = env.record;
    QTextStream out(stdout);
    bool met = true;

    for (const QString &type : {QStringLiteral("Quavon QV3-1"), QStringLiteral("Quavon QV3-SDI")}) {
        record.type = type;
        TQV3Setup setup;
        const int keys = setup.defaultSetup.size();
        const QByteArray text = allNonDefaultText(setup);

        TNonDefaultsSetup::Map map;
        // A fresh filling: the inputs differ from the last call every time (both firmware states give every key).
        bool flip = false;
        const double freshDefaultsMs = medianMs(21, [&] {
            flip = !flip;
            station->firmwareVersion = flip ? 999 : -1;
            setup.setDefaults(map);
        });
        station->firmwareVersion = -1;
        const double defaultsMs = medianMs(21, [&] { setup.setDefaults(map); });
        const double parseMs = medianMs(21, [&] { setup.parseSetupText(map, text); });

        // The station holds the all-non-default setup, the program its defaults: every relevant key pending.
        setup.parseSetupText(setup.stationSetup, text);
        setup.programSetup = setup.defaultSetup;
        const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Stations"));
        double rebuildMs = 0;
        {
            TDbTransaction outer(db);
            rebuildMs = medianMs(5, [&] { setup.rebuildChangeList(); });
            outer.commit();
        }
        const double rebuildCommitMs = medianMs(5, [&] { setup.rebuildChangeList(); });
        const int pending = TTestStationRecord::changeRows(record.id).size();
        QStringList diffs;
        const double diffMs = medianMs(21, [&] { diffs = setup.getDifferences(); });

        // Commands of the all-non-default setup, every measurement and transmitter switched on, so that every
        // must-send rule reads its values.
        setup.programSetup = setup.stationSetup;
        for (int n = 1; n <= 32; ++n)
            setup.programSetup[QStringLiteral("M%1 ACTIVE").arg(n)] = QStringLiteral("On");
        for (int n = 1; n <= 8; ++n)
            setup.programSetup[QStringLiteral("TX%1 ENABLE").arg(n)] = QStringLiteral("On");
        QByteArray commands;
        const double commandsMs = medianMs(21, [&] { commands = setup.getSetupCommands(); });

        // The usual case: a file of a few settings imported over a station that holds its defaults, then the
        // commands of that setup (most keys at their defaults, so the must-send rules decide them).
        const QByteArray fewSettings("!STATION NAME=Weir 2\r!M1 ACTIVE=On\r!M1 MEAS TYPE=SDI-12\r!TX1 ENABLE=On\r"
                                     "!TX1 RADIO TYPE=Cell\r!RECORDING=On\r");
        setup.stationSetup = setup.defaultSetup;
        double importMs = 0;
        {
            TDbTransaction outer(db);
            importMs = medianMs(21, [&] { setup.importSetupText(fewSettings); });
            outer.commit();
        }
        QByteArray fewCommands;
        const double fewCommandsMs = medianMs(21, [&] { fewCommands = setup.getSetupCommands(); });

        // The connected case: the page's setup is made before the station reports its firmware, which every
        // connected station then does; the store follows it as the device page has it do, and the same file is
        // imported and its commands written.
        station->firmwareVersion = -1;
        station->firmwareRevision = -1;
        TQV3Setup connected;
        station->firmwareVersion = 843;
        station->firmwareRevision = 3447;
        connected.followStation();
        connected.stationSetup = connected.defaultSetup;
        double connectedImportMs = 0;
        {
            TDbTransaction outer(db);
            connectedImportMs = medianMs(21, [&] { connected.importSetupText(fewSettings); });
            outer.commit();
        }
        const double connectedCommandsMs = medianMs(21, [&] { fewCommands = connected.getSetupCommands(); });
        station->firmwareVersion = -1;
        station->firmwareRevision = -1;

        const auto line = [&](const char *what, double ms) {
            const bool ok = ms < kTargetMs;
            met = met && ok;
            out << "  " << qSetFieldWidth(28) << Qt::left << what << qSetFieldWidth(0) << QString::number(ms, 'f', 2)
                << " ms  " << (ok ? "met" : "MISSED") << "\n";
        };
        out << type << ": " << keys << " keys, setup text " << text.size() << " bytes, " << pending
            << " pending changes, " << diffs.size() << " difference lines, commands " << commands.size()
            << " bytes\n";
        line("setDefaults, fresh", freshDefaultsMs);
        line("setDefaults, same inputs", defaultsMs);
        line("parse all-non-default text", parseMs);
        line("change-list rebuild", rebuildMs);
        out << "  " << qSetFieldWidth(28) << Qt::left << "  with its own commit" << qSetFieldWidth(0)
            << QString::number(rebuildCommitMs, 'f', 2) << " ms  (disk sync, not judged)\n";
        line("differences", diffMs);
        line("getSetupCommands", commandsMs);
        line("import of a few settings", importMs);
        line("getSetupCommands, few set", fewCommandsMs);
        line("connected: import, few", connectedImportMs);
        line("connected: commands, few", connectedCommandsMs);
    }
    out << "target < " << kTargetMs << " ms each: " << (met ? "met" : "MISSED") << "\n";
    return met ? 0 : 1;
}
