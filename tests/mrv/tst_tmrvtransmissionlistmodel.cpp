#include "ttestenv.h"

#include "tmrveditorbench.h"
#include "tdeviceview.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvipserversmodule.h"
#include "tmrviptransmissionlistmodel.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"
#include "tmrvsmstransmissionlistmodel.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtxmodule.h"
#include "tscriptedmessagedlg.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The IP and SMS transmission lists of the Communications tab on the working setup of the current MRV station:
// adding up to the limit, removing, the rows' texts, and the rows following setup changes, each under Qt's
// model tester.
class TestTMrvTransmissionListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMrvEditorBench> m_bench;

    TMrvSetup &setup() { return m_bench->setup(); }

    static QString text(const QAbstractItemModel &model, int row, const QByteArray &role)
    {
        return model.data(model.index(row, 0), model.roleNames().key(role)).toString();
    }

    // An IP list, or an SMS list when sms, under the model tester.
    std::unique_ptr<TMrvTransmissionListModel> list(bool sms)
    {
        std::unique_ptr<TMrvTransmissionListModel> model;
        if (sms)
            model = std::make_unique<TMrvSmsTransmissionListModel>();
        else
            model = std::make_unique<TMrvIpTransmissionListModel>();
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     model.get());
        return model;
    }

private slots:
    void init() { m_bench = std::make_unique<TMrvEditorBench>(); }
    void cleanup() { m_bench.reset(); }

    void bothKinds_data()
    {
        QTest::addColumn<bool>("sms");
        QTest::addColumn<QString>("full");
        QTest::newRow("IP") << false << "The IP Transmissions list is full!";
        QTest::newRow("SMS") << true << "The SMS Transmissions list is full!";
    }

    // Two transmissions fill the list: a third is refused with a warning and the setup stays as it was.
    void fullAtTwo_data() { bothKinds_data(); }

    void fullAtTwo()
    {
        QFETCH(bool, sms);
        QFETCH(QString, full);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        auto model = list(sms);
        QSignalSpy sync(m_bench->view.get(), &TDeviceView::syncChanged);
        QVERIFY(model->appendNewTx());
        QVERIFY(model->appendNewTx());
        QCOMPARE(model->rowCount(), 2);
        QVERIFY(!model->canAdd());
        QCOMPARE(sync.count(), 2);
        QVERIFY(!model->appendNewTx());
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(sms ? setup().smsTransmissions.size() : setup().transmissions.size(), 2);
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().first().text, full);
        QCOMPARE(dlg.shown().first().icon, int(TMessageDlg::WarningIcon));
    }

    // Removing the last row leaves an empty list that can be added to; an index past the rows does nothing.
    void removeLastRow_data() { bothKinds_data(); }

    void removeLastRow()
    {
        QFETCH(bool, sms);
        auto model = list(sms);
        QVERIFY(model->appendNewTx());
        model->removeTx(1);
        model->removeTx(5);
        QCOMPARE(model->rowCount(), 1);
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        model->removeTx(0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(!model->canDelete());
        QVERIFY(model->canAdd());
        QCOMPARE(sms ? setup().smsTransmissions.size() : setup().transmissions.size(), 0);
    }

    // The section's questions: Yes adds or removes and says which row, No leaves the setup alone.
    void questions_data() { bothKinds_data(); }

    void questions()
    {
        QFETCH(bool, sms);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Reject,
                    TScriptedMessageDlg::Accept});
        auto model = list(sms);
        QSignalSpy appended(model.get(), &TMrvTransmissionListModel::txAppended);
        QSignalSpy removed(model.get(), &TMrvTransmissionListModel::txRemoved);
        model->checkAppendNewTx();
        QCOMPARE(model->rowCount(), 0);
        model->checkAppendNewTx();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(appended.count(), 1);
        QCOMPARE(appended.first().first().toInt(), 0);
        model->checkRemoveTx(0);
        QCOMPARE(model->rowCount(), 1);
        model->checkRemoveTx(0);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(dlg.shown().size(), 4);
        QCOMPARE(dlg.shown().at(0).text, QStringLiteral("Add new transmission?"));
        QCOMPARE(dlg.shown().at(2).text, QStringLiteral("Delete this transmission?"));
    }

    // A setup loaded with fewer transmissions than rows drops the surplus rows before the rest is refreshed.
    void followsSetup()
    {
        auto model = list(false);
        QVERIFY(model->appendNewTx());
        QVERIFY(model->appendNewTx());
        setup().deleteTransmission(1);
        emit m_bench->view->setupLoaded();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(text(*model, 0, "moniker"), QStringLiteral("TX1"));
    }

    // The server line: none for 0 or a number past the servers, else the server's name or, without one, its
    // address, elided at 18 characters.
    void address_data()
    {
        QTest::addColumn<quint32>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no server") << 0u << "Main" << "a.example" << "None";
        QTest::newRow("past the servers") << 9u << "Main" << "a.example" << "None";
        QTest::newRow("name") << 1u << "Main" << "a.example" << "Main";
        QTest::newRow("address") << 1u << "" << "a.example" << "a.example";
        QTest::newRow("18 characters") << 1u << "" << "abcdefghijklmnopqr" << "abcdefghijklmnopqr";
        QTest::newRow("19 characters") << 1u << "" << "abcdefghijklmnopqrs" << "abcdefghijklmno...";
    }

    void address()
    {
        QFETCH(quint32, number);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, shown);
        auto model = list(false);
        QVERIFY(model->appendNewTx());
        TMrvTxModule *tx = setup().transmissions.first();
        tx->servers[0] = number;
        setup().ipServers.first()->serverName = name;
        setup().ipServers.first()->address = address;
        QCOMPARE(text(*model, 0, "address"), shown);
    }

    // The IP row's name and interval lines.
    void ipRow()
    {
        auto model = list(false);
        QVERIFY(model->appendNewTx());
        TMrvTxModule *tx = setup().transmissions.first();
        tx->name = QStringLiteral("Transmission to the river office");
        tx->interval = 3600;
        QCOMPARE(text(*model, 0, "label"), QStringLiteral("Transmission to..."));
        QCOMPARE(text(*model, 0, "transmissionInterval"), QStringLiteral("01:00:00"));
        QCOMPARE(text(*model, 0, "iconSource"), QStringLiteral("qrc:/Images/CellTowerIconBlue.png"));
        tx->interval = 4242;
        QCOMPARE(text(*model, 0, "transmissionInterval"), QString());
    }

    // A new SMS transmission's row; phone number 1 is elided, phone number 2 shown whole.
    void smsRow()
    {
        auto model = list(true);
        QVERIFY(model->appendNewTx());
        QCOMPARE(text(*model, 0, "moniker"), QStringLiteral("SMS1"));
        QCOMPARE(text(*model, 0, "phone1"), QString());
        QCOMPARE(text(*model, 0, "transmissionInterval"), QStringLiteral("24:00:00"));
        TMrvSmsTxModule *tx = setup().smsTransmissions.first();
        tx->phoneNumber1 = QStringLiteral("+4917012345678901234");
        tx->phoneNumber2 = QStringLiteral("+4917012345678901234");
        QCOMPARE(text(*model, 0, "phone1"), QStringLiteral("+49170123456789..."));
        QCOMPARE(text(*model, 0, "phone2"), QStringLiteral("+4917012345678901234"));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvTransmissionListModel)
#include "tst_tmrvtransmissionlistmodel.moc"
