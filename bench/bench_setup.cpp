// Setup store on a setup of the size of the largest family schema (about 4000 keys): reading a setup text,
// comparing the program's setup with the station's, building difference lines and the non-default text, and
// taking a received setup with its change list rebuilt. Target: a full compare under 20 ms.
#include "benchtiming.h"
#include "tfolders.h"
#include "ttestschema.h"
#include "tteststationrecord.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kMeasurements = 100;
constexpr int kExtraKeys = 29; // 100 x (11 + 29) measurement keys + 13 others = 4013 keys

// Every key of the schema with a value that differs from its default in every second key, and a line with a
// unit text in every tenth, as a station's full setup reply would carry them.
QByteArray stationText(TTestSchema &schema)
{
    QString text;
    int i = 0;
    for (auto it = schema.defaultSetup.constBegin(); it != schema.defaultSetup.constEnd(); ++it, ++i) {
        QString value = it.value();
        if (i % 2 == 0)
            value = schema.floatKeys.contains(it.key()) || schema.integerKeys.contains(it.key())
                ? QString::number(i) : QStringLiteral("V%1 °C").arg(i);
        text += QStringLiteral("!%1=%2\r\n").arg(it.key(), value);
    }
    return text.toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    TFolders::setRootOverride(root.path());
    TTestStationRecord record(1, QStringLiteral("Quavon QV3-1"));
    QTextStream out(stdout);

    TTestSchema setup(kMeasurements, kExtraKeys);
    const int keys = setup.defaultSetup.size();
    const QByteArray text = stationText(setup);

    // The program differs from the station in every twentieth key.
    setup.setSetupText(text);
    int n = 0;
    for (auto it = setup.defaultSetup.constBegin(); it != setup.defaultSetup.constEnd(); ++it, ++n) {
        if (n % 20 == 0)
            setup.programSetup[it.key()] = QStringLiteral("changed %1").arg(n);
    }

    TNonDefaultsSetup::Map map;
    const double parseMs = medianMs(21, [&] { setup.parseSetupText(map, text); });
    QStringList diffs;
    const double compareMs = medianMs(21, [&] { diffs = setup.getDifferences(); });
    const double diffTextMs = medianMs(21, [&] { diffs = setup.getDifferencesToText(text); });
    QByteArray written;
    const double writeMs = medianMs(21, [&] { written = setup.nonDefaultsText(); });
    const double receiveMs = medianMs(5, [&] { setup.setStationSetupText(text); });
    const int pending = TTestStationRecord::changeRows(record.id).size();

    auto perKey = [keys](double ms) { return QString::number(ms * 1e6 / keys, 'f', 0) + QStringLiteral(" ns/key"); };
    out << "keys: " << keys << ", setup text: " << text.size() << " bytes, difference lines: " << diffs.size()
        << ", pending changes after receive: " << pending << "\n";
    out << "read setup text:            " << QString::number(parseMs, 'f', 2) << " ms (" << perKey(parseMs) << ")\n";
    out << "full compare (differences): " << QString::number(compareMs, 'f', 2) << " ms (" << perKey(compareMs)
        << ")  target < 20 ms: " << (compareMs < 20.0 ? "met" : "MISSED") << "\n";
    out << "differences to a text:      " << QString::number(diffTextMs, 'f', 2) << " ms (" << perKey(diffTextMs) << ")\n";
    out << "non-default text:           " << QString::number(writeMs, 'f', 2) << " ms (" << perKey(writeMs) << ")\n";
    out << "receive + rebuild changes:  " << QString::number(receiveMs, 'f', 2) << " ms (" << perKey(receiveMs) << ")\n";
    return compareMs < 20.0 ? 0 : 1;
}
