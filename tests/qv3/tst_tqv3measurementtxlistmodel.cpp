/*
 * Tests the transmission slot model with a test page and a station record, without a view. The
 * page owns the setup and decides which measurement is shown; the model reads and writes that
 * measurement's keys, so a test first selects on the page and then addresses the model by row.
 * Accepted writes are looked up in the setup and refused ones are checked against the record's
 * change rows, which must stay empty. Firmware changes reach the model through the page's
 * versionChanged signal.
 */
#include "ttestenv.h"

#include "tappcontext.h"
#include "tnondefaultsdeviceview.h"
#include "tqv3.h"
#include "ttestqv3page.h"
#include "tqv3measurementtxlistmodel.h"
#include "tscriptedmessagedlg.h"
#include "tteststationrecord.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>


// The "Tx Content" rows of the QV3 measurement page: one row per transmission slot, the shown measurement's
// keys per slot, writes with their limits and signals, and the row count following the firmware.
class TestTQV3MeasurementTxListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TTestQV3Page> m_page;
    std::unique_ptr<TQV3MeasurementTxListModel> m_model;

    TNonDefaultsSetup *store() const { return m_page->qv3()->setup; }
    // Rows count from 0 and slots from 1: row(1) reads the keys ending in CONTENT2 and the TX2
    // settings.
    QModelIndex row(int r) const { return m_model->index(r, 0); }

private slots:
    void init()
    {
        m_record = std::make_unique<TTestStationRecord>(1, QStringLiteral("Quavon QV3-1"));
        m_context = std::make_unique<TAppContext>();
        m_page = std::make_unique<TTestQV3Page>();
        m_model = std::make_unique<TQV3MeasurementTxListModel>();
    }

    void cleanup()
    {
        // The model goes first and the record last, the reverse of init(), as the model works on
        // the page's setup.
        m_model.reset();
        m_page.reset();
        m_context.reset();
        m_record.reset();
    }

    void rowsReadTheShownMeasurement()
    {
        // The tester lives as long as the test and checks the model's signals and indexes while it
        // changes, reporting a broken rule as a test failure.
        QAbstractItemModelTester tester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m_model->rowCount(), 8);
        // Written straight into the map, so the write itself announces nothing and the one
        // dataChanged counted below comes from selecting the measurement. Index 2 is M3.
        store()->programSetup[QStringLiteral("M3 TX DATA CONTENT2")] = QStringLiteral("Individual");
        store()->programSetup[QStringLiteral("TX2 LABEL")] = QStringLiteral("Backup");
        store()->programSetup[QStringLiteral("TX2 ENABLE")] = QStringLiteral("On");
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        m_page->onSelectMeasurement(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 7);
        QCOMPARE(m_model->data(row(1), TQV3MeasurementTxListModel::DataContentRole).toString(),
                 QStringLiteral("Individual"));
        QCOMPARE(m_model->data(row(1), TQV3MeasurementTxListModel::TxLabelRole).toString(), QStringLiteral("Backup"));
        QCOMPARE(m_model->data(row(1), TQV3MeasurementTxListModel::TxEnabledRole).toBool(), true);
        QCOMPARE(m_model->data(row(1), TQV3MeasurementTxListModel::TxIndexRole).toString(), QStringLiteral("2"));
        QCOMPARE(m_model->roleNames().size(), 8);
        // Pins the number as well as the name of the role; refusedWrites() uses role numbers too.
        QCOMPARE(m_model->roleNames().value(260), QByteArray("dataContent"));
    }

    void translatedContentStoresEnglish()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QUILLMAR_TEST_FILES "/qv3/measurements_test_de.qm")));
        QCoreApplication::installTranslator(&translator);
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy sync(m_page.get(), &TDeviceView::syncChanged);
        const bool stored = m_model->setData(row(0), QStringLiteral("letzter wert"),
                                             TQV3MeasurementTxListModel::DataContentRole);
        // The text is read while the translator is installed and compared after it's gone, so the
        // later write of "Last" runs in English. "letzter wert" is matched without regard to case,
        // stored as "Last" and shown as "Letzter Wert".
        const QString shown = m_model->data(row(0), TQV3MeasurementTxListModel::DataContentRole).toString();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(stored);
        QCOMPARE(store()->value(QStringLiteral("M1 TX DATA CONTENT1")), QStringLiteral("Last"));
        QCOMPARE(shown, QStringLiteral("Letzter Wert"));
        QCOMPARE(TTestStationRecord::changeRows(1), QStringList{"!M1 TX DATA CONTENT1=Last"});
        QCOMPARE(sync.count(), 1);
        // its own row, then the page's refresh of every row
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 0);

        changed.clear();
        // Writing the value already stored returns false and sends no signal, so an unchanged
        // choice doesn't count as an edit.
        QVERIFY(!m_model->setData(row(0), QStringLiteral("Last"), TQV3MeasurementTxListModel::DataContentRole));
        QCOMPARE(changed.count(), 0);
    }

    void refusedWrites()
    {
        // These roles can be read but not written, whatever the value.
        for (int role : {256, 257, 258, 259, 265})
            QVERIFY(!m_model->setData(row(0), QStringLiteral("1"), role));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unrecognized value for DataContentRole"));
        QVERIFY(!m_model->setData(row(0), QStringLiteral("Sometimes"), TQV3MeasurementTxListModel::DataContentRole));
        // Row 8 is one past the last of the eight rows.
        QVERIFY(!m_model->setData(row(8), QStringLiteral("Last"), TQV3MeasurementTxListModel::DataContentRole));
        QVERIFY(TTestStationRecord::changeRows(1).isEmpty());
    }

    // The range is 1 to 100. A number outside it is moved to the nearer end without a message (0
    // to 1, 250 to 100), while text that is no number is refused with one. The 1 in those two rows
    // is the old value, not a corrected one.
    void valuesToTxAreLimited_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("told"); // refused with a message, the value kept
        QTest::newRow("zero") << "0" << "1" << false;
        QTest::newRow("above") << "250" << "100" << false;
        QTest::newRow("junk") << "many" << "1" << true;
        QTest::newRow("empty") << "" << "1" << true;
        QTest::newRow("inside") << "12" << "12" << false;
    }

    void valuesToTxAreLimited()
    {
        QFETCH(QString, written);
        QFETCH(QString, stored);
        QFETCH(bool, told);
        // Has to exist before the write, so that it catches the message. Index 4 and row 3 lead to
        // M5 and TX4.
        TScriptedMessageDlg dlg;
        m_page->onSelectMeasurement(4);
        m_model->setData(row(3), written, TQV3MeasurementTxListModel::NumberOfValuesToTxRole);
        QCOMPARE(store()->value(QStringLiteral("M5 NUMBER OF VALUES TO TX4")), stored);
        QCOMPARE(dlg.shown().size(), told ? 1 : 0);
        if (told)
            QVERIFY(TTestStationRecord::changeRows(1).isEmpty());
    }

    // 8 slots while the firmware is unknown, 4 on 8.20 r2838 and earlier (after 8.02 r2014), 8 again after it.
    void rowsFollowTheSlotCount()
    {
        QAbstractItemModelTester tester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        m_page->qv3()->firmware = TFirmwareVersion(820, 2838);
        // Assigning the firmware field tells nobody, so the test sends the signal itself.
        emit m_page->versionChanged();
        QCOMPARE(m_model->rowCount(), 4);
        QCOMPARE(removed.count(), 1);
        // Arguments 1 and 2 of the signal are the first and last row: going from 8 to 4 removes
        // rows 4 to 7 from the end and leaves the first four in place.
        QCOMPARE(removed.at(0).at(1).toInt(), 4);
        QCOMPARE(removed.at(0).at(2).toInt(), 7);
        m_page->qv3()->firmware = TFirmwareVersion(820, 2839);
        emit m_page->versionChanged();
        QCOMPARE(m_model->rowCount(), 8);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 4);
        QCOMPARE(inserted.at(0).at(2).toInt(), 7);
        // The same version again leaves the count at 8, so no rows may be inserted a second time.
        emit m_page->versionChanged();
        QCOMPARE(inserted.count(), 1);
    }
};

QUILLMAR_TEST_MAIN(TestTQV3MeasurementTxListModel)
#include "tst_tqv3measurementtxlistmodel.moc"
