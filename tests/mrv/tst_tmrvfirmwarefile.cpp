#include "tfolders.h"
#include "tlogcapture.h"
#include "tmrv.h"
#include "ttestenv.h"

#include <QtTest>

// MRV firmware files (".bin") and the upgrade offer. The files are written by a small Python script with struct
// and zlib.crc32 (tests/files/mrv/makefirmware.py), not by the program's code, each with one named fault.
class TestTMrvFirmwareFile : public QObject
{
    Q_OBJECT

private:
    TTestEnv m_env;
    QTemporaryDir m_dir;

    // Every file the tests read, by name: the script's arguments (version, fault). Those under "folder/" make
    // up a filled upgrade folder.
    static QList<QPair<QString, QString>> fixtures()
    {
        return {
            {"valid.bin", "--version 1.2.3"},
            {"header-only.bin", "--image-bytes 0"},
            {"short.bin", "--truncate 639"},
            {"swapped.bin", "--swap-signatures"},
            {"two-part.bin", "--version 1.0"},
            {"image-byte.bin", "--flip 900"},
            {"header-byte.bin", "--flip 100"},
            {"length.bin", "--length-delta 1"},
            {"full-field.bin", "--version '1.2.345                     '"}, // 28 characters, no NUL
            {"v1.2.0.bin", "--version 1.2.0"},
            {"v1.3.0.bin", "--version 1.3.0"},
            {"v1.2.0-damaged.bin", "--version 1.2.0 --flip 900"},
            {"folder/a.bin", "--version 1.2.3"},
            {"folder/b.bin", "--version 1.3.0"},
            {"folder/c.bin", "--version 1.3.0"},
            {"folder/0.bin", "--version 9.0.0 --truncate 600"},
            {"folder/1.bin", "--version 9.0.0 --swap-signatures"},
            {"folder/2.bin", "--version 9.0"},
            {"folder/z.upg", "--version 9.0.0"},
        };
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A fresh upgrade folder, with the files of "folder/" when filled.
    QString upgradeFolder(bool filled) const
    {
        const QString folder = TFolders::upgradeFilesDirectory();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        if (filled) {
            const QDir source(path(QStringLiteral("folder")));
            for (const QString &name : source.entryList(QDir::Files))
                QFile::copy(source.filePath(name), folder + name);
            // A folder with the extension is no file.
            QDir(folder).mkdir(QStringLiteral("y.bin"));
        }
        return folder;
    }

    // The image is 1000 bytes, so the checked region (from offset 596) is 1044 bytes long.
    static constexpr int kCheckedLength = 1044;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        QByteArray lines;
        for (const auto &fixture : fixtures())
            lines += (path(fixture.first) + QLatin1Char(' ') + fixture.second + QLatin1Char('\n')).toUtf8();
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral(QUILLMAR_TEST_FILES "/mrv/makefirmware.py"), QStringLiteral("--batch")});
        QVERIFY(python.waitForStarted());
        python.write(lines);
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
                 python.readAllStandardError().constData());
        QCOMPARE(QFileInfo(path(QStringLiteral("valid.bin"))).size(), qint64(596 + kCheckedLength));
    }

    void checkUpgradeFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("version");     // of the full check
        QTest::addColumn<int>("fileVersion"); // of the header alone
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("valid") << "valid.bin" << true << 102300 << 102300 << QStringList();
        QTest::newRow("header only") << "header-only.bin" << true << 102300 << 102300 << QStringList();
        QTest::newRow("639 bytes") << "short.bin" << false << -1 << -1
                                   << QStringList{"Failed reading selected MRV upgrade file after open"};
        QTest::newRow("swapped signatures") << "swapped.bin" << false << -1 << -1
                                            << QStringList{"MRV upgrade file header signature fails to match"};
        QTest::newRow("two-part version")
            << "two-part.bin" << false << -1 << -1
            << QStringList{"Failed parsing version information: 1.0", "MRV update file header failed reading version"};
        QTest::newRow("image byte changed") << "image-byte.bin" << false << 102300 << 102300 << QStringList();
        QTest::newRow("header byte changed") << "header-byte.bin" << false << 102300 << 102300 << QStringList();
        QTest::newRow("length + 1") << "length.bin" << false << 102300 << 102300
                                    << QStringList{QStringLiteral("Header file size does not match: %1 %2")
                                                       .arg(kCheckedLength + 1)
                                                       .arg(kCheckedLength)};
        QTest::newRow("version fills its field") << "full-field.bin" << true << 102345 << 102345 << QStringList();
    }
    void checkUpgradeFile()
    {
        QFETCH(QString, file);
        QFETCH(bool, valid);
        QFETCH(int, version);
        QFETCH(int, fileVersion);
        QFETCH(QStringList, logged);

        TLogCapture log;
        int read = 0;
        QCOMPARE(TMrv::checkUpgradeFile(path(file), read), valid);
        QCOMPARE(read, version);
        for (const QString &line : logged)
            QVERIFY2(log.contains(line), qPrintable(log.lines().join(QLatin1Char('\n'))));
        if (logged.isEmpty())
            QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));

        // The header alone: the version text's own line only, no line of the full check's.
        log.clear();
        QCOMPARE(TMrv::upgradeFileVersion(path(file)), fileVersion);
        QCOMPARE(TMrv::upgradeFileVersionText(path(file)), TMrv::formatVersion(fileVersion));
        QVERIFY(!log.contains(QStringLiteral("MRV update file header failed reading version")));
        QVERIFY(!log.contains(QStringLiteral("Header file size does not match")));
    }

    void missingFile()
    {
        TLogCapture log;
        int version = 0;
        QVERIFY(!TMrv::checkUpgradeFile(m_dir.filePath(QStringLiteral("none.bin")), version));
        QCOMPARE(version, -1);
        QVERIFY(log.contains(QStringLiteral("Failed opening selected MRV upgrade file for read-only")));
    }

    // Against the station: a file of the station's version is not older; with the station's version unknown
    // no file is called older.
    void checkForStation_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("older");
        QTest::newRow("same version") << "1.2.3" << "valid.bin" << true << false;
        QTest::newRow("older") << "1.2.3" << "v1.2.0.bin" << true << true;
        QTest::newRow("newer") << "1.2.3" << "v1.3.0.bin" << true << false;
        QTest::newRow("unknown station") << "" << "v1.2.0.bin" << true << false;
        QTest::newRow("station version unreadable") << "1.2" << "v1.2.0.bin" << true << false;
        QTest::newRow("invalid file") << "1.2.3" << "v1.2.0-damaged.bin" << false << false;
    }
    void checkForStation()
    {
        QFETCH(QString, station);
        QFETCH(QString, file);
        QFETCH(bool, valid);
        QFETCH(bool, older);
        TMrv mrv;
        if (!station.isEmpty())
            mrv.setVersion(QStringLiteral("version=") + station);
        bool invalid = false;
        bool isOlder = true;
        QCOMPARE(mrv.checkUpgradeFileForStation(path(file), invalid, isOlder), valid);
        QCOMPARE(invalid, !valid);
        QCOMPARE(isOlder, older);
    }

    // The folder's ".bin" files: the highest version wins, the first file of it by name; a file whose header
    // does not read is skipped; nothing is offered that is not newer than a known station version.
    void availableUpgrade_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("file");
        QTest::newRow("older station") << true << "1.2.3" << "v1.03.000" << "b.bin";
        QTest::newRow("same version") << true << "1.3.0" << "" << "b.bin";
        QTest::newRow("newer station") << true << "2.0.0" << "" << "b.bin";
        QTest::newRow("unknown station") << true << "" << "" << "b.bin";
        QTest::newRow("no files") << false << "1.2.3" << "" << "";
    }
    void availableUpgrade()
    {
        QFETCH(bool, filled);
        QFETCH(QString, station);
        QFETCH(QString, offer);
        QFETCH(QString, file);
        const QString folder = upgradeFolder(filled);
        TMrv mrv;
        if (!station.isEmpty())
            mrv.setVersion(QStringLiteral("version=") + station);
        QCOMPARE(mrv.getAvailableUpgrade(), offer);
        QCOMPARE(mrv.upgradeAvailable(), !offer.isEmpty());
        QCOMPARE(mrv.upgradeFilePath(), file.isEmpty() ? QString() : QDir(folder).absoluteFilePath(file));
    }
};

QTEST_GUILESS_MAIN(TestTMrvFirmwareFile)
#include "tst_tmrvfirmwarefile.moc"
