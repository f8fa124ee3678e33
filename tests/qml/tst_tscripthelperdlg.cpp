#include "ttestenv.h"

#include "tcmdclient.h"
#include "tfakescriptstation.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tpagehost.h"
#include "tpagelookup.h"
#include "tprogressdlg.h"
#include "tscriptedmessagedlg.h"
#include "tscripthelper.h"
#include "tscripthelperdlg.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Gives a repeatable text in which neighbouring bytes differ: i = 0, 1, 2, 3, 4 gives a, h, o, v,
// c, the last because 28 % 26 is 2. As 7 and 26 share no factor, the sequence runs through all 26
// letters before it repeats, so a piece shifted by a few bytes no longer compares equal.
QByteArray patterned(int size)
{
    // The bytes may start uninitialized because the loop writes each of them.
    QByteArray ba(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        ba[i] = char('a' + (i * 7) % 26);
    return ba;
}
} // namespace

// The script transfer dialog over a page ("qrc:///qml/ProgressDlg.qml" as its box) against the fake station:
// the chains, the cancel question and the error box, and one complete() per sequence.
class TestTScriptHelperDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TPageHost> m_host;
    // From here to m_client each object is used by the ones after it, so they are built in this
    // order and cleanup() releases them in reverse.
    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TFakeScriptStation> m_script;
    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<TCmdClient> m_client;
    std::unique_ptr<TScriptedMessageDlg> m_msg;
    // The record source set in init() returns a copy of this on each call, so a change made here
    // later is seen at the client's next request.
    TStationSettings m_record;

    // Opens the link by sending an empty command, for which init() has registered a reply. It
    // returns after that command has completed, so the tests start with no exchange pending.
    void connectLink()
    {
        QSignalSpy done(m_client.get(), &TCmdClient::complete);
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 8000);
        QTRY_VERIFY(m_io->isConnected());
        m_client->disconnectReceivers();
    }

    // Presses the box's Cancel while the first block is on its way.
    void cancelDuringFirstBlock(TScriptHelperDlg *dlg)
    {
        // Must be called before the sequence starts, or the first block could pass unseen. The
        // flag lives inside the mutable lambda and lasts as long as the connection, so later
        // blocks of the same size don't press Cancel again. With dlg as context, the connection
        // ends with the dialog.
        connect(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData), dlg,
                [dlg, pressed = false](const QByteArray &ba) mutable {
                    if (ba.size() == TScriptHelper::BlockBytes && !pressed && dlg->progressDlg()) {
                        pressed = true;
                        emit dlg->progressDlg()->cancelPressed();
                    }
                });
    }

    // The defaults are static and outlive a test, so init() sets them again each time, and a test
    // that wants other values calls this before it creates its dialog.
    void useTimings(int transferTimeoutMs)
    {
        TScriptHelper::Timings t;
        t.transferTimeoutMs = transferTimeoutMs;
        // At 20 ms a tick, the 45 ticks of longSave() take about 0.9 s, well inside its 10 s wait.
        t.saveTickMs = 20;
        t.cancelDelayMs = 10;
        t.testTimeoutMs = 5000;
        TScriptHelper::setDefaultTimings(t);
    }

private slots:
    void initTestCase()
    {
        m_host = std::make_unique<TPageHost>();
        QVERIFY(m_host->page());
    }

    void cleanupTestCase() { m_host.reset(); }

    void init()
    {
        // Undoes the 400 ms that loadEndsUnderQuestion() leaves behind.
        useTimings(5000);
        m_station.reset(new TFakeStation);
        // Listening comes first because the port copied into the record below is read from the
        // listening station.
        QVERIFY(m_station->listen());
        m_station->addReply("!", TFakeStation::etx("\r\n"));
        m_station->addReply("", TFakeStation::etx("\r\n"));
        m_script.reset(new TFakeScriptStation(m_station.get()));
        m_io.reset(new TIOClient);
        TIOClient::setShared(m_io.get());
        m_client.reset(new TCmdClient);
        m_client->setIOClient(m_io.get());
        TCmdClient::Timings t;
        t.responseLong = 4000;
        t.connectDelay = 20;
        t.wakeAfterConnect = 20;
        t.commandAfterConnect = 20;
        t.lateReplyQuiet = 300;
        m_client->setTimings(t);
        m_record = TStationSettings();
        m_record.stationType = QStringLiteral("Quavon QV3-1");
        m_record.connectSettings.connectType = TConnectSettings::TCPIP;
        m_record.connectSettings.tcpipHost = TFakeStation::host();
        m_record.connectSettings.tcpipPort = m_station->port();
        m_client->setRecordSource([this] { return m_record; });
        TPageLookup::setStandIn(QStringLiteral("cmdClient"), m_client.get());
        m_msg = std::make_unique<TScriptedMessageDlg>();
        connectLink();
    }

    // The order matters: each registered pointer is cleared before its object is deleted, and the
    // script station goes before the station it was built on.
    void cleanup()
    {
        m_msg.reset();
        TPageLookup::setStandIn(QStringLiteral("cmdClient"), nullptr);
        m_client.reset();
        TIOClient::setShared(nullptr);
        m_io.reset();
        m_script.reset();
        m_station.reset();
    }

    void loadAndSave()
    {
        TScriptHelperDlg dlg(m_host->page());
        QSignalSpy done(&dlg, &TScriptHelperDlg::complete);
        dlg.initiateLoadAndSave(patterned(5000));
        QVERIFY(dlg.progressDlg());
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QCOMPARE(done.first().first().toString(), QStringLiteral("Script saved"));
        QVERIFY(!dlg.hasError());
        QCOMPARE(m_script->script, patterned(5000));
        // One load leads to exactly one save, without a second call from the test.
        QCOMPARE(m_script->saves, 1);
        QVERIFY(m_msg->shown().isEmpty());
    }

    // A failed load shows its reason once, ends after OK, and saves nothing.
    void failedLoadSavesNothing()
    {
        // The text between the line ends is what has to appear after the dialog's own "Station
        // reports transfer failed due to: ".
        m_script->loadReply = TFakeStation::etx("\r\nSyntaxError: line 3\r\n");
        m_msg->script({TScriptedMessageDlg::Accept});
        TScriptHelperDlg dlg(m_host->page());
        QSignalSpy done(&dlg, &TScriptHelperDlg::complete);
        dlg.initiateLoadAndSave(patterned(100));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        const QString reason = QStringLiteral("Station reports transfer failed due to: SyntaxError: line 3");
        QCOMPARE(done.first().first().toString(), reason);
        QVERIFY(dlg.hasError());
        QCOMPARE(m_msg->shown().size(), 1);
        QCOMPARE(m_msg->shown().first().text, reason);
        // Gives a wrongly chained save or a second complete() time to turn up; without the wait
        // the two counts below would be read too early to catch them.
        QTest::qWait(200);
        QCOMPARE(m_script->saves, 0);
        QCOMPARE(done.count(), 1);
    }

    // Cancel asks first: Yes ends with "Canceled" and no box, No goes on to the end.
    void cancelQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void cancelQuestion()
    {
        QFETCH(bool, yes);
        m_msg->script({yes ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject});
        TScriptHelperDlg dlg(m_host->page());
        cancelDuringFirstBlock(&dlg);
        QSignalSpy done(&dlg, &TScriptHelperDlg::complete);
        // Three blocks leave two still to send when the question comes up at the first, so "No"
        // has something to carry on with.
        dlg.initiateLoadAndSave(patterned(3 * TScriptHelper::BlockBytes));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QCOMPARE(m_msg->shown().size(), 1);
        QCOMPARE(m_msg->shown().first().text, TScriptHelperDlg::cancelPromptText());
        QVERIFY(!dlg.hasError());
        if (yes) {
            QCOMPARE(done.first().first().toString(), TScriptTransfer::canceledText());
            QCOMPARE(m_script->saves, 0);
        } else {
            QCOMPARE(done.first().first().toString(), QStringLiteral("Script saved"));
            QCOMPARE(m_script->script, patterned(3 * TScriptHelper::BlockBytes));
        }
    }

    // With the link down the box's Cancel ends the sequence at once as "Canceled": no question, no error box,
    // and nothing reaches the station once it is connected.
    void cancelWhileConnecting_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("load and save") << false;
        QTest::newRow("save") << true;
    }
    void cancelWhileConnecting()
    {
        QFETCH(bool, save);
        // The station drops the connection, and the test waits until the client has noticed;
        // otherwise the sequence could still start on the old link.
        m_station->closeClient();
        QTRY_VERIFY(!m_io->isConnected());
        TScriptHelperDlg dlg(m_host->page());
        QSignalSpy done(&dlg, &TScriptHelperDlg::complete);
        if (save)
            dlg.initiateSave();
        else
            dlg.initiateLoadAndSave(patterned(100));
        QPointer<TProgressDlg> box = dlg.progressDlg();
        QVERIFY(box);
        // While connecting, Cancel is on offer for a save too, unlike a save on an open link,
        // which starts with the button disabled (see longSave()).
        QVERIFY(box->buttonEnabled());
        emit box->cancelPressed();
        // The limit is below the 4000 ms set as responseLong in init(), so an ending that had to
        // wait for that time-out would fail here.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 2000);
        QCOMPARE(done.first().first().toString(), TScriptTransfer::canceledText());
        QVERIFY(!dlg.hasError());
        // Leaves room for a late question, error box, command or second complete() before their
        // absence is checked.
        QTest::qWait(300);
        QVERIFY(m_msg->shown().isEmpty());
        QCOMPARE(m_script->saves, 0);
        QVERIFY(!m_station->commands().contains(QByteArray("!SCRIPT LOAD")));
        QCOMPARE(done.count(), 1);
    }

    // A load that times out while the question is still open: the question goes, the failure shows, and the
    // sequence ends once; a late answer does nothing.
    void loadEndsUnderQuestion()
    {
        useTimings(400);
        TFakeStation::Reply silent;
        silent.silent = true;
        // With no reply to the load, the 400 ms transfer time-out is what ends it.
        m_script->loadReply = silent;
        TScriptHelperDlg dlg(m_host->page());
        cancelDuringFirstBlock(&dlg);
        QSignalSpy done(&dlg, &TScriptHelperDlg::complete);
        // No answers are scripted in this test, so the cancel question stays open until the
        // time-out overtakes it. The second box is therefore the failure, not a reply to the
        // question.
        dlg.initiateLoad(patterned(3 * TScriptHelper::BlockBytes));
        QTRY_COMPARE_WITH_TIMEOUT(m_msg->shown().size(), 1, 10000);
        QCOMPARE(m_msg->shown().first().text, TScriptHelperDlg::cancelPromptText());
        QTRY_COMPARE_WITH_TIMEOUT(m_msg->shown().size(), 2, 10000);
        QCOMPARE(m_msg->shown().at(1).text, QStringLiteral("Time-out during transfer!"));
        m_msg->answer(TScriptedMessageDlg::Accept);
        QTRY_COMPARE(done.count(), 1);
        QVERIFY(dlg.hasError());
        QCOMPARE(done.first().first().toString(), QStringLiteral("Time-out during transfer!"));
        QTest::qWait(200);
        QCOMPARE(done.count(), 1);
    }

    // A save that takes 45 ticks: the count runs past 30, the box's Cancel is offered from the 31st, and the save
    // ends normally.
    void longSave()
    {
        // The station stays silent by itself; the answer is pushed from the valueChanged handler
        // below, which ties it to the tick count and not to the clock.
        TFakeStation::Reply silent;
        silent.silent = true;
        m_script->saveReply = silent;
        TScriptHelperDlg dlg(m_host->page());
        QSignalSpy done(&dlg, &TScriptHelperDlg::complete);
        dlg.initiateSave();
        QPointer<TProgressDlg> box = dlg.progressDlg();
        QVERIFY(box);
        // The station answers at the 45th tick, however fast the ticks come.
        connect(box.data(), &TProgressDlg::valueChanged, this, [&] {
            if (box->value() == 45)
                m_station->sendNow("\r\nScript saved\r\n");
        });
        QVERIFY(!box->buttonEnabled());
        // Each change of the button overwrites this flag, so the last change before the final
        // check decides. The test thus also fails if the button changes again after tick 31.
        bool enabledAt31 = false;
        connect(box.data(), &TProgressDlg::buttonEnabledChanged, this, [&] {
            enabledAt31 = box->buttonEnabled() && box->value() == 31 && box->status2() == QStringLiteral("31/30 sec");
        });
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QVERIFY(enabledAt31);
        QCOMPARE(done.first().first().toString(), QStringLiteral("Script saved"));
        QVERIFY(!dlg.hasError());
    }
};

QUILLMAR_TEST_MAIN(TestTScriptHelperDlg)
#include "tst_tscripthelperdlg.moc"
