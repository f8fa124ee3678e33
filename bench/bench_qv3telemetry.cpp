// The transmission slot editor on its hot path: one changed slot write with its whole chain (the clamp, the
// setup store and its pending-change row, the editor's and the device page's signals) and the two re-reads of
// every property that the page makes after a changed value (detailChanged reaches it through the page's
// setupChanged and through the editor's own connection). A station whose firmware is not reported, 8 slots.
// Target: under 16 ms.
#include "benchtiming.h"
#include "tappcontext.h"
#include "tfolders.h"
#include "tnondefaultsdeviceview.h"
#include "tqv3.h"
#include "tqv3telemetry.h"
#include "tteststationrecord.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
constexpr double kTargetMs = 16.0;

class TBenchQV3Page : public TNonDefaultsDeviceView
{
public:
    TBenchQV3Page() : TNonDefaultsDeviceView(nullptr, new TQV3) {}
};

// Reads every property as a page's bindings do; returns the count so the reads are not optimised away.
int readAll(const QObject &editor)
{
    int n = 0;
    const QMetaObject *meta = editor.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        n += meta->property(i).read(&editor).isValid() ? 1 : 0;
    return n;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    TFolders::setRootOverride(root.path());
    TTestStationRecord record(1, QStringLiteral("Quavon QV3-1"));
    TAppContext context;
    TBenchQV3Page page;
    TQV3Telemetry editor;
    editor.onSelectTelemetry(2);

    int reads = 0;
    int properties = 0;
    QObject::connect(&editor, &TQV3Telemetry::detailChanged, [&] {
        ++reads;
        properties += readAll(editor);
    });

    int i = 0;
    const double writeMs = medianMs(41, [&] {
        reads = 0;
        editor.setScheduledTime(QStringLiteral("%1:%2:00").arg(i % 24).arg(i % 60));
        ++i;
    });
    const double readMs = medianMs(41, [&] { readAll(editor); readAll(editor); });
    QTextStream out(stdout);
    out << "two re-reads alone: " << QString::number(readMs, 'f', 2) << " ms\n";
    out << "changed slot write, whole chain, " << reads << " re-reads (" << properties / qMax(1, i)
        << " property reads) per write: " << QString::number(writeMs, 'f', 2) << " ms (target " << kTargetMs
        << " ms)\n";
    const bool met = writeMs <= kTargetMs && reads == 2;
    out << (met ? "target met\n" : "TARGET MISSED\n");
    return met ? 0 : 1;
}
