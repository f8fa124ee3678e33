/*
 * Drives the diagnostics page object against a fake station: each test picks a logger type, lets
 * the page send its commands through the rig's real command client and compares the commands
 * received, the box texts, the tab badge and the messages shown. Most tests follow one order:
 * rigUp builds rig, station object and device page, extra replies are registered, connectLink
 * opens the link, and componentComplete starts the page's reading. Replies arrive through the
 * event loop, so results are awaited, and a fixed wait follows where something must not happen.
 * The rig, the device page and the scripted dialog are members that cleanup destroys after each
 * test.
 */
#include "ttestenv.h"

#include "tappcontext.h"
#include "tcmdrecorder.h"
#include "tdeviceview.h"
#include "tdiagnostics.h"
#include "tfakemrvdialect.h"
#include "tfolders.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tmrv.h"
#include "tmrvfirmwarefixture.h"
#include "tmrvupgrade.h"
#include "tscriptedmessagedlg.h"
#include "ttabmgr.h"
#include "ttooldialect.h"
#include "ttoolrig.h"
#include "ttoolteststation.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

#include <memory>

namespace {
// Makes componentComplete callable from outside. No QML engine creates the page here, so the tests
// complete it by hand, after setting the visibility where that matters.
class TCompletedDiagnostics : public TDiagnostics
{
public:
    using TDiagnostics::componentComplete;
};

// A device page that sends through the rig's command client without running its own connect sequence.
class TToolDeviceView : public TDeviceView
{
public:
    using TDeviceView::TDeviceView;
    // To be called before the page is asked to send anything, since this page has not gone through
    // a connect sequence that would give it a client.
    void useClient(TCmdClient *client) { m_cmdClient = client; }
};

// Returns the commands that start with "!" in the order they arrived. Other traffic is dropped, so
// tests can compare the whole list exactly and thereby catch surplus, missing or reordered
// commands.
QList<QByteArray> toolCommands(const TFakeStation &station)
{
    QList<QByteArray> commands;
    for (const QByteArray &c : station.commands()) {
        if (c.startsWith('!'))
            commands << c;
    }
    return commands;
}
}

// The diagnostics tab: its details road on each family's fake station, the byte counts, the badge and the
// family capabilities.
class TestTDiagnostics : public QObject
{
    Q_OBJECT

    std::unique_ptr<TToolRig> m_rig;
    // Held by its base type so that resetPbat can put a TToolDeviceView in its place.
    std::unique_ptr<TDeviceView> m_view;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    // Counts versionChanged signals of the page made by rigUp, which also sets it back to 0.
    int m_versionChanges = 0;

    // A rig of the type with the family's replies, and a device page with its station object and a
    // "Diagnostics" tab.
    TToolTestStation *rigUp(const QString &type, const QString &versionCommand)
    {
        // The link is not opened here: a test can still add or replace replies before it calls
        // connectLink. The returned station is handed to the device page and is not deleted by the
        // tests; the pointer is for use while m_view holds that page.
        m_rig = std::make_unique<TToolRig>(type);
        TToolDialect::addReplies(m_rig->station, type);
        auto *station = new TToolTestStation(versionCommand);
        m_view = std::make_unique<TDeviceView>(nullptr, station);
        // This is the first tab added, which is why badged() asks for index 0.
        m_view->tabMgr()->add(QStringLiteral("Diagnostics"), QStringLiteral("Diags"),
                              QStringLiteral("qrc:///qml/Diagnostics.qml"), QStringLiteral("qrc:/Images/WrenchIcon.png"));
        m_versionChanges = 0;
        connect(m_view.get(), &TDeviceView::versionChanged, this, [this] { ++m_versionChanges; });
        return station;
    }

    bool badged() const { return m_view->tabMgr()->tabBadgeEnabled(0); }

private slots:
    void init()
    {
        TIOHistoryListModel::setCapacityOverride(256);
        // detailsRoad expects "Quillmar v3.7.18" in the page's own text, so the test application
        // needs a version. One that is already set is left as it is.
        if (QCoreApplication::applicationVersion().isEmpty())
            QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
        m_dlg = std::make_unique<TScriptedMessageDlg>();
    }

    // The device page goes before the rig, because it may still refer to the rig's client and
    // context. The unit source is static and would otherwise carry a test's choice of feet or
    // metres into the next one.
    void cleanup()
    {
        m_dlg.reset();
        m_view.reset();
        m_rig.reset();
        TDiagnostics::setMetricUnitsSource({});
    }

    // Each flag string has one digit per capability in the order given below. "1011000", for
    // example, stands for factory defaults, SDI-12 and set clock supported, and no upgrade,
    // database, PBAT or system length actions.
    void capabilities_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("connectType");
        // factory defaults, upgrade, SDI-12, set clock, delete database, reset PBAT, system length
        QTest::addColumn<QString>("flags");
        QTest::newRow("Kyrex, serial") << "Kyrex" << "Serial" << "1111000";
        QTest::newRow("Kyrex, TCP/IP") << "CDMAVane" << "TCP/IP" << "1011000";
        QTest::newRow("Kyrex 500") << "Kyrex 500" << "TCP/IP" << "1111000";
        QTest::newRow("QV3-SDI") << "Quavon QV3-SDI" << "BLE" << "1110000";
        QTest::newRow("QV3-XMTR") << "Quavon QV3-XMTR" << "TCP/IP" << "1100000";
        QTest::newRow("Pexar") << "3740" << "TCP/IP" << "0000000";
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << "TCP/IP" << "1101111";
    }

    void capabilities()
    {
        QFETCH(QString, type);
        QFETCH(QString, connectType);
        QFETCH(QString, flags);
        // The rig is local and no link is opened: the answers must be available from the selected
        // station type and connection type before anything has been read.
        TToolRig rig(type, connectType);
        TDiagnostics d;
        // A bool is turned into "1" or "0" by QString::number, so a failing row shows the whole
        // set at once. The order of the calls must match the order of the digits in the table.
        const QString got = QString::number(d.supportsFactoryDefaults()) + QString::number(d.supportsUpgradeFirmware())
                            + QString::number(d.supportsSdi12PassThru()) + QString::number(d.supportsSetClock())
                            + QString::number(d.supportsDeleteDatabase()) + QString::number(d.supportsResetPbat())
                            + QString::number(d.supportsSystemLength());
        QCOMPARE(got, flags);
    }

    // A type without a system length gives an empty unit. For the MRV type the unit is feet until
    // a source says metric. The inner block destroys the first rig before the second one is made.
    void systemLengthUnit()
    {
        {
            TToolRig rig(QStringLiteral("Quavon QV3-1"));
            QCOMPARE(TDiagnostics().systemLengthUnit(), QString());
        }
        TToolRig rig(QStringLiteral("Plovex lumeDax 1000"));
        QCOMPARE(TDiagnostics().systemLengthUnit(), QStringLiteral("ft"));
        TDiagnostics::setMetricUnitsSource([] { return true; });
        QCOMPARE(TDiagnostics().systemLengthUnit(), QStringLiteral("m"));
    }

    void detailsRoad_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("versionCommand");
        // The exact list, in order: the version command comes first and the diagnostics follow
        // once it is answered.
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::addColumn<QString>("versions");
        QTest::addColumn<QString>("diagnostics");
        QTest::newRow("Pexar") << "Pexar2" << "!ABOUT /C"
                               << QList<QByteArray>{"!ABOUT /C", "!DIR \\Windows\\DumpFiles /c"}
                               << "Pexar2 firmware 2.07\r\n" << "0 File(s)\r\n";
        // The one row with a third command; its answer ends the same box, after the reply to
        // !DIAG.
        QTest::newRow("Kyrex") << "Kyrex" << "!VER" << QList<QByteArray>{"!VER", "!DIAG", "!ASSERT"}
                               << "Kyrex Version 4.51\r\n"
                               << "Resets:   3\r\nBattery:   12.6 V\r\n\r\nAssert   0\r\n";
        QTest::newRow("Kyrex 500") << "Kyrex 500" << "!VER" << QList<QByteArray>{"!VER", "!DIAG"}
                                   << "Quavon QV3-1 Version 8.29 revision 3139\r\nPIC Version 1.4\r\n"
                                   << "Resets:\t3\r\n";
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << "!system info"
                             << QList<QByteArray>{"!system info", "!diagnosis read system"}
                             << "serial=1234\r\nfirmware=1.2.3\r\n" << "*****MODEM INFO *****\r\nrssi=-71\r\n";
    }

    void detailsRoad()
    {
        QFETCH(QString, type);
        QFETCH(QString, versionCommand);
        QFETCH(QList<QByteArray>, commands);
        QFETCH(QString, versions);
        QFETCH(QString, diagnostics);
        rigUp(type, versionCommand);
        int diagnosticsTimeout = -1;
        // The timeout is sampled while the diagnostics command is out, because the client may use
        // another one for the next command. The initial -1 shows that the command was never seen.
        connect(&m_rig->station, &TFakeStation::commandReceived, this, [&](const QByteArray &c) {
            if (c == "!diagnosis read system")
                diagnosticsTimeout = m_rig->cmdClient->commandTimeout();
        });
        QVERIFY(m_rig->connectLink());
        // Drops whatever connecting put on the record, so the list compared below starts with the
        // page's own commands.
        m_rig->station.clearRecorded();
        TCompletedDiagnostics d;
        d.componentComplete();
        // Completing the page just starts the reading; no reply can have been handled before the
        // event loop runs. The version box therefore still shows its initial text, while
        // Quillmar's own line needs no station and is there at once.
        QCOMPARE(d.firmwareVersions(), QStringLiteral("Disconnected"));
        QCOMPARE(d.quillmarDiagnostics(), QStringLiteral("Quillmar v3.7.18\r\n"));
        QTRY_COMPARE(d.firmwareDiagnostics(), diagnostics);
        // The awaited text comes from the last reply. The extra wait gives a surplus command time
        // to show up before the list is compared.
        QTest::qWait(200);
        QCOMPARE(toolCommands(m_rig->station), commands);
        QCOMPARE(d.firmwareVersions(), versions);
        QCOMPARE(m_versionChanges, 1);
        QVERIFY(!badged());
        // The MRV diagnostics get a longer timeout than other long commands: the rig's
        // responseLong plus the page's fixed extra.
        if (type == QLatin1String("Plovex lumeDax 1000"))
            QCOMPARE(diagnosticsTimeout, TToolRig::fastTimings().responseLong + TDiagnostics::MrvDiagnosticsExtraMs);
        QVERIFY(m_dlg->shown().isEmpty());
    }

    // Every version reply sets or clears the tab's badge.
    void upgradeBadge()
    {
        TToolTestStation *station = rigUp(QStringLiteral("Quavon QV3-1"), QStringLiteral("!VER"));
        // Set before the page reads its version, as the badge is decided when the version reply
        // arrives.
        station->availableUpgrade = QStringLiteral("v8.31 r3300");
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTRY_VERIFY(d.firmwareVersions().endsWith(QLatin1String("\rUpgrade available: v8.31 r3300")));
        QVERIFY(d.firmwareVersions().startsWith(QLatin1String("Quavon QV3-1 Version 8.29")));
        QVERIFY(badged());
        QCOMPARE(m_view->tabMgr()->tabBadgeTooltip(0), QStringLiteral("An upgrade is available!"));

        // Clearing the upgrade changes nothing by itself; the badge goes with the next version
        // reply, which refreshDetails brings. The wait for an idle client keeps that refresh from
        // meeting commands of the first reading.
        station->availableUpgrade.clear();
        QTRY_VERIFY(!m_rig->cmdClient->active());
        QTest::qWait(100);
        d.refreshDetails();
        QTRY_COMPARE(d.firmwareVersions(), QStringLiteral("Quavon QV3-1 Version 8.29 revision 3139\r\nPIC Version 1.4\r\n"));
        QVERIFY(!badged());
    }

    // The end of an upgrade says it is complete and what the station runs now: a QV3-group station's reply up to
    // its PIC line, any other's whole.
    void upgradeCompleteText()
    {
        // The same text goes through two rules. For the QV3-SDI it is cut before "PIC" and
        // trimmed; for the Kyrex just the outer line break goes and the PIC line stays.
        const QString text = QStringLiteral("Quavon QV3-1 Version 8.29\r\nPIC Version 1.4\r\n");
        QCOMPARE(TDeviceView::upgradeCompleteText(QStringLiteral("Quavon QV3-SDI"), text),
                 QStringLiteral("Upgrade complete: now Quavon QV3-1 Version 8.29"));
        QCOMPARE(TDeviceView::upgradeCompleteText(QStringLiteral("Kyrex"), text),
                 QStringLiteral("Upgrade complete: now Quavon QV3-1 Version 8.29\r\nPIC Version 1.4"));
        // A reply that opens with a line break and its PIC line must still name something: the
        // message ends with "PIC 1" and not with nothing.
        QCOMPARE(TDeviceView::upgradeCompleteText(QStringLiteral("Kyrex 100"), QStringLiteral("\r\nPIC 1")),
                 QStringLiteral("Upgrade complete: now PIC 1"));
        // MRV diagnostics text is shown from its modem header on. Without that header the text is
        // returned whole instead of empty.
        QCOMPARE(TDiagnostics::diagnosticsText(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("a=1\r\n")),
                 QStringLiteral("a=1\r\n"));
    }

    // With the link down the page sends nothing; traffic later updates the counts only.
    void linkDown()
    {
        rigUp(QStringLiteral("Kyrex"), QStringLiteral("!VER"));
        TCompletedDiagnostics d;
        d.componentComplete();
        QTest::qWait(300);
        QCOMPARE(m_rig->station.connectionCount(), 0);
        QCOMPARE(d.firmwareVersions(), QStringLiteral("Disconnected"));
        QCOMPARE(d.commCounts(), QStringLiteral("Disconnected"));
        // A new history slot makes the page refresh its counts, but the figures come from the
        // connection's totals. The one byte "x" put straight into the history is therefore not
        // counted and both lines show 0.
        m_rig->history->addRxSlot("x");
        QCOMPARE(d.commCounts(), QStringLiteral("Total bytes transmitted by Quillmar: 0\r\n"
                                                "Total bytes received by Quillmar:    0\r\n"));
    }

    void byteCounts()
    {
        rigUp(QStringLiteral("Pexar2"), QStringLiteral("!ABOUT /C"));
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTRY_COMPARE(d.firmwareDiagnostics(), QStringLiteral("0 File(s)\r\n"));
        QTest::qWait(100);
        // The totals are not reset after connecting, so the exact sizes below also require that
        // opening the link itself counts no bytes.
        const quint32 written = m_rig->io->bytesWrittenTotal();
        const quint32 received = m_rig->io->bytesReceivedTotal();
        // Sent: the two commands with their carriage returns; received: the two replies with their ETX.
        QCOMPARE(written, quint32(QByteArray("!ABOUT /C\r!DIR \\Windows\\DumpFiles /c\r").size()));
        // 23 and 12 bytes, 35 in all. The literal is split after \x03 because a hex escape takes
        // in every hex digit that follows, and the next character is a 0.
        QCOMPARE(received, quint32(QByteArray("Pexar2 firmware 2.07\r\n\x03" "0 File(s)\r\n\x03").size()));
        QCOMPARE(d.commCounts(), QStringLiteral("Total bytes transmitted by Quillmar: %1\r\n"
                                                "Total bytes received by Quillmar:    %2\r\n")
                                     .arg(written)
                                     .arg(received));
    }

    void clearAllStatusAndHiddenPage()
    {
        rigUp(QStringLiteral("Kyrex 500"), QStringLiteral("!VER"));
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTRY_COMPARE(d.firmwareDiagnostics(), QStringLiteral("Resets:\t3\r\n"));
        d.setSystemLength(QStringLiteral("12.5"));
        // The signal puts the three boxes back to "Disconnected". The system length is something
        // the user may have typed, so it is kept.
        emit m_view->clearAllStatus();
        QCOMPARE(d.firmwareVersions(), QStringLiteral("Disconnected"));
        QCOMPARE(d.firmwareDiagnostics(), QStringLiteral("Disconnected"));
        QCOMPARE(d.commCounts(), QStringLiteral("Disconnected"));
        QCOMPARE(d.systemLength(), QStringLiteral("12.5"));

        QTest::qWait(100);
        m_rig->station.clearRecorded();
        // A hidden page must ignore the request to update the current view; the same signal on a
        // visible page makes it read everything again.
        d.setVisible(false);
        emit m_rig->context->updateCurrentView();
        QTest::qWait(200);
        QVERIFY(m_rig->station.commands().isEmpty());
        d.setVisible(true);
        emit m_rig->context->updateCurrentView();
        QTRY_COMPARE(toolCommands(m_rig->station), (QList<QByteArray>{"!VER", "!DIAG"}));
    }

    // A page made before the link came up (a family whose tabs are all made with the device page) and not in
    // front when the connect sequence ended reads its details once it is shown; shown again, it reads nothing more.
    void shownAfterConnecting()
    {
        rigUp(QStringLiteral("Pexar2"), QStringLiteral("!ABOUT /C"));
        TCompletedDiagnostics d;
        // Hidden before it is completed, so the page never counts as being in front while the link
        // comes up.
        d.setVisible(false);
        d.componentComplete();
        QTest::qWait(200);
        QVERIFY(m_rig->connectLink());
        m_rig->station.clearRecorded();
        // The signal that normally starts the reading reaches the page while it is hidden. It must
        // send nothing, yet the reading must remain due for when the page is shown.
        emit m_rig->context->updateCurrentView();
        QTest::qWait(200);
        QVERIFY(toolCommands(m_rig->station).isEmpty());
        QCOMPARE(d.firmwareVersions(), QStringLiteral("Disconnected"));

        d.setVisible(true);
        QTRY_COMPARE(d.firmwareDiagnostics(), QStringLiteral("0 File(s)\r\n"));
        QCOMPARE(d.firmwareVersions(), QStringLiteral("Pexar2 firmware 2.07\r\n"));
        // Hiding and showing again during the first reading would prove little. With the client
        // idle, a second pair of commands could come from nothing but the repeated showing.
        QTRY_VERIFY(!m_rig->cmdClient->active());
        d.setVisible(false);
        d.setVisible(true);
        QTest::qWait(300);
        QCOMPARE(toolCommands(m_rig->station), (QList<QByteArray>{"!ABOUT /C", "!DIR \\Windows\\DumpFiles /c"}));
    }

    // A setup send changes what the logger reports (its modem block shows the roaming and APN it was sent): a
    // successful send has the details read again, at once on a page in front, else when the page shows next; the
    // box tells when its text was read. A failed send reads nothing.
    void detailsReadAgainAfterSetupSend_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("pageReading");
        QTest::newRow("page in front") << true << true << false;
        QTest::newRow("page in front, the device page still reading") << true << true << true;
        QTest::newRow("page behind another tab") << false << true << false;
        QTest::newRow("send failed") << true << false << false;
    }

    // The page first reads the old text, then the fake logger's reply is replaced, so the box can
    // change only through a new reading. The three flags choose between an immediate reading, one
    // postponed until the page shows, one queued behind another command, and none.
    void detailsReadAgainAfterSetupSend()
    {
        QFETCH(bool, visible);
        QFETCH(bool, sent);
        QFETCH(bool, pageReading);
        rigUp(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("!system info"));
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        const QString before = QStringLiteral("*****MODEM INFO *****\r\nrssi=-71\r\n");
        QTRY_COMPARE(d.firmwareDiagnostics(), before);
        QVERIFY(!d.detailsReadTime().isEmpty());
        QTRY_VERIFY(!m_rig->cmdClient->active());
        // The uptime line stands before the modem header and must not appear in the box; compare
        // the expected text below, which starts at the header.
        m_rig->station.addReply("!diagnosis read system",
                                TFakeStation::etx("uptime=4\r\n*****MODEM INFO *****\r\nroaming=on\r\napn=new.apn\r\n"));
        const QString after = QStringLiteral("*****MODEM INFO *****\r\nroaming=on\r\napn=new.apn\r\n");
        m_rig->station.clearRecorded();
        d.setVisible(visible);
        TCmdRecorder page;
        if (pageReading) {
            // The device page's own read after the send is still out when the send is reported; it keeps its
            // reply, and the details follow it.
            TFakeStation::Reply slow = TFakeStation::etx("current data\r\n");
            // 600 ms keeps the command unanswered when the send is reported, so the page meets a
            // busy client and has to wait instead of replacing the running command.
            slow.delayMs = 600;
            m_rig->station.addReply("!data plovexml inst", slow);
            page.attach(m_rig->cmdClient);
            m_rig->cmdClient->sendCommand(QStringLiteral("!data plovexml inst"));
        }
        // Stands for the end of a setup send: the page listens to this signal of the device view,
        // and nothing is really sent as setup here.
        emit m_view->sendSetupComplete(sent);
        if (!sent) {
            QTest::qWait(300);
            QVERIFY(toolCommands(m_rig->station).isEmpty());
            QCOMPARE(d.firmwareDiagnostics(), before);
            return;
        }
        // Behind another tab the success is merely remembered. The wait proves that nothing goes
        // out before the page is shown.
        if (!visible) {
            QTest::qWait(300);
            QVERIFY(toolCommands(m_rig->station).isEmpty());
            d.setVisible(true);
        }
        QTRY_COMPARE_WITH_TIMEOUT(d.firmwareDiagnostics(), after, 10000);
        if (pageReading) {
            // One result of kind "complete" means the slow command was neither cancelled nor
            // answered with the reply of a later one.
            QCOMPARE(page.results.size(), 1);
            QVERIFY2(page.results.first().startsWith(QLatin1String("complete:current data")),
                     qPrintable(page.results.first()));
            QCOMPARE(toolCommands(m_rig->station),
                     (QList<QByteArray>{"!data plovexml inst", "!system info", "!diagnosis read system"}));
        } else {
            QCOMPARE(toolCommands(m_rig->station), (QList<QByteArray>{"!system info", "!diagnosis read system"}));
        }
        // Clearing the status also clears the time of reading, as the box no longer holds a text
        // that was read.
        emit m_view->clearAllStatus();
        QCOMPARE(d.detailsReadTime(), QString());
    }

    // Stopping the MRV diagnostics sends the logger's abort bytes, kept out of the history; other types send
    // nothing.
    void cancelDiagnostics_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("versionCommand");
        QTest::addColumn<QByteArray>("diagnosticsCommand");
        QTest::addColumn<QByteArray>("abort");
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << "!system info" << QByteArray("!diagnosis read system")
                             << QByteArray("\x18\x18\x18\x18\r");
        QTest::newRow("Kyrex 500") << "Kyrex 500" << "!VER" << QByteArray("!DIAG") << QByteArray();
    }

    void cancelDiagnostics()
    {
        QFETCH(QString, type);
        QFETCH(QString, versionCommand);
        QFETCH(QByteArray, diagnosticsCommand);
        QFETCH(QByteArray, abort);
        rigUp(type, versionCommand);
        TFakeStation::Reply silent;
        // The station records the command but gives no answer, which keeps the client active until
        // the test cancels.
        silent.silent = true;
        m_rig->station.addReply(diagnosticsCommand, silent);
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTRY_VERIFY(m_rig->station.commands().contains(diagnosticsCommand));
        QTRY_VERIFY(m_rig->cmdClient->active());
        // Remembering what has arrived so far lets mid() below cut out exactly the bytes caused by
        // the cancel. For the Kyrex 500 that rest must be empty.
        const QByteArray before = m_rig->station.received();
        m_rig->cmdClient->setUserCanceled(true);
        QTest::qWait(200);
        QCOMPARE(m_rig->station.received().mid(before.size()), abort);
        // Looks through every row still held, since the abort bytes could have been entered
        // anywhere in the history, not just in the latest slot.
        for (int row = 0; row < m_rig->history->rowCount(); ++row)
            QVERIFY(!m_rig->history->entry(m_rig->history->slotOfRow(row)).data.contains('\x18'));
        QVERIFY(m_dlg->shown().isEmpty());
    }

    void failuresAreShown()
    {
        rigUp(QStringLiteral("Kyrex"), QStringLiteral("!VER"));
        // The two handlers are called directly, so neither a link nor a completed page is needed.
        TDiagnostics d;
        d.onCommandTimeout(QStringLiteral("text of the command client"));
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        // The text handed to the timeout handler is not used: the connection's own timeout message
        // is shown. The error handler further down shows its argument unchanged.
        QCOMPARE(m_dlg->shown().at(0).text, m_rig->io->timeoutMessage());
        QCOMPARE(m_dlg->shown().at(0).icon, int(TMessageDlg::ErrorIcon));
        // The first message has to be answered before the second failure is reported, so that the
        // two are shown one after the other.
        m_dlg->answer(TScriptedMessageDlg::Accept);
        d.onCommandError(QStringLiteral("Failed sending data to station."));
        QTRY_COMPARE(m_dlg->shown().size(), 2);
        QCOMPARE(m_dlg->shown().at(1).text, QStringLiteral("Failed sending data to station."));
    }

    // --- Maintenance actions ------------------------------------------------------------------------------

    // Factory defaults: the station's name goes back 500 ms after the reply (never one with a line break), a new
    // record only reloads, and a refusal clears and sends nothing. The name counts as the station's own only once
    // the station took it; a name it did not take stays a change to send.
    void factoryDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("nameReply");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("namePending");
        const QByteArray ok("OK\r\n");
        const QList<QByteArray> withName{"!FACTORY DEFAULTS", "!STATION NAME = Weir 4"};
        QTest::newRow("saved station") << "Weir 4" << 3 << ok << ok << withName << 0 << false;
        // Row 0 is a new record. Its name has not been saved with a station, so it is not sent
        // back.
        QTest::newRow("row 0") << "Weir 4" << 0 << ok << ok << QList<QByteArray>{"!FACTORY DEFAULTS"} << 0 << false;
        // The unusual case shows that the default name is recognised without regard to case.
        QTest::newRow("default name") << "nEW sTATION" << 2 << ok << ok << QList<QByteArray>{"!FACTORY DEFAULTS"}
                                      << 0 << false;
        QTest::newRow("refused") << "Weir 4" << 3 << QByteArray("ERROR: Access denied\r\n") << ok
                                 << QList<QByteArray>{"!FACTORY DEFAULTS"} << 1 << false;
        // A carriage return ends a command on the line, so the rest of this name would arrive as a
        // command of its own. The name is withheld and the user gets a message instead.
        QTest::newRow("line break in name") << "Weir\r!db erase" << 3 << ok << ok
                                            << QList<QByteArray>{"!FACTORY DEFAULTS"} << 1 << false;
        QTest::newRow("name refused") << "Weir 4" << 3 << ok << QByteArray("ERROR: Access denied\r\n") << withName
                                      << 1 << true;
        // An empty reply here means no answer at all: the test turns it into a silent station, and
        // the one message is the time-out.
        QTest::newRow("name unanswered") << "Weir 4" << 3 << ok << QByteArray() << withName << 1 << true;
    }
    void factoryDefaults()
    {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, nameReply);
        QFETCH(QList<QByteArray>, commands);
        QFETCH(int, messages);
        QFETCH(bool, namePending);
        TToolTestStation *station = rigUp(QStringLiteral("Quavon QV3-1"), QStringLiteral("!VER"));
        m_rig->record.name = name;
        m_rig->record.row = row;
        m_rig->station.addReply("!FACTORY DEFAULTS", TFakeStation::etx(reply));
        TFakeStation::Reply silent;
        silent.silent = true;
        m_rig->station.addPatternReply(QRegularExpression(QStringLiteral("^!STATION NAME = ")),
                                       nameReply.isEmpty() ? silent : TFakeStation::etx(nameReply));
        QVERIFY(m_rig->connectLink());
        m_rig->station.clearRecorded();
        TCompletedDiagnostics d;
        d.componentComplete();
        // Lets the reading started by componentComplete finish, so its commands can be cleared and
        // do not mix with those of the action.
        QTest::qWait(1000); // the details road of the opened page
        m_rig->station.clearRecorded();
        d.initiateSetFactoryDefaults();
        QTRY_VERIFY(!m_rig->station.commands().isEmpty());
        // Longer than the 500 ms before the name is sent, so the name command, or its absence, is
        // settled when the list is compared.
        QTest::qWait(1500);
        if (nameReply.isEmpty()) // the name command's time-out
            QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->shown().isEmpty(), 10000);
        // (The page reloads through the device view, which this rig does not run.)
        QCOMPARE(toolCommands(m_rig->station), commands);
        // Counts just the three texts this test is about. Other messages may appear because the
        // page's reload has no complete device view behind it, and they must not upset the count.
        int told = 0;
        for (const auto &shown : m_dlg->shown()) {
            if (shown.text == QStringLiteral("ERROR: Access denied")
                || shown.text.startsWith(QStringLiteral("The station name holds a line break"))
                || shown.text.startsWith(QStringLiteral("Timed-out waiting for response.")))
                ++told;
        }
        QCOMPARE(told, messages);
        // A name that was refused or not answered must remain a pending change holding the full
        // name, so that the next setup send carries it. After an accepted name nothing is left to
        // send.
        QCOMPARE(station->isSetupChanged(), namePending);
        if (namePending)
            QCOMPARE(station->getStationName(), name);
    }

    // PBAT reset goes on to the device view's reboot; a refused reset shows the station's words and stops.
    void resetPbat_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("reboots");
        QTest::newRow("done") << QByteArray("OK\r\n") << true;
        QTest::newRow("refused") << QByteArray("ERROR\r\n") << false;
    }
    void resetPbat()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, reboots);
        rigUp(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("!system info"));
        // A page that reboots through the rig's client.
        auto *station = new TToolTestStation(QStringLiteral("!system info"));
        // The page from rigUp is destroyed before its replacement is made, so the two never exist
        // together. The new page has neither the Diagnostics tab nor the version counter; this
        // test uses neither.
        m_view.reset();
        auto view = std::make_unique<TToolDeviceView>(nullptr, station);
        view->useClient(m_rig->cmdClient);
        m_view = std::move(view);
        m_rig->station.addReply("!system powerconsumption reset", TFakeStation::etx(reply));
        // Both reboot commands get an answer, because which of them is sent depends on the type
        // the page finds in its station record.
        m_rig->station.addReply("!reset", TFakeStation::etx("Resetting\r\n"));
        m_rig->station.addReply("!REBOOT", TFakeStation::etx("Rebooting...\r\n"));
        QVERIFY(m_rig->connectLink());
        m_rig->station.clearRecorded();
        TCompletedDiagnostics d;
        d.componentComplete();
        QTest::qWait(1000);
        m_rig->station.clearRecorded();
        d.initiateResetPbat();
        QTRY_VERIFY(!m_rig->station.commands().isEmpty());
        QTest::qWait(800);
        QVERIFY(toolCommands(m_rig->station).contains("!system powerconsumption reset"));
        // (The page names the reboot by its own station record, which this rig leaves at its default type.)
        const QList<QByteArray> sent = toolCommands(m_rig->station);
        // Either reboot command will do. After a refused reset neither may appear, and the
        // station's word "ERROR" must be the first message.
        QCOMPARE(sent.contains("!reset") || sent.contains("!REBOOT"), reboots);
        const bool refusalShown = !m_dlg->shown().isEmpty() && m_dlg->shown().first().text == QStringLiteral("ERROR");
        QCOMPARE(refusalShown, !reboots);
        if (reboots) // the page closes the link after the logger's answer
            QTRY_VERIFY_WITH_TIMEOUT(!m_rig->io->isConnected(), 5000);
    }

    // The length the logger reports shows in the display unit; a reply without one keeps the held text.
    void systemLengthRead()
    {
        rigUp(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("!system info"));
        TDiagnostics::setMetricUnitsSource([] { return false; });
        m_rig->station.addReply("!system systemlength get", TFakeStation::etx("System length is 10 m\r\n"));
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTest::qWait(1000);
        d.initiateGetSystemLength();
        // 10 m divided by 0.3048 is 32.808, shown with two decimals. The number is taken out of
        // the sentence in the reply.
        QTRY_COMPARE(d.systemLength(), QStringLiteral("32.81"));
        // The second reply replaces the first for the same command. It holds no number, so the
        // message appears and the text from the first reading stays.
        m_rig->station.addReply("!system systemlength get", TFakeStation::etx("ERROR\r\n"));
        d.initiateGetSystemLength();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(d.systemLength(), QStringLiteral("32.81"));
    }

    // Against the fake MRV logger: the length it holds shows, and a length written is the one it reports next.
    void systemLengthWithTheLogger()
    {
        rigUp(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("!system info"));
        TDiagnostics::setMetricUnitsSource([] { return false; });
        TFakeMrvDialect dialect;
        // The logger holds the length in millimetres: 12500 is 12.5 m.
        dialect.setSystemInfo("systemlen", "12500");
        dialect.install(m_rig->station);
        // The connection must know the dialect's terminator to tell where a reply ends, so it is
        // added before the link is opened.
        m_rig->io->addTerminator(dialect.terminator);
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTest::qWait(1000);
        d.initiateGetSystemLength();
        QTRY_COMPARE(d.systemLength(), QStringLiteral("41.01")); // 12.5 m in feet
        m_dlg->script({TScriptedMessageDlg::Accept});
        d.checkSetSystemLength(QStringLiteral("7.25"));
        // 7.25 ft times 0.3048 is 2.2098 m, sent with three decimals as 2.210. Read back, 2.210 m
        // is 7.2507 ft and shows as 7.25 again, so the rounding does not change what the user
        // typed.
        QTRY_VERIFY(toolCommands(m_rig->station).contains("!system systemlength set 2.210"));
        QTest::qWait(1000);
        d.initiateGetSystemLength();
        QTRY_COMPARE(d.systemLength(), QStringLiteral("7.25"));
        QCOMPARE(m_dlg->shown().size(), 1); // the confirmation, no error
    }

    // A typed length goes to the logger after the confirmation only as typed (converted from feet); one outside
    // the logger's range or no number is refused with a message naming the range, nothing is sent and the held
    // length stays: never the nearest bound.
    void systemLengthWrite_data()
    {
        QTest::addColumn<bool>("feet");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("sent"); // empty: nothing sent
        QTest::addColumn<QString>("message"); // the one message shown; empty: the confirmation
        const QString metresRange = QStringLiteral("The system length must lie between 1.00 and 850.00 m; %1 was "
                                                   "not sent. The station keeps its system length.");
        // 2788.71 ft is 849.9988 m, which rounds to 849.999 and stays below the limit of 850. The
        // highest value the message names can thus really be sent.
        QTest::newRow("feet highest") << true << "2788.71" << QByteArray("!system systemlength set 849.999") << "";
        // In metres no conversion takes place and the text goes out as typed, without being filled
        // up to three decimals.
        QTest::newRow("metres") << false << "12.5" << QByteArray("!system systemlength set 12.5") << "";
        // 3000 ft is 914.4 m, above the limit. The lower bound in the message is 3.29 because 1 m
        // is 3.2808 ft: 3.28 ft would be 0.9997 m and be refused, so the bound is rounded up.
        QTest::newRow("feet 3000") << true << "3000" << QByteArray()
                                   << "The system length must lie between 3.29 and 2788.71 ft; 3000 was not sent. "
                                      "The station keeps its system length.";
        QTest::newRow("2000 m") << false << "2000" << QByteArray() << metresRange.arg(QStringLiteral("2000"));
        QTest::newRow("99999 m") << false << "99999" << QByteArray() << metresRange.arg(QStringLiteral("99999"));
        QTest::newRow("-5 m") << false << "-5" << QByteArray() << metresRange.arg(QStringLiteral("-5"));
        // Exponent notation is read as a number. It gets the range message and not the one for
        // text that is no number.
        QTest::newRow("1e9 m") << false << "1e9" << QByteArray() << metresRange.arg(QStringLiteral("1e9"));
        QTest::newRow("abc") << false << "abc" << QByteArray() << "The system length must be a number.";
    }

    void systemLengthWrite()
    {
        QFETCH(bool, feet);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        QFETCH(QString, message);
        // The unit comes from the station object here, since this test sets no unit source.
        rigUp(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("!system info"))->metricUnits = !feet;
        m_rig->station.addPatternReply(QRegularExpression(QStringLiteral("^!system systemlength set ")),
                                       TFakeStation::etx("OK\r\n"));
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTest::qWait(1000);
        m_rig->station.clearRecorded();
        // A known text in the field, so that a refusal can be shown to leave it alone.
        d.setSystemLength(QStringLiteral("41.01"));
        m_dlg->script({TScriptedMessageDlg::Accept});
        d.checkSetSystemLength(typed);
        if (!sent.isEmpty()) {
            QTRY_VERIFY(toolCommands(m_rig->station).contains(sent));
            QCOMPARE(m_dlg->shown().first().text,
                     QStringLiteral("This will update the system length stored on the device. Continue?"));
            return;
        }
        QTest::qWait(300);
        // Any length command is a failure, whatever its number: this is what would catch a value
        // moved to the nearest bound and sent.
        for (const QByteArray &command : toolCommands(m_rig->station))
            QVERIFY2(!command.startsWith("!system systemlength set"), command.constData());
        QCOMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().text, message);
        QCOMPARE(d.systemLength(), QStringLiteral("41.01"));
    }

    // A version read elsewhere (the device page's upgrade) shows in the System Info panel at once, without a
    // Refresh.
    void versionReadElsewhereShows()
    {
        rigUp(QStringLiteral("Quavon QV3-1"), QStringLiteral("!VER"));
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTRY_VERIFY(d.firmwareVersions().contains(QLatin1String("8.29")));
        m_view->station()->setVersion(QStringLiteral("Quavon QV3-1 Version 8.31 revision 3300"));
        // The check follows without waiting, so the page has to take over the version inside the
        // signal and not through a command to the station.
        emit m_view->versionChanged();
        QVERIFY2(d.firmwareVersions().startsWith(QLatin1String("Quavon QV3-1 Version 8.31 revision 3300")),
                 qPrintable(d.firmwareVersions()));
    }

    // After a successful upgrade the new version is read and the user told the upgrade is complete and what runs
    // now, cut before the PIC line; no diagnostics command follows.
    void upgradeCompleteShowsVersion()
    {
        rigUp(QStringLiteral("Quavon QV3-1"), QStringLiteral("!VER"));
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTest::qWait(1000);
        m_rig->station.clearRecorded();
        m_dlg->script({TScriptedMessageDlg::Accept});
        // Called as if an upgrade had just ended well; no upgrade runs in this test.
        d.upgradeFirmwareComplete(true);
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().text,
                 QStringLiteral("Upgrade complete: now Quavon QV3-1 Version 8.29 revision 3139"));
        QTest::qWait(300);
        QCOMPARE(toolCommands(m_rig->station), QList<QByteArray>{"!VER"});
    }

    // "Upgrade" on an MRV logger: the packaged image is offered, sent and flashed; the upgrade tells the new
    // version, and the tab's own completion reads it into the System Info panel without a second message. A
    // logger that came back with another version shows that one there too.
    void mrvUpgradeEndsInTheTabsCompletion_data()
    {
        // The version the fake logger reports after flashing. The packaged file is 0.4.100 in both
        // rows, so 0.4.200 makes the versions differ.
        QTest::addColumn<QByteArray>("flashed");
        QTest::addColumn<QString>("message");
        QTest::newRow("upgraded") << QByteArray("0.4.100") << "Upgrade complete: now 0.4.100";
        QTest::newRow("another version") << QByteArray("0.4.200") << "Version mismatch! The upgrade may have failed!";
    }

    void mrvUpgradeEndsInTheTabsCompletion()
    {
        QFETCH(QByteArray, flashed);
        QFETCH(QString, message);
        if (!TMrvFirmwareFixture::hasPython())
            QSKIP("python3 writes the firmware file");
        // Built by hand instead of through rigUp, because the upgrade needs a real TMrv station
        // and a logger dialect that can take an image and then report another version.
        m_rig = std::make_unique<TToolRig>(QStringLiteral("Plovex lumeDax 1000"));
        TFakeMrvDialect dialect;
        dialect.setSystemInfo("version", "0.3.313");
        dialect.flashedVersion = flashed;
        dialect.install(m_rig->station);
        m_rig->io->addTerminator(dialect.terminator);
        auto *mrv = new TMrv;
        m_view = std::make_unique<TDeviceView>(nullptr, mrv);
        // Gives the station object its running version, 0.3.313, before the link is up. The check
        // for an available upgrade below has to have something to compare the file with.
        mrv->setVersion(QString::fromLatin1(dialect.systemInfoReply()));
        QDir().mkpath(TFolders::upgradeFilesDirectory());
        QVERIFY(TMrvFirmwareFixture::write(TFolders::upgradeFilesDirectory() + QStringLiteral("lumedax.bin"),
                                           QStringLiteral("0.4.100"), 4000));
        QVERIFY(!mrv->getAvailableUpgrade().isEmpty());
        // The timings are static defaults, so they must be set before the page creates its
        // upgrade, and they are put back once the messages have been shown.
        TMrvUpgrade::setDefaultTimings(TMrvFirmwareFixture::fastUpgradeTimings());
        QVERIFY(m_rig->connectLink());
        TCompletedDiagnostics d;
        d.componentComplete();
        QTest::qWait(1000);

        // One answer for the question whether to upgrade and one for the closing message.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        d.checkUpgradeFirmware();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 2, 20000);
        TMrvUpgrade::setDefaultTimings(TMrvUpgrade::Timings());
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("Upgrade using lumedax.bin?"));
        QCOMPARE(m_dlg->shown().at(1).text, message);
        QCOMPARE(dialect.firmwareCommands.size(), 1);
        // The upgrade object is a child of the page and has to be gone when it is done. The
        // version panel is filled by the completion that follows, with what the logger reports and
        // not with the version of the file.
        QTRY_VERIFY(!d.findChild<TMrvUpgrade *>());
        QTRY_VERIFY(d.firmwareVersions().contains(QLatin1String("App version: ") + QLatin1String(flashed)));
        // Time for a second completion message to appear; the count must stay at the two messages
        // already answered.
        QTest::qWait(300);
        QCOMPARE(m_dlg->shown().size(), 2);
    }
};

QUILLMAR_TEST_MAIN(TestTDiagnostics)
#include "tst_tdiagnostics.moc"
