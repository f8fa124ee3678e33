// The stations file (".kvz") as the user imports it: arbitrary bytes decoded, and a document that decodes
// imported into a real stations database. Invariants: a refused file or document leaves the database as it
// was (same stations, same asset files); nothing crashes on any input.
#include "fuzzsupport.h"
#include "tfolders.h"
#include "tstationsdatabase.h"

#include <QDir>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdint>
#include <cstdlib>

namespace {
TStationsDatabase *database()
{
    static TStationsDatabase *db = [] {
        fuzz::startApplication("fuzz_stationsimport");
        auto *d = new TStationsDatabase;
        if (!d->openStationsDatabase())
            std::abort();
        return d;
    }();
    return db;
}

QByteArray snapshot()
{
    QByteArray out;
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
    if (q.exec(QStringLiteral("SELECT * FROM Stations ORDER BY id"))) {
        while (q.next()) {
            for (int i = 0; q.value(i).isValid(); ++i)
                out += q.value(i).toString().toUtf8() + '|';
            out += '\n';
        }
    }
    const QStringList assets = QDir(TFolders::offlineStoragePath() + QStringLiteral("/assets"))
                                   .entryList(QDir::Files, QDir::Name);
    out += assets.join(QLatin1Char(',')).toUtf8();
    return out;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TStationsDatabase *db = database();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QJsonDocument document;
    QString why;
    // Raw bytes as a stations file, and (so the fuzzer reaches the import without learning zlib) the same
    // bytes as the document inside one.
    QList<QJsonDocument> documents;
    if (TStationsDatabase::decodeStationsFile(bytes, &document, &why))
        documents << document;
    if (TStationsDatabase::decodeStationsFile(qCompress(bytes), &document, &why))
        documents << document;
    for (const QJsonDocument &d : qAsConst(documents)) {
        const QByteArray before = snapshot();
        if (!db->importDatabase(d) && snapshot() != before)
            std::abort(); // a refused import changed the database
    }
    return 0;
}
