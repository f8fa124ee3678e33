#include "ttestenv.h"

#include "tappsettings.h"
#include "tfakemrvdialect.h"
#include "tfolders.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "checksums.h"
#include "tmrvfirmwarefixture.h"
#include "tmrvupgrade.h"
#include "tplatforminfo.h"
#include "tplatformshareutils.h"
#include "tscriptedmessagedlg.h"
#include "tshareutils.h"
#include "ttransferdlg.h"

#include <QDir>
#include <QPointer>
#include <QSettings>
#include <QtTest>

#include <memory>
#include <thread>

using Answer = TScriptedMessageDlg::Answer;
using Fault = TMrvFirmwareFixture::Fault;
using AfterImage = TFakeMrvDialect::AfterImage;
Q_DECLARE_METATYPE(QList<TScriptedMessageDlg::Answer>)
Q_DECLARE_METATYPE(QList<TFakeStation::Reply>)
Q_DECLARE_METATYPE(TMrvFirmwareFixture::Fault)
Q_DECLARE_METATYPE(TFakeMrvDialect::AfterImage)

namespace {

// Keep-awake as the platform hears it, from every holder (the upgrade, the command client).
class TSleepRecorder : public TPlatformShareUtils
{
public:
    using TPlatformShareUtils::TPlatformShareUtils;
    ~TSleepRecorder() override { awake.remove(this); }
    static inline QList<bool> calls;
    static inline QHash<const TSleepRecorder *, bool> awake;
    // Whether some holder keeps the device awake now.
    static bool anyAwake() { return awake.values().contains(true); }
    void share(const QString &, const QUrl &) override {}
    void shareFile(const QString &) override {}
    void selectFile(const QString &, const QString &, const QString &) override {}
    void selectImage(const QString &) override {}
    void preventSleep(bool b) override
    {
        calls << b;
        awake[this] = b;
    }
    void vibrate() override {}
};

QByteArray systemInfo(const QByteArray &version)
{
    return "version=" + version + "\r\nserial=40001234\r\nblversion=1.0.2\r\n";
}

} // namespace

// One firmware upgrade of the MRV logger against the fake station on loopback, with the waits shortened: the
// announcement and the payload by firmware version, the logger's acknowledgement and the two flash waits, the
// reconnect and the version check, the questions before it starts, and every way it ends.
class TestTMrvUpgrade : public QObject
{
    Q_OBJECT

    std::unique_ptr<TLinkRig> m_rig;
    std::unique_ptr<TFakeMrvDialect> m_dialect;
    std::unique_ptr<TScriptedMessageDlg> m_msg;
    TMrv *m_mrv = nullptr; // owned by the rig's context
    QPointer<TMrvUpgrade> m_upgrade;
    QList<bool> m_completes;
    QList<bool> m_restored;
    QStringList m_statuses;
    QStringList m_status2s;
    QStringList m_pickerCalls;
    QString m_pickerAnswer;

    static TMrvUpgrade::Timings fastTimings() { return TMrvFirmwareFixture::fastUpgradeTimings(); }

    // The logger at firmware version, answering "!system info" with it.
    void open(const QByteArray &version, const QString &connectType = QStringLiteral("TCP/IP"))
    {
        m_rig.reset(new TLinkRig(QStringLiteral("Plovex lumeDax 1000"), connectType));
        m_dialect.reset(new TFakeMrvDialect);
        m_dialect->setSystemInfo("version", version.isEmpty() ? QByteArray("0.3.300") : version);
        m_dialect->install(m_rig->station);
        m_rig->io->addTerminator(m_dialect->terminator);
        // After a fresh connect the command client waits its wake-up time for the reply.
        TCmdClient::Timings timings = TLinkRig::fastTimings();
        timings.wakeRemote = 500;
        m_rig->cmdClient->setTimings(timings);
        m_mrv = new TMrv;
        m_rig->setStationObject(m_mrv);
        if (!version.isEmpty())
            m_mrv->setVersion(QString::fromLatin1(systemInfo(version)));
        QVERIFY(m_rig->connectLink());
    }

    // A packaged image of the version in the upgrade folder, found as the program finds it.
    QString package(const QString &version, Fault fault = Fault::None, int imageBytes = 5000)
    {
        QDir().mkpath(TFolders::upgradeFilesDirectory());
        const QString path = TFolders::upgradeFilesDirectory() + QStringLiteral("lumedax.bin");
        if (!TMrvFirmwareFixture::write(path, version, imageBytes, fault))
            return QString();
        m_mrv->getAvailableUpgrade();
        return path;
    }

    TMrvUpgrade *make()
    {
        auto *upgrade = new TMrvUpgrade;
        upgrade->setTimings(fastTimings());
        TMrvUpgrade::PageHooks hooks;
        hooks.setupReceived = [] { return true; };
        hooks.restoreSetupReceived = [this](bool received) { m_restored << received; };
        upgrade->setPageHooks(hooks);
        upgrade->setFilePicker([this](const QString &caption, const QString &folder, const QString &filter) {
            m_pickerCalls << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
            return m_pickerAnswer;
        });
        connect(upgrade, &TMrvUpgrade::complete, this, [this](bool ok) { m_completes << ok; });
        m_upgrade = upgrade;
        return upgrade;
    }

    // Follows the transfer dialog once the upgrade has made it.
    void follow()
    {
        TTransferDlg *dlg = m_upgrade ? m_upgrade->dialog() : nullptr;
        QVERIFY(dlg);
        connect(dlg, &TTransferDlg::statusChanged, this, [this, dlg] { m_statuses << dlg->status(); });
        connect(dlg, &TTransferDlg::status2Changed, this, [this, dlg] { m_status2s << dlg->status2(); });
    }

    bool ended(int ms = 15000) { return QTest::qWaitFor([this] { return m_upgrade.isNull(); }, ms); }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto &s : m_msg->shown())
            texts << s.text;
        return texts;
    }

    int versionRequests() const { return m_rig->commands().count(QStringLiteral("!system info")); }

    bool sleepReleased() const { return !TSleepRecorder::calls.isEmpty() && !TSleepRecorder::anyAwake(); }

private slots:
    void initTestCase()
    {
        if (!TMrvFirmwareFixture::hasPython())
            QSKIP("python3 makes the firmware files");
        TShareUtils::setPlatformFactory([](QObject *parent) { return new TSleepRecorder(parent); });
    }

    void cleanupTestCase() { TShareUtils::setPlatformFactory({}); }

    void init()
    {
        m_msg.reset(new TScriptedMessageDlg);
        m_completes.clear();
        m_restored.clear();
        m_statuses.clear();
        m_status2s.clear();
        m_pickerCalls.clear();
        m_pickerAnswer.clear();
        TSleepRecorder::calls.clear();
        QDir(TFolders::upgradeFilesDirectory()).removeRecursively();
    }

    void cleanup()
    {
        delete m_upgrade.data();
        TPlatformInfo::clearMobileEmulationOverride();
        m_rig.reset();
        m_dialect.reset();
        m_msg.reset();
        m_mrv = nullptr;
    }

    // Below firmware 0.3.313 the file goes out as it is after "!firmware upstream"; from 0.3.313 on, and when
    // the version is not known, as a plain zlib stream after "!firmware updatedef", sized as the stream.
    void payloadByStationVersion_data()
    {
        QTest::addColumn<QByteArray>("stationVersion");
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("0.3.312 raw") << QByteArray("0.3.312") << QByteArray("!firmware upstream ") << false;
        QTest::newRow("0.3.313 zlib") << QByteArray("0.3.313") << QByteArray("!firmware updatedef ") << true;
        QTest::newRow("unknown zlib") << QByteArray() << QByteArray("!firmware updatedef ") << true;
    }

    void payloadByStationVersion()
    {
        QFETCH(QByteArray, stationVersion);
        QFETCH(QByteArray, verb);
        QFETCH(bool, compressed);
        open(stationVersion);
        m_dialect->flashedVersion = "0.4.100";
        const QString path = package(QStringLiteral("0.4.100"));
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray image = file.readAll();

        make()->initiateUpgradeToFound();
        QVERIFY(ended());

        QCOMPARE(m_completes, QList<bool>{true});
        QCOMPARE(shownTexts(), QStringList{"Upgrade complete: now 0.4.100"});
        const QByteArray sent = m_dialect->firmwareUploaded;
        QCOMPARE(m_dialect->firmwareCommands, QList<QByteArray>{verb + QByteArray::number(sent.size())});
        if (compressed) {
            QCOMPARE(quint8(sent.at(0)), quint8(0x78)); // a zlib header, no length in front
            bool ok = false;
            QCOMPARE(TMrvFirmwareFixture::zlibDecompress(sent, &ok), image);
            QVERIFY(ok);
        } else {
            QCOMPARE(sent, image);
        }
        QCOMPARE(m_mrv->versionNumber(), 4100);
        QCOMPARE(m_restored, QList<bool>{true});
        QVERIFY(sleepReleased());
        QCOMPARE(TSleepRecorder::calls.first(), true);
    }

    // An announcement the logger refuses, or does not know, is shown and nothing follows it.
    void refusedAnnouncementSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << QByteArray("ERROR: low battery") << "ERROR: low battery";
        QTest::newRow("unknown command")
            << QByteArray("Unknown command")
            << "The station does not know the upgrade command; it answered \"Unknown command\". Nothing was sent.";
    }

    void refusedAnnouncementSendsNothing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        open("0.3.313");
        m_dialect->firmwareReply = reply;
        package(QStringLiteral("0.4.100"));
        m_msg->script({Answer::Accept});
        make()->initiateUpgradeToFound();
        QVERIFY(ended());

        QCOMPARE(m_completes, QList<bool>{false});
        QCOMPARE(shownTexts(), QStringList{message});
        QCOMPARE(m_dialect->firmwareCommands.size(), 1);
        QTest::qWait(100);
        QVERIFY(m_dialect->firmwareUploaded.isEmpty());
        QCOMPARE(m_rig->station.commands().last(), m_dialect->firmwareCommands.first());
    }

    // The logger's answer after the image, however it arrives and however soon: "ERROR" anywhere wins over
    // "OK"; "OK" restarts the count for the flash (35 seconds); a logger that restarts (its link drops) without
    // a word flashes all the same; no answer ends the first wait after its 32 seconds, and the upgrade goes on
    // to reconnect all the same. A quick answer or restart still counts when the link reports it before this
    // thread has heard of the last byte ("late": the link's thread sends its signals while the GUI thread is
    // busy; they arrive queued behind the last byte's).
    void flashAnswer_data()
    {
        QTest::addColumn<QList<TFakeStation::Reply>>("replies");
        QTest::addColumn<AfterImage>("afterImage");
        QTest::addColumn<QByteArray>("flashedVersion");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lastTick");
        QTest::addColumn<bool>("success");

        TFakeStation::Reply split = TFakeMrvDialect::flashAnswer("OK\r\nERROR: crc mismatch\r\n>");
        split.splitAt = {7};
        const QString complete = QStringLiteral("Upgrade complete: now 0.4.100");
        QTest::newRow("OK, new version") << QList<TFakeStation::Reply>{TFakeMrvDialect::flashAnswer("OK\r\n>")}
                                         << AfterImage::Answer << QByteArray("0.4.100") << complete
                                         << "35/35 max sec" << true;
        QTest::newRow("OK at once, new version")
            << QList<TFakeStation::Reply>{TFakeMrvDialect::flashAnswer("OK\r\n", 0)} << AfterImage::Answer
            << QByteArray("0.4.100") << complete << "35/35 max sec" << true;
        QTest::newRow("OK at once, late") << QList<TFakeStation::Reply>{} << AfterImage::Answer
                                          << QByteArray("0.4.100") << complete << "35/35 max sec" << true;
        QTest::newRow("restart without a word, late") << QList<TFakeStation::Reply>{} << AfterImage::Answer
                                                      << QByteArray("0.4.100") << complete << "35/35 max sec"
                                                      << true;
        QTest::newRow("ERROR over two chunks after OK")
            << QList<TFakeStation::Reply>{split} << AfterImage::Answer << QByteArray("0.4.100")
            << "The station refused the firmware image: crc mismatch\n\nNothing was flashed; the station still runs "
               "0.3.313."
            << QString() << false;
        QTest::newRow("silent, old version") << QList<TFakeStation::Reply>{} << AfterImage::Answer << QByteArray()
                                             << "Version mismatch! The upgrade may have failed!" << "32/32 max sec"
                                             << false;
        QTest::newRow("OK, old version") << QList<TFakeStation::Reply>{TFakeMrvDialect::flashAnswer("OK\r\n>")}
                                         << AfterImage::Answer << QByteArray()
                                         << "Version mismatch! The upgrade may have failed!" << "35/35 max sec"
                                         << false;
    }

    void flashAnswer()
    {
        QFETCH(QList<TFakeStation::Reply>, replies);
        QFETCH(AfterImage, afterImage);
        QFETCH(QByteArray, flashedVersion);
        QFETCH(QString, message);
        QFETCH(QString, lastTick);
        QFETCH(bool, success);
        open("0.3.313");
        m_dialect->flashReplies = replies;
        m_dialect->afterImage = afterImage;
        if (!flashedVersion.isEmpty())
            m_dialect->flashedVersion = flashedVersion;
        package(QStringLiteral("0.4.100"));
        const QByteArray tag = QTest::currentDataTag();
        if (tag.endsWith("late")) {
            // The fake logger stays silent; its answer comes from the link's side of the thread boundary, sent
            // while this thread still handles the last block's confirmation.
            auto written = std::make_shared<qint64>(0);
            const bool acknowledges = tag.startsWith("OK");
            connect(m_rig->io.get(), &TIOClient::bytesWritten, this, [this, written, acknowledges](qlonglong n) {
                if (m_dialect->firmwareCommands.isEmpty())
                    return; // the announcement itself
                *written += n;
                const qint64 payload = m_dialect->firmwareCommands.first().split(' ').last().toLongLong();
                if (*written != payload)
                    return;
                m_dialect->setSystemInfo("version", "0.4.100"); // what the logger runs once it has restarted
                TIOClient *io = m_rig->io.get();
                std::thread link([io, acknowledges] {
                    if (acknowledges)
                        emit io->dataReceived("OK\r\n");
                    emit io->error(QStringLiteral("The host closed the socket"));
                    emit io->disconnected();
                });
                link.join();
            });
        }
        m_msg->script({Answer::Accept});
        make()->initiateUpgradeToFound();
        follow();
        QVERIFY(ended());

        QCOMPARE(m_completes, QList<bool>{success});
        QCOMPARE(shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(m_statuses.contains(QStringLiteral("Transfer complete!")));
        // A payload of a few kilobytes is counted in bytes, not as "0/0 kB" or "4/4 kB".
        const QString sent = QLocale().toString(m_dialect->firmwareUploaded.size());
        QVERIFY2(m_status2s.contains(sent + QLatin1Char('/') + sent + QStringLiteral(" bytes")),
                 qPrintable(m_status2s.join(QLatin1Char('|'))));
        const int prepared = m_statuses.indexOf(QStringLiteral("Preparing to flash..."));
        const int flashing = m_statuses.indexOf(QStringLiteral("Flashing image..."));
        if (lastTick.isEmpty()) {
            QVERIFY(flashing < 0);
            QVERIFY(!m_statuses.contains(QStringLiteral("Reconnecting...")));
            return;
        }
        const int reconnect = m_statuses.indexOf(QStringLiteral("Reconnecting..."));
        QVERIFY(reconnect > 0);
        // Without an answer the first wait runs out; an answer (or a restart) that comes before it began skips it.
        const bool flashed = lastTick.startsWith(QLatin1String("35"));
        QCOMPARE(flashing >= 0, flashed);
        if (!flashed)
            QVERIFY(prepared > 0);
        else
            QVERIFY(prepared < flashing);
        // The last tick shown before the reconnect, and no tick past the wait's total.
        const int cleared = m_status2s.lastIndexOf(QString());
        QVERIFY(cleared > 0);
        QCOMPARE(m_status2s.at(cleared - 1), lastTick);
        QVERIFY(!m_status2s.contains(QStringLiteral("33/32 max sec")));
        QVERIFY(!m_status2s.contains(QStringLiteral("36/35 max sec")));
        QVERIFY(sleepReleased());
    }

    // Every failed version request after the flash counts against one budget of three, however it fails: no
    // answer, a reply that is no system information, a link that drops at once. Then the user is asked (the
    // device may sleep meanwhile); "Yes" gives three more, "No" ends the upgrade as failed.
    void reconnectBudget_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("question");
        const QString timedOut = QStringLiteral("Timed out waiting to reconnect! Try again?");
        QTest::newRow("silent, No at once") << "silent" << QList<Answer>{Answer::Reject} << 3 << timedOut;
        QTest::newRow("silent, Yes, then No") << "silent" << QList<Answer>{Answer::Accept, Answer::Reject} << 6
                                              << timedOut;
        QTest::newRow("busy, No") << "busy" << QList<Answer>{Answer::Reject} << 3
                                  << "The station did not report its version after the upgrade:\nIt answered "
                                     "\"ERROR: system busy\".\nTry again?";
        QTest::newRow("gone, Yes, then No") << "gone" << QList<Answer>{Answer::Accept, Answer::Reject} << 6
                                            << "The station did not report its version after the upgrade:";
        // A Bluetooth LE station (here the loopback that stands in for one) hears of Bluetooth, not of a host.
        QTest::newRow("gone over Bluetooth, No") << "gone over BLE" << QList<Answer>{Answer::Reject} << 3
                                                 << "The station did not report its version after the upgrade:\nThe "
                                                    "Bluetooth connection to the station could not be made. It may "
                                                    "still be restarting; check that it is switched on and within "
                                                    "Bluetooth range.\nTry again?";
    }

    void reconnectBudget()
    {
        QFETCH(QString, failure);
        QFETCH(QList<Answer>, answers);
        QFETCH(int, attempts);
        QFETCH(QString, question);
        const bool ble = failure.endsWith(QLatin1String("BLE"));
        open("0.3.313", ble ? QStringLiteral("BLE") : QStringLiteral("TCP/IP"));
        const bool gone = failure.startsWith(QLatin1String("gone"));
        if (gone)
            m_dialect->afterImage = AfterImage::Gone;
        package(QStringLiteral("0.4.100"));
        make();
        // The requests the upgrade makes. A request's time covers the reconnect too, so on a busy machine one
        // may time out before its bytes reach the logger: a silent logger's wire shows no more than these.
        int asked = 0;
        TMrvUpgrade::StationAccess access = TMrvUpgrade::accessTo(m_mrv);
        access.versionCommand = [&asked, command = access.versionCommand] {
            ++asked;
            return command();
        };
        m_upgrade->setStation(access);
        if (!failure.startsWith(QLatin1String("silent"))) {
            // Nothing here waits for a time-out: a long one keeps a busy machine from passing for a silent logger.
            TMrvUpgrade::Timings t = fastTimings();
            t.versionTimeoutMs = 20000;
            m_upgrade->setTimings(t);
        }
        m_upgrade->initiateUpgradeToFound();
        QVERIFY(QTest::qWaitFor([this] { return !m_dialect->firmwareUploaded.isEmpty(); }, 10000));
        const int requestsBefore = versionRequests();
        const int connectionsBefore = m_rig->station.connectionCount();
        if (failure == QLatin1String("silent"))
            m_dialect->systemInfoShape.silent = true;
        else if (failure == QLatin1String("busy"))
            m_dialect->systemInfoBody = "ERROR: system busy";

        // The first question waits for its answer; the device may sleep meanwhile.
        QVERIFY(QTest::qWaitFor([this] { return !m_msg->shown().isEmpty() || m_upgrade.isNull(); }, 30000));
        QVERIFY(!m_upgrade.isNull());
        QVERIFY(sleepReleased());
        const bool silent = failure == QLatin1String("silent");
        const int firstAttempts = silent ? asked
            : gone                       ? m_rig->station.connectionCount() - connectionsBefore
                                         : versionRequests() - requestsBefore;
        QCOMPARE(firstAttempts, 3);
        m_msg->script(answers.mid(1));
        m_msg->answer(answers.first());
        QVERIFY(ended(30000));

        QCOMPARE(m_completes, QList<bool>{false});
        const int made = silent ? asked
            : gone              ? m_rig->station.connectionCount() - connectionsBefore
                                : versionRequests() - requestsBefore;
        QCOMPARE(made, attempts);
        if (silent)
            QVERIFY(versionRequests() - requestsBefore <= attempts);
        // Each question, then after the "No" what the outcome is: not known, and how to find it out.
        QCOMPARE(shownTexts().size(), answers.size() + 1);
        for (const QString &text : shownTexts().mid(0, answers.size()))
            QVERIFY2(text.startsWith(question), qPrintable(text));
        QVERIFY2(shownTexts().last().contains(QLatin1String("Whether the upgrade succeeded is not known")),
                 qPrintable(shownTexts().last()));
        QVERIFY(m_restored.isEmpty());
        QVERIFY(sleepReleased());
    }

    // The transfer dialog's own cancel question is on screen when the version requests run out: the question
    // whether to try again waits for it instead of ending the upgrade unseen. "No" to the cancel brings it; its
    // "No" ends the upgrade as failed.
    void questionWaitsForTheCancelQuestion()
    {
        open("0.3.313");
        m_dialect->afterImage = AfterImage::Gone;
        package(QStringLiteral("0.4.100"));
        make();
        TMrvUpgrade::Timings t = fastTimings();
        t.versionTimeoutMs = 20000; // the gone logger fails each request at once
        m_upgrade->setTimings(t);
        m_upgrade->initiateUpgradeToFound();
        QVERIFY(QTest::qWaitFor([this] { return !m_dialect->firmwareUploaded.isEmpty(); }, 10000));
        const int connectionsBefore = m_rig->station.connectionCount();
        TTransferDlg *dlg = m_upgrade->dialog();
        QVERIFY(dlg);
        dlg->onCancelPress();
        // The image is out: the question says that Cancel stops only the wait.
        const QString stopWaiting = QStringLiteral("The firmware has been sent; the station checks and flashes it, "
                                                   "and that cannot be stopped. Stop waiting for the station? Whether "
                                                   "the upgrade succeeded is then not checked.");
        QCOMPARE(shownTexts(), QStringList{stopWaiting});
        QVERIFY(QTest::qWaitFor([&] { return m_rig->station.connectionCount() - connectionsBefore >= 3; }, 30000));
        QTest::qWait(300);
        QVERIFY(!m_upgrade.isNull());
        QCOMPARE(shownTexts(), QStringList{stopWaiting});

        m_msg->answer(Answer::Reject);
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 2, 10000);
        QVERIFY2(shownTexts().last().startsWith(QLatin1String("The station did not report its version after the "
                                                              "upgrade:")),
                 qPrintable(shownTexts().last()));
        m_msg->answer(Answer::Reject);
        QVERIFY(ended());
        QCOMPARE(m_completes, QList<bool>{false});
    }

    // An image of the version the logger runs already: the version it comes back with proves nothing, so the
    // upgrade is complete only when the logger acknowledged the image; a link lost before its word (a restart
    // without a word, as also after a failed check of the image) confirms nothing.
    void sameVersionNeedsAWord_data()
    {
        QTest::addColumn<QList<TFakeStation::Reply>>("replies");
        QTest::addColumn<AfterImage>("afterImage");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("success");
        QTest::newRow("acknowledged") << QList<TFakeStation::Reply>{TFakeMrvDialect::flashAnswer("OK\r\n>")}
                                      << AfterImage::Answer << "Upgrade complete: now 0.4.100" << true;
        const QString unconfirmed = QStringLiteral("The station still runs 0.4.100 and did not acknowledge the "
                                                   "image: the upgrade could not be confirmed.");
        QTest::newRow("link lost, no word") << QList<TFakeStation::Reply>{} << AfterImage::SilentRestart
                                            << unconfirmed << false;
        QTest::newRow("silent") << QList<TFakeStation::Reply>{} << AfterImage::Answer << unconfirmed << false;
    }

    void sameVersionNeedsAWord()
    {
        QFETCH(QList<TFakeStation::Reply>, replies);
        QFETCH(AfterImage, afterImage);
        QFETCH(QString, message);
        QFETCH(bool, success);
        open("0.4.100");
        m_dialect->flashReplies = replies;
        m_dialect->afterImage = afterImage;
        package(QStringLiteral("0.4.100"));
        m_msg->script({Answer::Accept});
        make()->initiateUpgradeToFound();
        QVERIFY(ended());

        QCOMPARE(m_completes, QList<bool>{success});
        QCOMPARE(shownTexts(), QStringList{message});
        QCOMPARE(m_mrv->versionNumber(), 4100);
        QVERIFY(sleepReleased());
    }

    // Cancel ends the upgrade as failed in every state, the transfer dialog's Cancel too while it reconnects; a
    // cancelled transfer also closes the link.
    void cancel_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("linkClosed");
        QTest::newRow("announcing") << "announcing" << false;
        QTest::newRow("transferring") << "Transferring..." << true;
        QTest::newRow("awaiting acknowledgement") << "Preparing to flash..." << false;
        QTest::newRow("flashing") << "Flashing image..." << false;
        QTest::newRow("requesting version") << "Reconnecting..." << false;
        QTest::newRow("reconnecting, dialog's Cancel") << "dialog while reconnecting" << false;
    }

    void cancel()
    {
        QFETCH(QString, state);
        QFETCH(bool, linkClosed);
        open("0.3.313");
        if (state == QLatin1String("announcing"))
            m_dialect->firmwareReply.clear();
        if (state == QLatin1String("Preparing to flash..."))
            m_dialect->flashReplies.clear();
        const bool reconnecting = state == QLatin1String("Reconnecting...")
            || state == QLatin1String("dialog while reconnecting");
        if (reconnecting)
            m_dialect->flashedVersion.clear();
        package(QStringLiteral("0.4.100"));
        TMrvUpgrade::Timings t = fastTimings();
        if (linkClosed)
            t.stepDelayMs = 300; // time to cancel before the first byte
        t.tickMs = 40;
        make()->setTimings(t);
        m_upgrade->initiateUpgradeToFound();
        TTransferDlg *dlg = m_upgrade->dialog();
        QVERIFY(dlg);
        if (state == QLatin1String("announcing")) {
            QVERIFY(QTest::qWaitFor([this] { return !m_dialect->firmwareCommands.isEmpty(); }, 5000));
            m_rig->cmdClient->setUserCanceled(true);
        } else if (reconnecting) {
            m_dialect->systemInfoShape.silent = true;
            QVERIFY(QTest::qWaitFor([dlg] { return !dlg || dlg->status() == QLatin1String("Reconnecting..."); },
                                    10000));
            QVERIFY(QTest::qWaitFor([this] { return m_rig->cmdClient->active(); }, 5000));
            if (state == QLatin1String("Reconnecting..."))
                m_rig->cmdClient->setUserCanceled(true);
            else
                dlg->setUserCanceled(true);
        } else {
            QVERIFY(QTest::qWaitFor([dlg, state] { return !dlg || dlg->status() == state; }, 10000));
            QVERIFY(dlg);
            dlg->setUserCanceled(true);
        }
        QVERIFY(ended());

        QCOMPARE(m_completes, QList<bool>{false});
        QVERIFY(m_msg->shown().isEmpty());
        if (linkClosed) {
            QVERIFY(m_dialect->firmwareUploaded.isEmpty());
            QVERIFY(m_rig->station.received().contains("quit\r"));
            QVERIFY(!m_rig->io->isConnected());
        }
        QVERIFY(TSleepRecorder::calls.isEmpty() || sleepReleased());
    }

    // A file that fails its own checks never reaches the logger: picked by hand, packaged and found by the
    // device page, or packaged and offered on a phone; each says so and ends with false.
    void invalidFileNeverSent_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("way");
        QTest::newRow("picked, swapped signatures") << Fault::SwappedSignatures << "picked";
        QTest::newRow("picked, length one too large") << Fault::LengthPlusOne << "picked";
        QTest::newRow("picked, image byte changed") << Fault::ImageByteChanged << "picked";
        QTest::newRow("picked, 639 bytes") << Fault::Truncated << "picked";
        QTest::newRow("found, image byte changed") << Fault::ImageByteChanged << "found";
        QTest::newRow("found, length one too large") << Fault::LengthPlusOne << "found";
        QTest::newRow("offered on a phone, image byte changed") << Fault::ImageByteChanged << "offered";
    }

    void invalidFileNeverSent()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, way);
        open("0.3.313");
        m_msg->script({Answer::Accept});
        QTemporaryDir dir;
        QString message = QStringLiteral("The selected file does not appear to be a valid upgrade file.");
        if (way == QLatin1String("found")) {
            QVERIFY(!package(QStringLiteral("0.4.100"), fault).isEmpty());
            make()->initiateUpgradeToFound();
        } else if (way == QLatin1String("offered")) {
            TPlatformInfo::setMobileEmulationOverride(true);
            QVERIFY(!package(QStringLiteral("0.4.100"), fault).isEmpty());
            make()->checkUpgradeFirmware();
            message = QStringLiteral("The firmware included with this version of Quillmar is not a valid upgrade file.");
        } else {
            m_pickerAnswer = dir.filePath(QStringLiteral("picked.bin"));
            QVERIFY(TMrvFirmwareFixture::write(m_pickerAnswer, QStringLiteral("0.4.100"), 3000, fault));
            make()->checkUpgradeFirmware();
        }
        QVERIFY(ended());

        QCOMPARE(m_completes, QList<bool>{false});
        QCOMPARE(shownTexts(), QStringList{message});
        QVERIFY(m_dialect->firmwareCommands.isEmpty());
        if (way == QLatin1String("picked")) {
            const auto settings = TAppSettings::scopedSettings();
            QCOMPARE(TAppSettings::lastUpgradeDirectory(settings.get()), dir.path());
        }
    }

    // The questions before an upgrade starts: "No" ends it with false and the logger hears nothing; a station
    // whose version is not known is told as such, never offered a downgrade.
    void questions_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QByteArray>("stationVersion");
        QTest::addColumn<QString>("fileVersion");
        QTest::addColumn<QString>("question");
        QTest::newRow("phone, newer") << true << QByteArray("0.3.313") << "0.4.100" << "Upgrade to v0.04.100?";
        QTest::newRow("phone, same") << true << QByteArray("0.4.100") << "0.4.100" << "Upgrade to v0.04.100?";
        QTest::newRow("phone, older")
            << true << QByteArray("0.4.200") << "0.4.100"
            << "The firmware included with this version of Quillmar will downgrade the firmware to v0.04.100. "
               "Continue with downgrade?";
        QTest::newRow("phone, station unknown")
            << true << QByteArray() << "0.4.100"
            << "The firmware version of the station is not known. Upgrade to v0.04.100?";
        QTest::newRow("desktop, picked older")
            << false << QByteArray("0.4.200") << "0.4.100"
            << "The selected file will downgrade the firmware to a lower version. Continue with downgrade?";
        QTest::newRow("desktop, picked, station unknown")
            << false << QByteArray() << "0.4.100"
            << "The firmware version of the station is not known. Continue with upgrade?";
    }

    void questions()
    {
        QFETCH(bool, mobile);
        QFETCH(QByteArray, stationVersion);
        QFETCH(QString, fileVersion);
        QFETCH(QString, question);
        open(stationVersion);
        TPlatformInfo::setMobileEmulationOverride(mobile);
        QTemporaryDir dir;
        if (mobile) {
            QVERIFY(!package(fileVersion).isEmpty());
        } else {
            m_pickerAnswer = dir.filePath(QStringLiteral("picked.bin"));
            QVERIFY(TMrvFirmwareFixture::write(m_pickerAnswer, fileVersion, 3000));
        }
        m_msg->script({Answer::Reject});
        make()->checkUpgradeFirmware();
        QVERIFY(ended());

        QCOMPARE(shownTexts(), QStringList{question});
        QCOMPARE(m_msg->shown().first().acceptText, QStringLiteral("Yes"));
        QCOMPARE(m_completes, QList<bool>{false});
        QVERIFY(m_dialect->firmwareCommands.isEmpty());
        QCOMPARE(m_pickerCalls.size(), mobile ? 0 : 1);
    }

    // On the desktop a newer packaged image is offered by name; "No" opens the picker, in the folder last used.
    void desktopOfferFallsBackToPicker()
    {
        open("0.3.313");
        package(QStringLiteral("0.4.100"));
        QTemporaryDir last;
        {
            const auto settings = TAppSettings::scopedSettings();
            TAppSettings::setLastUpgradeDirectory(settings.get(), last.path());
        }
        m_msg->script({Answer::Reject});
        make()->checkUpgradeFirmware();
        QVERIFY(ended());

        QCOMPARE(shownTexts(), QStringList{"Upgrade using lumedax.bin?"});
        QCOMPARE(m_pickerCalls, QStringList{"Select Upgrade|" + last.path() + "|BIN Files (*.bin)"});
        QCOMPARE(m_completes, QList<bool>{false});
        QVERIFY(m_dialect->firmwareCommands.isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvUpgrade)
#include "tst_tmrvupgrade.moc"
