#include "ttestenv.h"

#include "tmessagedlg.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtransmitbench.h"

#include <QSignalSpy>
#include <QtTest>

using Bench = TMrvTransmitBench;

// The SMS editor's test against the fake logger over a kept link: the start command with the chosen number, the
// wait, and what the user is told at its end.
class TestTMrvSmsTest : public QObject
{
    Q_OBJECT

private slots:
    // The logger takes the test; the wait ends when it speaks up again, and the box says no more than that it
    // took the test (the logger does not tell whether a message went out), or shows what went wrong.
    void ended_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("done");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("international") << "+491701234567" << QByteArray("!communication sms start +491701234567")
                                       << QByteArray("\r\n>") << "The station accepted the SMS test."
                                       << int(TMessageDlg::InformationIcon);
        QTest::newRow("no number") << "" << QByteArray("!communication sms start ") << QByteArray("\r\n>")
                                   << "The station accepted the SMS test." << int(TMessageDlg::InformationIcon);
        QTest::newRow("error at the end") << "0170" << QByteArray("!communication sms start 0170")
                                          << QByteArray("OK\r\nERROR: no network\r\n>") << "ERROR: no network"
                                          << int(TMessageDlg::ErrorIcon);
    }

    void ended()
    {
        QFETCH(QString, number);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, done);
        QFETCH(QString, message);
        QFETCH(int, icon);
        Bench bench;
        bench.dialect.smsDoneBytes = done;
        bench.dialect.smsDoneMs = 8 * Bench::TickMs;
        QVERIFY(bench.rig.connectLink());
        bench.sms->startTest(number);
        QTRY_VERIFY_WITH_TIMEOUT(bench.sms->waitDialog(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        QCOMPARE(bench.dialect.smsCommands, QList<QByteArray>{command});
        QCOMPARE(bench.dlg.shown().first().text, message);
        QCOMPARE(bench.dlg.shown().first().icon, icon);
        QVERIFY(!bench.sms->isWaiting());
        QVERIFY(!bench.sms->waitDialog());
        QCOMPARE(Bench::sleepRequests(*bench.sms), QList<bool>({true, false}));
    }

    // A refusal is shown without the logger's "OK" and line ends; no wait starts.
    void refused()
    {
        Bench bench;
        bench.dialect.smsStartReply = "OK\r\nERROR: no modem\r\n";
        QVERIFY(bench.rig.connectLink());
        bench.sms->startTest(QStringLiteral("0170"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        QCOMPARE(bench.dlg.shown().first().text, QStringLiteral("ERROR: no modem"));
        QCOMPARE(bench.dlg.shown().first().icon, int(TMessageDlg::ErrorIcon));
        QTest::qWait(5 * Bench::TickMs);
        QVERIFY(!bench.sms->waitDialog());
        QVERIFY(Bench::sleepRequests(*bench.sms).isEmpty());
    }

    // The number rule of the page's field holds in the editor: a number it refuses is told, nothing is sent.
    void numberRefused()
    {
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        bench.sms->startTest(QStringLiteral("+49 170"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        QTest::qWait(5 * Bench::TickMs);
        QVERIFY(bench.dialect.smsCommands.isEmpty());
        QVERIFY(!bench.sms->waitDialog());
        QVERIFY(bench.sms->testPhoneNumber().isEmpty());
    }

    // Pending setup changes are asked about first; "No" sends nothing.
    void pendingChangesAsked()
    {
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        bench.sms->setPhoneNumber1(QStringLiteral("0170")); // a change the logger has not got
        QVERIFY(bench.mrv->isSetupChanged());
        bench.dlg.script({TScriptedMessageDlg::Reject});
        bench.sms->startTest(QStringLiteral("0170"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        QVERIFY(bench.dlg.shown().first().text.startsWith(QLatin1String("The setup has changed!")));
        QTest::qWait(5 * Bench::TickMs);
        QVERIFY(bench.dialect.smsCommands.isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvSmsTest)
#include "tst_tmrvsmstest.moc"
