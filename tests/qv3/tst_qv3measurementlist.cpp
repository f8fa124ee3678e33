/*
 * Checks the list model over a station's measurements, first cell by cell and then through its
 * change signals. Each test gets a fresh record, context and page from init(), and makes the model
 * after them without any argument, so the model reaches the station through what init() has set
 * up. Setup values go into the station object behind the page, and the model is then asked again.
 * The page's onSetupChanged() is the step that makes the model signal, so the spies are placed
 * before it.
 */
#include "ttestenv.h"

#include "tappcontext.h"
#include "tkyrexmeasurementslistmodel.h"
#include "tnondefaultsdeviceview.h"
#include "tqv3.h"
#include "ttestqv3page.h"
#include "tteststationrecord.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>


// The measurement list of the measurements tab over a QV3 station: 32 rows read live from the setup, invalid
// answers outside the rows and roles, and one refresh of every row and the active count per setup change.
class TestQV3MeasurementList : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TTestQV3Page> m_page;

private slots:
    void init()
    {
        m_record = std::make_unique<TTestStationRecord>(1, QStringLiteral("Quavon QV3-1"));
        m_context = std::make_unique<TAppContext>();
        m_page = std::make_unique<TTestQV3Page>();
    }

    void cleanup()
    {
        // Taken down in the reverse of the order init() builds them, so the page goes while the
        // context and the record still exist.
        m_page.reset();
        m_context.reset();
        m_record.reset();
    }

    void rowsAndRoles()
    {
        TKyrexMeasurementsListModel model;
        // The tester stays attached for the whole test and reports a broken model contract as a
        // test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 32);
        QCOMPARE(model.count(), 32);
        m_page->qv3()->setup->programSetup[QStringLiteral("M5 ACTIVE")] = QStringLiteral("On");
        m_page->qv3()->setup->programSetup[QStringLiteral("M5 LABEL")] = QStringLiteral("Stage");
        m_page->qv3()->setup->programSetup[QStringLiteral("M5 MEAS INTERVAL")] = QStringLiteral("00:10:00");
        // Rows count from 0 and measurements from 1, so row 4 is M5. Row 5 below is M6, which the
        // test leaves unset and which must read as inactive.
        const QModelIndex five = model.index(4, 0);
        QCOMPARE(model.data(five, TKyrexMeasurementsListModel::MonikerRole).toString(), QStringLiteral("M5"));
        QCOMPARE(model.data(five, TKyrexMeasurementsListModel::ActiveRole).toBool(), true);
        QCOMPARE(model.data(five, TKyrexMeasurementsListModel::LabelRole).toString(), QStringLiteral("Stage"));
        QCOMPARE(model.data(five, TKyrexMeasurementsListModel::MeasurementIntervalRole).toString(),
                 QStringLiteral("00:10:00"));
        QVERIFY(!model.data(five, TKyrexMeasurementsListModel::IconSourceRole).toString().isEmpty());
        QCOMPARE(model.data(model.index(5, 0), TKyrexMeasurementsListModel::ActiveRole).toBool(), false);

        QVERIFY(!model.data(five, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(five, 999).isValid());
        QVERIFY(!model.data(model.index(-1, 0), TKyrexMeasurementsListModel::MonikerRole).isValid());
        QStandardItemModel other(40, 1); // an index of row 32, which this model never makes
        QVERIFY(!model.data(other.index(32, 0), TKyrexMeasurementsListModel::MonikerRole).isValid());
        // Row 31 of the foreign model is answered, so data() goes by the row number and not by the
        // model that made the index: 31 is the last row inside, 32 the first outside.
        QVERIFY(model.data(other.index(31, 0), TKyrexMeasurementsListModel::MonikerRole).isValid());
    }

    // A fourth active measurement turns "3/32" into "4/32" through the page's setup change, without a reset.
    void activeCountFollowsSetupChanges()
    {
        TKyrexMeasurementsListModel model;
        for (int n : {1, 2, 3})
            m_page->qv3()->setSetupValue(QStringLiteral("M%1 ACTIVE").arg(n), QStringLiteral("ON"));
        // The count is right before onSetupChanged() has run, and the spies come after this line
        // so that they see M4 alone.
        QCOMPARE(model.countEnabled(), 3);
        QSignalSpy count(&model, &TKyrexMeasurementsListModel::countEnabledChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        m_page->qv3()->setSetupValue(QStringLiteral("M4 ACTIVE"), QStringLiteral("ON"));
        m_page->onSetupChanged(false);
        QCOMPARE(model.countEnabled(), 4);
        QCOMPARE(count.count(), 1);
        QCOMPARE(changed.count(), 1);
        // Argument 1 of dataChanged is the bottom right index; with row 31 there, a single signal
        // reaches down to the last row.
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 31);
        QCOMPARE(reset.count(), 0);
        m_page->onSetupChanged(true); // metadata: the same refresh, also without a new count
        QCOMPARE(count.count(), 2);
        QCOMPARE(changed.count(), 2);
    }
};

QUILLMAR_TEST_MAIN(TestQV3MeasurementList)
#include "tst_qv3measurementlist.moc"
