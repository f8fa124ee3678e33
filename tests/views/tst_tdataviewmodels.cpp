/*
 * Feeds hand-made readings to the three table models and checks the rows, texts and signals they
 * give. A model is bound to a TDownloadOptions with setDownloadCache() and then told by index
 * which entries have arrived; entries in the record that were not announced must not show. The
 * record stays with the test, which can append to it between calls. An item model tester on most
 * of the models fails the test when rows and signals do not agree.
 */
#include "ttestenv.h"

#include "tdataviewlistmodel.h"
#include "tdownloadoptions.h"
#include "teventsviewlistmodel.h"
#include "tgroupedviewlistmodel.h"
#include "tlogcapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// The data tab's three tables over one download record, each under the model tester.
class TestTDataViewModels : public QObject
{
    Q_OBJECT

    static TReading reading(const QString &name, const QString &label, const QString &value, int minute,
                            const QString &quality = QStringLiteral("G"))
    {
        // Date and hour are fixed, so the minute alone decides the order of readings and whether
        // two of them share a timestamp.
        TReading r;
        r.name = name;
        r.label = label;
        r.value = value;
        r.units = QStringLiteral("m");
        r.quality = quality;
        r.timestamp = QDateTime(QDate(2026, 3, 4), QTime(10, minute), Qt::UTC);
        return r;
    }

    static void fill(TDownloadOptions &o)
    {
        o.dateFormat = QStringLiteral("MM/dd/yyyy");
        o.timeFormat = QStringLiteral("hh:mm:ss");
        o.decimalSeparator = QStringLiteral(".");
        // Ids and labels are matched by position: M1 is Stage and M2 is Temp. A model uses one
        // list or the other depending on useChannelNameNotId.
        o.measurementIds = QStringList{"M1", "M2"};
        o.measurementLabels = QStringList{"Stage", "Temp"};
    }

    static QString text(const QAbstractItemModel &m, int row, const char *role)
    {
        // The value is read by role name, as a QML delegate does, so the names are tested along
        // with the values. key() searches the hash backwards from name to number.
        const int r = m.roleNames().key(role, -1);
        return m.data(m.index(row, 0), r).toString();
    }

private slots:
    void groupedRowsShareATimestamp()
    {
        TDownloadOptions o;
        fill(o);
        o.dataPoints << reading("M1", "Stage", "1.5", 10) << reading("M2", "Temp", "20", 10)
                     << reading("M1", "Stage", "1.7", 10) // overwrites
                     << reading("M2", "Temp", "21", 5)    // earlier: lands first
                     << reading("M1", "Stage", "1.9", 7)  // between
                     << reading("M9", "Other", "3", 8);   // unknown: no row, logged once
        o.dataPoints << reading("M9", "Other", "4", 9);
        TGroupedViewListModel model;
        // Attached before the model is bound, so it also follows the reset on binding and the
        // inserts that are out of order.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy roles(&model, &TGroupedViewListModel::roleCountChanged);
        model.setDownloadCache(&o);
        QCOMPARE(roles.count(), 1);
        // Five columns: date, time, both combined, then one for each of the two measurements.
        // Index 3 is thus the first measurement, and 5 is already past the end, where label() must
        // answer with an empty string.
        QCOMPARE(model.roleCount(), 5);
        QCOMPARE(model.label(3), QStringLiteral("M1"));
        QCOMPARE(model.label(-1), QString());
        QCOMPARE(model.label(5), QString());
        TLogCapture log;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        for (int i = 0; i < o.dataPoints.size(); ++i)
            model.updatePoint(i);
        QCOMPARE(model.rowCount(), 3);
        // Seven readings give three rows. The first makes the 10:10 row, the second fills its
        // other column, the third replaces 1.5 by 1.7, the fourth and fifth insert 10:05 and
        // 10:07, and the two M9 readings add nothing.
        QCOMPARE(inserted.count(), 3);
        // Argument 1 of rowsInserted is the first new row, so this checks where a late reading
        // goes and not just how many rows there are.
        QCOMPARE(inserted.at(1).at(1).toInt(), 0); // the 10:05 row went in at the top
        QCOMPARE(inserted.at(2).at(1).toInt(), 1); // the 10:07 row in the middle
        // A measurement without a reading at that time leaves an empty cell, so the columns keep
        // their places.
        QCOMPARE(model.rowValues(0), (QStringList{"03/04/2026", "10:05:00", "03/04/2026 10:05:00", "", "21"}));
        QCOMPARE(model.rowValues(1), (QStringList{"03/04/2026", "10:07:00", "03/04/2026 10:07:00", "1.9", ""}));
        QCOMPARE(model.rowValues(2), (QStringList{"03/04/2026", "10:10:00", "03/04/2026 10:10:00", "1.7", "20"}));
        QCOMPARE(text(model, 2, "val0"), QStringLiteral("1.7"));
        QCOMPARE(model.rowValues(3), QStringList());
        int logged = 0;
        for (const QString &line : log.lines())
            logged += line.contains(QLatin1String("Group format ignoring unrecognized label:")) ? 1 : 0;
        // Two readings have the unknown name, but a long log could have thousands, so the message
        // is expected once per name and not per reading.
        QCOMPARE(logged, 1);
        QCOMPARE(model.tableRowCount(), 3);
        QCOMPARE(model.tableRowValues(2), model.rowValues(2));
    }

    void groupedByLabel()
    {
        TDownloadOptions o;
        fill(o);
        o.useChannelNameNotId = true;
        // A measurement called "Date" must not write into the date column.
        o.measurementLabels = QStringList{"Date", "Temp"};
        o.dataPoints << reading("M1", "Date", "5", 1) << reading("M2", "Temp", "6", 1);
        TGroupedViewListModel model;
        model.setDownloadCache(&o);
        model.updatePoint(0);
        model.updatePoint(1);
        // Columns are found here by label, and the label "Date" is also the title of a fixed
        // column. The 5 must land in the fourth cell and leave the real date untouched.
        QCOMPARE(model.rowValues(0), (QStringList{"03/04/2026", "10:01:00", "03/04/2026 10:01:00", "5", "6"}));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // clear() drops the columns as well as the rows, since they came from the record.
        QCOMPARE(model.roleCount(), 0);
    }

    void tableValuesAndLegend_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("errorValue");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("bad");
        QTest::newRow("comma") << "," << "" << "12,5" << "7,25";
        QTest::newRow("point") << "." << "" << "12.5" << "7.25";
        QTest::newRow("empty") << "" << "" << "12.5" << "7.25";
        // The error value takes the place of a reading whose quality is not good: 7.25 with
        // quality "B" reads -9999. With no error value set, the bad reading is shown like a good
        // one.
        QTest::newRow("error value") << "," << "-9999" << "12,5" << "-9999";
    }

    void tableValuesAndLegend()
    {
        QFETCH(QString, separator);
        QFETCH(QString, errorValue);
        QFETCH(QString, good);
        QFETCH(QString, bad);
        TDownloadOptions o;
        fill(o);
        o.decimalSeparator = separator;
        o.errorValue = errorValue;
        o.dataPoints << reading("M1", "Stage", "12.5", 1) << reading("M2", "Temp", "7.25", 1, "B")
                     << reading("M1", "Stage", "13", 2) << reading("M2", "Temp", "8", 2);
        TDataViewListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model has no record yet, so the index points nowhere; the call must be ignored
        // without a row or a crash.
        model.updatePoint(0); // unbound: nothing
        QCOMPARE(model.rowCount(), 0);
        model.setDownloadCache(&o);
        for (int i = 0; i < o.dataPoints.size(); ++i)
            model.updatePoint(i);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(text(model, 0, "value"), good);
        QCOMPARE(text(model, 1, "value"), bad);
        QCOMPARE(text(model, 1, "datetime"), QStringLiteral("03/04/2026 10:01:00"));
        // The text is the id M2 and not the label Temp, because useChannelNameNotId is off. The
        // same key is what setSeriesEnabled() expects.
        QCOMPARE(text(model, 1, "label"), QStringLiteral("M2"));
        // The legend hides exactly the rows of one key, and shows them again in record order.
        model.setSeriesEnabled(QStringLiteral("M2"), false);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(text(model, 0, "label"), QStringLiteral("M1"));
        QCOMPARE(text(model, 1, "label"), QStringLiteral("M1"));
        // A reading of a hidden series that arrives later stays hidden.
        o.dataPoints << reading("M2", "Temp", "9", 3);
        // Index 4 is the reading just appended. It is counted as arrived though no row appears,
        // which is why showing M2 again gives 5 rows and not 4.
        model.updatePoint(4);
        QCOMPARE(model.rowCount(), 2);
        model.setSeriesEnabled(QStringLiteral("M2"), true);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(text(model, 4, "value"), QStringLiteral("9"));
        model.clear();
        QCOMPARE(model.data(model.index(0, 0), TDataViewListModel::ValueRole).toString(), QString());
    }

    // The legend used while a download runs: readings the download has decoded but not yet handed to the table
    // come to it once, when they are handed over, not also with the legend's rebuild.
    void tableLegendBeforeEveryReadingArrived()
    {
        TDownloadOptions o;
        fill(o);
        o.dataPoints << reading("M1", "Stage", "1", 1) << reading("M2", "Temp", "2", 1)
                     << reading("M1", "Stage", "3", 2) << reading("M2", "Temp", "4", 2);
        TDataViewListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDownloadCache(&o);
        // Both ends of the range are included, so this hands over readings 0 and 1 while 2 and 3
        // are already in the record.
        model.updatePoints(0, 1);
        model.setSeriesEnabled(QStringLiteral("M2"), false);
        QCOMPARE(model.rowCount(), 1);
        model.setSeriesEnabled(QStringLiteral("M2"), true);
        // The rebuild must stop at the last reading handed over. Going through the whole record
        // would give 4 rows here, and the next updatePoints() would then add readings 2 and 3 a
        // second time, making 6.
        QCOMPARE(model.rowCount(), 2);
        model.updatePoints(2, 3);
        QCOMPARE(model.rowCount(), 4);
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values << text(model, row, "value");
        QCOMPARE(values, (QStringList{"1", "2", "3", "4"}));
    }

    void tableByLabel()
    {
        TDownloadOptions o;
        fill(o);
        o.useChannelNameNotId = true;
        o.dataPoints << reading("A1", "Stage", "1", 1) << reading("A2", "Stage", "2", 1)
                     << reading("A3", "Temp", "3", 1);
        TDataViewListModel model;
        model.setDownloadCache(&o);
        model.updatePoints(0, 2);
        // With labels as keys, one label can cover several ids: A1 and A2 are both "Stage" and
        // vanish together, which leaves just the Temp reading.
        model.setSeriesEnabled(QStringLiteral("Stage"), false);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(text(model, 0, "value"), QStringLiteral("3"));
    }

    void events()
    {
        TDownloadOptions o;
        fill(o);
        // An event with neither value nor units: joining the two with a blank must not leave that
        // blank behind, whereas 12.1 and V become "12.1 V".
        TReading e = reading("E", "Power on", "", 1);
        e.units.clear();
        TReading f = reading("E", "Battery", "12.1", 2);
        f.units = QStringLiteral("V");
        o.events << e << f;
        TEventsViewListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDownloadCache(&o);
        // Binding alone shows nothing, although the record already holds two events; rows come
        // only with updatePoint().
        QCOMPARE(model.rowCount(), 0);
        model.updatePoint(0);
        model.updatePoint(1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(text(model, 0, "value"), QString()); // no trailing blank
        QCOMPARE(text(model, 1, "value"), QStringLiteral("12.1 V"));
        QCOMPARE(text(model, 1, "type"), QStringLiteral("Battery"));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestTDataViewModels)
#include "tst_tdataviewmodels.moc"
