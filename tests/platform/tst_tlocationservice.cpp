#include "ttestenv.h"

#include "tlocationservice.h"
#include "tlocationsource.h"

#include "tdebuglines.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A source that replays an NMEA file as a receiver would deliver it.
TLocationSource::Factory nmeaFile(const QString &name)
{
    return [name](QObject *parent) {
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
        auto *file = new QFile(QStringLiteral(QUILLMAR_TEST_FILES) + QStringLiteral("/nmea/") + name, source);
        file->open(QIODevice::ReadOnly);
        source->setDevice(file);
        return source;
    };
}

} // namespace

// The phone's position as the Other Setup page learns it: a valid fix is kept and announced, a report without
// a fix is kept silently (the page must stop offering an old position), and without a source nothing happens.
class TestTLocationService : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

private slots:
    void cleanup() { TLocationSource::setFactory({}); }

    void validFixIsAnnounced()
    {
        TLocationSource::setFactory(nmeaFile(QStringLiteral("station.nmea")));
        QTest::ignoreMessage(QtDebugMsg, "Starting location service update");
        TLocationService service;
        QVERIFY(service.source());
        QCOMPARE(service.source()->updateInterval(), 2000);
        QSignalSpy located(&service, &TLocationService::deviceLocationChanged);
        QVERIFY(!service.coordinate().isValid());
        QVERIFY(located.wait(10000));
        QVERIFY(service.coordinate().isValid());
        QCOMPARE(service.coordinate().latitude(), 38.5);
        QCOMPARE(service.coordinate().longitude(), -77.0);

        // A later report without a fix replaces the coordinate but announces nothing.
        QTest::ignoreMessage(QtDebugMsg, "Geo coordinate is invalid");
        const int before = located.count();
        service.onGeoPositionInfoUpdated(QGeoPositionInfo());
        QVERIFY(!service.coordinate().isValid());
        QCOMPARE(located.count(), before);
    }

    void reportsWithoutFixStaySilent()
    {
        TLocationSource::setFactory(nmeaFile(QStringLiteral("nofix.nmea")));
        TLocationService service;
        QVERIFY(service.source());
        QSignalSpy located(&service, &TLocationService::deviceLocationChanged);
        QTest::qWait(2500); // the file's two reports, a second apart
        QCOMPARE(located.count(), 0);
        QVERIFY(!service.coordinate().isValid());
    }

    void noSourceNoSignal()
    {
        TLocationSource::setFactory([](QObject *) { return nullptr; });
        QTest::ignoreMessage(QtDebugMsg, "Default location source not available");
        TLocationService service;
        QVERIFY(!service.source());
        QVERIFY(!service.coordinate().isValid());
    }
};

QUILLMAR_TEST_MAIN(TestTLocationService)
#include "tst_tlocationservice.moc"
