#include "ttestenv.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tdataview.h"
#include "tdownloadscene.h"
#include "tdownloadlink.h"
#include "tioclient.h"
#include "tlogcapture.h"
#include "tpagelookup.h"
#include "tseriesdescriptor.h"
#include "tstationtime.h"
#include "ttestdeviceview.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QSettings>
#include <QSignalSpy>
#include <QValueAxis>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <memory>

using namespace QtCharts;

// The data tab's object without its page: spans, times, station flags and the chart, with a QtCharts chart made
// here as the page's chart view would make it.
class TestTDataView : public QObject
{
    Q_OBJECT

    static void setZone(const QByteArray &zone)
    {
        // TZ belongs to the whole process, so the zone stays in force until cleanup() unsets it.
        qputenv("TZ", zone);
        // The C library reads TZ again only on request here; without this call local times could
        // still be worked out in the zone used before.
        tzset();
    }

    // Takes the clock fields of the given time and marks them UTC without converting, so 12:00
    // local becomes 12:00 UTC in whatever zone the test runs. The name also serves as the label; a
    // case that needs the two to differ overwrites the label afterwards, as
    // seriesToViewByEitherName() does.
    static TReading reading(const QString &name, const QString &value, const QDateTime &fields)
    {
        TReading r;
        r.name = r.label = name;
        r.value = value;
        r.quality = QStringLiteral("G");
        r.timestamp = QDateTime(fields.date(), fields.time(), Qt::UTC);
        return r;
    }

    // A chart attached as the page's chart view does it, laid out at a fixed size.
    struct ChartHost
    {
        QChart chart;
        // The host is declared after the view in each case, so the chart is destroyed first and
        // the view second.
        explicit ChartHost(TDataView &view)
        {
            // The view is handed a series and not the chart, so a throwaway series has to be in
            // the chart before the call for the chart to be reachable through it.
            auto *temp = new QLineSeries;
            chart.addSeries(temp);
            view.setChartFromSeries(temp);
            // Removing the series gives its ownership back from the chart, which is why it is
            // deleted by hand on the next line.
            chart.removeSeries(temp);
            delete temp;
            view.createDefaultAxes();
            // The zoom and hover cases work in pixels and need a plot area of real size; running
            // the pending events lets the layout settle before plotArea() is read.
            chart.resize(800, 600);
            QCoreApplication::processEvents();
        }
    };

private slots:
    void initTestCase()
    {
        // The axis texts expected below are month first, as in "MM/dd hh:mm:ss", so the default
        // locale is fixed rather than taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Qt Test runs this after each data row, also when a check in the row has failed, so state
    // that a case left behind by returning early is reset too.
    void cleanup()
    {
        TStationTime::setClock({});
        qunsetenv("TZ");
        tzset();
        // An empty name withdraws a series request that no view has taken up yet.
        TDataView::setDataTabSeriesToView(QString());
        // The writer installed by includeChoicesWriteTheRow() holds references to that method's
        // locals, so it is dropped here before another case could call it.
        TDataView::setChoiceWriter({});
        // Settings outlive the view, so a stored span would otherwise carry over from one row to
        // the next.
        TAppSettings::scopedSettings()->remove(QStringLiteral("LastDownloadSpan"));
    }

    // The counts go with the leading entries: 7 spans without "Since last", 8 with it, and 9 where
    // "Since boot" follows it.
    void spansPerFamily_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << 7 << "Past week" << "Past month";
        QTest::newRow("QV3") << "Quavon QV3-1" << 9 << "Since last" << "Since boot";
        QTest::newRow("Kyrex 500") << "Kyrex 500" << 9 << "Since last" << "Since boot";
        QTest::newRow("Kyrex") << "Kyrex" << 8 << "Since last" << "Past week";
        QTest::newRow("Pexar2") << "Pexar2" << 8 << "Since last" << "Past week";
    }

    void spansPerFamily()
    {
        QFETCH(QString, type);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, second);
        TDownloadScene scene(type);
        // The capture starts before the view is made, so messages from the view's constructor are
        // caught as well.
        TLogCapture log;
        TDataView view;
        QCOMPARE(view.spans().size(), count);
        QCOMPARE(view.spans().at(0), first);
        QCOMPARE(view.spans().at(1), second);
        QCOMPARE(view.spans().last(), QStringLiteral("Whole log"));
        // No device page: said once, and the view stays inert.
        QVERIFY(log.contains(QStringLiteral("Data tab without a device page")));
        // Nothing is compared after these two calls; the row passes if both return normally
        // without a device page.
        view.checkInitiateDownload();
        view.onActivate();
    }

    // Windows are whole calendar days of the station: midnight on the first day to 23:59:59 on the
    // last. A week is seven days counting today, so 10 June starts on 4 June.
    void spanWindows_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("localNow");
        QTest::addColumn<int>("offsetSecs");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        // These times are made before any row has set its zone, so spanWindows() uses only their
        // date and time fields and never the instant they stand for.
        const auto at = [](int y, int m, int d, int h, int mi, int s = 0) {
            return QDateTime(QDate(y, m, d), QTime(h, mi, s));
        };
        for (const char *zone : {"Europe/Berlin", "America/New_York", "Asia/Kolkata"}) {
            const QByteArray z(zone);
            QTest::addRow("%s past week", zone) << z << at(2026, 6, 10, 14, 0) << 0 << "Past week"
                                                << at(2026, 6, 4, 0, 0) << at(2026, 6, 10, 23, 59, 59);
            // A positive offset puts the station behind: 00:30 less 3600 s is 23:30 on 9 June, so
            // the whole window moves back a day, to 3 to 9 June.
            QTest::addRow("%s clock behind at 00:30", zone) << z << at(2026, 6, 10, 0, 30) << 3600 << "Past week"
                                                            << at(2026, 6, 3, 0, 0) << at(2026, 6, 9, 23, 59, 59);
            // One month back from 31 March is clipped to 28 February, and the day after that is
            // the start, 1 March.
            QTest::addRow("%s month on 31 March", zone) << z << at(2026, 3, 31, 12, 0) << 0 << "Past month"
                                                        << at(2026, 3, 1, 0, 0) << at(2026, 3, 31, 23, 59, 59);
            // The same rule without clipping: a month back from 1 March is 1 February, so the
            // window starts on 2 February.
            QTest::addRow("%s month on 1 March", zone) << z << at(2026, 3, 1, 12, 0) << 0 << "Past month"
                                                       << at(2026, 2, 2, 0, 0) << at(2026, 3, 1, 23, 59, 59);
            // Six months back from 31 August would be 31 February, clipped to 28 February in 2026,
            // which again gives 1 March.
            QTest::addRow("%s 6 months on 31 August", zone) << z << at(2026, 8, 31, 9, 0) << 0 << "Past 6 months"
                                                            << at(2026, 3, 1, 0, 0) << at(2026, 8, 31, 23, 59, 59);
            // Berlin goes over to summer time on 29 March 2026, a day of 23 hours. Counting back
            // in seconds instead of calendar days could miss midnight there; New York changed
            // earlier that month and Kolkata does not change, so they serve as comparison.
            QTest::addRow("%s DST day", zone) << z << at(2026, 3, 29, 12, 0) << 0 << "Past week"
                                              << at(2026, 3, 23, 0, 0) << at(2026, 3, 29, 23, 59, 59);
            // Choosing the whole log gives the same window as the past week, not an open or empty
            // one.
            QTest::addRow("%s whole log keeps the week", zone) << z << at(2026, 6, 10, 14, 0) << 0 << "Whole log"
                                                               << at(2026, 6, 4, 0, 0) << at(2026, 6, 10, 23, 59, 59);
        }
    }

    void spanWindows()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, localNow);
        QFETCH(int, offsetSecs);
        QFETCH(QString, span);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        // The zone has to be set before "now" is built, because a local time gets its instant from
        // the zone in force.
        setZone(zone);
        const QDateTime now(localNow.date(), localNow.time(), Qt::LocalTime);
        TStationTime::setClock([now] { return now; });
        TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
        // The offset is set before the view exists, so each window the view works out already
        // takes it into account.
        scene.station->clockOffset = offsetSecs;
        TDataView view;
        QSignalSpy startSpy(&view, &TDataView::startTimeChanged);
        view.setSpan(span);
        QVERIFY(startSpy.count() >= 1);
        const QDateTime s = view.startTimeDt();
        const QDateTime e = view.endTimeDt();
        // Date and time are compared separately because comparing two QDateTime values compares
        // instants, and the expected ones are local while the view's are marked UTC.
        QCOMPARE(s.date(), start.date());
        QCOMPARE(s.time(), start.time());
        QCOMPARE(e.date(), end.date());
        QCOMPARE(e.time(), end.time());
        // The record takes the station's clock fields, marked UTC.
        QCOMPARE(view.startTime(), start.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    }

    // Day-first locales put the day first in both texts. The others, month first like en_US or
    // year first like ja_JP, share year/month/day for the span and month/day for the axis.
    void timeTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("spanFormat");
        QTest::addColumn<QString>("axisFormat");
        QTest::newRow("en_US") << "en_US" << "yyyy/MM/dd hh:mm:ss" << "MM/dd hh:mm:ss";
        QTest::newRow("de_DE") << "de_DE" << "dd/MM/yyyy hh:mm:ss" << "dd/MM hh:mm:ss";
        QTest::newRow("en_GB") << "en_GB" << "dd/MM/yyyy hh:mm:ss" << "dd/MM hh:mm:ss";
        QTest::newRow("year first") << "ja_JP" << "yyyy/MM/dd hh:mm:ss" << "MM/dd hh:mm:ss";
    }

    void timeTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, spanFormat);
        QFETCH(QString, axisFormat);
        QCOMPARE(TDataView::spanTimeFormat(QLocale(locale)), spanFormat);
        QCOMPARE(TDataView::axisDateFormat(QLocale(locale)), axisFormat);
    }

    // The time axis names the year when the shown range crosses one, and only then.
    void axisYearWhenTheRangeCrossesOne_data()
    {
        // The axis covers a week counting today: 2 January 2027 reaches back to 27 December 2026
        // and crosses the year, while 18 December reaches back only to the 12th.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("format");
        QTest::newRow("week across New Year") << QDate(2027, 1, 2) << "MM/dd/yyyy hh:mm:ss";
        QTest::newRow("week inside a year") << QDate(2026, 12, 18) << "MM/dd hh:mm:ss";
    }
    void axisYearWhenTheRangeCrossesOne()
    {
        QFETCH(QDate, today);
        QFETCH(QString, format);
        const QDateTime now(today, QTime(12, 0), Qt::LocalTime);
        TStationTime::setClock([now] { return now; });
        TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
        scene.station->ids = QStringList{"A"};
        // In the New Year row these fall on 30 December and 2 January, so the data cross the year
        // as well as the window.
        scene.station->recentData = {{reading("A", "1", now.addDays(-3)), reading("A", "2", now.addSecs(-60))}};
        TDataView view;
        ChartHost host(view);
        view.loadChartWithRecentData();
        // ChartHost has already called createDefaultAxes(), so a count of one shows that loading
        // left no second time axis on the chart.
        const auto axes = host.chart.axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        auto *axis = qobject_cast<QDateTimeAxis *>(axes.first());
        QVERIFY(axis);
        QCOMPARE(axis->format(), format);
        // The German order keeps its own layout with the year.
        QCOMPARE(TDataView::axisDateFormat(QLocale(QStringLiteral("de_DE")), QDateTime(QDate(2026, 12, 26), QTime()),
                                           QDateTime(QDate(2027, 3, 5), QTime())),
                 QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        // A selection that leaves one year's data drops the year again.
        if (axis->min().date().year() != axis->max().date().year()) {
            // Only the New Year row gets here. Its new readings are at 10:00 and 11:59 on 2
            // January, both in 2027.
            scene.station->recentData = {{reading("A", "1", now.addSecs(-7200)), reading("A", "2", now.addSecs(-60))}};
            view.loadChartWithRecentData();
            // Hiding and showing all series makes the view fit the axis to the selection again,
            // which is what lets the year go.
            view.deselectAllSeries();
            view.selectAllSeries();
            QCOMPARE(axis->format(), QStringLiteral("MM/dd hh:mm:ss"));
        }
    }

    // The chart picture is named after the station itself, not after what a status reply last called it.
    void imageNameIsTheStations_data()
    {
        // The setup's own name wins, and the row's name steps in when that is empty. The reported
        // name is used in none of the rows, whether it is empty or differs.
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("name");
        QTest::newRow("status named none") << "Weir" << "Row" << "" << "Weir_graph_";
        QTest::newRow("status named another") << "Weir" << "Row" << "Other" << "Weir_graph_";
        QTest::newRow("no name in the setup") << "" << "Row" << "Other" << "Row_graph_";
    }
    void imageNameIsTheStations()
    {
        QFETCH(QString, own);
        QFETCH(QString, rowName);
        QFETCH(QString, reported);
        QFETCH(QString, name);
        TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
        scene.station->setStationName(own);
        scene.station->reportedStationName = reported;
        scene.record.name = rowName;
        TDataView view;
        // Only the start is compared, so whatever follows "_graph_" is left open.
        QVERIFY2(view.imageBaseName().startsWith(name), qPrintable(view.imageBaseName()));
    }

    // Whether data and events can be told apart, by firmware and link.
    void separationByFirmware_data()
    {
        // With the link up, version 824 needs revision 3005, and a revision of -1 counts as new
        // enough. The version is weighed first, so 810 fails even with revision 5000. With the
        // link down, revision 3004 is no obstacle.
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<bool>("possible");
        QTest::newRow("824 r3004, link up") << 824 << 3004 << true << false;
        QTest::newRow("824 r3005, link up") << 824 << 3005 << true << true;
        QTest::newRow("824 r3004, link down") << 824 << 3004 << false << true;
        QTest::newRow("unknown revision") << 824 << -1 << true << true;
        QTest::newRow("older, link up") << 810 << 5000 << true << false;
    }

    void separationByFirmware()
    {
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(bool, linkUp);
        QFETCH(bool, possible);
        // A TDownloadLink is used here instead of a scene because the rows differ in whether the
        // link is connected; the shared client and the device page are therefore set by hand.
        TDownloadLink link(QStringLiteral("Quavon QV3-1"));
        if (linkUp)
            QVERIFY(link.connect());
        TIOClient::setShared(link.io.get());
        TAppContext context;
        TTestDeviceView page;
        TPageLookup::setStandIn(QStringLiteral("deviceView"), &page);
        link.station->version = version;
        link.station->revision = revision;
        // A single id makes separation possible, as the last check shows, and would hide the
        // firmware rule.
        link.station->ids.clear();
        // With events switched on in the row, whether "Events" is offered depends only on the
        // separation.
        link.record.includeEvents = true;
        TDataView view;
        QCOMPARE(view.separateDataAndEventsPossible(), possible);
        QCOMPARE(view.disableGraph(), !possible);
        QCOMPARE(view.viewTypes().contains(QStringLiteral("Events")), possible);
        // Measurement ids make separation possible whatever the firmware.
        link.station->ids = QStringList{"M1"};
        // The same view is asked again, so the answer has to follow the station's present ids and
        // not one kept from the first call.
        QVERIFY(view.separateDataAndEventsPossible());
        // The page and the client belong to locals of this method, so once the checks have passed
        // the global pointers are cleared before those locals go.
        TPageLookup::setStandIn(QStringLiteral("deviceView"), nullptr);
        TIOClient::setShared(nullptr);
    }

    void pexarHasNoHeader()
    {
        TDownloadScene scene(QStringLiteral("Pexar2"));
        // The row asks for a header, yet the view must answer no: for Pexar2 the family overrides
        // the stored choice.
        scene.record.includeHeader = true;
        TDataView view;
        QVERIFY(!view.includeHeader());
        QVERIFY(view.isPexarFamily());
        // This scene is made while the first still stands, and the view created after it must go
        // by the newer one.
        TDownloadScene kyrex(QStringLiteral("Kyrex"));
        kyrex.record.includeHeader = true;
        TDataView other;
        QVERIFY(other.includeHeader());
        QVERIFY(!other.includeUnits());
        QVERIFY(!other.labelFirst()); // as the downloaded files are written
    }

    void includeChoicesWriteTheRow()
    {
        TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
        QStringList written;
        // The writer logs the call and also stores the choice in the record. The view types
        // expected at the end depend on those two fields, so a writer that only logged would not
        // be enough.
        TDataView::setChoiceWriter([&](const QString &choice, bool on) {
            written << choice + QLatin1Char('=') + (on ? "1" : "0");
            if (choice == QLatin1String("includeEvents"))
                scene.record.includeEvents = on;
            if (choice == QLatin1String("groupFormat"))
                scene.record.groupFormat = on;
        });
        TDataView view;
        QSignalSpy types(&view, &TDataView::viewTypesChanged);
        view.setIncludeEvents(true);
        view.setIncludeEvents(true); // unchanged: nothing
        view.setGroupFormat(true);
        QCOMPARE(written, (QStringList{"includeEvents=1", "groupFormat=1"}));
        // Two real changes must give at least two signals; further ones are allowed.
        QVERIFY(types.count() >= 2);
        QCOMPARE(view.viewTypes(), (QStringList{"Graph", "Table", "Events", "Table (grouped)"}));
    }

    void coloursAndHiddenSeries()
    {
        TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
        QStringList ids;
        QVector<TReading> readings;
        const QDateTime t0 = QDateTime::currentDateTime().addSecs(-3600);
        // K0 to K37 are 38 ids, one more than the 37 colours used before the sequence starts over,
        // so K37 gets K0's colour again.
        for (int i = 0; i < 38; ++i) {
            ids << QStringLiteral("K%1").arg(i);
            readings << reading(ids.last(), QString::number(i), t0.addSecs(i));
        }
        // This name is not among the station's ids. Its series is still created and its reading
        // still listed, but it starts out hidden.
        readings << reading(QStringLiteral("Unknown"), QStringLiteral("5"), t0);
        scene.station->ids = ids;
        scene.station->recentData = {readings};
        TDataView view;
        ChartHost host(view);
        QSignalSpy legend(&view, &TDataView::legendChanged);
        view.loadChartWithRecentData();
        QVERIFY(view.recentDataShown());
        QCOMPARE(view.seriesByKey().size(), 39);
        QCOMPARE(view.seriesByKey().value("K0")->series->pen().color(), QColor("#5A9BD4"));
        QCOMPARE(view.seriesByKey().value("K37")->series->pen().color(), QColor("#5A9BD4"));
        QCOMPARE(view.seriesByKey().value("K1")->series->pen().color(), QColor("#7AC36A"));
        QVERIFY(!view.seriesEnabled("Unknown"));
        QVERIFY(view.seriesEnabled("K3"));
        // One signal for the whole load, not one for each of the 39 series.
        QCOMPARE(legend.count(), 1);
        QVERIFY(view.chartHasData());
        // 38 known readings and the unknown one: the table counts the reading whose series is
        // hidden in the chart.
        QCOMPARE(view.tableModel()->rowCount(), 39);
        QCOMPARE(view.seriesByKey().value("K2")->series->count(), 1);
    }

    // A single value has no height of its own, so a margin of 5 % of its size goes on each side:
    // 100 gives 95 to 105. For -100 the margin is still 5, giving -105 to -95, so low stays below
    // high. For 0 the margin would be 0, and 1 is used instead.
    void ranges_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("100") << "100" << 95.0 << 105.0;
        QTest::newRow("-100") << "-100" << -105.0 << -95.0;
        QTest::newRow("0 widened") << "0" << -1.0 << 1.0;
    }

    void ranges()
    {
        QFETCH(QString, value);
        QFETCH(double, low);
        QFETCH(double, high);
        TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
        scene.station->ids = QStringList{"A"};
        const QDateTime now(QDate(2026, 6, 10), QTime(12, 0), Qt::LocalTime);
        TStationTime::setClock([now] { return now; });
        // The reading lies ten minutes ahead of the clock, at 12:10, and still inside the window,
        // which runs to the end of the day.
        scene.station->recentData = {{reading("A", value, now.addSecs(600))}};
        TDataView view;
        ChartHost host(view);
        view.loadChartWithRecentData();
        const TDataView::Range r = view.dataRange();
        QCOMPARE(r.minY, low);
        QCOMPARE(r.maxY, high);
        const double x = double(TStationTime::wallMs(now.addSecs(600)));
        // Recent data cover the past week's window.
        QCOMPARE(r.minX, double(view.startTimeDt().toMSecsSinceEpoch()));
        QCOMPARE(r.maxX, double(view.endTimeDt().toMSecsSinceEpoch()));
        QCOMPARE(view.viewRange(), r);
        QVERIFY(!view.isChartZoomed());
        // Hiding every series leaves finite, non-empty ranges.
        view.deselectAllSeries();
        // A minimum and maximum taken over no points could come out infinite or equal, and an axis
        // cannot show such a range.
        const TDataView::Range hidden = view.dataRange();
        QVERIFY(std::isfinite(hidden.minX) && hidden.maxX > hidden.minX);
        QVERIFY(std::isfinite(hidden.minY) && hidden.maxY > hidden.minY);
        // Hiding the series makes the chart count as zoomed; initZoom() ends that even though
        // nothing is selected.
        QVERIFY(view.isChartZoomed());
        view.initZoom();
        QVERIFY(!view.isChartZoomed());
        // A hover on the point shows its value with two decimals and its time on a second line.
        view.showHoverPoint(QPointF(x, value.toDouble()), QPointF(x, value.toDouble()));
        QVERIFY(view.pointText().startsWith(QString::number(value.toDouble(), 'f', 2) + "\r\n"));
    }

    void zoomMapsToViewRange()
    {
        TDownloadScene scene(QStringLiteral("Kyrex"));
        scene.station->ids = QStringList{"A"};
        const QDateTime t0 = QDateTime::currentDateTime().addDays(-1);
        scene.station->recentData = {{reading("A", "0", t0), reading("A", "100", t0.addSecs(3600))}};
        TDataView view;
        // The second number is the pixels per inch: at 100, the tenth of an inch below which a
        // drag is ignored is 10 px.
        view.setScreenMetrics(300, 100);
        ChartHost host(view);
        view.loadChartWithRecentData();
        const TDataView::Range before = view.viewRange();
        const QRectF plot = host.chart.plotArea();
        QVERIFY(plot.width() > 100);
        // A drag of a tenth of an inch (10 px here) never zooms.
        QSignalSpy zoom(&view, &TDataView::zoomChanged);
        // The drag is 200 px high but only 10 px wide: one side at the limit is enough to ignore
        // it.
        view.chartRelease(int(plot.x()) + 20, int(plot.y()) + 20, 10, 200);
        QCOMPARE(zoom.count(), 0);
        QCOMPARE(view.viewRange(), before);
        // The middle half of the plot in both directions.
        const int w = int(plot.width()) / 2;
        const int h = int(plot.height()) / 2;
        const int x = int(plot.x()) + int(plot.width()) / 4;
        const int y = int(plot.y()) + int(plot.height()) / 4;
        view.chartRelease(x, y, w, h);
        QCOMPARE(zoom.count(), 1);
        const TDataView::Range after = view.viewRange();
        const double pw = plot.width();
        const double ph = plot.height();
        // Offsets are measured from the truncated plot corner, as x and y were built, so the
        // fractions expected below match the whole pixels passed in.
        const double dx = x - int(plot.x());
        const double dy = y - int(plot.y());
        // For a plot 400 px wide, dx is 100 and w is 200: minX moves up by 100/400 of the range
        // and maxX down by (400 - 100 - 200)/400, leaving the middle half.
        QCOMPARE(after.minX, before.minX + (before.maxX - before.minX) * dx / pw);
        QCOMPARE(after.maxX, before.maxX - (pw - dx - w) * (before.maxX - before.minX) / pw);
        // Pixels count downwards but values upwards, so the strip below the drag raises minY and
        // the strip above it, dy, lowers maxY.
        QCOMPARE(after.minY, before.minY + (ph - dy - h) * (before.maxY - before.minY) / ph);
        QCOMPARE(after.maxY, before.maxY - (before.maxY - before.minY) * dy / ph);
        QVERIFY(view.isChartZoomed());
        view.initZoom();
        QCOMPARE(view.viewRange(), view.dataRange());

        // Hover: onto a point shows it; 0.15 in (15 px here) beside the nearest point leaves the label as it was.
        const TDataView::Range v = view.viewRange();
        const double x0 = double(TStationTime::wallMs(t0));
        view.showHoverPoint(QPointF(x0, 0), QPointF(x0, 0));
        const QString shown = view.pointText();
        QVERIFY(shown.startsWith(QStringLiteral("0.00\r\n")));
        // Turns a distance on the screen into time on the axis. If a week filled 700 px, one pixel
        // would be about 864 s and 15 px about 3.6 hours.
        const double msPerPixel = (v.maxX - v.minX) / plot.width();
        view.showHoverPoint(QPointF(x0 + 15 * msPerPixel, 100), QPointF(x0, 0));
        QCOMPARE(view.pointText(), shown);
    }

    // The label names the reading nearest in time to where the pointer is on the line, even when an earlier
    // reading far away holds about the value under the pointer.
    void hoverNamesTheReadingUnderThePointer_data()
    {
        // At 1180 s the line stands at 5 + 40/60 = 5.667. The reading at 1200 s is 20 s away and
        // the one at 1140 s is 40 s away, so 6.00 is shown. Choosing by value would name the first
        // reading instead, as 5.5 is only 0.167 off and 6 is 0.333 off.
        QTest::addColumn<int>("hoverSecs");
        QTest::addColumn<double>("hoverValue");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("shownSecs");
        // Readings at 0 s (5.5), 1140 s (5) and 1200 s (6): the line rises steeply to the last one.
        QTest::newRow("on the steep rise near the last") << 1180 << 5.667 << "6.00" << 1200;
        QTest::newRow("onto the middle one") << 1140 << 5.0 << "5.00" << 1140;
        QTest::newRow("at the first") << 0 << 5.5 << "5.50" << 0;
    }

    void hoverNamesTheReadingUnderThePointer()
    {
        QFETCH(int, hoverSecs);
        QFETCH(double, hoverValue);
        QFETCH(QString, shown);
        QFETCH(int, shownSecs);
        TDownloadScene scene(QStringLiteral("Kyrex"));
        scene.station->ids = QStringList{"A"};
        const QDateTime t0 = QDateTime::currentDateTime().addDays(-1);
        scene.station->recentData = {
            {reading("A", "5.5", t0), reading("A", "5", t0.addSecs(1140)), reading("A", "6", t0.addSecs(1200))}};
        TDataView view;
        view.setScreenMetrics(300, 100);
        ChartHost host(view);
        view.loadChartWithRecentData();
        TSeriesDescriptor *line = view.seriesByKey().value(QStringLiteral("A"));
        QVERIFY(line);
        // The readings carry t0's clock fields marked UTC, so x0 is built from the same fields to
        // land exactly on the first of them.
        const double x0 = double(TStationTime::wallMs(QDateTime(t0.date(), t0.time(), Qt::UTC)));
        // Calls the hover slot directly, as the chart would with the pointer on the line. The x
        // axis is in milliseconds, hence the factor of 1000.
        line->onHovered(QPointF(x0 + hoverSecs * 1000.0, hoverValue), true);
        const QString expected = shown + QStringLiteral("\r\n")
            + appDateTimeText(TStationTime::fromWallMs(qint64(x0) + shownSecs * 1000LL));
        QCOMPARE(view.pointText(), expected);
    }

    void seriesToViewOnce()
    {
        TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
        scene.station->ids = QStringList{"A", "B", "C"};
        const QDateTime t0 = QDateTime::currentDateTime().addSecs(-600);
        scene.station->recentData = {{reading("A", "1", t0), reading("B", "2", t0), reading("C", "3", t0)}};
        TDataView view;
        view.onActivate(); // no chart yet: the request waits
        ChartHost host(view);
        view.loadChartWithRecentData();
        TDataView::setDataTabSeriesToView(QStringLiteral("B"));
        view.onActivate();
        QVERIFY(view.seriesEnabled("B"));
        QVERIFY(!view.seriesEnabled("A"));
        QVERIFY(!view.seriesEnabled("C"));
        // Carrying out the request also clears it, so it is applied to one activation only.
        QVERIFY(TDataView::dataTabSeriesToView().isEmpty());
        view.selectSeries(QStringLiteral("A"));
        // With no request left, activating again must keep the selection: B stays shown and A,
        // added by hand, is not hidden again.
        view.onActivate();
        QVERIFY(view.seriesEnabled("A") && view.seriesEnabled("B") && !view.seriesEnabled("C"));
        // Inverting leaves the other one.
        view.invertSeriesSelection();
        QVERIFY(!view.seriesEnabled("A") && !view.seriesEnabled("B") && view.seriesEnabled("C"));
    }

    // A dashboard names the measurement by its identifier or its label; the data tab shows that measurement's
    // series whichever of the two its series are keyed by.
    void seriesToViewByEitherName_data()
    {
        // Covers both ways of asking against both ways of keying. In the last row "Flow" is the
        // second label, its identifier is "002", and that is the key to be shown.
        QTest::addColumn<bool>("byLabel");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("identifier, series by identifier") << false << "001" << "001" << "002";
        QTest::newRow("identifier, series by label") << true << "001" << "Stage" << "Flow";
        QTest::newRow("label, series by label") << true << "Flow" << "Flow" << "Stage";
        QTest::newRow("label, series by identifier") << false << "Flow" << "002" << "001";
    }

    void seriesToViewByEitherName()
    {
        QFETCH(bool, byLabel);
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        // Decides whether the series are keyed by label or by identifier, so it must be set before
        // the data are loaded.
        TAppSettings::scopedSettings()->setValue(QStringLiteral("DownloadUseChannelNameNotId"), byLabel);
        TDownloadScene scene(QStringLiteral("Plovex lumeDax 1000"));
        // The two lists run in parallel: "001" is "Stage" and "002" is "Flow". The readings below
        // carry the same pairs.
        scene.station->ids = QStringList{"001", "002"};
        scene.station->labels = QStringList{"Stage", "Flow"};
        const QDateTime t0 = QDateTime::currentDateTime().addSecs(-600);
        TReading stage = reading("001", "1", t0);
        stage.label = QStringLiteral("Stage");
        TReading flow = reading("002", "2", t0);
        flow.label = QStringLiteral("Flow");
        scene.station->recentData = {{stage}, {flow}};
        TDataView view;
        ChartHost host(view);
        view.loadChartWithRecentData();
        // The series have their keys by now, so the setting can go before the request is made.
        TAppSettings::scopedSettings()->remove(QStringLiteral("DownloadUseChannelNameNotId"));
        // Both series are shown at first, so it is the request alone that hides the other one
        // afterwards.
        QVERIFY(view.seriesEnabled(shown) && view.seriesEnabled(hidden));
        TDataView::setDataTabSeriesToView(asked);
        view.onActivate();
        QVERIFY(view.seriesEnabled(shown));
        QVERIFY(!view.seriesEnabled(hidden));
    }

    void tableLegendHidesRows()
    {
        TDownloadScene scene(QStringLiteral("Quavon QV3-1"));
        scene.station->ids = QStringList{"A", "B"};
        const QDateTime t0 = QDateTime::currentDateTime().addSecs(-600);
        scene.station->recentData = {{reading("A", "1", t0), reading("B", "2", t0), reading("A", "3", t0.addSecs(60))}};
        TDataView view;
        ChartHost host(view);
        // The spy has to exist before the load, because that is when the table's series are
        // announced.
        QSignalSpy added(&view, &TDataView::tableSeriesAdded);
        view.loadChartWithRecentData();
        // Three readings but two names: the second reading of A does not announce A again.
        QCOMPARE(added.count(), 2);
        QCOMPARE(view.tableSeriesLabel(0), QStringLiteral("A"));
        QCOMPARE(view.tableSeriesLabel(1), QStringLiteral("B"));
        view.onCheckEnableTableSeries(QStringLiteral("A"), false);
        // Hiding A takes out both of its rows and leaves the single one of B.
        QCOMPARE(view.tableModel()->rowCount(), 1);
        QVERIFY(!view.tableSeriesEnabled("A"));
        QVERIFY(view.tableSeriesEnabled("B"));
    }
};

// The class with Q_OBJECT is defined in this source file itself, so its generated moc code is
// included below, after the definition it needs.
QUILLMAR_TEST_MAIN(TestTDataView)
#include "tst_tdataview.moc"
