/*
 * Builds small firmware files in a scratch folder and checks how they are read, ranked and judged,
 * and how replies during an upgrade are classified. The file tests share one path: init() empties
 * the folder, install() writes the bytes made by file(), and a TTestStationRecord sets the station
 * type before the code under test reads them. The record has to live through the call, since the
 * TQV3 readers get only a path and the type decides which signature fits. The reply tests use
 * neither: they feed chunks to TQV3UpgradeReplies and compare its states as integers.
 */
#include "tfakeqv3upgrade.h"
#include "tfolders.h"
#include "tqv3upgradefile.h"
#include "tqv3upgradereplies.h"
#include "ttestenv.h"
#include "ttestqv3.h"
#include "tteststationrecord.h"

#include "tdebuglines.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(TFirmwareVersion)
Q_DECLARE_METATYPE(QList<QByteArray>)

// QV3 firmware files without a link: the 112-byte header against the station type, the version texts, the
// search for the newest installed file and its comparison with the station's firmware, the judging of a picked
// file; and the station's side of an upgrade (its lines during the transfer, its signals while it flashes, the
// longest flash wait).
class TestTQV3UpgradeFile : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

    // Set anew by init(). The tests append bare file names to it, so it has to end with a
    // separator.
    QString m_folder; // the packaged upgrade files

    // The size is that of the whole file, header included: the default of 200 leaves 88 bytes
    // after the 112-byte header, and 111 cuts the header one byte short.
    static QByteArray file(const QByteArray &sig, const QByteArray &version, const QByteArray &revision,
                           int size = 200)
    {
        return TFakeQV3Upgrade::upgradeFile(sig, version, revision, size);
    }

    // A failed QVERIFY leaves only this helper: the calling test is marked as failed but runs on
    // with the file absent or incomplete.
    void install(const QString &name, const QByteArray &bytes)
    {
        QVERIFY(TFakeQV3Upgrade::writeFile(m_folder + name, bytes));
    }

private slots:
    // Qt Test calls this before every row of every test, so a file installed by one row cannot
    // turn up in the search of the next.
    void init()
    {
        m_folder = TFolders::upgradeFilesDirectory();
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
    }

    void header_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TFirmwareVersion>("expected");
        QTest::addColumn<QString>("log");
        const TFirmwareVersion unknown;
        // The version text becomes major times 100 plus minor, here 8 * 100 + 30 = 830, and the
        // revision stays a number of its own.
        QTest::newRow("QV3U 8.30 r3117") << "Quavon QV3-1" << file("QV3U", "8.30", "3117")
                                         << TFirmwareVersion(830, 3117) << QString();
        QTest::newRow("header alone") << "Quavon QV3-SDI" << file("QV3U", "8.30", "3117", 112)
                                      << TFirmwareVersion(830, 3117) << QString();
        QTest::newRow("111 bytes") << "Quavon QV3-1" << file("QV3U", "8.30", "3117", 111) << unknown
                                   << "Failed reading selected upgrade file after open";
        QTest::newRow("KY2U for Kyrex 100") << "Kyrex 100" << file("KY2U", "8.29", "10")
                                            << TFirmwareVersion(829, 10) << QString();
        QTest::newRow("QV3U for Kyrex 100") << "Kyrex 100" << file("QV3U", "8.30", "3117") << unknown
                                            << "Upgrade file header signature fails to match";
        QTest::newRow("KY2U for QV3-Lite") << "Quavon QV3-Lite" << file("KY2U", "8.30", "3117") << unknown
                                           << "Upgrade file header signature fails to match";
        // The minor part is read as a number and not as decimals: 8.3 gives 8 * 100 + 3 = 803,
        // which is older than 8.30.
        QTest::newRow("minor 8.3") << "Quavon QV3-1" << file("QV3U", "8.3", "5") << TFirmwareVersion(803, 5)
                                   << QString();
        QTest::newRow("three pieces") << "Quavon QV3-1" << file("QV3U", "8.30.1", "3117") << unknown
                                      << "Failed to find \".\" in build version field of QV3 upgrade file";
        QTest::newRow("one piece") << "Quavon QV3-1" << file("QV3U", "830", "3117") << unknown
                                   << "Failed to find \".\" in build version field of QV3 upgrade file";
        // Garbled fields make the file unusable instead of reading as 0 (which passed for an old firmware).
        QTest::newRow("empty minor") << "Quavon QV3-1" << file("QV3U", "8.", "3117") << unknown << QString();
        QTest::newRow("revision abc") << "Quavon QV3-1" << file("QV3U", "8.30", "abc") << unknown << QString();
        // The length 9 counts four digits, the zero byte and four letters. Without it QByteArray
        // would stop at the zero byte and the junk would never reach the reader.
        QTest::newRow("revision junk after zero")
            << "Quavon QV3-1" << file("QV3U", "8.30", QByteArray("3117\0junk", 9)) << TFirmwareVersion(830, 3117)
            << QString();
        // A version field without its zero byte runs on into the revision field.
        QTest::newRow("version field unterminated")
            << "Quavon QV3-1" << file("QV3U", "8.30-0123456789a", "3117") << unknown << QString();
    }

    // Runs the bytes through both entries: readHeader() is given the type by the caller, while
    // upgradeFileVersion() must find it through the record. Both have to agree on the version and
    // on the debug line.
    void header()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, bytes);
        QFETCH(TFirmwareVersion, expected);
        QFETCH(QString, log);
        if (!log.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
        QCOMPARE(TQV3UpgradeFile::readHeader(bytes, type), expected);

        // The same through a file, as the station reads it.
        TTestStationRecord record(1, type);
        install(QStringLiteral("x.bin"), bytes);
        // One ignoreMessage() covers one message and fails the test if it does not arrive, so the
        // second read needs an expectation of its own.
        if (!log.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
        QCOMPARE(TQV3::upgradeFileVersion(m_folder + "x.bin"), expected);
    }

    void missingFile()
    {
        TTestStationRecord record(1, "Quavon QV3-1");
        QTest::ignoreMessage(QtDebugMsg, "Failed opening selected upgrade file for read-only");
        QVERIFY(!TQV3::upgradeFileVersion(m_folder + "none.qv3u").isKnown());
        QTest::ignoreMessage(QtDebugMsg, "Failed opening selected upgrade file for read-only");
        QCOMPARE(TQV3::upgradeFileVersionText(m_folder + "none.qv3u"), QString());
    }

    // The minor part is padded to two digits on output: 8.3 is held as 803 and comes back as
    // v8.03.
    void versionTexts_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("8.30 r3117") << QByteArray("8.30") << QByteArray("3117") << "v8.30, r3117";
        QTest::newRow("8.3 r5") << QByteArray("8.3") << QByteArray("5") << "v8.03, r5";
        QTest::newRow("10.05 r7") << QByteArray("10.05") << QByteArray("7") << "v10.05, r7";
        QTest::newRow("0.05 r12") << QByteArray("0.05") << QByteArray("12") << "v0.05, r12";
    }

    void versionTexts()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, revision);
        QFETCH(QString, text);
        TTestStationRecord record(1, "Quavon QV3-XMTR");
        install(QStringLiteral("v.qv3u"), file("QV3U", version, revision));
        QCOMPARE(TQV3::upgradeFileVersionText(m_folder + "v.qv3u"), text);
    }

    // The newest installed file against the station's firmware.
    void availableUpgrade_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<TFirmwareVersion>("station");
        QTest::addColumn<QStringList>("files"); // name:signature:version:revision
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("path");      // file name of upgradeFilePath

        const TFirmwareVersion v828(828, 3432);
        QTest::newRow("newer file") << "Quavon QV3-1" << v828 << QStringList{"a.qv3u:QV3U:8.30:3117"}
                                    << "v8.30, r3117" << "a.qv3u";
        QTest::newRow("equal versions") << "Quavon QV3-1" << TFirmwareVersion(830, 3117)
                                        << QStringList{"a.qv3u:QV3U:8.30:3117"} << QString() << "a.qv3u";
        QTest::newRow("station newer") << "Quavon QV3-1" << TFirmwareVersion(830, 3200)
                                       << QStringList{"a.qv3u:QV3U:8.30:3117"} << QString() << "a.qv3u";
        // No offer while the station's firmware is unknown; the file is still named for a manual upgrade.
        QTest::newRow("station unknown") << "Quavon QV3-1" << TFirmwareVersion()
                                         << QStringList{"a.qv3u:QV3U:8.30:3117"} << QString() << "a.qv3u";
        // The version number outranks the revision: r9999 of 8.29 loses to 8.30, and among the two
        // 8.30 files r2 beats r1.
        QTest::newRow("newest of several")
            << "Quavon QV3-Lite" << v828
            << QStringList{"a.qv3u:QV3U:8.29:9999", "b.qv3u:QV3U:8.30:2", "c.qv3u:QV3U:8.30:1"} << "v8.30, r2"
            << "b.qv3u";
        // With equal versions the name decides. In a case-sensitive order B would come before a,
        // so the expected a.QV3U shows that case is ignored, in the name and in the extension
        // alike.
        QTest::newRow("equal files: first by name ignoring case")
            << "Quavon QV3-1" << v828 << QStringList{"B.qv3u:QV3U:8.30:3117", "a.QV3U:QV3U:8.30:3117"}
            << "v8.30, r3117" << "a.QV3U";
        // The 8.31 file has the higher version, yet its extension and signature do not fit this
        // type, so the older file is chosen.
        QTest::newRow("Kyrex 100 lists only ky2u")
            << "Kyrex 100" << v828 << QStringList{"a.qv3u:QV3U:8.31:1", "k.KY2U:KY2U:8.30:3117"} << "v8.30, r3117"
            << "k.KY2U";
        // Each file fails for a different reason: a signature that does not fit the type, a
        // version of zero, and a version text in three pieces. With none left, the path stays
        // empty as well.
        QTest::newRow("unusable and zero headers never qualify")
            << "Quavon QV3-1" << TFirmwareVersion()
            << QStringList{"a.qv3u:KY2U:8.31:1", "b.qv3u:QV3U:0.00:0", "c.qv3u:QV3U:8.30.1:1"} << QString()
            << QString();
        QTest::newRow("hidden file skipped") << "Quavon QV3-1" << v828 << QStringList{".a.qv3u:QV3U:8.30:3117"}
                                             << QString() << QString();
        QTest::newRow("no files") << "Kyrex 500" << TFirmwareVersion() << QStringList() << QString() << QString();
    }

    void availableUpgrade()
    {
        QFETCH(QString, type);
        QFETCH(TFirmwareVersion, station);
        QFETCH(QStringList, files);
        QFETCH(QString, result);
        QFETCH(QString, path);
        for (const QString &f : qAsConst(files)) {
            const QStringList p = f.split(QLatin1Char(':'));
            install(p.at(0), file(p.at(1).toLatin1(), p.at(2).toLatin1(), p.at(3).toLatin1()));
        }
        QVERIFY(QDir().mkpath(m_folder + "d.qv3u")); // a folder is no file
        TTestStationRecord record(1, type);
        TTestQV3 qv3;
        qv3.firmware = station;
        qv3.upgradeAvailable = result.isEmpty(); // the search must set it either way
        QCOMPARE(qv3.getAvailableUpgrade(), result);
        QCOMPARE(qv3.upgradeAvailable, !result.isEmpty());
        QCOMPARE(QFileInfo(qv3.upgradeFilePath).fileName(), path);
        if (!path.isEmpty())
            QCOMPARE(qv3.upgradeFilePath, QDir(m_folder).absoluteFilePath(path));
        // Being able to upgrade does not depend on the search: this holds in each row, also with
        // unknown firmware and no file found.
        QVERIFY(qv3.canUpgrade());
    }

    void checkFile_data()
    {
        QTest::addColumn<TFirmwareVersion>("station");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<bool>("downgrade");
        const QByteArray v830 = file("QV3U", "8.30", "3117");
        QTest::newRow("newer") << TFirmwareVersion(828, 3432) << v830 << false << false;
        QTest::newRow("equal") << TFirmwareVersion(830, 3117) << v830 << false << false;
        QTest::newRow("older revision") << TFirmwareVersion(830, 3200) << v830 << false << true;
        // A higher version with a low revision is still newer: going from 8.31 r1 to 8.30 r3117 is
        // a downgrade.
        QTest::newRow("older version") << TFirmwareVersion(831, 1) << v830 << false << true;
        QTest::newRow("station unknown") << TFirmwareVersion() << v830 << false << false;
        QTest::newRow("wrong signature") << TFirmwareVersion(828, 3432) << file("KY2U", "8.30", "3117") << true
                                         << false;
    }

    void checkFile()
    {
        QFETCH(TFirmwareVersion, station);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, invalid);
        QFETCH(bool, downgrade);
        TTestStationRecord record(1, "Quavon QV3-1");
        TTestQV3 qv3;
        qv3.firmware = station;
        install(QStringLiteral("p.qv3u"), bytes);
        // Both flags start as the opposite of what is expected, so a flag that checkUpgradeFile()
        // leaves unwritten fails the comparison.
        bool isInvalid = !invalid;
        bool isDowngrade = !downgrade;
        qv3.checkUpgradeFile(m_folder + "p.qv3u", isInvalid, isDowngrade);
        QCOMPARE(isInvalid, invalid);
        QCOMPARE(isDowngrade, downgrade);
    }

    // --- The station's side ---------------------------------------------------------------------------

    void transferLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<int>>("results"); // TQV3UpgradeReplies::Transfer after each chunk
        QTest::addColumn<QString>("reason");
        const int pending = int(TQV3UpgradeReplies::Transfer::Pending);
        const int prepared = int(TQV3UpgradeReplies::Transfer::Prepared);
        const int failed = int(TQV3UpgradeReplies::Transfer::Failed);
        QTest::newRow("progress then prepared, one chunk")
            << QList<QByteArray>{"received 4096 bytes\r\nUpgrade is prepared\r\n"} << QList<int>{prepared}
            << QString();
        QTest::newRow("prepared after other words")
            << QList<QByteArray>{"received 5000 bytes\r\n", "Image ok. Upgrade is prepared\r\n"}
            << QList<int>{pending, prepared} << QString();
        // An unfinished line is kept between calls. The carriage return alone does not end it;
        // only the line feed in the third chunk lets it be judged.
        QTest::newRow("line split over chunks")
            << QList<QByteArray>{"Upgrade is pre", "pared\r", "\n"} << QList<int>{pending, pending, prepared}
            << QString();
        QTest::newRow("empty lines say nothing")
            << QList<QByteArray>{"\r\n", "  \r\n\r\nreceived 4096 bytes\r\n"} << QList<int>{pending, pending}
            << QString();
        // The progress line is recognised by case: with a capital R it counts as a failure and is
        // kept word for word, without its line end.
        QTest::newRow("capital R is a failure reason")
            << QList<QByteArray>{"Received 4096 bytes\r\n"} << QList<int>{failed} << "Received 4096 bytes";
        // Once a line has failed the transfer, the prepared line after it in the same chunk no
        // longer counts.
        QTest::newRow("first deciding line wins")
            << QList<QByteArray>{"received 1 bytes\r\nReceived 2 bytes\r\nUpgrade is prepared\r\n"}
            << QList<int>{failed} << "Received 2 bytes";
        // The length 24 is 17 characters of text, the zero byte, four letters and the line end. It
        // keeps the junk in the chunk, which would otherwise end at the zero byte.
        QTest::newRow("text after a zero byte")
            << QList<QByteArray>{QByteArray("received 10 bytes\0junk\r\n", 24)} << QList<int>{pending} << QString();
        QTest::newRow("no line end yet") << QList<QByteArray>{"Upgrade is prepared"} << QList<int>{pending}
                                         << QString();
    }

    void transferLines()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<int>, results);
        QFETCH(QString, reason);
        // One object reads all chunks of a row, because it carries the unfinished line from call
        // to call.
        TQV3UpgradeReplies replies;
        for (int i = 0; i < chunks.size(); ++i)
            QCOMPARE(int(replies.readTransferChunk(chunks.at(i))), results.at(i));
        QCOMPARE(replies.failureReason(), reason);
    }

    void flashChunks_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::addColumn<int>("signal");
        QTest::newRow("ETX") << QByteArray("\x03") << int(TQV3UpgradeReplies::Flash::EndOfText);
        QTest::newRow("prompt") << QByteArray("\r\n>") << int(TQV3UpgradeReplies::Flash::Prompt);
        // ETX outranks the prompt even though the prompt comes first in the chunk.
        QTest::newRow("ETX and prompt") << QByteArray(">\x03") << int(TQV3UpgradeReplies::Flash::EndOfText);
        QTest::newRow("other") << QByteArray("Erasing\r\n") << int(TQV3UpgradeReplies::Flash::Other);
    }

    void flashChunks()
    {
        QFETCH(QByteArray, chunk);
        QFETCH(int, signal);
        QCOMPARE(int(TQV3UpgradeReplies::readFlashChunk(chunk)), signal);
    }

    // The expected values fit 66 seconds plus 20 for each 1048576 bytes, rounded to whole seconds:
    // 4 MB adds 80 and gives 146, and 1000000 bytes add 19.07 and give 85.
    void flashWaitMaximum_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("5000") << qint64(5000) << 66;
        // This is the rounding edge: 131072 bytes come to exactly 68.5 and go down to 68, while
        // one more byte tips the result to 69.
        QTest::newRow("131072") << qint64(131072) << 68;
        QTest::newRow("131073") << qint64(131073) << 69;
        QTest::newRow("1000000") << qint64(1000000) << 85;
        QTest::newRow("4 MB") << qint64(4 * 1024 * 1024) << 146;
    }

    void flashWaitMaximum()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, seconds);
        QCOMPARE(TQV3UpgradeReplies::flashWaitSeconds(bytes), seconds);
    }
};

QUILLMAR_TEST_MAIN(TestTQV3UpgradeFile)
#include "tst_tqv3upgradefile.moc"
