// Cellular operator data: the start-up upgrade of the provider presets (2,000 packaged rows over an installed copy
// with 2,000 presets and 100 user rows, on disk; target at most 0.5 s) and a module's fill of the country-to-
// operator table after the first build (target at most 50 us).
#include "cellprovidersdatabase.h"
#include "tcarriertable.h"
#include "tfolders.h"
#include "ttestenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Builds the database at path from scratch, so nothing from an earlier run survives. Presets come
// first and user rows carry on the numbering: with 2000 and 100, the user rows are "user2000" to
// "user2099". Each step runs only if the ones before it succeeded, and false comes back if one
// failed.
bool makeDatabase(const QString &path, int presets, int userRows, int version, const char *apnPrefix)
{
    QFile::remove(path);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("CREATE TABLE providers (region text, country text, provider text, apn text, "
                                       "username text, password text, dialnumber text, catm1index integer, "
                                       "userdefined integer, favorite integer)"));
            // One transaction around all the inserts; otherwise SQLite would commit each row to
            // disk by itself and the fixture would take far longer than the upgrade being timed.
            ok = ok && db.transaction();
            ok = ok && q.prepare(QStringLiteral("INSERT INTO providers VALUES (?, ?, ?, ?, '', '', '*99#', ?, ?, ?)"));
            const QStringList regions = {"Europe", "North America", "Other"};
            for (int i = 0; ok && i < presets + userRows; ++i) {
                const bool user = i >= presets;
                // Three neighbouring rows share a provider and differ in region and catm1index:
                // row 7 is North America, "Country 7", "Provider 2", index 1.
                q.addBindValue(regions.at(i % 3));
                q.addBindValue(QStringLiteral("Country %1").arg(i % 60));
                q.addBindValue(QStringLiteral("Provider %1").arg(i / 3));
                q.addBindValue(QString::fromLatin1(user ? "user" : apnPrefix) + QString::number(i));
                q.addBindValue(i % 3);
                q.addBindValue(user ? 1 : 0);
                // Every 50th row is a favorite, which covers 40 of 2000 presets and user rows 2000
                // and 2050.
                q.addBindValue(i % 50 == 0 ? 1 : 0);
                ok = q.exec();
            }
            ok = ok && db.commit() && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(version));
            if (!ok)
                std::printf("fixture failed: %s\n", qPrintable(q.lastError().text()));
            db.close();
        }
    }
    // Qt wants no database or query object left on a connection when it is removed, hence the
    // inner block that ends just above.
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TTestEnv env;
    const QString install = env.root() + QStringLiteral("/install");
    QDir().mkpath(install + QStringLiteral("/Documents"));
    TFolders::setInstallDirectoryOverride(install);
    createOfflineStorageDirectory();

    const int runs = 5;
    qint64 worstMs = 0;
    for (int run = 0; run < runs; ++run) {
        // Both files are made anew in each run, because an installed copy already raised to
        // version 3 would leave nothing to upgrade.
        if (!makeDatabase(cellProvidersDatabasePath(), 2000, 100, 2, "old")
            || !makeDatabase(packagedCellProvidersDatabasePath(), 2000, 0, 3, "new"))
            return 1;
        QSqlDatabase db;
        QSqlDatabase upgradeDb;
        QElapsedTimer timer;
        timer.start();
        openCellProvidersDatabase(db, upgradeDb);
        // Read before the checking queries, so they don't count towards the upgrade.
        const qint64 ms = timer.elapsed();
        QSqlQuery q(db);
        // The count alone proves nothing, as the old copy also holds 2100 rows; version 3 together
        // with 2000 packaged plus 100 user rows does.
        const bool upgraded = getUserVersion(db) == 3 && q.exec(QStringLiteral("SELECT count(*) FROM providers")) && q.next()
                              && q.value(0).toInt() == 2100;
        closeCellProvidersDatabase(db, upgradeDb);
        if (!upgraded) {
            std::printf("upgrade did not complete\n");
            return 1;
        }
        worstMs = qMax(worstMs, ms);
    }
    std::printf("upgrade 2000 packaged rows over 100 user rows: worst of %d runs %lld ms (target <= 500 ms)\n", runs,
                static_cast<long long>(worstMs));

    QElapsedTimer timer;
    timer.start();
    // Timed apart from the loop below, so that the cost of the first build stays out of the fill
    // figure.
    const int firstRows = TCarrierTable::builtIn().locations().size();
    const qint64 firstUs = timer.nsecsElapsed() / 1000;

    // A module reset: both members replaced by the table, as fillCarrierTable does.
    const int fills = 100000;
    QStringList carrierLocations;
    QList<QStringList> carrierLists;
    timer.restart();
    for (int i = 0; i < fills; ++i) {
        carrierLocations = TCarrierTable::builtIn().locations();
        carrierLists = TCarrierTable::builtIn().lists();
    }
    const double fillUs = timer.nsecsElapsed() / 1000.0 / fills;
    std::printf("carrier table: first build %lld us (%d rows); fill after it %.3f us (target <= 50 us)\n",
                static_cast<long long>(firstUs), firstRows, fillUs);
    // Exit code 2 means a missed target, while 1 means that the fixture or the upgrade failed.
    return worstMs <= 500 && fillUs <= 50 ? 0 : 2;
}
