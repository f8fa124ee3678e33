/*
 * Runs the firmware upgrade panel through complete upgrades, with a real link and command client
 * talking to a scripted station over loopback TCP. Before each test or data row, init() builds the
 * station, the client and the default timings. The test then calls open() for the station record,
 * prepares the file and the station's answers, and calls make() to wire the panel. Once started,
 * the panel runs on the event loop until it is destroyed, which is what ended() waits for.
 * Signals, hooks and link events fill the recorder lists in the meantime, and the test compares
 * these with the expected sequence afterwards.
 */
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tfakeqv3dialect.h"
#include "tfakeqv3upgrade.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tlinkendpoints.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tplatforminfo.h"
#include "tqv3upgrade.h"
#include "tscriptedmessagedlg.h"
#include "ttestenv.h"
#include "ttestqv3.h"
#include "tteststationrecord.h"

#include "tdebuglines.h"

#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Answer = TScriptedMessageDlg::Answer;
// QTest::addColumn and QFETCH need column types known to Qt's meta-type system, so a new custom
// column type needs a declaration here too. Answer is an alias, so QList<Answer> is covered by the
// second line.
Q_DECLARE_METATYPE(QList<QByteArray>)
Q_DECLARE_METATYPE(QList<TScriptedMessageDlg::Answer>)
Q_DECLARE_METATYPE(TFakeStation::Reply)
Q_DECLARE_METATYPE(QList<TFakeStation::Reply>)
Q_DECLARE_METATYPE(TFirmwareVersion)

// One firmware upgrade against the fake station on loopback: "!UPG" and its acknowledgement, the paced raw
// transfer and the station's lines, the flash wait, the reconnect and the version check; how each failure ends,
// the choice of the file, and the note on cellular time synchronisation.
class TestTQV3Upgrade : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

    // init() makes the station, link, client, message dialog and directory afresh for each row.
    // The client holds a raw pointer to the link and the fake upgrade refers to the station, so
    // cleanup() releases users before what they use.
    std::unique_ptr<TFakeStation> m_station;
    // Plays the station's side of the upgrade. Its replies, chunks and image size are set before
    // the upgrade starts.
    std::unique_ptr<TFakeQV3Upgrade> m_fake;
    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<TCmdClient> m_client;
    // The record and m_qv3 are made by open(), not by init(), so a test must call open() before it
    // touches m_qv3.
    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TTestQV3> m_qv3;
    std::unique_ptr<TScriptedMessageDlg> m_msg;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The client's record source returns this member on request, so a test may still change it
    // after open(), as cellTimeSync() does with the version text.
    TStationSettings m_settings;
    // Turns null when the panel object is destroyed. That is the sign of the end for ended(), and
    // it keeps cleanup() from deleting the panel twice.
    QPointer<TQV3Upgrade> m_upgrade;
    // Handed to the panel in make(), so a test that needs other values sets them before that call.
    TQV3Upgrade::Timings m_timings;

    // What the upgrade did, as its page and the link saw it.
    QList<bool> m_completes;
    // Values given to the restore hook. The setupReceived hook answers true, so a run that got as
    // far as the transfer is expected to hand back one true; a refused "!UPG" leaves the list
    // empty.
    QList<bool> m_restored;
    int m_versionChanged = 0;
    QStringList m_events;   // "w<size>" raw block handed to the link, "b<n>" bytes reported written
    QStringList m_statuses; // status, with the count at that moment: "Flashing image...@0"
    // The total changes meaning with the phase: first the file's bytes, then the ticks of the
    // flash wait, as in 5000 followed by 66.
    QList<int> m_totals;
    QList<QPair<int, QString>> m_progress; // count and status2 at each status2 notification
    // Caption and filter of each picker call, joined with "|".
    QStringList m_pickerCalls;
    // An empty answer stands for a user who chose nothing.
    QString m_pickerAnswer;
    // Filled together with m_receivedAtDisconnect, so equal indexes belong to the same link drop.
    // The entry is empty when the panel is already gone.
    QStringList m_statusAtDisconnect;
    QList<QByteArray> m_receivedAtDisconnect;

    // Needs the station to be listening, because its port goes into the settings. The station
    // starts at 8.28 r3432, older than the 8.30 r3117 of the standard file, so that file counts as
    // an upgrade.
    void open(const QString &type, const QString &connectType = TConnectSettings::TCPIP)
    {
        m_record.reset(new TTestStationRecord(1, type));
        m_settings.stationType = type;
        m_settings.connectSettings.connectType = connectType;
        m_settings.connectSettings.tcpipHost = TFakeStation::host();
        m_settings.connectSettings.tcpipPort = m_station->port();
        // Station Wi-Fi is pointed at the loopback station as well, so both connection types reach
        // the same fake.
        TLinkEndpoints::setStationWiFiOverride(TFakeStation::host(), m_station->port());
        m_qv3.reset(new TTestQV3);
        m_qv3->setVersion(QStringLiteral("Quavon 3 Version 8.28 revision 3432"));
    }

    // Returns the full path in the temporary directory, or an empty string if the file could not
    // be written.
    QString install(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir->filePath(name);
        return TFakeQV3Upgrade::writeFile(path, bytes) ? path : QString();
    }

    // A 5000-byte file of firmware 8.30 r3117 the station takes whole; the station's packaged file.
    QString standardFile(const QByteArray &signature = "QV3U")
    {
        const QByteArray bytes = TFakeQV3Upgrade::upgradeFile(signature, "8.30", "3117", 5000);
        // The fake's expected image size has to follow the length of the file on offer; tests that
        // install their own file set it themselves.
        m_fake->imageSize = bytes.size();
        m_qv3->upgradeFilePath = install(QStringLiteral("fw.qv3u"), bytes);
        m_qv3->upgradeAvailable = true;
        return m_qv3->upgradeFilePath;
    }

    // Builds the panel with its station, link, timings, hooks and recorders, but does not start
    // it. The object has no parent and goes away by itself at the end of a run, so the returned
    // pointer must not be used after ended() succeeds.
    TQV3Upgrade *make()
    {
        auto *upgrade = new TQV3Upgrade;
        upgrade->setStation(m_qv3.get());
        upgrade->setIOClient(m_io.get());
        upgrade->setCmdClient(m_client.get());
        upgrade->setTimings(m_timings);
        TQV3Upgrade::PageHooks hooks;
        hooks.setupReceived = [] { return true; };
        hooks.restoreSetupReceived = [this](bool received) { m_restored << received; };
        hooks.versionChanged = [this] { ++m_versionChanged; };
        upgrade->setPageHooks(hooks);
        // Stands in for the file dialog and returns at once with m_pickerAnswer. The folder is
        // left out of the record, so no test depends on it.
        upgrade->setFilePicker([this](const QString &caption, const QString &folder, const QString &filter) {
            m_pickerCalls << caption + QLatin1Char('|') + filter;
            Q_UNUSED(folder)
            return m_pickerAnswer;
        });
        connect(upgrade, &TQV3Upgrade::complete, this, [this](bool ok) { m_completes << ok; });
        // The count is read inside the slot, while the status signal is being delivered, so each
        // entry pairs a status with the count it was announced at.
        connect(upgrade, &TQV3Upgrade::statusChanged, this,
                [this, upgrade] { m_statuses << upgrade->status() + "@" + QString::number(upgrade->count()); });
        connect(upgrade, &TQV3Upgrade::totalChanged, this, [this, upgrade] { m_totals << upgrade->total(); });
        connect(upgrade, &TQV3Upgrade::status2Changed, this,
                [this, upgrade] { m_progress << qMakePair(upgrade->count(), upgrade->status2()); });
        m_upgrade = upgrade;
        return upgrade;
    }

    // Spins the event loop until the panel is destroyed and returns false if that takes longer
    // than ms. Tests pass a shorter limit where a late end would itself be a failure.
    bool ended(int ms = 8000) { return QTest::qWaitFor([this] { return m_upgrade.isNull(); }, ms); }

    // Texts of the messages in the order they were shown, including those a script has already
    // answered.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto &s : m_msg->shown())
            texts << s.text;
        return texts;
    }

    // The statuses shown, without their counts.
    QStringList phases() const
    {
        // "Flashing image...@0" becomes "Flashing image...", so tests can compare the order of
        // phases without depending on timing.
        QStringList names;
        for (const QString &s : m_statuses)
            names << s.section(QLatin1Char('@'), 0, 0);
        return names;
    }

    // Sizes of the raw blocks in sending order: "w4096" gives 4096, while the "b" entries are
    // passed over.
    QList<int> rawWrites() const
    {
        QList<int> sizes;
        for (const QString &e : m_events) {
            if (e.startsWith('w'))
                sizes << e.mid(1).toInt();
        }
        return sizes;
    }

    // Commands the station heard after "!UPG" ("" is a bare carriage return).
    QList<QByteArray> commandsAfterUpg() const
    {
        // With "!UPG", "" and "!VER" heard, the result is "" and "!VER". Without any "!UPG" the
        // list is empty, so a test that takes last() must know the command was sent.
        const QList<QByteArray> all = m_station->commands();
        const int upg = all.indexOf("!UPG");
        return upg < 0 ? QList<QByteArray>() : all.mid(upg + 1);
    }

private slots:
    void init()
    {
        // The station has to listen before open() reads its port.
        m_station.reset(new TFakeStation);
        QVERIFY(m_station->listen());
        TFakeQV3Dialect::install(*m_station);
        m_fake.reset(new TFakeQV3Upgrade(*m_station));
        m_io.reset(new TIOClient);
        m_client.reset(new TCmdClient);
        m_client->setIOClient(m_io.get());
        // Short client waits keep the failure cases quick: a request the station ignores costs
        // about 400 ms, so several in a row still fit within ended()'s limit.
        TCmdClient::Timings t;
        t.responseLong = 400;
        t.responseShort = 400;
        t.wakeRemote = 400;
        t.connectDelay = 10;
        t.wakeAfterConnect = 10;
        t.wakeAfterConnectSlow = 10;
        t.commandAfterConnect = 10;
        t.statusRefresh = 50;
        t.cancelAfterClose = 10;
        m_client->setTimings(t);
        m_settings = TStationSettings();
        // The source is a static setting that captures this object, so cleanup() replaces it with
        // an empty one.
        TCmdClient::setDefaultRecordSource([this] { return m_settings; });
        m_msg.reset(new TScriptedMessageDlg);
        m_dir.reset(new QTemporaryDir);
        // Starts from the defaults each time, so a value changed by one test does not reach the
        // next.
        m_timings = TQV3Upgrade::Timings();
        m_timings.transferTimeoutMs = 3000;
        // At 5 ms a tick, a silent flash wait of 66 ticks lasts about 330 ms.
        m_timings.flashTickMs = 5;
        m_timings.reconnectDelayMs = 20;
        m_timings.errorRetryMs = 20;
        m_timings.noVersionRetryMs = 10;
        m_timings.cancelCloseMs = 20;
        m_timings.upgCancelWaitMs = 10;
        // Qt Test runs every test and row on the same object, so whatever the recorders hold would
        // carry over unless it is cleared here.
        m_completes.clear();
        m_restored.clear();
        m_versionChanged = 0;
        m_events.clear();
        m_statuses.clear();
        m_totals.clear();
        m_progress.clear();
        m_pickerCalls.clear();
        m_pickerAnswer.clear();
        m_statusAtDisconnect.clear();
        m_receivedAtDisconnect.clear();
        // The main thread's view of the link: raw blocks handed over, and what the link reports written.
        connect(m_io.get(), qOverload<const QByteArray &, bool, bool, bool>(&TIOClient::writeData), this,
                [this](const QByteArray &ba, bool storeCommand) {
                    // Stored writes are commands, and a single byte is a bare carriage return;
                    // what remains are the image blocks. The direct connection notes a block at
                    // the moment it is handed over, which the pacing check in upgradeEndToEnd()
                    // relies on.
                    if (!storeCommand && ba.size() > 1)
                        m_events << "w" + QString::number(ba.size());
                },
                Qt::DirectConnection);
        // One block may be reported in several parts, so tests add these numbers up instead of
        // looking for a single "b4096".
        connect(m_io.get(), &TIOClient::bytesWritten, this,
                [this](qlonglong n) { m_events << "b" + QString::number(n); });
        // Takes a snapshot when the station sees the link drop, since later phases change the
        // status and add to the received bytes.
        connect(m_station.get(), &TFakeStation::clientDisconnected, this, [this] {
            m_statusAtDisconnect << (m_upgrade ? m_upgrade->status() : QString());
            m_receivedAtDisconnect << m_station->received();
        });
    }

    void cleanup()
    {
        // Taking down the client and the link below can raise clientDisconnected; cutting the
        // connection first keeps those late events out of the recorders.
        m_station->disconnect(this);
        // Does nothing after a normal end, when the pointer is null. After a failed check the
        // panel may still be running, and it has to go before the client and link it was given.
        delete m_upgrade.data();
        TPlatformInfo::clearMobileEmulationOverride();
        // The overrides and the record source are static, so they would otherwise outlast this
        // test.
        TLinkEndpoints::clearOverrides();
        TCmdClient::setDefaultRecordSource({});
        m_client.reset();
        m_io.reset();
        m_fake.reset();
        m_station.reset();
        m_msg.reset();
        m_qv3.reset();
        m_record.reset();
        m_dir.reset();
    }

    // 5000 bytes go out as 4096 and 904, the second block only once the first is written; the station comes
    // back with the file's version.
    void upgradeEndToEnd()
    {
        open(QStringLiteral("Quavon QV3-1"));
        const QString path = standardFile();
        make()->initiateUpgradeToFound();
        QVERIFY(ended());

        // Exactly one completion signal, and it reports success.
        QCOMPARE(m_completes, QList<bool>{true});
        QVERIFY(m_msg->shown().isEmpty());
        QCOMPARE(m_fake->image(), TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", 5000));
        QCOMPARE(rawWrites(), (QList<int>{4096, 904}));
        // Adds up the bytes reported written between the two blocks. The sum must be exactly 4096:
        // a smaller one would mean the second block was handed over too early. Starting at "w4096"
        // leaves out the bytes of the commands before it.
        qlonglong before = 0;
        const int first = m_events.indexOf(QStringLiteral("w4096"));
        for (const QString &e : m_events.mid(first)) {
            if (e == QLatin1String("w904"))
                break;
            if (e.startsWith('b'))
                before += e.mid(1).toLongLong();
        }
        QCOMPARE(before, qlonglong(4096));
        QVERIFY(!m_progress.isEmpty());
        // Kilobytes are whole numbers rounded down: 4096 / 1024 is 4, and 5000 / 1024 is 4.88,
        // also shown as 4. Hence "4/4 kb" with 904 bytes still to go.
        QCOMPARE(m_progress.first(), qMakePair(4096, QStringLiteral("4/4 kb")));

        // The phases in order, each once, the transfer complete with every byte written. How far the flash wait
        // has counted when the prompt ends it depends on how busy the machine is.
        QCOMPARE(phases(), (QStringList{"Transferring upgrade...", "Transfer complete!", "Flashing image...",
                                        "Preparing to reconnect..."}));
        QVERIFY(m_statuses.contains("Transfer complete!@5000"));
        // Only the first two totals are compared: the file's 5000 bytes, then the 66 ticks allowed
        // for flashing.
        QCOMPARE(m_totals.mid(0, 2), (QList<int>{5000, 66}));
        // The flash ended at the station's prompt; the station then heard the version request.
        QCOMPARE(commandsAfterUpg().last(), QByteArray("!VER"));
        QCOMPARE(m_fake->versionRequests(), 1);
        // 8.30 r3117 is held as 830 and 3117.
        QCOMPARE(m_qv3->firmware, TFirmwareVersion(830, 3117));
        QCOMPARE(m_restored, QList<bool>{true});
        QCOMPARE(m_versionChanged, 1);
        // The upgrade leaves the packaged file in place.
        QCOMPARE(QFileInfo(path).exists(), true);
    }

    // A page's read queued when the station acknowledges "!UPG" waits through the image and the flash; the
    // reconnect that follows drops the link, so its page hears the read will not come: it never goes into the
    // image, which the station takes whole.
    void queuedReadWaitsForTheUpgrade()
    {
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        QStringList read;
        // Queues the read from within the station's own command signal, so it is already waiting
        // before any image byte goes out.
        connect(m_station.get(), &TFakeStation::commandReceived, this, [&](const QByteArray &command) {
            if (command != "!UPG")
                return;
            // The first callback would run the read once the link is free; the second is called if
            // the link drops before that. The list shows which of them ran, and how often.
            m_client->whenIdle(
                this, [&] { read << QStringLiteral("ran"); m_client->sendCommand(QStringLiteral("!STATUS")); },
                [&] { read << QStringLiteral("given up"); });
        });
        make()->initiateUpgradeToFound();
        QVERIFY(ended());
        QCOMPARE(m_completes, QList<bool>{true});
        QCOMPARE(m_fake->image(), TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", 5000));
        // One "given up" and no "ran": the read is dropped once and is not tried again after the
        // reconnect.
        QCOMPARE(read, QStringList{"given up"});
        QVERIFY(!m_station->commands().contains("!STATUS"));
    }

    // The station's last progress line and "Upgrade is prepared" in one segment: both are read.
    void progressAndPreparedInOneSegment()
    {
        open(QStringLiteral("Quavon QV3-SDI"));
        standardFile();
        // With 5000 bytes and a line every 1000, the last progress line falls on the final byte,
        // next to the "prepared" line it is to be joined with.
        m_fake->progressEvery = 1000;
        m_fake->coalesceLast = true;
        m_timings.transferTimeoutMs = 60000; // a missed line would hang far past the wait below
        QList<QByteArray> chunks;
        connect(m_io.get(), &TIOClient::dataReceived, this, [&chunks](const QByteArray &c) { chunks << c; });
        make()->initiateUpgradeToFound();
        QVERIFY(ended(5000));
        QCOMPARE(m_completes, QList<bool>{true});
        // Checks the test's own premise. If the two lines had arrived in separate chunks, the
        // upgrade would succeed without the joined case having been tried.
        const bool together = std::any_of(chunks.begin(), chunks.end(), [](const QByteArray &c) {
            return c.contains("received 5000 bytes\r\nUpgrade is prepared\r\n");
        });
        QVERIFY(together);
    }

    // A reply that refuses, or none at all, stops before a byte is sent.
    void upgRefused_data()
    {
        QTest::addColumn<TFakeStation::Reply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("error") << TFakeStation::Reply(TFakeStation::etx("ERROR: flash busy\r\n"))
                               << "Station reports upgrade failed due to: ERROR: flash busy";
        QTest::newRow("failed") << TFakeStation::Reply(TFakeStation::etx("Upgrade Failed\r\n"))
                                << "Station reports upgrade failed due to: Upgrade Failed";
        // The expected text stays empty because data functions run before init(), when there is no
        // link to ask for its time-out message. The test reads it from m_io instead.
        TFakeStation::Reply silent;
        silent.silent = true;
        QTest::newRow("silent") << silent << QString();
    }

    // A refusal ends the panel without any completion signal, not with a false one, because the
    // transfer never began. For the same reason the restore hook is not called.
    void upgRefused()
    {
        QFETCH(TFakeStation::Reply, reply);
        QFETCH(QString, message);
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        m_fake->upgReply = reply;
        m_fake->acceptUpgrade = false;
        make()->initiateUpgradeToFound();
        QVERIFY(ended());
        QVERIFY(m_completes.isEmpty());
        QCOMPARE(m_msg->shown().size(), 1);
        if (!message.isEmpty())
            QCOMPARE(m_msg->shown().first().text, message);
        else
            QCOMPARE(m_msg->shown().first().text, m_io->timeoutMessage());
        QCOMPARE(m_msg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QVERIFY(rawWrites().isEmpty());
        // The command is the last thing the station received: no image byte and no extra carriage
        // return follows it.
        QVERIFY(m_station->received().endsWith("!UPG\r"));
        QVERIFY(m_restored.isEmpty());
    }

    // Other text in reply to "!UPG" is noted in the log, and the image goes out all the same.
    void upgOtherReplyGoesOn_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("OK") << QByteArray("OK\r\n");
        QTest::newRow("preparing") << QByteArray("Preparing for upgrade\r\n");
    }

    void upgOtherReplyGoesOn()
    {
        QFETCH(QByteArray, reply);
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        m_fake->upgReply = TFakeStation::etx(reply);
        // ignoreMessage() also fails the test if the message does not appear, so this checks the
        // log line as well as hiding it. The reply is trimmed because its line end is not expected
        // in the log, and escaped because it becomes part of a pattern.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unexpected response to !UPG command: ")
                                                            + QRegularExpression::escape(QString::fromLatin1(reply.trimmed()))));
        make()->initiateUpgradeToFound();
        QVERIFY(ended());
        QCOMPARE(m_completes, QList<bool>{true});
        QVERIFY(m_msg->shown().isEmpty());
        QCOMPARE(m_fake->image(), TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", 5000));
    }

    // The station stops the transfer, or stays silent; an empty line is no reason.
    void transferStops_data()
    {
        QTest::addColumn<int>("failAfter");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("returnSent"); // the failure's "OK" ends the station's wait with a CR last
        // The line reads much like progress, yet it is expected to count as the station's reason
        // for stopping.
        QTest::newRow("failure line") << 4096 << QByteArray("Received 4096 bytes\r\n")
                                      << "Station reports upgrade failed due to: Received 4096 bytes" << true;
        QTest::newRow("empty line, then silence")
            << 4096 << QByteArray("\r\n") << "Time-out during upgrade!" << false;
        QTest::newRow("silence") << 0 << QByteArray() << "Time-out during upgrade!" << false;
    }

    // Once the transfer has begun, a stop is reported as a completion with false and the restore
    // hook is called, unlike a refused "!UPG".
    void transferStops()
    {
        QFETCH(int, failAfter);
        QFETCH(QByteArray, line);
        QFETCH(QString, message);
        QFETCH(bool, returnSent);
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        // Turns off the regular progress lines, so the row's own line is all the station says
        // during the transfer.
        m_fake->progressEvery = 0;
        m_fake->failAfterBytes = failAfter;
        m_fake->failureLine = line;
        m_timings.transferTimeoutMs = 300;
        // Answers the single message of each row. In the failure row this "OK" is what sends the
        // carriage return checked below.
        m_msg->script({Answer::Accept});
        make()->initiateUpgradeToFound();
        QVERIFY(ended());
        QCOMPARE(shownTexts(), QStringList{message});
        QCOMPARE(m_completes, QList<bool>{false});
        QCOMPARE(m_restored, QList<bool>{true});
        QVERIFY(!m_fake->flashed());
        // The carriage return travels over the socket, so its arrival is polled for. The fixed
        // wait after it gives an unwanted one time to show up in the rows that expect none.
        if (returnSent)
            QTRY_VERIFY(m_station->received().endsWith('\r'));
        QTest::qWait(50);
        QCOMPARE(m_station->received().endsWith('\r'), returnSent);
    }

    // The longest wait follows the file size; an ETX shortens it by 60 s and drops a TCP link; the prompt
    // ends it; late in a silent wait a carriage return goes out every fourth tick.
    void flashWait_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<int>("countAtEnd");
        // Status on screen when the link first dropped, which tells a drop during the flash from
        // the one made for the reconnect.
        QTest::addColumn<QString>("dropWhile");
        QTest::addColumn<int>("returns"); // carriage returns the station heard while flashing (-1: not checked)
        // With nothing from the station, the count runs through all 66 ticks and the link is held
        // until the reconnect.
        QTest::newRow("silent: ends at the maximum")
            << QList<QByteArray>() << QList<int>{5000, 66} << 66 << "Preparing to reconnect..." << 6;
        // The ETX takes 60 off the total, 66 - 60 = 6, and the wait then ends at tick 6. The link
        // is dropped while the status still says flashing.
        QTest::newRow("ETX") << QList<QByteArray>{"\x03"} << QList<int>{5000, 66, 6} << 6 << "Flashing image..."
                             << -1;
        // The prompt comes just before the ETX in the same chunk. The expected result equals that
        // of a lone ETX: the wait still runs to 6.
        QTest::newRow("ETX and prompt in one chunk")
            << QList<QByteArray>{">\x03"} << QList<int>{5000, 66, 6} << 6 << "Flashing image..." << -1;
    }

    void flashWait()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<int>, totals);
        QFETCH(int, countAtEnd);
        QFETCH(QString, dropWhile);
        QFETCH(int, returns);
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        m_fake->flashChunks = chunks;
        m_timings.flashTickMs = 10;
        make()->initiateUpgradeToFound();
        QVERIFY(ended());
        QCOMPARE(m_completes, QList<bool>{true});
        // Compares only as many totals as the row lists, so later changes of the total do not
        // matter.
        QCOMPARE(m_totals.mid(0, totals.size()), totals);
        QVERIFY(m_statuses.contains("Preparing to reconnect...@" + QString::number(countAtEnd)));
        QVERIFY(!m_statusAtDisconnect.isEmpty());
        QCOMPARE(m_statusAtDisconnect.first(), dropWhile);
        if (returns >= 0) {
            const QByteArray received = m_receivedAtDisconnect.value(0);
            // Skips the five characters of "!UPG" with its carriage return and then the 5000 image
            // bytes. What is left was heard during the flash and must be exactly the expected
            // carriage returns, with nothing between them.
            QCOMPARE(received.mid(received.indexOf("!UPG\r") + 5 + 5000), QByteArray(returns, '\r'));
        }
    }

    void flashWaitPrompt()
    {
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        // Ticks of a full second make the two endings easy to tell apart: 66 of them would far
        // exceed the 4 s limit, and a count of 0 shows that the prompt ended the wait before the
        // first tick.
        m_timings.flashTickMs = 1000;
        make()->initiateUpgradeToFound();
        QVERIFY(ended(4000));
        QCOMPARE(m_completes, QList<bool>{true});
        QVERIFY(m_statuses.contains("Preparing to reconnect...@0"));
    }

    // Time-outs, link errors and replies that are no version reply are retried, three attempts at most, then
    // the question; a version other than the file's ends as a failure.
    void reconnect_data()
    {
        QTest::addColumn<QList<TFakeStation::Reply>>("replies");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("success");
        QTest::addColumn<TFirmwareVersion>("firmware");
        TFakeStation::Reply silent;
        silent.silent = true;
        // A reply that arrives but carries no version uses up an attempt just as silence does.
        const TFakeStation::Reply ok(TFakeStation::etx("OK\r\n"));
        const TFakeStation::Reply oldVersion(TFakeStation::etx("Quavon 3 Version 8.28 revision 3432\r\n"));
        const TFakeStation::Reply newVersion(TFakeStation::etx(TFakeQV3Upgrade::newVersionText() + "\r\n"));
        const QString question = QStringLiteral("Timed out waiting to reconnect! Try again?");
        // The third attempt brings a real version reply, so no question is asked, but 8.28 r3432
        // is not the file's 8.30 r3117. The one message is the mismatch.
        QTest::newRow("retries, then a mismatch")
            << QList<TFakeStation::Reply>{silent, ok, oldVersion} << QList<Answer>{Answer::Accept}
            << QStringList{"Version mismatch! The upgrade may have failed!"} << 3 << false
            << TFirmwareVersion(828, 3432);
        // Two silences and an "OK" use up the three attempts. Accepting the question starts a new
        // round, whose first request is the fourth in all and succeeds.
        QTest::newRow("three failures, try again, success")
            << QList<TFakeStation::Reply>{silent, silent, ok, newVersion} << QList<Answer>{Answer::Accept}
            << QStringList{question} << 4 << true << TFirmwareVersion(830, 3117);
        // The fourth reply would have succeeded, but after "No" it is not asked for: three
        // requests, and the firmware stays as it was.
        QTest::newRow("three failures, give up")
            << QList<TFakeStation::Reply>{ok, silent, silent, newVersion} << QList<Answer>{Answer::Reject}
            << QStringList{question} << 3 << false << TFirmwareVersion(828, 3432);
    }

    void reconnect()
    {
        QFETCH(QList<TFakeStation::Reply>, replies);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, messages);
        QFETCH(int, requests);
        QFETCH(bool, success);
        QFETCH(TFirmwareVersion, firmware);
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        m_fake->versionReplies = replies;
        m_msg->script(answers);
        make()->initiateUpgradeToFound();
        // Allows more time than usual, because each silent reply has to run into its time-out
        // before the next attempt.
        QVERIFY(ended(10000));
        QCOMPARE(shownTexts(), messages);
        QCOMPARE(m_fake->versionRequests(), requests);
        QCOMPARE(m_completes, QList<bool>{success});
        QCOMPARE(m_qv3->firmware, firmware);
        QCOMPARE(m_restored, QList<bool>{true});
    }

    // Cancel always closes the panel: while flashing, while a version request waits for its time-out.
    void cancel_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("flashing") << "Flashing image...";
        QTest::newRow("reconnecting") << "Preparing to reconnect...";
    }

    void cancel()
    {
        QFETCH(QString, when);
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        // No chunks keep the station flashing in silence; a lone prompt ends the flash at once, so
        // that the second row gets to the version request.
        m_fake->flashChunks = when.startsWith("Flashing") ? QList<QByteArray>() : QList<QByteArray>{">"};
        // 66 ticks of 200 ms make 13.2 s, longer than the waits below, so the flash cannot run out
        // before the cancel.
        m_timings.flashTickMs = 200;
        TFakeStation::Reply silent;
        silent.silent = true;
        m_fake->versionReplies = {silent};
        // With client waits of 20 s, the panel can close within the 2 s allowed below only if the
        // cancel cuts the pending request short.
        TCmdClient::Timings t = m_client->timings();
        t.responseLong = 20000;
        t.wakeRemote = 20000;
        m_client->setTimings(t);
        TQV3Upgrade *upgrade = make();
        upgrade->initiateUpgradeToFound();
        // The reconnecting row waits for the request itself. Its status appears before the request
        // is sent, which would be too early to test a cancel during the wait.
        if (when.startsWith("Flashing"))
            QVERIFY(QTest::qWaitFor([&] { return upgrade->status() == when; }, 5000));
        else
            QVERIFY(QTest::qWaitFor([&] { return m_fake->versionRequests() == 1; }, 5000));
        upgrade->onCancelPress();
        QVERIFY(ended(2000));
        QCOMPARE(m_completes, QList<bool>{false});
        // In these two phases cancel closes the panel without asking, unlike during the transfer.
        QVERIFY(m_msg->shown().isEmpty());
        QCOMPARE(m_restored, QList<bool>{true});
    }

    // Once every byte is written the image is the station's: "Yes" to the cancel question changes nothing.
    void cancelAfterEveryByteWritten()
    {
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        // Without progress lines or the "prepared" line, the station takes the image and says
        // nothing. The panel stays in the transfer phase until its time-out, which leaves 600 ms
        // to press cancel.
        m_fake->progressEvery = 0;
        m_fake->preparedLine.clear();
        m_timings.transferTimeoutMs = 600;
        TQV3Upgrade *upgrade = make();
        upgrade->initiateUpgradeToFound();
        QVERIFY(QTest::qWaitFor([&] { return upgrade->count() == 5000; }, 3000));
        // The answer is given within onCancelPress(), so the checks right after it already see its
        // effect. The script's second answer is for the time-out message.
        m_msg->setAnswerImmediately(true);
        m_msg->script({Answer::Accept, Answer::Accept});
        upgrade->onCancelPress();
        QCOMPARE(shownTexts(), QStringList{"Cancel the upgrade in progress?"});
        QCOMPARE(upgrade->status(), QStringLiteral("Transferring upgrade..."));
        QVERIFY(upgrade->active());
        QVERIFY(ended());
        QCOMPARE(shownTexts(), (QStringList{"Cancel the upgrade in progress?", "Time-out during upgrade!"}));
        QCOMPARE(m_completes, QList<bool>{false});
    }

    // Choosing the file: what is asked, and that a file failing the header check is never sent.
    void choosing_data()
    {
        QTest::addColumn<QString>("start");        // "found", "manual", "check"
        QTest::addColumn<bool>("phone");
        QTest::addColumn<TFirmwareVersion>("station");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("picked");          // the picker answers with the file (else: nothing chosen)
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("pickerCalls");
        QTest::addColumn<bool>("upgSent");

        // Data functions run before init(), so the files are built with static helpers and written
        // to disk later by the test.
        const TFirmwareVersion v828(828, 3432);
        const QByteArray good = TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", 5000);
        const QByteArray kyrex = TFakeQV3Upgrade::upgradeFile("KY2U", "8.30", "3117", 5000);
        const QString invalid = QStringLiteral("The selected file does not appear to be a valid upgrade file.");
        QTest::newRow("packaged file of the wrong type")
            << "found" << false << v828 << kyrex << false << QList<Answer>{Answer::Accept} << QStringList{invalid}
            << 0 << false;
        QTest::newRow("picked file of the wrong type")
            << "manual" << false << v828 << kyrex << true << QList<Answer>{Answer::Accept} << QStringList{invalid}
            << 1 << false;
        // The first 111 bytes of an otherwise good file, so its length is all that can fail the
        // check.
        QTest::newRow("picked file shorter than a header")
            << "manual" << false << v828 << good.left(111) << true << QList<Answer>{Answer::Accept}
            << QStringList{invalid} << 1 << false;
        // The version is the same but revision 3117 is below 3200, which already counts as a
        // downgrade.
        QTest::newRow("picked older file, No")
            << "manual" << false << TFirmwareVersion(830, 3200) << good << true << QList<Answer>{Answer::Reject}
            << QStringList{"The selected file will downgrade the firmware to a lower version. Continue with "
                           "downgrade?"}
            << 1 << false;
        // Only a lower version asks; installing the same one again goes ahead directly.
        QTest::newRow("picked equal file goes without a question")
            << "manual" << false << TFirmwareVersion(830, 3117) << good << true << QList<Answer>() << QStringList()
            << 1 << true;
        QTest::newRow("nothing picked") << "manual" << false << v828 << good << false << QList<Answer>()
                                        << QStringList() << 1 << false;
        // On the desktop, "No" to the packaged file leads on to the picker. Nothing is chosen
        // there, so the panel closes without another message.
        QTest::newRow("desktop offer, No, then the pick")
            << "check" << false << v828 << good << false << QList<Answer>{Answer::Reject}
            << QStringList{"Upgrade using fw.qv3u?"} << 1 << false;
        QTest::newRow("desktop offer, Yes") << "check" << false << v828 << good << false
                                            << QList<Answer>{Answer::Accept}
                                            << QStringList{"Upgrade using fw.qv3u?"} << 0 << true;
        // The phone offer names the version instead of the file, and "No" ends there without a
        // picker.
        QTest::newRow("phone offer, No") << "check" << true << v828 << good << false
                                         << QList<Answer>{Answer::Reject} << QStringList{"Upgrade to v8.30, r3117?"}
                                         << 0 << false;
        // The version outweighs the revision: 8.31 r1 is newer than 8.30 r3117 although 1 is less
        // than 3117.
        QTest::newRow("phone downgrade, No")
            << "check" << true << TFirmwareVersion(831, 1) << good << false << QList<Answer>{Answer::Reject}
            << QStringList{"The firmware included with this version of Quillmar will downgrade the firmware to "
                           "v8.30, r3117. Continue with downgrade?"}
            << 0 << false;
    }

    void choosing()
    {
        QFETCH(QString, start);
        QFETCH(bool, phone);
        QFETCH(TFirmwareVersion, station);
        QFETCH(QByteArray, file);
        QFETCH(bool, picked);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, messages);
        QFETCH(int, pickerCalls);
        QFETCH(bool, upgSent);
        open(QStringLiteral("Quavon QV3-1"));
        TPlatformInfo::setMobileEmulationOverride(phone);
        // Replaces the version set by open(), so that the row decides whether the file is newer,
        // equal or older.
        m_qv3->firmware = station;
        m_fake->imageSize = file.size();
        // The same file serves as the packaged one and as the one picked.
        const QString path = install(QStringLiteral("fw.qv3u"), file);
        m_qv3->upgradeFilePath = path;
        m_qv3->upgradeAvailable = true;
        m_pickerAnswer = picked ? path : QString();
        m_msg->script(answers);
        TQV3Upgrade *upgrade = make();
        if (start == QLatin1String("found"))
            upgrade->initiateUpgradeToFound();
        else if (start == QLatin1String("manual"))
            upgrade->checkManualUpgrade();
        else
            upgrade->checkUpgradeFirmware();
        // The panel closes by itself however the choice ends, also when no upgrade was started.
        QVERIFY(ended());
        QCOMPARE(shownTexts(), messages);
        QCOMPARE(m_pickerCalls.size(), pickerCalls);
        if (pickerCalls > 0)
            QCOMPARE(m_pickerCalls.first(), QStringLiteral("Select Upgrade|QV3U Files (*.qv3u)"));
        QCOMPARE(m_station->commands().contains("!UPG"), upgSent);
        // A choice that leads to no upgrade gives no completion signal at all.
        QCOMPARE(m_completes, upgSent ? QList<bool>{true} : QList<bool>());
        // The folder is remembered as soon as a file is picked, even if that file is then rejected
        // or the downgrade declined.
        if (picked) {
            std::unique_ptr<QSettings> settings(TAppSettings::settings());
            QCOMPARE(settings->value(QStringLiteral("LastUpgradeDirectory")).toString(), m_dir->path());
        }
    }

    // A Kyrex upgraded into firmware that synchronises its clock to the cellular network: the setting is
    // taken as off and the user is told, before the end is reported.
    void cellTimeSync_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("recordVersion");
        QTest::addColumn<bool>("note");
        // With no version text in the record, the type alone is enough for a Kyrex 500. Where the
        // record has a text, the rows below expect the word "Cell" in it to decide.
        QTest::newRow("Kyrex 500 from 8.28 r3116") << "Kyrex 500" << "8.28 revision 3116" << QString() << true;
        QTest::newRow("Kyrex 100, record names Cell")
            << "Kyrex 100" << "8.28 revision 3116" << "Kyrex 100 Cell Version 8.28 revision 3116" << true;
        // One revision later than the row above: from r3117 on there is no note, so 8.28 r3116 is
        // the last version that gets it.
        QTest::newRow("Kyrex 500 from 8.28 r3117") << "Kyrex 500" << "8.28 revision 3117" << QString() << false;
        QTest::newRow("Kyrex 500 record without Cell")
            << "Kyrex 500" << "8.28 revision 3116" << "Kyrex 500 Version 8.28 revision 3116" << false;
        QTest::newRow("QV3-1") << "Quavon QV3-1" << "8.28 revision 3116" << QString() << false;
    }

    void cellTimeSync()
    {
        QFETCH(QString, type);
        QFETCH(QString, before);
        QFETCH(QString, recordVersion);
        QFETCH(bool, note);
        open(type);
        m_settings.version = recordVersion;
        // The same product name is used in every row; the row's type comes from open() and the
        // record.
        m_qv3->setVersion(QStringLiteral("Kyrex 500 Version ") + before);
        // The signature has to fit the station type, or the file would be turned down before the
        // upgrade starts.
        const QByteArray signature = type.startsWith(QLatin1String("Kyrex")) ? "KY2U" : "QV3U";
        const QByteArray bytes = TFakeQV3Upgrade::upgradeFile(signature, "8.29", "10", 5000);
        m_fake->imageSize = bytes.size();
        // The reply repeats the file's 8.29 r10; another version would end in the mismatch message
        // instead.
        m_fake->versionReplies = {TFakeStation::etx("Kyrex 500 Version 8.29 revision 10\r\n")};
        m_qv3->upgradeFilePath = install(QStringLiteral("fw.ky2u"), bytes);
        m_msg->script({Answer::Accept});
        QList<bool> completesWhenShown;
        // Copies the completions at the moment the message appears. The copy starts out empty as
        // well, so it tells something only together with the check that the note was shown.
        connect(m_msg.get(), &TMessageDlg::show, this, [&] { completesWhenShown = m_completes; });
        make()->initiateUpgradeToFound();
        QVERIFY(ended());
        QCOMPARE(m_completes, QList<bool>{true});
        QCOMPARE(m_qv3->firmware, TFirmwareVersion(829, 10));
        if (note) {
            QCOMPARE(shownTexts(), QStringList{"Please note, the new firmware supports automatic time "
                                               "synchronization to celluar network time with local time offset. To "
                                               "enable this feature, see \"Time\" settings on the Other setup tab."});
            QVERIFY(completesWhenShown.isEmpty());
            QCOMPARE(m_qv3->setup->stationSetup.value(QStringLiteral("CELL TIME SYNC ENABLE")), QStringLiteral("Off"));
        } else {
            QVERIFY(m_msg->shown().isEmpty());
            // Where there is no note the key must be absent, which is different from being "Off".
            QVERIFY(!m_qv3->setup->stationSetup.contains(QStringLiteral("CELL TIME SYNC ENABLE")));
        }
    }

    // Over Station Wi-Fi the station's network goes while it restarts: the user reconnects by hand.
    void stationWiFiEndsAfterFlash()
    {
        open(QStringLiteral("Quavon QV3-1"), TConnectSettings::StationWiFi);
        standardFile();
        m_msg->script({Answer::Accept});
        make()->initiateUpgradeToFound();
        QVERIFY(ended());
        QCOMPARE(shownTexts(), QStringList{"Upgrade complete! Please go to your WiFi network settings and reconnect "
                                           "to Station WiFi. Then, reconnect Quillmar to station."});
        QCOMPARE(m_msg->shown().first().icon, int(TMessageDlg::WarningIcon));
        // The end is reported as false and no version is requested, although the message tells the
        // user that the upgrade is complete.
        QCOMPARE(m_completes, QList<bool>{false});
        QCOMPARE(m_fake->versionRequests(), 0);
        // The station sees the link drop a moment after the panel ends: its event comes in on its own time.
        QTRY_VERIFY_WITH_TIMEOUT(!m_statusAtDisconnect.isEmpty(), 10000);
    }

    // A message that cannot be shown (another one is on screen) is taken as its closing answer: the panel
    // does not stay up with nobody to answer.
    void unshownMessageClosesThePanel()
    {
        open(QStringLiteral("Quavon QV3-1"));
        standardFile();
        // The old version would normally bring up the mismatch message, which is the one that
        // cannot be shown here.
        m_fake->versionReplies = {TFakeStation::etx("Quavon 3 Version 8.28 revision 3432\r\n")};
        TQV3Upgrade *upgrade = make();
        // Puts another message on screen as soon as the reconnect begins. No answer is scripted
        // for it, so it is still up when the mismatch is found.
        connect(upgrade, &TQV3Upgrade::statusChanged, this, [this, upgrade] {
            if (upgrade->status() == QLatin1String("Preparing to reconnect..."))
                messageBox(QStringLiteral("Something else"), TMessageDlg::InformationIcon, QStringLiteral("OK"));
        });
        upgrade->initiateUpgradeToFound();
        QVERIFY(ended());
        // The mismatch text is missing from the list, yet the panel has closed and reported
        // failure.
        QCOMPARE(shownTexts(), QStringList{"Something else"});
        QCOMPARE(m_completes, QList<bool>{false});
    }
};

// The class is declared in a source file, so its generated moc code has to be included after it
// for the test slots to be found.
QUILLMAR_TEST_MAIN(TestTQV3Upgrade)
#include "tst_tqv3upgrade.moc"
