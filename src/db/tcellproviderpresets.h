#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The reader and writer of the access-point presets in the cell-provider database (table providers, connection
// "CellProviders"; see cellprovidersdatabase.h) for the modem settings' cascade region → country → provider →
// APN, their favourites and the entries users save.
//
// Regions are the table's own words ("Europe", "North America", "Other"), never translated texts; the key
// FavoritesKey selects the favourite rows of any region and is never written as a region. An empty or unknown
// region key, an empty country and an empty provider select every row.
//
// Every value enters a statement as a bound parameter. A statement that fails to prepare or run reads as no
// rows; the writers report the database's error text. Nothing is cached: each call runs its query. Main thread.
class TCellProviderPresets
{
public:
    static const QString FavoritesKey;
    // The regions a row may carry, in the order the modem settings offer them.
    static QStringList regionKeys();

    // The five values that make an entry: a row equals the entry when its provider, apn, username, password and
    // dialnumber equal them (a NULL column reads as the empty text).
    struct Entry
    {
        QString provider;
        QString apn;
        QString username;
        QString password;
        QString dialNumber;
    };

    // What the first row equal to an entry says.
    struct Match
    {
        QString region;
        QString country;
        bool favorite = false;
        bool userDefined = false;
    };

    // The values a chosen provider and APN bring.
    struct Preset
    {
        QString username;
        QString password;
        QString dialNumber;
        quint32 catM1Index = 0; // 0 when the column holds no number
    };

    explicit TCellProviderPresets(const QSqlDatabase &db);

    // The empty text, then each distinct country of the region's rows, in the order the rows come.
    QStringList countries(const QString &regionKey) const;
    // The empty text, then each distinct provider of the region's and country's rows.
    QStringList providers(const QString &regionKey, const QString &country) const;
    // Each distinct APN of the rows of the region, country and provider (no leading empty text).
    QStringList apns(const QString &regionKey, const QString &country, const QString &provider) const;

    std::optional<Match> firstMatch(const Entry &entry) const;
    // The first row of the provider, and of the APN when it is not empty.
    std::optional<Preset> firstPreset(const QString &provider, const QString &apn) const;
    // Some row has this provider and this APN.
    bool hasProviderApn(const QString &provider, const QString &apn) const;

    // Sets the favourite flag of every row equal to the entry; false when the statement failed.
    bool setFavorite(const Entry &entry, bool favorite) const;
    // Inserts the entry as the user's own favourite row; the database's error text when that failed, else empty.
    // A region key that is not one of regionKeys() is refused (its text returned) and nothing is written; so is
    // an entry or country holding a character the database would read back otherwise (U+FFFE, U+FFFF, a
    // surrogate without its partner), the text and the character's code named.
    QString insertUserEntry(const QString &regionKey, const QString &country, const Entry &entry,
                            quint32 catM1Index) const;
    // Deletes every row equal to the entry; the database's error text when that failed, else empty.
    QString removeEntry(const Entry &entry) const;

private:
    QStringList distinctColumn(const char *column, const QString &regionKey, const QString &country,
                               const QString &provider, bool withProvider, bool leadingEmpty) const;

    QSqlDatabase m_db;
};
