// The QV3 measurement editor's writes with their whole chain, as the page sees them: the store, the change-list
// statements, the device page's relay and sync state, the measurement list and transmission rows refreshing, and
// the page re-reading every property of the editor. Two writes: a keystroke that changes a label, and a type
// change on a QV3-Lite (which also asks the pending line of its Modbus port) with 500 pending lines in the
// change list. Target: each under 16 ms (one frame). SQL statements per write are counted on the stations
// database connection.
#include "benchsupport.h"
#include "benchtiming.h"
#include "tappcontext.h"
#include "tkyrexmeasurementslistmodel.h"
#include "tnondefaultsdeviceview.h"
#include "tqv3.h"
#include "tqv3measurements.h"
#include "tqv3measurementtxlistmodel.h"
#include "tteststationrecord.h"

#include <QApplication>
#include <QMetaProperty>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr double kTargetMs = 16.0;
int g_statements = 0;

int countStatement(unsigned, void *, void *, void *)
{
    ++g_statements;
    return 0;
}

void traceStatements()
{
    const QVariant handle = QSqlDatabase::database(QStringLiteral("Stations")).driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData()))
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT, countStatement, nullptr);
    }
}

class TQV3Page : public TNonDefaultsDeviceView
{
public:
    TQV3Page() : TNonDefaultsDeviceView(nullptr, new TQV3) {}
};

class TEditor : public TQV3Measurements
{
public:
    void complete()
    {
        classBegin();
        componentComplete();
    }
};

// What the page does on detailChanged: read every property of the editor.
void rereadAll(TQV3Measurements *editor)
{
    const QMetaObject *mo = editor->metaObject();
    for (int p = mo->propertyOffset(); p < mo->propertyCount(); ++p)
        mo->property(p).read(editor);
}

bool run(const QString &type, const char *what, const std::function<void(TEditor &, bool)> &write)
{
    TTestStationRecord record(1, type);
    for (int i = 0; i < 500; ++i)
        TTestStationRecord::insertRow(1, QStringLiteral("!M%1 LABEL=Pending %2").arg(i % 32 + 1).arg(i));
    TAppContext context;
    TQV3Page page;
    TEditor editor;
    editor.complete();
    TKyrexMeasurementsListModel list;
    TQV3MeasurementTxListModel rows;
    QObject::connect(&editor, &TQV3Measurements::detailChanged, [&editor] { rereadAll(&editor); });
    page.onSelectMeasurement(2);
    traceStatements();

    bool flip = false;
    g_statements = 0;
    constexpr int runs = 21;
    const double ms = medianMs(runs, [&] {
        flip = !flip;
        write(editor, flip);
    });
    const bool met = ms <= kTargetMs;
    std::printf("%-40s %-16s %7.2f ms  %5.1f SQL statements per write  (target <= %.0f ms) %s\n", what,
                qPrintable(type), ms, double(g_statements) / runs, kTargetMs, met ? "ok" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TBenchRoot root;
    bool met = true;
    met &= run(QStringLiteral("Quavon QV3-1"), "label keystroke (changed)", [](TEditor &e, bool flip) {
        e.setMeasurementLabel(flip ? QStringLiteral("Stage A") : QStringLiteral("Stage B"));
    });
    met &= run(QStringLiteral("Quavon QV3-Lite"), "type write, 500 pending lines", [](TEditor &e, bool flip) {
        e.setMeasurementType(flip ? QStringLiteral("Modbus") : QStringLiteral("Precip Rate"));
    });
    return met ? 0 : 1;
}
