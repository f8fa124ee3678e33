/*
 * Turns each request into one parameterised statement on table providers and its outcome into
 * lists, optionals or error texts. The cascade reads share distinctColumn(), which builds its
 * WHERE clause from the levels chosen so far. Reads and writes of a whole entry share
 * kEntryCondition and bindEntry(), so the rows that firstMatch() searches are the ones
 * setFavorite() and removeEntry() change. Statements go through run(), except the insert, which
 * prepares its own. The connection handle is the only state, so the calls need no order among
 * themselves.
 */
#include "tcellproviderpresets.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace {

Q_LOGGING_CATEGORY(lcCellPresets, "quillmar.db")

// The row equals the entry; NULL columns count as empty texts.
const char *const kEntryCondition = "COALESCE(provider, '') = :provider AND COALESCE(apn, '') = :apn "
                                    "AND COALESCE(username, '') = :username AND COALESCE(password, '') = :password "
                                    "AND COALESCE(dialnumber, '') = :dialnumber";

// A text as a bound value: never NULL (a null QString binds as NULL, which equals nothing).
QString bound(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Fills the five placeholders of kEntryCondition; the INSERT in insertUserEntry() uses the same
// names, so q must already be prepared with all five. Each value passes through bound() because
// the columns are COALESCEd to '': a NULL on the other side would make the comparison NULL and the
// row would never match.
void bindEntry(QSqlQuery &q, const TCellProviderPresets::Entry &entry)
{
    q.bindValue(QStringLiteral(":provider"), bound(entry.provider));
    q.bindValue(QStringLiteral(":apn"), bound(entry.apn));
    q.bindValue(QStringLiteral(":username"), bound(entry.username));
    q.bindValue(QStringLiteral(":password"), bound(entry.password));
    q.bindValue(QStringLiteral(":dialnumber"), bound(entry.dialNumber));
}

// The condition of a region key, and whether it binds :region.
QString regionCondition(const QString &regionKey, bool *bindsRegion)
{
    *bindsRegion = false;
    // Favourites cut across the regions, so this key tests the flag and leaves *bindsRegion false.
    // The caller may bind :region only when it is true, as the other two conditions hold no such
    // placeholder.
    if (regionKey == TCellProviderPresets::FavoritesKey)
        return QStringLiteral("favorite = 1");
    if (TCellProviderPresets::regionKeys().contains(regionKey)) {
        *bindsRegion = true;
        return QStringLiteral("region = :region");
    }
    // An empty or unknown key ends here; rows whose region is NULL stay out even then.
    return QStringLiteral("region IS NOT NULL");
}

// The database's words for the last failure of q; never empty, so a failure never reads as success.
QString errorText(const QSqlQuery &q)
{
    // When run() turns a closed connection away, nothing was executed and q can be without any
    // error text; the fallback sentence covers that case.
    const QString text = q.lastError().text().trimmed();
    return text.isEmpty() ? QCoreApplication::translate("TCellProviderPresets", "The providers database is not open.")
                          : text;
}

// The code of the first character of text that the database would not give back as written, 0 when there is
// none: SQLite reads the noncharacters U+FFFE and U+FFFF, and a surrogate without its partner, back as U+FFFD.
uint unkeptCharacter(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A complete pair stands for one character above U+FFFF and is kept, so both halves are
        // stepped over: with D83D DE00 at 0 and 1 the loop goes on at 2.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        // A surrogate that gets this far has no partner: a high one at the end or before something
        // else, or a low one without a high one before it. A QChar has 16 bits, so the second test
        // means exactly FFFE and FFFF.
        if (c.isSurrogate() || c.unicode() >= 0xFFFE)
            return c.unicode();
    }
    return 0;
}

// Calls bind between prepare and exec, since values can only be bound to a prepared statement, and
// before returning, so the callers' lambdas may capture their locals by reference. False covers a
// closed connection, a failed prepare and a failed exec alike; errorText() gives the words for it.
bool run(QSqlQuery &q, const QString &sql, const std::function<void(QSqlQuery &)> &bind)
{
    // A database that is not open fails every statement; asked anyway, Qt would warn at every read.
    if (!q.driver() || !q.driver()->isOpen() || !q.prepare(sql))
        return false;
    bind(q);
    return q.exec();
}

} // namespace

// Must stay out of regionKeys(): that is what makes insertUserEntry() refuse it as a region.
const QString TCellProviderPresets::FavoritesKey = QStringLiteral("Favorites");

QStringList TCellProviderPresets::regionKeys()
{
    // These texts decide both which keys regionCondition() binds and which regions
    // insertUserEntry() accepts, so they must equal the stored values exactly; a changed spelling
    // would no longer find the rows already saved.
    return {QStringLiteral("Europe"), QStringLiteral("North America"), QStringLiteral("Other")};
}

TCellProviderPresets::TCellProviderPresets(const QSqlDatabase &db)
    : m_db(db)
{
}

// Keeps a flag for each optional condition, so that the lambda binds exactly the placeholders the
// text contains. The column name becomes part of the SQL itself and must therefore be a fixed name
// from the code, not a value from outside. When the statement fails, the list holds at most the
// leading empty text.
QStringList TCellProviderPresets::distinctColumn(const char *column, const QString &regionKey,
                                                 const QString &country, const QString &provider,
                                                 bool withProvider, bool leadingEmpty) const
{
    QStringList list;
    if (leadingEmpty)
        list << QString();
    bool bindsRegion = false;
    QString sql = QStringLiteral("SELECT %1 FROM providers WHERE %2").arg(QLatin1String(column),
                                                                        regionCondition(regionKey, &bindsRegion));
    const bool bindsCountry = !country.isEmpty();
    // An empty country widens the query to all rows that have one, instead of looking for the
    // empty text.
    sql += bindsCountry ? QStringLiteral(" AND country = :country") : QStringLiteral(" AND country IS NOT NULL");
    const bool bindsProvider = withProvider && !provider.isEmpty();
    // Only apns() asks for this condition; the country and provider lists stand at or above the
    // provider's level and must not be narrowed by it.
    if (withProvider)
        sql += bindsProvider ? QStringLiteral(" AND provider = :providerName")
                             : QStringLiteral(" AND provider IS NOT NULL");
    QSqlQuery q(m_db);
    const bool ok = run(q, sql, [&](QSqlQuery &query) {
        if (bindsRegion)
            query.bindValue(QStringLiteral(":region"), regionKey);
        if (bindsCountry)
            query.bindValue(QStringLiteral(":country"), country);
        if (bindsProvider)
            query.bindValue(QStringLiteral(":providerName"), provider);
    });
    if (!ok)
        return list;
    // In the order of first appearance; a NULL value is left out.
    QSet<QString> seen;
    while (q.next()) {
        if (q.value(0).isNull())
            continue;
        const QString value = q.value(0).toString();
        // The set answers whether a value was met, the list keeps the order: rows B, A, B give B,
        // A.
        if (!seen.contains(value)) {
            seen.insert(value);
            list << value;
        }
    }
    return list;
}

QStringList TCellProviderPresets::countries(const QString &regionKey) const
{
    return distinctColumn("country", regionKey, QString(), QString(), false, true);
}

QStringList TCellProviderPresets::providers(const QString &regionKey, const QString &country) const
{
    // The empty provider passed here is ignored because withProvider is false.
    return distinctColumn("provider", regionKey, country, QString(), false, true);
}

QStringList TCellProviderPresets::apns(const QString &regionKey, const QString &country,
                                       const QString &provider) const
{
    return distinctColumn("apn", regionKey, country, provider, true, false);
}

// No value means either that no row equals the entry or that the statement failed. Without an
// ORDER BY the database picks which of several equal rows answers, and their region, country and
// flags may differ.
std::optional<TCellProviderPresets::Match> TCellProviderPresets::firstMatch(const Entry &entry) const
{
    QSqlQuery q(m_db);
    const QString sql = QStringLiteral("SELECT region, country, favorite, userdefined FROM providers WHERE ")
        + QLatin1String(kEntryCondition) + QStringLiteral(" LIMIT 1");
    if (!run(q, sql, [&](QSqlQuery &query) { bindEntry(query, entry); }) || !q.next())
        return std::nullopt;
    Match match;
    match.region = q.value(0).toString();
    match.country = q.value(1).toString();
    // A NULL flag converts to 0 and so reads as false, here and for userdefined.
    match.favorite = q.value(2).toInt() != 0;
    match.userDefined = q.value(3).toInt() != 0;
    return match;
}

// The APN condition and its binding hang on the same test, which keeps text and placeholders in
// step. The columns are compared without COALESCE, so unlike in firstMatch() an empty provider
// does not find a row whose provider is NULL.
std::optional<TCellProviderPresets::Preset> TCellProviderPresets::firstPreset(const QString &provider,
                                                                             const QString &apn) const
{
    QSqlQuery q(m_db);
    QString sql = QStringLiteral("SELECT username, password, dialnumber, catm1index FROM providers "
                                 "WHERE provider = :provider");
    if (!apn.isEmpty())
        sql += QStringLiteral(" AND apn = :apn");
    sql += QStringLiteral(" LIMIT 1");
    const bool ok = run(q, sql, [&](QSqlQuery &query) {
        query.bindValue(QStringLiteral(":provider"), bound(provider));
        if (!apn.isEmpty())
            query.bindValue(QStringLiteral(":apn"), apn);
    });
    if (!ok || !q.next())
        return std::nullopt;
    Preset preset;
    preset.username = q.value(0).toString();
    preset.password = q.value(1).toString();
    preset.dialNumber = q.value(2).toString();
    bool isNumber = false;
    // Read as text so that anything but an unsigned number is noticed: "7" gives 7, while NULL,
    // "abc" and "-1" give 0.
    const uint index = q.value(3).toString().toUInt(&isNumber);
    preset.catM1Index = isNumber ? index : 0;
    return preset;
}

// An empty apn must equal an empty stored one here, whereas firstPreset() takes it as no
// condition. A failed statement also answers false.
bool TCellProviderPresets::hasProviderApn(const QString &provider, const QString &apn) const
{
    QSqlQuery q(m_db);
    const bool ok = run(q, QStringLiteral("SELECT 1 FROM providers WHERE provider = :provider AND apn = :apn LIMIT 1"),
                        [&](QSqlQuery &query) {
                            query.bindValue(QStringLiteral(":provider"), bound(provider));
                            query.bindValue(QStringLiteral(":apn"), bound(apn));
                        });
    return ok && q.next();
}

// True says that the statement ran, not that a row changed: an entry without an equal row still
// gives true.
bool TCellProviderPresets::setFavorite(const Entry &entry, bool favorite) const
{
    QSqlQuery q(m_db);
    return run(q, QStringLiteral("UPDATE providers SET favorite = :favorite WHERE ") + QLatin1String(kEntryCondition),
               [&](QSqlQuery &query) {
                   query.bindValue(QStringLiteral(":favorite"), favorite ? 1 : 0);
                   bindEntry(query, entry);
               });
}

// Both checks come before the first statement, so a refused entry leaves the table untouched. No
// equal row is looked for: a caller that wants to avoid a second copy has to ask firstMatch()
// beforehand.
QString TCellProviderPresets::insertUserEntry(const QString &regionKey, const QString &country, const Entry &entry,
                                              quint32 catM1Index) const
{
    if (!regionKeys().contains(regionKey))
        return QCoreApplication::translate("TCellProviderPresets", "\"%1\" is no region of the providers table.")
            .arg(regionKey);
    // A row that would read back otherwise than it was saved could never be found or deleted as the entry.
    for (const QString &text : {country, entry.provider, entry.apn, entry.username, entry.password, entry.dialNumber}) {
        // The code is shown as four upper-case hex digits, so a lone 0xD800 reads U+D800. Text and
        // code go into one arg() call, so a "%2" inside the user's text is not taken for the
        // second marker.
        if (const uint code = unkeptCharacter(text))
            return QCoreApplication::translate("TCellProviderPresets",
                                               "\"%1\" holds a character the providers database cannot keep (U+%2).")
                .arg(text, QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper());
    }
    QSqlQuery q(m_db);
    // Prepared here instead of in run() so that prepare and exec failures are logged apart;
    // isOpen() is asked first for the same reason as there.
    if (!m_db.isOpen() || !q.prepare(QStringLiteral("INSERT INTO providers (region, country, provider, apn, username, password, "
                                  "dialnumber, catm1index, userdefined, favorite) VALUES (:region, :country, "
                                  ":provider, :apn, :username, :password, :dialnumber, :catm1index, :userdefined, "
                                  ":favorite)"))) {
        qCDebug(lcCellPresets) << "Cell providers database init(), INSERT INIT providers sql prepare error"
                               << errorText(q);
        return errorText(q);
    }
    q.bindValue(QStringLiteral(":region"), regionKey);
    q.bindValue(QStringLiteral(":country"), bound(country));
    bindEntry(q, entry);
    q.bindValue(QStringLiteral(":catm1index"), catM1Index);
    // Both flags are set, so the new row shows up under FavoritesKey as well as in its region.
    q.bindValue(QStringLiteral(":userdefined"), 1);
    q.bindValue(QStringLiteral(":favorite"), 1);
    if (!q.exec()) {
        qCDebug(lcCellPresets) << "Cell providers database init(), INSERT INTO providers sql exec error:"
                               << errorText(q);
        return errorText(q);
    }
    return QString();
}

// An empty result says that the statement ran, even when no row equalled the entry. The condition
// does not look at userdefined, so whether a row may go is for the caller to settle first.
QString TCellProviderPresets::removeEntry(const Entry &entry) const
{
    QSqlQuery q(m_db);
    if (!run(q, QStringLiteral("DELETE FROM providers WHERE ") + QLatin1String(kEntryCondition),
             [&](QSqlQuery &query) { bindEntry(query, entry); })) {
        qCDebug(lcCellPresets) << "Cell providers database: delete failed:" << errorText(q);
        return errorText(q);
    }
    return QString();
}
