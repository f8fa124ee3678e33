/*
 * Runs a setup receive and a setup send against a fake station and cancels each one from its own
 * transfer dialog. The page host is shared, while each test builds its own link rig, dialect and
 * operation. The order matters: the dialect and its terminator go in before the link connects, and
 * the cancel comes only once the dialog is on show. Each run must then give one result with the
 * code Canceled and leave the dialog hidden.
 */
#include "ttestenv.h"

#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmrvgetsetup.h"
#include "tmrvsendsetup.h"
#include "tmrvsetup.h"
#include "tpagehost.h"
#include "tscriptedmessagedlg.h"
#include "ttransferdlg.h"
#include "ttransferreceive.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

// The MRV setup transfers with their transfer dialog made from "qrc:///qml/TransferDlg.qml" over a page: it shows while bytes
// move, with progress, and a cancel confirmed in it ends the operation as canceled.
class TestMrvSetupTransferDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TPageHost> m_host;

    // Searches the whole object tree under the dialog by objectName and gives null when no item
    // there carries the name.
    static QQuickItem *child(QQuickItem *root, const char *name)
    {
        return root->findChild<QQuickItem *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        m_host = std::make_unique<TPageHost>();
        QVERIFY(m_host->page());
    }

    void cleanupTestCase() { m_host.reset(); }

    void getShowsProgressAndCancels()
    {
        TLinkRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TFakeMrvDialect dialect;
        dialect.setup = TMrvSetup().serialize();
        // The setup comes back cut at bytes 200 and 400 with 300 ms between pieces, which leaves
        // time to see the dialog with only part of it counted.
        dialect.readstreamShape.splitAt = {200, 400};
        dialect.readstreamShape.pieceDelayMs = 300;
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
        QVERIFY(rig.connectLink());

        TScriptedMessageDlg msg;
        TMrvGetSetup get(m_host->page(), rig.cmdClient);
        get.setCancelCompleteMs(200);
        get.receiver()->stationType = rig.record.stationType;
        TTransferDlg *dlg = get.dialog();
        QVERIFY(dlg);
        QList<TLCResult> results;
        get.receive([&results](const TLCResult &r) { results << r; });
        // Visibility alone is not enough here: the check of the bar's value below needs some bytes
        // counted already.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isVisible() && dlg->count() > 0, 5000);
        QCOMPARE(child(dlg, "statusLabel")->property("text").toString(), QStringLiteral("Retrieving setup..."));
        QCOMPARE(child(dlg, "progressBar")->property("to").toInt(), dialect.setup.size());
        QVERIFY(child(dlg, "progressBar")->property("value").toInt() > 0);

        // The answer is scripted before the press, because the press is what asks for the
        // confirmation.
        msg.script({TScriptedMessageDlg::Accept});
        dlg->onCancelPress();
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 5000);
        QCOMPARE(results.first().code, int(TLCResult::Canceled));
        QVERIFY(!dlg->isVisible());
        // The cancel must reach the station too, as four 0x18 bytes and a carriage return.
        QVERIFY(rig.station.received().contains(QByteArray("\x18\x18\x18\x18\r")));
    }

    void sendShowsProgressAndCancels()
    {
        TLinkRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TFakeMrvDialect dialect;
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
        QVERIFY(rig.connectLink());

        TScriptedMessageDlg msg;
        TMrvSendSetup send(m_host->page(), rig.cmdClient);
        send.setStartDelayMs(2000); // time to cancel while the dialog shows before the first byte
        TTransferDlg *dlg = send.dialog();
        QVERIFY(dlg);
        QList<TLCResult> results;
        send.send(TMrvSetup().serialize(), false, [&results](const TLCResult &r) { results << r; });
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isVisible(), 5000);
        QCOMPARE(child(dlg, "statusLabel")->property("text").toString(), QStringLiteral("Sending setup..."));

        msg.script({TScriptedMessageDlg::Accept});
        dlg->onCancelPress();
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 15000);
        QCOMPARE(results.first().code, int(TLCResult::Canceled));
        QVERIFY(!dlg->isVisible());
        // The cancel fell within the 2000 ms start delay, so the station holds no part of a setup.
        QVERIFY(dialect.uploaded.isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestMrvSetupTransferDlg)
#include "tst_mrvsetuptransferdlg.moc"
