// The modem settings' access-point presets: an entry the user saves, read back through every question the
// cascade asks. The input holds region, country, provider, APN, user name, password and dial number separated
// by 0x1F bytes (taken as UTF-8), the first byte also picks the CAT-M1 index; the table lives in memory and is
// emptied after every input. Invariants: an entry of a known region is taken and reads back as written (the row
// it matches, its country in the region's countries, provider and APN in the cascade, the preset's user name,
// password, dial number and index); an unknown region is refused and writes nothing; the favourite flag follows
// what is set; a removed entry is gone. An entry or country holding U+FFFE or U+FFFF (which the database would
// read back as U+FFFD) is refused and writes nothing.
#include "fuzzsupport.h"
#include "tcellproviderpresets.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdint>

using fuzz::check;

namespace {
QSqlDatabase database()
{
    static const bool opened = [] {
        fuzz::startApplication("fuzz_cellpresets");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("CellProviders"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QSqlQuery q(db);
        check(db.open()
              && q.exec(QStringLiteral(
                  "CREATE TABLE providers (region text NOT NULL, country text NOT NULL, provider text NOT NULL, "
                  "apn text NOT NULL, username text, password text, dialnumber text, catm1index integer, "
                  "userdefined integer NOT NULL DEFAULT 0, favorite integer NOT NULL DEFAULT 0)")));
        return true;
    }();
    Q_UNUSED(opened)
    return QSqlDatabase::database(QStringLiteral("CellProviders"));
}

int rowCount(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    check(q.exec(QStringLiteral("SELECT count(*) FROM providers")) && q.next());
    return q.value(0).toInt();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QSqlDatabase db = database();
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    QList<QByteArray> fields = bytes.split('\x1F');
    while (fields.size() < 7)
        fields.append(QByteArray());
    auto field = [&](int i) { return QString::fromUtf8(fields.at(i)); };
    const QString region = field(0);
    const QString country = field(1);
    const TCellProviderPresets::Entry entry{field(2), field(3), field(4), field(5), field(6)};
    const quint32 catM1 = data[0] % 16;

    const TCellProviderPresets presets(db);
    const QString refusal = presets.insertUserEntry(region, country, entry, catM1);
    // The fields come from UTF-8, so they hold no surrogate without its partner.
    bool keepable = true;
    for (const QString &text : {country, entry.provider, entry.apn, entry.username, entry.password, entry.dialNumber}) {
        const QVector<uint> codes = text.toUcs4();
        keepable = keepable && !codes.contains(0xFFFE) && !codes.contains(0xFFFF);
    }
    if (!TCellProviderPresets::regionKeys().contains(region) || !keepable) {
        check(!refusal.isEmpty() && rowCount(db) == 0);
        return 0;
    }
    check(refusal.isEmpty() && rowCount(db) == 1);

    const auto match = presets.firstMatch(entry);
    check(match && match->region == region && match->country == country && match->favorite && match->userDefined);
    check(presets.countries(region).contains(country));
    check(presets.countries(TCellProviderPresets::FavoritesKey).contains(country));
    check(presets.providers(region, country).contains(entry.provider));
    check(presets.apns(region, country, entry.provider).contains(entry.apn));
    check(presets.hasProviderApn(entry.provider, entry.apn));
    const auto preset = presets.firstPreset(entry.provider, entry.apn);
    check(preset && preset->username == entry.username && preset->password == entry.password
          && preset->dialNumber == entry.dialNumber && preset->catM1Index == catM1);

    check(presets.setFavorite(entry, false));
    const auto plain = presets.firstMatch(entry);
    check(plain && !plain->favorite);
    check(!presets.countries(TCellProviderPresets::FavoritesKey).contains(country) || country.isEmpty());

    check(presets.removeEntry(entry).isEmpty() && !presets.firstMatch(entry) && rowCount(db) == 0);
    return 0;
}
