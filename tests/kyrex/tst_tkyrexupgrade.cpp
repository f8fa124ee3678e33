/*
 * Drives TKyrexUpgrade from start to end against a fake station, with real transfers into a
 * temporary folder and scripted answers in place of dialogs. A case that runs an upgrade calls
 * prepare() first, which rebuilds the fakes and the station object, then fills the upgrade folder
 * where it needs one, scripts the answers and starts an object made by newUpgrade(). The upgrade
 * deletes itself when it is done, so the case waits for its QPointer to turn null and then judges
 * the complete() flags, the dialogs shown, the commands sent and the bytes received.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tdevicepagefixture.h"
#include "tfakekyrexdialect.h"
#include "tfakekyrexupgrade.h"
#include "tfolders.h"
#include "tkyrex.h"
#include "tkyrexupgrade.h"
#include "tmessagedlg.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Content that shows up lost, repeated or swapped blocks: i * 31 runs through all 256 byte values
// before it repeats, and i >> 8 shifts each following run of 256 by one. With seed 1, byte 0 is 7,
// byte 1 is 38 and byte 256 is 8, not 7 again. Different seeds keep the two files of one case
// apart.
QByteArray patterned(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + seed * 7 + (i >> 8)) & 0xFF);
    return b;
}

// Creates missing parent folders first, since QFile::open() does not, and counts a short write as
// a failure. An existing file is replaced.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that is missing or cannot be opened reads as an empty array, so the comparison with the
// expected bytes fails without a check of its own.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kBefore = "Tavrin Kyrex Version 1.72 Boot 1.05\r\n";
const QByteArray kAfter = "Tavrin Kyrex Version 1.80 Boot 1.06\r\n";

} // namespace

// The Kyrex firmware upgrade against a fake Kyrex station whose upgrade mode hands the link to the standard YModem
// receiver: boot before main with the bytes arriving intact, the ESC fallback after a silent "!UPG", a refused
// "!UPG", cancels by the user and by the station, a failed reconnect, the version check after the upgrade, and
// the manual choice with its questions.
class TestTKyrexUpgrade : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    TFakeKyrexDialect m_kyrex;
    std::unique_ptr<TFakeKyrexUpgrade> m_upgrade;
    // Where the receiver stores its files; made before m_upgrade, which is given its path.
    std::unique_ptr<QTemporaryDir> m_received;
    // Hides the fixture's member of the same name, which is the fake station; m_station_() reaches
    // that one. This is the program's station object, handed to m_context and not deleted by the
    // test.
    TKyrex *m_station = nullptr;

    // A GPRSVane station at main 1.72, boot 1.05; the fake station then reports `after` to a fresh "!VER".
    void prepare(const QByteArray &after = kAfter)
    {
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.version = after;
        m_kyrex.install(*m_station_());
        m_received = std::make_unique<QTemporaryDir>();
        // A new object on each call, so a case sets silent, upgReply or cancelAfter only after
        // prepare(); set earlier, they would be lost.
        m_upgrade = std::make_unique<TFakeKyrexUpgrade>(*m_station_(), m_kyrex, m_received->path());
        useSavedStation(QStringLiteral("Creek 4"), QByteArray());
        m_model->setStationType(QStringLiteral("GPRSVane"));
        m_station = new TKyrex();
        m_context->setStation(m_station);
        // The object starts from the old version while the fake already answers with `after`. New
        // versions seen at the end must therefore come from a "!VER" reply, not from this setup.
        m_station->setVersion(QString::fromUtf8(kBefore).trimmed());
    }
    TFakeStation *m_station_() { return TDevicePageFixture::m_station.get(); }

    // Leaves just the given files in the upgrade folder, so that leftovers of an earlier case are
    // not found as upgrades; an empty map leaves it empty. A failed QVERIFY returns from this
    // helper alone: the case is marked as failed but runs on.
    void makeUpgradeFiles(const QMap<QString, QByteArray> &files)
    {
        QDir dir(TFolders::upgradeFilesDirectory());
        dir.mkpath(QStringLiteral("."));
        for (const QString &old : dir.entryList(QDir::Files))
            dir.remove(old);
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY(writeBytes(dir.filePath(it.key()), it.value()));
    }

    // The flags are captured by reference and must outlive the object. Two are needed: completed
    // tells that complete() was emitted at all, success holds its argument, so complete(false) can
    // be told from no signal.
    QPointer<TKyrexUpgrade> newUpgrade(bool &completed, bool &success)
    {
        auto *u = new TKyrexUpgrade();
        connect(u, &TKyrexUpgrade::complete, this, [&completed, &success](bool ok) {
            completed = true;
            success = ok;
        });
        return u;
    }

private slots:
    void initTestCase()
    {
        initFixture();
        TKyrexUpgrade::setDefaultTimings({300});
    }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        // QSKIP returns from init() at this point, so without the tools a case is reported as
        // skipped, not failed, and initCase() is not reached.
        if (!TFakeKyrexUpgrade::available())
            QSKIP("socat and lrzsz are not installed");
        initCase();
    }

    // m_upgrade goes before the fixture's own cleanup because it was built on the fixture's fake
    // station.
    void cleanup()
    {
        m_upgrade.reset();
        m_station = nullptr;
        cleanupCase();
    }

    // Both files found: the boot file goes first, each after its warning and "!UPG"; rb receives both intact
    // under their lower-cased names; the fresh version shows both; complete(true).
    void bootThenMain()
    {
        prepare();
        // Neither length is a multiple of 128 or 1024, the YModem block sizes, so the last block
        // carries padding. The received file equals the sent one only if the padding was cut off
        // again by the announced length.
        const QByteArray boot = patterned(3000, 1);
        const QByteArray main = patterned(70000, 2);
        makeUpgradeFiles({{"v1_6boot.upg", boot}, {"v1_80main.upg", main}});
        // The digits after the underscore are the whole minor version: v1_6 means 1.06, which is
        // newer than the installed boot 1.05.
        QCOMPARE(m_station->getAvailableUpgrade(), QStringLiteral("main v1.80, boot v1.6"));
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        u->initiateUpgradeToFound();
        // Read before the wait below, so the queue must be filled and in order by the time the
        // call returns.
        QCOMPARE(u->queue().size(), 2);
        QVERIFY(u->queue().first().endsWith("v1_6boot.upg"));
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 60000);
        QVERIFY2(completed && success, qPrintable(shownTexts().join('\n') + m_upgrade->rbLogs.join('\n')));
        QCOMPARE(m_upgrade->upgCommands, 2);
        QCOMPARE(readBytes(m_received->filePath("v1_6boot.upg")), boot);
        QCOMPARE(readBytes(m_received->filePath("v1_80main.upg")), main);
        const QStringList cmds = commands();
        // Compares the first "!VER" with the last "!UPG": a version query before or between the
        // two files fails this, and so does a missing one, whose index is -1.
        QVERIFY(cmds.indexOf("!VER") > cmds.lastIndexOf("!UPG"));
        // Versions are held as major * 1000 + minor: 1.80 gives 1080 and 1.06 gives 1006.
        QCOMPARE(m_station->mainVersion, 1080);
        QCOMPARE(m_station->bootVersion, 1006);
    }

    // A file picked by hand from a folder with capitals: opened by its real path, announced lower-cased. Its name
    // is read in any letter case, so the version check after the upgrade holds the station to 1.80.
    void manualPickFromCapitalFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower-case word") << "v1_80main_Beta.upg";
        QTest::newRow("capital V") << "V1_80main.upg";
        QTest::newRow("all capitals") << "V1_80MAIN.UPG";
    }

    void manualPickFromCapitalFolder()
    {
        QFETCH(QString, name);
        // No boot file is sent here, so the fake keeps boot 1.05 and only main moves to 1.80.
        prepare("Tavrin Kyrex Version 1.80 Boot 1.05\r\n");
        makeUpgradeFiles({});
        QTemporaryDir picked;
        const QString path = picked.filePath(QStringLiteral("Firmware Kyrex/V2/") + name);
        const QByteArray main = patterned(5000, 3);
        QVERIFY(writeBytes(path, main));
        m_dlg->script({TScriptedMessageDlg::Accept});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        // Takes the place of the file dialog and returns the path with its capitals, as a user
        // would pick it.
        u->setFilePicker([&](const QString &, const QString &, const QString &) { return path; });
        // The returned text is dropped. The call belongs after the folder is filled and before the
        // upgrade starts, as in the cases that start from found files.
        m_station->getAvailableUpgrade();
        u->checkUpgradeFirmware(); // nothing newer found: the manual choice at once
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 60000);
        QVERIFY2(completed && success, qPrintable(shownTexts().join('\n')));
        QCOMPARE(m_dlg->shown().size(), 1); // the warning alone: no name or downgrade question
        // The file is stored under the announced name: V1_80MAIN.UPG arrives as v1_80main.upg.
        QCOMPARE(readBytes(m_received->filePath(name.toLower())), main);
        const auto settings = TAppSettings::scopedSettings();
        // Compared as QDir, so two spellings of one folder still match. The temporary folder is
        // new for each row, so a value left by an earlier row cannot pass.
        QCOMPARE(QDir(TAppSettings::lastUpgradeDirectory(settings.get())), QDir(QFileInfo(path).absolutePath()));
    }

    // "!UPG" unanswered: after "OK" exactly one ESC goes before the receiver's first request.
    void silentUpgThenEsc()
    {
        prepare("Tavrin Kyrex Version 1.80 Boot 1.05\r\n");
        m_upgrade->silent = true;
        const QByteArray main = patterned(2000, 4);
        makeUpgradeFiles({{"v1_80main.upg", main}});
        m_station->getAvailableUpgrade();
        // The page is connected: the upgrade starts over an open link.
        QSignalSpy linked(m_client.get(), &TCmdClient::complete);
        // An empty command serves only to open the link; the wait below makes sure that it is up
        // before the upgrade starts.
        m_client->sendCommand(QString(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(linked.count() == 1 && m_io->isConnected(), 10000);
        m_station_()->clearRecorded();
        // One answer for the warning, one for the "Cannot talk to Kyrex" message that the silence
        // brings up.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        u->initiateUpgradeToFound();
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 60000);
        QVERIFY2(completed && success, qPrintable(shownTexts().join('\n')));
        QVERIFY(shownTexts().join('\n').contains("Cannot talk to Kyrex"));
        // Keeps at(0) and at(1) below within range. The first byte must be ESC and the second must
        // not, which is what makes it exactly one.
        QVERIFY(m_upgrade->raw.size() > 2);
        QCOMPARE(m_upgrade->raw.at(0), char(0x1B));
        QVERIFY(m_upgrade->raw.at(1) != char(0x1B));
        QCOMPARE(readBytes(m_received->filePath("v1_80main.upg")), main);
    }

    // A "!UPG" reply that refuses: shown, nothing sent, no complete.
    void refusedUpg()
    {
        prepare();
        m_upgrade->upgReply = "UPGRADE FAILED: battery low\r\n";
        makeUpgradeFiles({{"v1_80main.upg", patterned(2000, 5)}});
        m_station->getAvailableUpgrade();
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        u->initiateUpgradeToFound();
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 20000);
        QVERIFY(!completed);
        QCOMPARE(m_dlg->shown().last().text, QStringLiteral("UPGRADE FAILED: battery low"));
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::ErrorIcon));
        // Not a single byte reached the receiver, so a refusal does not lead to the ESC fallback
        // either.
        QVERIFY(m_upgrade->raw.isEmpty());
        // With the link closed there is nothing more to check; with it still open, no version
        // query may have been sent.
        QVERIFY(!m_io->isConnected() || !commands().contains("!VER"));
    }

    // The user cancels during the boot file: no failure shown, the main file not sent, no complete.
    void userCancelMidBoot()
    {
        prepare();
        // The boot file is large so that the transfer is still running when the cancel comes: at
        // the 4096 bytes waited for below, about one percent has arrived.
        makeUpgradeFiles({{"v1_6boot.upg", patterned(400000, 6)}, {"v1_80main.upg", patterned(2000, 7)}});
        m_station->getAvailableUpgrade();
        m_dlg->script({TScriptedMessageDlg::Accept});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        u->initiateUpgradeToFound();
        QTRY_VERIFY_WITH_TIMEOUT(m_upgrade->raw.size() > 4096, 20000);
        QVERIFY(u->active());
        // Answers the question that the cancel raises, so it is scripted just before the press.
        m_dlg->script({TScriptedMessageDlg::Accept});
        u->onCancelPress();
        // The upgrade may already be gone when this is polled; testing isNull() first keeps the
        // null pointer from being used.
        QTRY_VERIFY(u.isNull() || u->userCanceled());
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 30000);
        QVERIFY(!completed);
        // The count stays at the boot file's "!UPG", so the main file was never started.
        QCOMPARE(m_upgrade->upgCommands, 1);
        // 0x18 is CAN; two in a row are how a YModem sender tells the receiver to give up.
        QVERIFY(m_upgrade->raw.contains("\x18\x18"));
        for (const QString &text : shownTexts())
            QVERIFY2(!text.contains("failed") && !text.contains("problem"), qPrintable(text));
    }

    // The station cancels: its failure is shown after the reconnect; no complete.
    void stationCancels()
    {
        prepare();
        m_upgrade->cancelAfter = 3000;
        makeUpgradeFiles({{"v1_80main.upg", patterned(200000, 8)}});
        m_station->getAvailableUpgrade();
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        u->initiateUpgradeToFound();
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 40000);
        QVERIFY(!completed);
        // The list's contains() matches a whole message, unlike the searches in joined text
        // elsewhere, so the wording must be exact.
        QVERIFY2(shownTexts().contains(QStringLiteral("The station experienced a problem and canceled the upgrade")),
                 qPrintable(shownTexts().join('\n')));
    }

    // The station does not answer after the transfer: the reboot hint, no complete.
    void reconnectFails()
    {
        prepare();
        makeUpgradeFiles({{"v1_80main.upg", patterned(2000, 9)}});
        m_station->getAvailableUpgrade();
        // Silence begins only when the transfer ends. "!UPG" before it is still answered, and it
        // is the reconnect that meets no reply.
        connect(m_upgrade.get(), &TFakeKyrexUpgrade::transferEnded, this,
                [this] { m_station_()->addReply("!", silent()); });
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        u->initiateUpgradeToFound();
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 40000);
        QVERIFY(!completed);
        QVERIFY2(shownTexts().contains(QStringLiteral("The station failed to respond after the transfer completed. "
                                                      "The station may need to be rebooted")),
                 qPrintable(shownTexts().join('\n')));
    }

    // The station comes back with its old version: a failure, no complete(true).
    void unchangedVersion()
    {
        // The transfer itself succeeds, but the fake goes on reporting 1.72 while the name
        // v1_80main.upg promises 1.80.
        prepare(kBefore);
        makeUpgradeFiles({{"v1_80main.upg", patterned(2000, 10)}});
        m_station->getAvailableUpgrade();
        m_dlg->script({TScriptedMessageDlg::Accept});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        u->initiateUpgradeToFound();
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 40000);
        QVERIFY(!completed);
        QVERIFY2(m_dlg->shown().last().text.contains("instead of 1.80"), qPrintable(shownTexts().join('\n')));
    }

    // The rows are measured against the installed main 1.72: 1.70 is a downgrade, while an equal
    // 1.72 goes straight to the warning. v1_10.upg is both older and badly named, and shows that
    // the name question comes first. A "-" means that no dialog appears at all.
    void manualChoice_data()
    {
        QTest::addColumn<QString>("name");   // empty: nothing picked
        QTest::addColumn<QString>("version"); // the station's version reply
        QTest::addColumn<QString>("question"); // the first question asked, empty for the warning itself
        QTest::newRow("none picked") << "" << QString(kBefore) << "-";
        QTest::newRow("bad name") << "firmware.upg" << QString(kBefore) << "naming convention";
        QTest::newRow("bad name, older") << "v1_10.upg" << QString(kBefore) << "naming convention";
        QTest::newRow("downgrade") << "v1_70main.upg" << QString(kBefore) << "downgrade";
        QTest::newRow("same version") << "v1_72main.upg" << QString(kBefore) << "Do not unplug";
        QTest::newRow("unknown version") << "v1_72main.upg" << QString() << "not known";
    }

    // The picked folder is kept even when the user then says "No".
    void manualChoice()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QString, question);
        prepare();
        // A station object that never got a version takes the place of the one from prepare(). For
        // the other rows the version text is not used further, as prepare() has already set
        // kBefore.
        if (version.isEmpty()) {
            m_station = new TKyrex();
            m_context->setStation(m_station);
        }
        QTemporaryDir picked;
        const QString path = name.isEmpty() ? QString() : picked.filePath(QStringLiteral("Kyrex Files/") + name);
        if (!path.isEmpty())
            QVERIFY(writeBytes(path, patterned(100, 11)));
        // A single "No" ends the upgrade at its first question, which is why exactly one dialog is
        // expected below.
        m_dlg->script({TScriptedMessageDlg::Reject});
        bool completed = false;
        bool success = false;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        u->setFilePicker([&](const QString &, const QString &, const QString &) { return path; });
        u->checkManualUpgrade();
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 10000);
        QVERIFY(!completed);
        QCOMPARE(m_upgrade->upgCommands, 0);
        if (question == QLatin1String("-")) {
            QVERIFY(m_dlg->shown().isEmpty());
            // Nothing was picked, so there is no question to read and no folder to find in the
            // settings.
            return;
        }
        QCOMPARE(m_dlg->shown().size(), 1);
        QVERIFY2(m_dlg->shown().first().text.contains(question), qPrintable(m_dlg->shown().first().text));
        const auto settings = TAppSettings::scopedSettings();
        QCOMPARE(QDir(TAppSettings::lastUpgradeDirectory(settings.get())), QDir(QFileInfo(path).absolutePath()));
    }

    // Found files are offered by name, the main file first; "No" falls back to the manual choice.
    void offerOfFoundFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("question");
        QTest::newRow("main only") << QStringList{"v1_80main.upg"} << "Upgrade using v1_80main.upg?";
        QTest::newRow("both") << QStringList{"v1_6boot.upg", "v1_80main.upg"}
                              << "Upgrade using v1_80main.upg and v1_6boot.upg?";
    }

    void offerOfFoundFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, question);
        prepare();
        // The map sorts by name, which puts v1_6boot.upg before v1_80main.upg; the main file
        // coming first in the question is therefore the upgrade's own order.
        QMap<QString, QByteArray> map;
        for (const QString &f : files)
            map.insert(f, patterned(10, 12));
        makeUpgradeFiles(map);
        m_station->getAvailableUpgrade();
        m_dlg->script({TScriptedMessageDlg::Reject});
        bool completed = false;
        bool success = false;
        int picks = 0;
        QPointer<TKyrexUpgrade> u = newUpgrade(completed, success);
        // An empty path, meaning nothing picked, is returned only for the expected caption and
        // filter. QVERIFY cannot be used here, because it returns without a value.
        u->setFilePicker([&picks](const QString &caption, const QString &, const QString &filter) {
            ++picks;
            return caption == QLatin1String("Select Upgrade") && filter == QLatin1String("UPG Files (*.upg)")
                ? QString()
                : QStringLiteral("wrong");
        });
        u->checkUpgradeFirmware();
        QTRY_VERIFY_WITH_TIMEOUT(u.isNull(), 10000);
        QCOMPARE(m_dlg->shown().first().text, question);
        // The "No" to the offer must open the file choice, and only once.
        QCOMPARE(picks, 1);
        QCOMPARE(m_upgrade->upgCommands, 0);
        QVERIFY(!completed);
    }

    // "error" and "failed" count in any letter case, while the word "upgrade" alone does not. The
    // announced name drops the folders and is lower-cased.
    void refusalWords()
    {
        QVERIFY(TKyrexUpgrade::isUpgradeRefusal("Error: no flash"));
        QVERIFY(TKyrexUpgrade::isUpgradeRefusal("upgrade FAILED"));
        QVERIFY(!TKyrexUpgrade::isUpgradeRefusal("Ready for upgrade"));
        QCOMPARE(TKyrexUpgrade::announcedName("/A/B C/V1_80Main.UPG"), QStringLiteral("v1_80main.upg"));
    }
};

QUILLMAR_TEST_MAIN(TestTKyrexUpgrade)
#include "tst_tkyrexupgrade.moc"
