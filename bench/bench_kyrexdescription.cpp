// The Kyrex measurement editor's description field typed in, one write per keystroke as the detail page writes
// on every text change: 200 keystrokes growing the text of M5 of one station in an on-disk stations database of
// 200 Kyrex stations (each with 16 metadata rows and pending changes). Each write is timed with its whole
// synchronous chain: the metadata row written and read back, setupChanged(true) through the device page (title,
// measurement list, unit list), detailChanged with the page re-reading every property of the editor, and the
// measurement list's view re-reading its rows. Target: 95th percentile <= 16 ms (one frame).
//
// Beside it, to tell where the time goes: the same writes of the metadata layer alone (as the program runs them,
// each committed; and inside one open transaction, which leaves out the wait for the disk), and the page's
// re-read alone.
#include "tappcontext.h"
#include "tdbtransaction.h"
#include "tchangelist.h"
#include "tkyrexdeviceview.h"
#include "tkyrexmeasurements.h"
#include "tkyrexmeasurementslistmodel.h"
#include "tsensormetadata.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttestenv.h"
#include "ttestnondefaultsdeviceview.h"
#include "ttestkyrexpage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QSqlDatabase>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double kTargetMs = 16.0;
constexpr int kStations = 200;
constexpr int kKeystrokes = 200;
constexpr int kMeasurementIndex = 4; // M5
constexpr int kCurrentRow = 100;     // a station in the middle of the list

// A Kyrex device page completed as QML completes it; its sync dialog has no document.
struct Figures
{
    double median = 0;
    double p95 = 0;
    double max = 0;
};

Figures figuresOf(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    Figures f;
    f.median = ms.at(ms.size() / 2);
    f.p95 = ms.at(qMin(ms.size() - 1, int(ms.size() * 0.95)));
    f.max = ms.last();
    return f;
}

// Times the work once per keystroke i (0-based).
Figures timeKeystrokes(const std::function<void(int)> &work)
{
    QVector<double> ms;
    ms.reserve(kKeystrokes);
    for (int i = 0; i < kKeystrokes; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        ms.append(timer.nsecsElapsed() / 1e6);
    }
    return figuresOf(ms);
}

void print(const char *what, const Figures &f, bool judged)
{
    std::printf("%-52s median %6.2f ms  p95 %6.2f ms  max %6.2f ms", what, f.median, f.p95, f.max);
    if (judged)
        std::printf("  (target p95 <= %.0f ms) %s", kTargetMs, f.p95 <= kTargetMs ? "ok" : "MISSED");
    std::printf("\n");
}

// The description as typed: 200 characters with quotes, a semicolon and a comma.
QString typedText()
{
    QString text = QStringLiteral("Vented \"PT-12\" pressure transducer in the stilling well; north bridge pier, "
                                  "cable run 40 m in conduit. Replaced desiccant 2026-05-02, next check due "
                                  "after the spring high water season ends.");
    while (text.size() < kKeystrokes)
        text += QLatin1Char('.');
    return text.left(kKeystrokes);
}

// What the page does on detailChanged: read every property of the editor.
void rereadAll(QObject *editor)
{
    const QMetaObject *mo = editor->metaObject();
    for (int p = mo->propertyOffset(); p < mo->propertyCount(); ++p)
        mo->property(p).read(editor);
}

// What the measurement list's view does on dataChanged: read every role of every row.
void rereadRows(const TKyrexMeasurementsListModel &list)
{
    const QList<int> roles = list.roleNames().keys();
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row, 0);
        for (int role : roles)
            list.data(index, role);
    }
}

QByteArray storedSetup(int i)
{
    QByteArray setup = "!STATION NAME=Creek " + QByteArray::number(i) + "\r";
    for (int n = 1; n <= 16; ++n) {
        const QByteArray m = "!M" + QByteArray::number(n);
        setup += m + " ACTIVE=ON\r" + m + " LABEL=Stage" + QByteArray::number(n) + "\r" + m + " UNITS=ft\r";
    }
    return setup;
}

// 200 Kyrex stations after the placeholder, each with 16 metadata rows and three pending changes.
void fillStations(TStationSettingsModel &model)
{
    TDbTransaction transaction(QSqlDatabase::database(QStringLiteral("Stations")));
    for (int i = 0; i < kStations; ++i) {
        TStationSettings s;
        s.name = QStringLiteral("Creek %1").arg(i);
        s.stationType = QStringLiteral("GPRSVane");
        s.setup = storedSetup(i);
        model.addStation(s);
        model.setCurrentStation(model.getCount() - 1);
        for (int key = 0; key < 16; ++key) {
            TSensorMetaData::updateTable(key, QStringLiteral("model"), QStringLiteral("Model %1").arg(key));
            TSensorMetaData::updateTable(key, QStringLiteral("description"), QStringLiteral("Sensor %1").arg(key));
            TSensorMetaData::updateTable(key, QStringLiteral("units"), QStringLiteral("ft"));
        }
        TChangeList changes;
        for (int n = 1; n <= 3; ++n)
            changes.insert(QStringLiteral("!M%1 LABEL=Pending %2").arg(n).arg(i));
    }
    transaction.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TTestEnv env;

    TStationsDatabase db;
    if (!db.openStationsDatabase()) {
        std::printf("stations database could not be opened\n");
        return 1;
    }
    TStationSettingsModel model;
    model.initializeTable();
    fillStations(model);
    model.setCurrentStation(kCurrentRow);
    std::printf("stations: %d (current: %s, row %d), description of M%d typed in %d keystrokes\n",
                model.getCount() - 1, qPrintable(model.currentStation().name), kCurrentRow, kMeasurementIndex + 1,
                kKeystrokes);

    TAppContext context;
    context.setConnectOffline(true);
    TTestKyrexPage page;
    page.complete();
    QTest::qWait(700); // the page's first load, as it runs once the page is shown
    TKyrexMeasurements editor;
    TKyrexMeasurementsListModel list;
    page.onSelectMeasurement(kMeasurementIndex);

    int metaChanges = 0;
    int details = 0;
    int listRefreshes = 0;
    QObject::connect(&page, &TDeviceView::setupChanged, [&metaChanges](bool bMeta) { metaChanges += bMeta ? 1 : 0; });
    QObject::connect(&editor, &TKyrexMeasurements::detailChanged, [&editor, &details] {
        ++details;
        rereadAll(&editor);
    });
    QObject::connect(&list, &QAbstractItemModel::dataChanged, [&list, &listRefreshes] {
        ++listRefreshes;
        rereadRows(list);
    });

    const QString text = typedText();
    const Figures typed = timeKeystrokes([&](int i) { editor.setDescription(text.left(i + 1)); });
    print("keystroke: write with its signals and re-reads", typed, true);
    std::printf("%-52s setupChanged(true) %.2f, detailChanged %.2f, list refresh %.2f per write\n", "",
                double(metaChanges) / kKeystrokes, double(details) / kKeystrokes,
                double(listRefreshes) / kKeystrokes);

    TSensorMetaData stored;
    const bool kept = TSensorMetaData::loadFromTable(kMeasurementIndex, stored) && stored.description == text
        && editor.description() == text;
    std::printf("%-52s %s\n", "description stored and shown after the last keystroke", kept ? "yes" : "NO");

    // Where the time goes.
    const QString other = QStringLiteral("x") + text;
    const auto metaWrite = [&other](int i) {
        TSensorMetaData::updateTable(kMeasurementIndex, QStringLiteral("description"), other.left(i + 1));
        TSensorMetaData readBack;
        TSensorMetaData::loadFromTable(kMeasurementIndex, readBack);
    };
    print("  metadata write and read-back alone (committed)", timeKeystrokes(metaWrite), false);
    {
        TDbTransaction open(QSqlDatabase::database(QStringLiteral("Stations")));
        print("  the same inside one open transaction", timeKeystrokes(metaWrite), false);
        open.rollback();
    }
    const QMetaObject *mo = editor.metaObject();
    const QByteArray reread = "  page re-read of every property alone ("
        + QByteArray::number(mo->propertyCount() - mo->propertyOffset()) + ")";
    print(reread.constData(), timeKeystrokes([&editor](int) { rereadAll(&editor); }), false);
    print("  measurement list re-read alone", timeKeystrokes([&list](int) { rereadRows(list); }), false);

    return typed.p95 <= kTargetMs && kept ? 0 : 1;
}
