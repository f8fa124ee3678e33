/*
 * Drives the chart through a replaceable millisecond clock, with a real line series only where the
 * drawn points are checked. Points enter by addPoint, or by addReading, which can refuse a value
 * and its maximum; accepted ones land in samples, with the time as x and the drawn value as y. The
 * span counts samples two seconds apart and sets the window, the tick count and the text.
 */
#include "ttestenv.h"

#include "tsignalstrength.h"

#include <QSignalSpy>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtTest>

// The signal-strength chart: the rolling history, the values drawn off the axis ends, the span slider's texts and
// window, and the series it fills.
class TestTSignalStrength : public QObject
{
    Q_OBJECT

private slots:
    void historyKeeps1800()
    {
        TSignalStrength chart;
        qint64 now = 1000000;
        // The lambda holds now by reference, so each step of the loop moves the chart's clock too.
        chart.nowMs = [&now] { return now; };
        chart.onShow();
        for (int i = 0; i < 1801; ++i) {
            now += 2000;
            chart.addPoint(i % 4);
        }
        QCOMPARE(chart.samples().size(), 1800);
        // Sample i is stamped 1000000 + (i + 1) * 2000. The 1801st pushes out sample 0, which
        // leaves sample 1, at 1004000, as the oldest.
        QCOMPARE(chart.samples().first().x(), double(1000000 + 2 * 2000)); // the first sample is gone
        QCOMPARE(chart.samples().last().x(), double(now));
    }

    void drawnValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("drawn");
        QTest::newRow("0") << 0.0 << 0.02;
        QTest::newRow("5") << 5.0 << 4.98;
        QTest::newRow("4") << 4.0 << 4.0;
        QTest::newRow("6") << 6.0 << 6.0;
    }

    void drawnValues()
    {
        QFETCH(double, value);
        TSignalStrength chart;
        chart.addPoint(value);
        QTEST(chart.samples().first().y(), "drawn");
    }

    void span_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("windowSeconds");
        // A span of n samples has n - 1 gaps of two seconds, so 15 gives a window of 28 seconds,
        // while the text says 15 * 2 = 30.
        QTest::newRow("15") << 15 << "30 seconds" << 4 << 28;
        QTest::newRow("45") << 45 << "90 seconds" << 4 << 88;
        QTest::newRow("75") << 75 << "2.5 minutes" << 4 << 148;
        QTest::newRow("1500") << 1500 << "50 minutes" << 6 << 2998;
        QTest::newRow("1800") << 1800 << "1 hour" << 7 << 3598;
    }

    void span()
    {
        QFETCH(int, span);
        TSignalStrength chart;
        chart.nowMs = [] { return qint64(5000000); };
        chart.setXSpan(span);
        QTEST(chart.spanText(), "text");
        QTEST(chart.xTickCount(), "ticks");
        QTEST(int(chart.xMin().secsTo(chart.xMax())), "windowSeconds");
        QSignalSpy changed(&chart, &TSignalStrength::xSpanChanged);
        QSignalSpy moved(&chart, &TSignalStrength::xMaxChanged);
        // The clock moves on so that a window worked out again would shift xMax and be counted.
        chart.nowMs = [] { return qint64(9000000); };
        chart.setXSpan(span);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(moved.count(), 0);
    }

    // Readings a radio never sends leave the chart as it was.
    void readings()
    {
        TSignalStrength chart;
        QVERIFY(chart.addReading(3, 5));
        QCOMPARE(chart.yMax(), 5);
        QCOMPARE(chart.yTickCount(), 6);
        QVERIFY(!chart.addReading(3, 100000));
        QVERIFY(!chart.addReading(0, 0));
        QVERIFY(!chart.addReading(6, 5));
        QCOMPARE(chart.yMax(), 5);
        QCOMPARE(chart.samples().size(), 1);
    }

    // The bound series shows the samples; init sets the scale of the station type and a minute's window.
    void series()
    {
        // The QChart owns the series after addSeries. Declared first, it is destroyed last, so the
        // series outlives the object bound to it.
        QtCharts::QChart qchart;
        auto *line = new QtCharts::QLineSeries;
        qchart.addSeries(line);
        TSignalStrength chart;
        chart.init(line);
        QCOMPARE(chart.yMax(), 4);
        QCOMPARE(chart.yTickCount(), 5);
        QCOMPARE(chart.xSpan(), 30);
        chart.onShow();
        chart.addPoint(1);
        chart.addPoint(2);
        QCOMPARE(line->count(), 2);
        QCOMPARE(line->at(1).y(), 2.0);
        chart.onHide();
        QCOMPARE(line->count(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestTSignalStrength)
#include "tst_tsignalstrength.moc"
