/*
 * Checks the points, limits, runs and day lines that a TLineGraph computes from a test station's
 * recent data. A test fills recentData on the station and then gives the graph a size or emits
 * recentDataChanged on the context; either one makes the graph compute, and the results are read
 * back. The context and the station live for the whole run, so cleanup puts the clock, the time
 * zone and the station's fields back after a test.
 */
#include "ttestenv.h"

#include "tappcontext.h"
#include "tlinegraph.h"
#include "tstationtime.h"
#include "tteststation.h"

#include <QLocale>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>

// The dashboard's line graph against a test station whose recent data the test sets.
class TestTLineGraph : public QObject
{
    Q_OBJECT

    TAppContext *m_context = nullptr;
    TTestStation *m_station = nullptr; // owned by the context

    // Builds a reading whose quality is good unless the caller says otherwise.
    static TReading reading(const QDateTime &fields, const QString &value, const QString &quality = "G")
    {
        TReading r;
        r.name = r.label = QStringLiteral("Stage");
        r.value = value;
        r.quality = quality;
        // The date and time fields are relabelled as UTC, not converted: 14:20 local time becomes
        // 14:20 UTC in any zone. The timestamp thus carries the station's clock fields without a
        // zone of their own.
        r.timestamp = QDateTime(fields.date(), fields.time(), Qt::UTC);
        return r;
    }

    // Setting TZ alone is not enough: tzset makes the C library read the variable again.
    static void setZone(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private slots:
    void initTestCase()
    {
        // The expected limits are texts with a decimal point, so the locale is fixed here and not
        // taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_context = new TAppContext(this);
        m_station = new TTestStation(2);
        m_context->setStation(m_station);
    }

    // QtTest runs this after a failed test too, so a fixed clock or a foreign zone cannot leak
    // into the next one.
    void cleanup()
    {
        TStationTime::setClock({});
        qunsetenv("TZ");
        tzset();
        m_station->recentData.clear();
        m_station->clockOffset = 0;
    }

    // The expected limits leave a margin around the data: 1 for the spans 0 and 4, and 5 for the
    // span 100. In the last row "abc" counts as 0, so the data runs from 0 to 4 and the limits are
    // -1 and 5.
    void limits_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("flat") << QStringList{"10", "10", "10"} << "11.0" << "9.0";
        QTest::newRow("0..100") << QStringList{"0", "50", "100"} << "105.0" << "-5.0";
        QTest::newRow("no number counts 0") << QStringList{"abc", "4"} << "5.0" << "-1.0";
    }

    void limits()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        const QDateTime now = QDateTime::currentDateTime();
        QVector<TReading> list;
        // The list runs from the newest reading back, one hour per step.
        for (int i = 0; i < values.size(); ++i)
            list << reading(now.addSecs(-3600 * (i + 1)), values.at(i));
        // A bad reading far outside the range neither widens the limits nor is drawn.
        list << reading(now.addSecs(-60), QStringLiteral("9999"), QStringLiteral("B"));
        m_station->recentData = {list};
        TLineGraph graph;
        graph.setSize(QSizeF(300, 100));
        // The spy starts after setSize, which has already computed the same limits. The one signal
        // counted below therefore comes from the recompute, though no limit has changed.
        QSignalSpy limitsSpy(&graph, &TLineGraph::graphLimitsChanged);
        emit m_context->recentDataChanged();
        QCOMPARE(limitsSpy.count(), 1);
        QCOMPARE(graph.upperLimit(), upper);
        QCOMPARE(graph.lowerLimit(), lower);
        // pointCount includes the bad reading while points() holds the drawn ones: in the "flat"
        // row that is 4 against 3.
        QCOMPARE(graph.pointCount(), values.size() + 1);
        QCOMPARE(graph.points().size(), values.size());
        for (const QPoint &p : graph.points())
            QVERIFY(p.y() >= 0 && p.y() <= 100);
    }

    // Readings that are not good or hold the station's log error value are left out: the curve breaks there,
    // and the limits follow the real data.
    void breaksWhereReadingsAreBad_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("qualities");
        // Indexes into the drawn points, not into the readings. With 12, error, 14, 15 the drawn
        // points are 12, 14, 15, and the second run starts at index 1.
        QTest::addColumn<QVector<int>>("runStarts");
        QTest::addColumn<QString>("lower");
        QTest::newRow("error value between") << QStringList{"12", "-99999.000000", "14", "15"}
                                             << QStringList{"G", "G", "G", "G"} << QVector<int>{0, 1} << "11.0";
        // The error value has to be recognised as a number, since its text differs from the longer
        // form above. At the end of the list it opens no further run.
        QTest::newRow("error value written shorter") << QStringList{"12", "13", "-99999"}
                                                     << QStringList{"G", "G", "G"} << QVector<int>{0} << "11.0";
        // A bad reading at the start makes no run of its own, so the first run still starts at 0.
        // If the bad 1 counted, the lower limit would be 0.0 and not 11.0.
        QTest::newRow("bad quality first and between") << QStringList{"1", "12", "13", "2", "14"}
                                                       << QStringList{"B", "G", "G", "B", "G"}
                                                       << QVector<int>{0, 2} << "11.0";
    }
    void breaksWhereReadingsAreBad()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, qualities);
        QFETCH(QVector<int>, runStarts);
        QFETCH(QString, lower);
        const QDateTime now = QDateTime::currentDateTime();
        QVector<TReading> list;
        // Here the oldest reading comes first and the last one is an hour old.
        for (int i = 0; i < values.size(); ++i)
            list << reading(now.addSecs(-3600 * (values.size() - i)), values.at(i), qualities.at(i));
        m_station->recentData = {list};
        TLineGraph graph;
        graph.setSize(QSizeF(300, 100));
        QCOMPARE(graph.pointCount(), values.size());
        QCOMPARE(graph.runStarts(), runStarts);
        QCOMPARE(graph.lowerLimit(), lower);
        for (const QPoint &p : graph.points())
            QVERIFY(p.y() >= 0 && p.y() <= 100);
        // Painting draws each run on its own (no line across a break).
        QImage image(300, 100, QImage::Format_ARGB32);
        // The painter is declared after the image, so it is destroyed first; a paint device must
        // outlive its painter.
        QPainter painter(&image);
        graph.paint(&painter);
    }

    // A positive offset means that the station's clock is behind: 3600 turns 14:20 local time into
    // 13:20 at the station, and -5400 turns it into 15:50.
    void newestReadingMeetsTheRightEdge_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("offsetSecs");
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << 0;
        QTest::newRow("Los Angeles, clock behind") << QByteArray("America/Los_Angeles") << 3600;
        QTest::newRow("Berlin, clock ahead") << QByteArray("Europe/Berlin") << -5400;
    }

    void newestReadingMeetsTheRightEdge()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, offsetSecs);
        // The zone must be in place before localNow is built, because Qt::LocalTime takes its
        // meaning from it.
        setZone(zone);
        const QDateTime localNow(QDate(2026, 6, 10), QTime(14, 20), Qt::LocalTime);
        // The lambda holds a copy, as the clock stays set until cleanup, when this function's
        // locals are gone.
        TStationTime::setClock([localNow] { return localNow; });
        m_station->clockOffset = offsetSecs;
        // The station's clock fields at the moment of the newest reading: local now minus the offset.
        const QDateTime stationNow = localNow.addSecs(-offsetSecs);
        m_station->recentData = {{reading(stationNow.addDays(-3), "1"), reading(stationNow, "2")}};
        TLineGraph graph;
        // The graph spans seven days, so 700 pixels give 100 per day. The newest reading belongs
        // at x = 700 and the one three days older at 400.
        graph.setSize(QSizeF(700, 100)); // computes
        QCOMPARE(graph.pointCount(), 2);
        QVERIFY2(qAbs(graph.points().last().x() - 700) <= 1, qPrintable(QString::number(graph.points().last().x())));
        QVERIFY(qAbs(graph.points().first().x() - 400) <= 1);
        // Eight day lines at the station's midnights; the last one lies right of the item.
        const QVector<int> lines = graph.dayLines();
        QCOMPARE(lines.size(), 8);
        QVERIFY(lines.last() > 700);
        QVERIFY(lines.first() > 0);
        // The last midnight inside lies the station's time of day left of the edge.
        const int clockHour = stationNow.time().hour() * 60 + stationNow.time().minute();
        // For 860 minutes this is 700 - int(59.7) = 641. The line after it then lies near 741,
        // outside the item, and the first of the eight near 41.
        const int expectedAtClock = 700 - int(700.0 * clockHour / (7 * 24 * 60));
        QVERIFY2(qAbs(lines.at(6) - expectedAtClock) <= 1, qPrintable(QString::number(lines.at(6))));
    }

    void emptyListKeepsTheCurve()
    {
        const QDateTime now = QDateTime::currentDateTime();
        m_station->recentData = {{reading(now.addSecs(-7200), "3"), reading(now.addSecs(-3600), "4")}};
        TLineGraph graph;
        graph.setSize(QSizeF(200, 50));
        const QVector<QPoint> before = graph.points();
        QCOMPARE(before.size(), 2);
        // There is still one list, but without readings, so the graph keeps its last points, count
        // and limits. The upper limit of 5.0 is the old maximum 4 plus the margin of 1.
        m_station->recentData = {{}};
        emit m_context->recentDataChanged();
        QCOMPARE(graph.points(), before);
        QCOMPARE(graph.pointCount(), 2);
        QCOMPARE(graph.upperLimit(), QStringLiteral("5.0"));
        // Writing the index alone recomputes nothing.
        graph.setDataIndex(1);
        QCOMPARE(graph.points(), before);
    }

    // Without a size there is nothing to scale to: the readings are counted, but points and limits
    // stay empty.
    void noAreaCountsButDrawsNothing()
    {
        const QDateTime now = QDateTime::currentDateTime();
        m_station->recentData = {{reading(now.addSecs(-60), "3")}};
        TLineGraph graph;
        QSignalSpy count(&graph, &TLineGraph::pointCountChanged);
        emit m_context->recentDataChanged();
        QCOMPARE(count.count(), 1);
        QCOMPARE(graph.pointCount(), 1);
        QVERIFY(graph.points().isEmpty());
        QVERIFY(graph.upperLimit().isEmpty());
        // Sizing alone makes up for the missing computation; no further data signal is needed.
        graph.setSize(QSizeF(100, 40));
        QCOMPARE(graph.points().size(), 1);
    }

    void paintsWithoutStation()
    {
        TAppContext other; // no station: the graph stays empty
        TLineGraph graph;
        // Sizing triggers a computation, so this step has to cope with the missing station as well
        // as the painting below.
        graph.setSize(QSizeF(100, 40));
        QImage image(100, 40, QImage::Format_ARGB32);
        QPainter painter(&image);
        graph.paint(&painter);
        QCOMPARE(graph.pointCount(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestTLineGraph)
#include "tst_tlinegraph.moc"
