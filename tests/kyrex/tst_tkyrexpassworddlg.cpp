/*
 * Runs the password dialog against a scripted fake station and checks both what the user is told
 * and what reaches the station. The tests build a Bench, connect the link, hand the client to the
 * dialog and press OK through onAccept. Results are read in three places: the messages the
 * scripted dialog has shown, the commands the station received, and the close signal on the device
 * view. Station replies and message answers have to be queued before onAccept, because the dialog
 * may need them from that call on.
 */
#include "ttestenv.h"

#include "apphelpers.h"

#include "tcmdclient.h"
#include "tkyrexpassworddlg.h"
#include "tnondefaultsdeviceview.h"
#include "tolderkyrexstation.h"
#include "tpagelookup.h"
#include "tscriptedmessagedlg.h"
#include "tteststationrecord.h"
#include "tlinkrig.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// An older Kyrex station on the fake station, its record and device page, and a scripted message dialog.
struct Bench
{
    // The dialog under test is not given the view; registering it as the "deviceView" page is what
    // lets a test see the close request on this view's signal.
    Bench()
        : rig(QStringLiteral("GPRSVane"))
        , record(1, QStringLiteral("GPRSVane"))
        , view(std::make_unique<TNonDefaultsDeviceView>(nullptr, new TOlderKyrexStation))
    {
        TPageLookup::setStandIn(QStringLiteral("deviceView"), view.get());
    }
    // The destructor body runs before the members are destroyed, so the lookup lets go of the raw
    // pointer while the view still exists.
    ~Bench() { TPageLookup::setStandIn(QStringLiteral("deviceView"), nullptr); }

    QStringList commands() const { return rig.commands(); }

    // Declaration order is construction order, and destruction runs in reverse: the message dialog
    // and the view go before the record and the rig.
    TLinkRig rig;
    TTestStationRecord record;
    std::unique_ptr<TNonDefaultsDeviceView> view;
    TScriptedMessageDlg dlg;
};

} // namespace

// The single-password dialog of older Kyrex stations against the fake station.
class TestTKyrexPasswordDlg : public QObject
{
    Q_OBJECT

private slots:
    // --- The single-password dialog of older Kyrex stations ------------------------------------------------

    void kyrexMismatch()
    {
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        TKyrexPasswordDlg dlg;
        dlg.setCmdClient(bench.rig.cmdClient);
        dlg.setPassword(QStringLiteral("abc"));
        dlg.setPasswordRetype(QStringLiteral("abd"));
        bench.dlg.script({TScriptedMessageDlg::Accept});
        dlg.onAccept();
        QTRY_COMPARE(bench.dlg.shown().size(), 1);
        QCOMPARE(bench.dlg.shown().first().text, QStringLiteral("Password entries differ"));
        // Nothing signals that a command was not sent, so the test gives a late one 100 ms to
        // arrive before looking.
        QTest::qWait(100);
        QVERIFY(bench.commands().isEmpty());
    }

    void kyrexBlankPassword_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void kyrexBlankPassword()
    {
        QFETCH(bool, yes);
        Bench bench;
        // The reply is keyed to a command that ends in a space, since nothing follows the equals
        // sign when the password is blank. In the "No" row it stays unused.
        bench.rig.station.addReply("!PASSWORD = ", TFakeStation::etx("OK\r\n"));
        QVERIFY(bench.rig.connectLink());
        TKyrexPasswordDlg dlg;
        dlg.setCmdClient(bench.rig.cmdClient);
        QSignalSpy closed(bench.view.get(), &TNonDefaultsDeviceView::closePasswordSettingsDlg);
        bench.dlg.script({yes ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject});
        dlg.onAccept();
        // Both answers close the dialog once; they differ in whether a command went out first. The
        // longer timeout leaves room for the exchange with the station.
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 10000);
        QCOMPARE(bench.dlg.shown().first().text,
                 QStringLiteral("A blank password means NO password protection. Continue with blank password?"));
        QCOMPARE(bench.commands(), yes ? QStringList{"!PASSWORD = "} : QStringList{});
    }

    void kyrexRefusalKeepsTheDialog_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("words");
        // An empty "words" column means the station's reply adds nothing to the standard rejection
        // text.
        QTest::newRow("failed to set") << QByteArray("Failed to set password\r\n") << QString();
        QTest::newRow("error") << QByteArray("ERROR\r\n") << "ERROR";
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << "Unknown command";
    }

    void kyrexRefusalKeepsTheDialog()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, words);
        Bench bench;
        // The semicolon is part of the test: the station must receive "ab;c" in one piece.
        bench.rig.station.addReply("!PASSWORD = ab;c", TFakeStation::etx(reply));
        QVERIFY(bench.rig.connectLink());
        TKyrexPasswordDlg dlg;
        dlg.setCmdClient(bench.rig.cmdClient);
        dlg.setPassword(QStringLiteral("ab;c"));
        dlg.setPasswordRetype(QStringLiteral("ab;c"));
        QSignalSpy closed(bench.view.get(), &TNonDefaultsDeviceView::closePasswordSettingsDlg);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        dlg.onAccept();
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        const QString rejected = QStringLiteral("The station rejected the password change. Please try again.");
        // For the "error" row this expects the standard sentence, an empty line, then "ERROR",
        // with the reply's line ending gone.
        QCOMPARE(bench.dlg.shown().first().text, words.isEmpty() ? rejected : rejected + "\n\n" + words);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(bench.commands(), QStringList{"!PASSWORD = ab;c"});
    }

    // A password the station cannot take (a blank, "," or "=", more than 11 characters) is kept as typed and
    // refused at OK with the limit; nothing goes out, where a cut or filter would set a password nobody typed.
    void refusedWholeAtOk_data()
    {
        QTest::addColumn<QString>("password");
        // Seven characters long, so it is refused for its characters and not for its length.
        QTest::newRow("blank, comma, equals") << "a b,c=d";
        // One character over the limit of 11, and made up of letters alone, so length is the sole
        // reason to refuse it.
        QTest::newRow("12 characters") << "abcdefghijkl";
    }

    void refusedWholeAtOk()
    {
        QFETCH(QString, password);
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        TKyrexPasswordDlg dlg;
        dlg.setCmdClient(bench.rig.cmdClient);
        dlg.setPassword(password);
        dlg.setPasswordRetype(password);
        QCOMPARE(dlg.password(), password);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        dlg.onAccept();
        QTRY_COMPARE(bench.dlg.shown().size(), 1);
        QCOMPARE(bench.dlg.shown().first().text,
                 stationPasswordRefusal(password, TKyrexPasswordDlg::kMaxPasswordLength));
        // The expected text above comes from the same helper and limit constant, so the number is
        // also checked literally.
        QVERIFY(bench.dlg.shown().first().text.contains(QLatin1String("11")));
        QTest::qWait(100);
        QVERIFY(bench.commands().isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTKyrexPasswordDlg)
#include "tst_tkyrexpassworddlg.moc"
