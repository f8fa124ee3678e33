/*
 * Drives the QV3 password dialog against a scripted fake station and checks the exact commands it
 * sends. The tests that need a link build a Bench, connect it and let readDialog() bring the
 * dialog up, which leaves two read commands in the station's record; what OK sends is then judged
 * from index 2 on. Station replies have to be scripted before the step that asks for them, and
 * answers to messages before the message can open. Results show in three places: the station's
 * command list, the messages shown, and the view's closePasswordSettingsDlg signal. The firmware
 * table and the filter test need no link.
 */
#include "ttestenv.h"

#include "apphelpers.h"

#include "tcmdclient.h"
#include "tioclient.h"
#include "tnondefaultsdeviceview.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tqv3passworddlg.h"
#include "tscriptedmessagedlg.h"
#include "tteststationrecord.h"
#include "tlinkrig.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A QV3 station on the fake station, its record and device page, a scripted message dialog, and the log of the
// test as the event log would see it.
struct Bench
{
    // With version and revision left at -1 the dialog still asks for the remote switch, as the two
    // expected read commands in levelReply() show.
    explicit Bench(const QString &type = QStringLiteral("Quavon QV3-1"),
                   const QString &connectType = QStringLiteral("TCP/IP"), int version = -1, int revision = -1)
        : rig(type, connectType)
        , record(1, type)
    {
        auto *qv3 = new TQV3;
        qv3->firmware = TFirmwareVersion(version, revision);
        view = std::make_unique<TNonDefaultsDeviceView>(nullptr, qv3);
        TPageLookup::setStandIn(QStringLiteral("deviceView"), view.get());
        // The default answers: level Maintenance, remote changes allowed. A test that needs
        // another answer adds a reply for the same command after this constructor, as levelReply()
        // and remoteLock() do.
        rig.station.addReply("!PASSWORD PROTECTION", TFakeStation::etx("Maintenance\r\n"));
        rig.station.addReply("!REMOTE PASSWORD CHANGE", TFakeStation::etx("ON\r\n"));
        // The pattern needs " = " after the name, so it matches the setting commands but not the
        // bare query "!PASSWORD PROTECTION", which keeps the reply from above.
        rig.station.addPatternReply(QRegularExpression("^!PASSWORD (SETUP|MAINT|READ|PROTECTION) = "),
                                    TFakeStation::etx("OK\r\n"));
        rig.station.addPatternReply(QRegularExpression("^!REMOTE PASSWORD CHANGE = "), TFakeStation::etx("OK\r\n"));
    }
    // A destructor's body runs before the members are destroyed, so the lookup is cleared while
    // the view still exists.
    ~Bench() { TPageLookup::setStandIn(QStringLiteral("deviceView"), nullptr); }

    // Commands after the wake-ups, as the station got them.
    QStringList commands() const { return rig.commands(); }

    // Members are destroyed in reverse order: the message dialog and the view go first, the rig
    // with the station and the link last.
    TLinkRig rig;
    TTestStationRecord record;
    std::unique_ptr<TNonDefaultsDeviceView> view;
    TScriptedMessageDlg dlg;
};

// A dialog that has read the station's settings.
std::unique_ptr<TQV3PasswordDlg> readDialog(Bench &bench)
{
    auto dlg = std::make_unique<TQV3PasswordDlg>();
    // The client is in place before the item completes, so that the reading of the settings can go
    // out on it. The bench must be connected by then.
    dlg->setCmdClient(bench.rig.cmdClient);
    // As the QML engine completes the dialog's item.
    static_cast<QQmlParserStatus *>(dlg.get())->classBegin();
    static_cast<QQmlParserStatus *>(dlg.get())->componentComplete();
    // QVERIFY returns without a value and cannot be used in a function that returns one. A read
    // that does not finish in 10 seconds therefore gives null, which the callers check before they
    // use the dialog.
    if (!QTest::qWaitFor([&] { return dlg->initComplete(); }, 10000))
        return nullptr;
    return dlg;
}

// Each retype gets the same text as its password, so the check for differing entries cannot fire.
// Tests of that check set the fields one by one instead.
void typePasswords(TQV3PasswordDlg &dlg, const QString &setup, const QString &maint, const QString &read)
{
    dlg.setSetupPassword(setup);
    dlg.setSetupPasswordRetype(setup);
    dlg.setMaintenancePassword(maint);
    dlg.setMaintenancePasswordRetype(maint);
    dlg.setReadPassword(read);
    dlg.setReadPasswordRetype(read);
}

} // namespace

// No state is kept between the test functions: those that need a station build a Bench of their
// own, so replies and shown messages cannot leak from one row into the next.
class TestTQV3PasswordDlg : public QObject
{
    Q_OBJECT

private slots:
    void remoteControlByTypeAndFirmware_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("kyrex");
        QTest::addColumn<bool>("supported");
        // At 811 the edge lies between revisions 2709 and 2710. A revision of -1 is not compared
        // as a small number: 810 with an unknown revision counts as supported. For the Lite at 810
        // not even revision 9999 helps.
        QTest::newRow("QV3-1 811 r2709") << "Quavon QV3-1" << 811 << 2709 << -1 << false;
        QTest::newRow("QV3-1 811 r2710") << "Quavon QV3-1" << 811 << 2710 << -1 << true;
        QTest::newRow("QV3-1 810 unknown revision") << "Quavon QV3-1" << 810 << -1 << -1 << true;
        QTest::newRow("QV3-Lite 810 r9999") << "Quavon QV3-Lite" << 810 << 9999 << -1 << false;
        QTest::newRow("QV3-SDI 812") << "Quavon QV3-SDI" << 812 << 1 << -1 << true;
        // For GPRSVane the last number decides, with the edge between 1071 and 1072, while version
        // and revision stay at -1. With all three at -1 the Kyrex types pass and Pexar2 does not.
        QTest::newRow("GPRSVane 1071") << "GPRSVane" << -1 << -1 << 1071 << false;
        QTest::newRow("GPRSVane 1072") << "GPRSVane" << -1 << -1 << 1072 << true;
        QTest::newRow("Kyrex unknown") << "Kyrex" << -1 << -1 << -1 << true;
        QTest::newRow("Kyrex 500") << "Kyrex 500" << -1 << -1 << -1 << true;
        QTest::newRow("Pexar2") << "Pexar2" << -1 << -1 << -1 << false;
    }

    void remoteControlByTypeAndFirmware()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(int, kyrex);
        QFETCH(bool, supported);
        QCOMPARE(TQV3PasswordDlg::supportsRemotePasswordControlFor(type, version, revision, kyrex), supported);
    }

    void levelReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("level");
        // The level is recognised in either case and kept in one spelling; a reply that names no
        // level gives an empty one.
        QTest::newRow("Maintenance") << QByteArray("Maintenance\r\n") << "Maintenance";
        QTest::newRow("MAINTENANCE") << QByteArray("MAINTENANCE\r\n") << "Maintenance";
        QTest::newRow("none") << QByteArray("Unknown command\r\n") << "";
    }

    void levelReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, level);
        Bench bench;
        bench.rig.station.addReply("!PASSWORD PROTECTION", TFakeStation::etx(reply));
        QVERIFY(bench.rig.connectLink());
        auto dlg = readDialog(bench);
        QVERIFY(dlg);
        QCOMPARE(dlg->passwordProtectionName(), level);
        // These two reads take indexes 0 and 1 of the record, which is why the tests cut the list
        // with mid(2) before they look at what OK sent.
        QCOMPARE(bench.commands(), (QStringList{"!PASSWORD PROTECTION", "!REMOTE PASSWORD CHANGE"}));
        QVERIFY(dlg->remotePasswordChange());
        if (level.isEmpty()) {
            // OK without a level sends nothing and asks for one.
            bench.dlg.script({TScriptedMessageDlg::Accept});
            dlg->onAccept();
            QTRY_COMPARE(bench.dlg.shown().size(), 1);
            QCOMPARE(bench.commands().size(), 2);
            return;
        }
        // The level left as read: the passwords, then the level itself when the reply's letters differed.
        typePasswords(*dlg, "setup1", "maint1", "");
        // The spy is connected before OK, so the closing signal cannot be missed.
        QSignalSpy closed(bench.view.get(), &TNonDefaultsDeviceView::closePasswordSettingsDlg);
        dlg->onAccept();
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 10000);
        QStringList expected{"!PASSWORD SETUP = setup1", "!PASSWORD MAINT = maint1"};
        // The comparison minds the case: "MAINTENANCE" starts with "MAINT", "Maintenance" does
        // not. So the level is expected to be written back just in the row where the station's
        // spelling differs from the dialog's.
        if (reply.startsWith("MAINT"))
            expected << "!PASSWORD PROTECTION = Maintenance";
        QCOMPARE(bench.commands().mid(2), expected);
    }

    void chainOrderAndRefusal()
    {
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        auto dlg = readDialog(bench);
        QVERIFY(dlg);
        // Set in lower case on purpose: the command checked below must carry "Full".
        dlg->setPasswordProtection(QStringLiteral("full"));
        typePasswords(*dlg, "a1", "b2", "c3");
        // The station reported ON, so this is a real change and adds a last command. In the tests
        // that leave the switch as read, no such command is expected.
        dlg->setRemotePasswordChange(false);
        QSignalSpy closed(bench.view.get(), &TNonDefaultsDeviceView::closePasswordSettingsDlg);
        dlg->onAccept();
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 10000);
        // The order is part of the check: passwords from Setup to Read, then the level, and the
        // remote switch at the end. With that switch off, a dialog on TCP/IP is locked, as
        // remoteLock() shows.
        QCOMPARE(bench.commands().mid(2),
                 (QStringList{"!PASSWORD SETUP = a1", "!PASSWORD MAINT = b2", "!PASSWORD READ = c3",
                              "!PASSWORD PROTECTION = Full", "!REMOTE PASSWORD CHANGE = OFF"}));
    }

    // A password the station turns down stops the chain, however it says so; nothing after it is sent.
    void refusalStopsTheChain_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("words");
        // No words are expected here: "Failed to set password" adds nothing to the general
        // sentence. The other two replies are appended to it after an empty line.
        QTest::newRow("failed to set") << QByteArray("Failed to set password\r\n") << QString();
        QTest::newRow("error") << QByteArray("ERROR: Bad value\r\n") << "ERROR: Bad value";
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << "Unknown command";
    }

    void refusalStopsTheChain()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, words);
        Bench bench;
        // The refusal hits the second command of the chain, while the Bench's pattern still
        // answers the others with OK. One password is thus set before it, and READ and PROTECTION
        // would follow if the chain went on.
        bench.rig.station.addReply("!PASSWORD MAINT = b2", TFakeStation::etx(reply));
        QVERIFY(bench.rig.connectLink());
        auto dlg = readDialog(bench);
        QVERIFY(dlg);
        dlg->setPasswordProtection(QStringLiteral("Full"));
        typePasswords(*dlg, "a1", "b2", "c3");
        QSignalSpy closed(bench.view.get(), &TNonDefaultsDeviceView::closePasswordSettingsDlg);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        dlg->onAccept();
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        const QString rejected = QStringLiteral("The station rejected the password change. Please try again.");
        QCOMPARE(bench.dlg.shown().first().text, words.isEmpty() ? rejected : rejected + "\n\n" + words);
        // That nothing more is sent cannot be waited for, so the test gives a further command 300
        // ms to turn up before it reads the record.
        QTest::qWait(300);
        QCOMPARE(bench.commands().mid(2), (QStringList{"!PASSWORD SETUP = a1", "!PASSWORD MAINT = b2"}));
        // The dialog stays open after a refusal, so the user can try again.
        QCOMPARE(closed.count(), 0);
    }

    void validationPerLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("setupRetype");
        QTest::addColumn<QString>("maint");
        QTest::addColumn<QString>("message");
        // At level Setup the maintenance password is not looked at: it is blank in these rows and
        // no message complains about it. The messages call this level "Full access".
        QTest::newRow("blank") << "Setup" << "" << "" << "" << "Password for Full access must not be blank";
        QTest::newRow("retype") << "Setup" << "abc" << "abd" << "" << "Entries for Full access password differ";
        QTest::newRow("semicolon") << "Setup" << "a;b" << "a;b" << "" << "Password for Full access must not contain ; ";
        // The setup password passes here, so the check moves on to the next one the level needs.
        QTest::newRow("maintenance blank") << "Maintenance" << "abc" << "abc" << ""
                                           << "Password for Maintenance access must not be blank";
        // A password the station cannot take is refused whole with the limit, never cut or filtered into one
        // nobody typed.
        const QString refusal = stationPasswordRefusal(QStringLiteral("a b"), TQV3PasswordDlg::maxPasswordLength());
        // The text is built once from "a b" and expected for all three rows, so it must not depend
        // on which rule the password breaks.
        QTest::newRow("blank inside") << "Setup" << "a b" << "a b" << "" << refusal;
        QTest::newRow("equals sign") << "Setup" << "a=b" << "a=b" << "" << refusal;
        QTest::newRow("over-long") << "Setup" << QString(25, 'x') << QString(25, 'x') << "" << refusal;
    }

    void validationPerLevel()
    {
        QFETCH(QString, level);
        QFETCH(QString, setup);
        QFETCH(QString, setupRetype);
        QFETCH(QString, maint);
        QFETCH(QString, message);
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        auto dlg = readDialog(bench);
        QVERIFY(dlg);
        dlg->setPasswordProtection(level);
        dlg->setSetupPassword(setup);
        dlg->setSetupPasswordRetype(setupRetype);
        dlg->setMaintenancePassword(maint);
        dlg->setMaintenancePasswordRetype(maint);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        dlg->onAccept();
        QTRY_COMPARE(bench.dlg.shown().size(), 1);
        QCOMPARE(bench.dlg.shown().first().text, message);
        QTest::qWait(100);
        // Still the two reads alone: a failed check sends no part of the chain.
        QCOMPARE(bench.commands().size(), 2);
    }

    // The filter names what the station's command cannot carry; the dialog keeps a password as typed, so that
    // OK refuses what the station cannot take instead of sending another password.
    void filterRemovesBlanksCommasEquals()
    {
        // The three blanks and tabs, the comma and the equals sign go, so " a b,c=d;e" with its
        // tab becomes "abcd;e". The semicolon stays; the check on OK refuses it with a message of
        // its own.
        QCOMPARE(TQV3PasswordDlg::filterPassword(QStringLiteral(" a b,c=d;e\t")), QStringLiteral("abcd;e"));
        TQV3PasswordDlg dlg;
        dlg.setSetupPassword(QString(25, 'x'));
        QCOMPARE(dlg.setupPassword(), QString(25, 'x'));
    }

    void remoteLock_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<bool>("locked");
        // The station gives the same OFF in both rows; the kind of connection alone decides
        // whether the dialog locks.
        QTest::newRow("TCP/IP") << "TCP/IP" << true;
        QTest::newRow("Wi-Fi") << "Station Wi-Fi" << false;
    }

    void remoteLock()
    {
        QFETCH(QString, connectType);
        QFETCH(bool, locked);
        Bench bench(QStringLiteral("Quavon QV3-1"), connectType);
        bench.rig.station.addReply("!REMOTE PASSWORD CHANGE", TFakeStation::etx("OFF\r\n"));
        QVERIFY(bench.rig.connectLink());
        // The message opens while the settings are being read, so its answer has to be scripted
        // before readDialog(). In the Wi-Fi row it stays unused.
        bench.dlg.script({TScriptedMessageDlg::Accept});
        auto dlg = readDialog(bench);
        QVERIFY(dlg);
        QCOMPARE(dlg->inhibitRemoteChange(), locked);
        // Read without waiting: the message must have been shown by the time initComplete() turns
        // true.
        QCOMPARE(bench.dlg.shown().size(), locked ? 1 : 0);
        if (locked) {
            QCOMPARE(bench.dlg.shown().first().text,
                     QStringLiteral("Station does not allow changes to password settings remotely!"));
        }
    }
};

// The class is declared in a source file, so its moc output has to be included below; without it
// the functions behind Q_OBJECT would be undefined.
QUILLMAR_TEST_MAIN(TestTQV3PasswordDlg)
#include "tst_tqv3passworddlg.moc"
