// MRV modem page: what the page reads again after every edit of the access point, the seven preset lists and
// flags (countries, providers, APNs, favourite enabled and set, save and delete enabled), over a providers table
// of 5,000 rows on disk, once without indexes (as the packaged database has none) and once with indexes on the
// columns the conditions name. Target: at most 16 ms per re-read (one frame at 60 Hz).
#include "benchsupport.h"
#include "benchtiming.h"
#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmrv.h"
#include "tmrvmodemsettings.h"
#include "ttestenv.h"

#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

const QString kConnection = QStringLiteral("CellProviders");

bool makeProviders(const QString &path, int rows)
{
    QFile::remove(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    db.setDatabaseName(path);
    if (!db.open())
        return false;
    QSqlQuery q(db);
    bool ok = q.exec(QStringLiteral("CREATE TABLE providers (region text NOT NULL, country text NOT NULL, provider "
                                    "text NOT NULL, apn text NOT NULL, username text, password text, dialnumber text, "
                                    "catm1index integer, userdefined integer NOT NULL DEFAULT 0, favorite integer NOT "
                                    "NULL DEFAULT 0)"));
    ok = ok && db.transaction();
    ok = ok && q.prepare(QStringLiteral("INSERT INTO providers VALUES (?, ?, ?, ?, '', '', '*99#', ?, ?, ?)"));
    const QStringList regions = {QStringLiteral("Europe"), QStringLiteral("North America"), QStringLiteral("Other")};
    for (int i = 0; ok && i < rows; ++i) {
        q.addBindValue(regions.at(i % 3));
        q.addBindValue(QStringLiteral("Country %1").arg(i % 150));
        q.addBindValue(QStringLiteral("Provider %1").arg(i % 900));
        q.addBindValue(QStringLiteral("apn%1.example").arg(i));
        q.addBindValue(i % 16);
        q.addBindValue(i % 40 == 0 ? 1 : 0);
        q.addBindValue(i % 25 == 0 ? 1 : 0);
        ok = q.exec();
    }
    ok = ok && db.commit();
    if (!ok)
        std::printf("fixture failed: %s\n", qPrintable(q.lastError().text()));
    return ok;
}

bool addIndexes()
{
    QSqlQuery q(QSqlDatabase::database(kConnection));
    return q.exec(QStringLiteral("CREATE INDEX providers_region ON providers (region, country, provider)"))
        && q.exec(QStringLiteral("CREATE INDEX providers_entry ON providers (provider, apn)"));
}

// The median time of one re-read as the page does it after an edit.
double rereadMs(TMrvModemSettings &m)
{
    int sink = 0;
    const double ms = medianMs(21, [&] {
        sink += m.countries().size() + m.providerNames().size() + m.apnAccessPoints().size();
        sink += int(m.favoriteEnabled()) + int(m.favorite()) + int(m.saveEntryEnabled())
            + int(m.deleteEntryEnabled());
    });
    return sink >= 0 ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TTestEnv env;
    TBenchRoot root;
    if (!makeProviders(root.filePath(QStringLiteral("CellProviders.sqlite")), 5000))
        return 1;

    TAppContext context;
    auto *mrv = new TMrv;
    auto view = std::make_unique<TDeviceView>(nullptr, mrv);
    bool met = true;
    for (const bool indexed : {false, true}) {
        if (indexed && !addIndexes())
            return 1;
        TMrvModemSettings m;
        m.setRegion(QStringLiteral("Europe"));
        m.setCountry(QStringLiteral("Country 3"));
        m.setProviderName(QStringLiteral("Provider 3"));
        m.setApnUsername(QStringLiteral("edited")); // the edit after which the page re-reads
        const double ms = rereadMs(m);
        std::printf("re-read of the 7 preset lists and flags over 5000 rows, %s: median %.2f ms (target <= 16 ms)\n",
                    indexed ? "with indexes" : "without indexes", ms);
        met = met && ms >= 0 && ms <= 16.0;
    }
    view.reset();
    QSqlDatabase::database(kConnection, false).close();
    QSqlDatabase::removeDatabase(kConnection);
    return met ? 0 : 2;
}
