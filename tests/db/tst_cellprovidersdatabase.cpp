#include "cellprovidersdatabase.h"
#include "tfolders.h"
#include "tsqlitefixture.h"
#include "ttestenv.h"

#include "tdebuglines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

// Start-up installation and upgrade of the cellular-provider presets, against database files that the sqlite3
// tool builds: which rows an upgrade replaces and keeps, and that no failure (missing, damaged or empty files,
// a failing insert) costs the user a row.
class TestCellProvidersDatabase : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

    QSqlDatabase m_db;
    QSqlDatabase m_upgradeDb;

    static QString packaged() { return packagedCellProvidersDatabasePath(); }
    static QString installed() { return cellProvidersDatabasePath(); }

    static const char *schema(const char *extraCheck = "")
    {
        static QByteArray s;
        s = QByteArray("CREATE TABLE providers (region text, country text, provider text, apn text, username text, "
                       "password text, dialnumber text, catm1index integer, userdefined integer, favorite integer")
            + extraCheck + ");\n";
        return s.constData();
    }

    // Builds a database file with the sqlite3 tool.
    static bool sqlite(const QString &path, const QByteArray &sql) { return TSqliteFixture::build(path, sql); }

    static QByteArray versioned(const QByteArray &body, int version)
    {
        return body + "PRAGMA user_version = " + QByteArray::number(version) + ";\n";
    }

    // Presets of the packaged copy, version 1.
    static QByteArray presetsV1()
    {
        return QByteArray(schema()) + "INSERT INTO providers VALUES ('Europe', 'Germany', 'Bergwerk', 'web.bw', '', '', '*99#', 0, 0, 0);\n"
                                      "INSERT INTO providers VALUES ('Other', 'Japan', 'Sakura', 'iot.sk', 'u', 'p', '*99#', 1, 0, 0);\n";
    }

    // An installed copy of version 2: two presets (one a favourite), and three rows the user saved, one with a
    // NULL user name and one with an apostrophe.
    static QByteArray installedV2(const char *extraCheck = "")
    {
        return QByteArray(schema(extraCheck))
            + "INSERT INTO providers VALUES ('Europe', 'France', 'Hexa', 'old.hexa', '', '', '*99#', 0, 0, 0);\n"
              "INSERT INTO providers VALUES ('Europe', 'France', 'Rivage', 'web.rivage', '', '', '*99#', 0, 0, 1);\n"
              "INSERT INTO providers VALUES ('Other', 'Chile', 'Mine Net', 'apn.mine', 'me', 'pw', '*99#', 2, 1, 1);\n"
              "INSERT INTO providers VALUES ('Other', 'Chile', 'Null Net', 'apn.null', NULL, '', '*99#', 0, 1, 0);\n"
              "INSERT INTO providers VALUES ('Europe', 'Ireland', 'O''Hara', 'it''s.apn', '', '', '#777', 0, 1, 0);\n"
              "PRAGMA user_version = 2;\n";
    }

    // The packaged copy of version 3: a changed preset, the favourite preset again, and rows equal to two user
    // rows (the NULL one included), which must not be inserted twice.
    static QByteArray packagedV3Body()
    {
        return QByteArray(schema())
            + "INSERT INTO providers VALUES ('Europe', 'France', 'Hexa', 'new.hexa', '', '', '*99#', 1, 0, 0);\n"
              "INSERT INTO providers VALUES ('Europe', 'France', 'Rivage', 'web.rivage', '', '', '*99#', 0, 0, 0);\n"
              "INSERT INTO providers VALUES ('Other', 'Chile', 'Mine Net', 'apn.mine', 'me', 'pw', '*99#', 2, 0, 0);\n"
              "INSERT INTO providers VALUES ('Other', 'Chile', 'Null Net', 'apn.null', NULL, '', '*99#', 0, 0, 0);\n"
              "INSERT INTO providers VALUES ('North America', 'Canada', 'Maple', 'iot.maple', '', '', '*99#', 1, 0, 0);\n";
    }

    // Runs f on a read-only connection of its own to the file.
    template<typename F>
    static void peek(const QString &path, F f)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                f(q);
                q.clear();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    }

    // Every row of the file as "provider|apn|username|userdefined|favorite", sorted.
    static QStringList rows(const QString &path)
    {
        QStringList out;
        peek(path, [&out](QSqlQuery &q) {
            if (!q.exec(QStringLiteral("SELECT provider, apn, username, userdefined, favorite FROM providers "
                                       "ORDER BY provider, apn, userdefined"))) {
                out << QStringLiteral("error: ") + q.lastError().text();
                return;
            }
            while (q.next()) {
                out << QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(q.value(0).toString(), q.value(1).toString(),
                                q.value(2).isNull() ? QStringLiteral("NULL") : q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString());
            }
        });
        return out;
    }

    static int version(const QString &path)
    {
        int v = -1;
        peek(path, [&v](QSqlQuery &q) {
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                v = q.value(0).toInt();
        });
        return v;
    }

    static QStringList v2Rows()
    {
        return {"Hexa|old.hexa||0|0", "Mine Net|apn.mine|me|1|1", "Null Net|apn.null|NULL|1|0", "O'Hara|it's.apn||1|0",
                "Rivage|web.rivage||0|1"};
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        const QString install = TFolders::rootOverride() + QStringLiteral("/install");
        QDir(install).removeRecursively();
        QDir().mkpath(install + QStringLiteral("/Documents"));
        TFolders::setInstallDirectoryOverride(install);
        QDir(TFolders::offlineStoragePath()).removeRecursively();
    }

    void cleanup()
    {
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        QFile::setPermissions(packaged(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // First start: the package is copied into place, opened and left as it is; the copy is writable even though
    // the packaged file is read-only.
    void firstStartInstalls()
    {
        QVERIFY(sqlite(packaged(), versioned(presetsV1(), 1)));
        QVERIFY(QFile::setPermissions(packaged(), QFile::ReadOwner | QFile::ReadUser));

        QTest::ignoreMessage(QtDebugMsg, "Setting WRITE permissions for Cell Providers database");
        QTest::ignoreMessage(QtDebugMsg, "Installed cell providers database into position");
        QTest::ignoreMessage(QtDebugMsg, "Current cell providers database user version: 1");
        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        QCOMPARE(m_db.connectionName(), QStringLiteral("CellProviders"));
        QVERIFY(!m_upgradeDb.isOpen());

        QSqlQuery q(QSqlDatabase::database(QStringLiteral("CellProviders")));
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO providers VALUES ('Other', 'Peru', 'Mine', 'x', '', '', '', 0, 1, 1)")),
                 qPrintable(q.lastError().text()));
        QVERIFY(QFileInfo(installed()).isWritable());
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("CellProviders")));
        QCOMPARE(rows(installed()), QStringList({"Bergwerk|web.bw||0|0", "Mine|x||1|1", "Sakura|iot.sk|u|0|0"}));
        QCOMPARE(version(installed()), 1);
    }

    // A higher packaged version replaces the presets in place: the user's rows stay with their favourite flags,
    // a favourite preset stays a favourite, rows equal to user rows (NULL equal to NULL) are not doubled.
    void upgradeKeepsUserRows()
    {
        QVERIFY(sqlite(installed(), installedV2()));
        QVERIFY(sqlite(packaged(), versioned(packagedV3Body(), 3)));

        QTest::ignoreMessage(QtDebugMsg, "Upgrade cell providers database user version: 3");
        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        QCOMPARE(getUserVersion(m_db), 3);
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        closeCellProvidersDatabase(m_db, m_upgradeDb);

        QCOMPARE(rows(installed()), QStringList({"Hexa|new.hexa||0|0", "Maple|iot.maple||0|0", "Mine Net|apn.mine|me|1|1",
                                                 "Null Net|apn.null|NULL|1|0", "O'Hara|it's.apn||1|0",
                                                 "Rivage|web.rivage||0|1"}));
        QCOMPARE(version(installed()), 3);
    }

    void equalOrLowerVersionChangesNothing_data()
    {
        QTest::addColumn<int>("packagedVersion");
        QTest::newRow("equal") << 2;
        QTest::newRow("lower") << 1;
    }

    void equalOrLowerVersionChangesNothing()
    {
        QFETCH(int, packagedVersion);
        QVERIFY(sqlite(installed(), installedV2()));
        QVERIFY(sqlite(packaged(), versioned(packagedV3Body(), packagedVersion)));
        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        QCOMPARE(rows(installed()), v2Rows());
        QCOMPARE(version(installed()), 2);
    }

    // An upgrade that cannot finish leaves the installed copy as it was: an insert failing part-way (a CHECK of
    // the installed table refuses one packaged row), or a packaged table without rows.
    void failedUpgradeChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("installedSql");
        QTest::addColumn<QByteArray>("packagedSql");
        QTest::addColumn<QString>("expectedLog");
        QTest::newRow("insert fails mid-way")
            << installedV2(", CHECK (provider <> 'Broken')")
            << versioned(packagedV3Body()
                             + "INSERT INTO providers VALUES ('Europe', 'Spain', 'Broken', 'b', '', '', '', 0, 0, 0);\n"
                               "INSERT INTO providers VALUES ('Europe', 'Spain', 'Sierra', 's', '', '', '', 0, 0, 0);\n",
                         3)
            << QStringLiteral("INSERT INTO providers sql exec error");
        QTest::newRow("no packaged rows") << installedV2() << versioned(schema(), 3)
                                          << QStringLiteral("holds no providers");
        QTest::newRow("no packaged table") << installedV2() << versioned("CREATE TABLE other (x);\n", 3)
                                           << QStringLiteral("sql prepare SELECT error");
    }

    void failedUpgradeChangesNothing()
    {
        QFETCH(QByteArray, installedSql);
        QFETCH(QByteArray, packagedSql);
        QFETCH(QString, expectedLog);
        QVERIFY(sqlite(installed(), installedSql));
        QVERIFY(sqlite(packaged(), packagedSql));

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(expectedLog)));
        QTest::ignoreMessage(QtDebugMsg, "Cell providers database upgrade rolled back; the installed rows are unchanged");
        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        QCOMPARE(rows(installed()), v2Rows());
        QCOMPARE(version(installed()), 2);
    }

    // No packaged copy at the first start: nothing is created (an empty database would never be upgraded), the
    // log says why, and the next start with a package installs it.
    void missingPackageCreatesNothing()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Cell providers package not found: \".*CellProviders.sqlite\"$"));
        QTest::ignoreMessage(QtDebugMsg, "Cell providers database not found!");
        QVERIFY(!openCellProvidersDatabase(m_db, m_upgradeDb));
        QVERIFY(!QFileInfo::exists(installed()));
        closeCellProvidersDatabase(m_db, m_upgradeDb);

        QVERIFY(sqlite(packaged(), versioned(presetsV1(), 1)));
        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        QCOMPARE(rows(installed()).size(), 2);
    }

    // A damaged package is neither installed nor read for an upgrade; an installed copy keeps every row.
    void damagedPackage_data()
    {
        QTest::addColumn<bool>("withInstalled");
        QTest::newRow("first start") << false;
        QTest::newRow("over an installed copy") << true;
    }

    void damagedPackage()
    {
        QFETCH(bool, withInstalled);
        if (withInstalled)
            QVERIFY(sqlite(installed(), installedV2()));
        QFile f(packaged());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();

        if (withInstalled) {
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Cell providers database get user_version sql error: "));
        } else {
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Cell providers database check failed: "));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Cell providers package unusable, not installed: "));
        }
        QCOMPARE(openCellProvidersDatabase(m_db, m_upgradeDb), withInstalled);
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        if (withInstalled) {
            QCOMPARE(rows(installed()), v2Rows());
            QCOMPARE(version(installed()), 2);
        } else {
            QVERIFY(!QFileInfo::exists(installed()));
        }
    }

    // An installed copy that is empty (a failed install), not a database, or without the providers table is
    // installed again; one with content is moved aside first, never deleted.
    void unusableInstalledCopyIsReinstalled_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keptAside");
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("not a database") << QByteArray("user notes, not a database\n").repeated(100) << true;
    }

    void unusableInstalledCopyIsReinstalled()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, keptAside);
        QDir().mkpath(TFolders::offlineStoragePath());
        QFile f(installed());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QVERIFY(sqlite(packaged(), versioned(presetsV1(), 1)));

        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        QCOMPARE(rows(installed()).size(), 2);
        const QString aside = TFolders::offlineStoragePath() + QStringLiteral("/CellProviders_damaged.sqlite");
        QCOMPARE(QFileInfo::exists(aside), keptAside);
        if (keptAside)
            QCOMPARE(fileBytes(aside), content);
    }

    void installedWithoutProvidersTableIsReinstalled()
    {
        QVERIFY(sqlite(installed(), "CREATE TABLE notes (t text);\nINSERT INTO notes VALUES ('keep me');\n"));
        QVERIFY(sqlite(packaged(), versioned(presetsV1(), 1)));
        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        QCOMPARE(rows(installed()).size(), 2);
        const QString aside = TFolders::offlineStoragePath() + QStringLiteral("/CellProviders_damaged.sqlite");
        QVERIFY(QFileInfo::exists(aside));
    }

    // An installed copy of version 0 is never upgraded, whatever the package carries.
    void versionZeroIsNotUpgraded()
    {
        QByteArray body = installedV2();
        body.replace("PRAGMA user_version = 2;\n", "");
        QVERIFY(sqlite(installed(), body));
        QVERIFY(sqlite(packaged(), versioned(packagedV3Body(), 3)));
        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        closeCellProvidersDatabase(m_db, m_upgradeDb);
        QCOMPARE(rows(installed()), v2Rows());
        QCOMPARE(version(installed()), 0);
    }

    // The package the build makes: presets only, in the three regions, with a version.
    void builtPackage()
    {
        TFolders::setInstallDirectoryOverride(QStringLiteral(QUILLMAR_BUILD_DIR));
        QVERIFY2(QFileInfo::exists(packaged()), "build the cellproviders_db target first");
        QVERIFY(openCellProvidersDatabase(m_db, m_upgradeDb));
        QVERIFY(getUserVersion(m_db) >= 1);
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("SELECT DISTINCT region FROM providers ORDER BY region")));
        QStringList regions;
        while (q.next())
            regions << q.value(0).toString();
        QCOMPARE(regions, QStringList({"Europe", "North America", "Other"}));
        QVERIFY(q.exec(QStringLiteral("SELECT count(*), sum(userdefined), sum(favorite) FROM providers")) && q.next());
        QVERIFY(q.value(0).toInt() > 10);
        QCOMPARE(q.value(1).toInt(), 0);
        QCOMPARE(q.value(2).toInt(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestCellProvidersDatabase)
#include "tst_cellprovidersdatabase.moc"
