#include "cellprovidersdatabase.h"

#include "apphelpers.h"
#include "tdbtransaction.h"
#include "tfolders.h"
#include "tplatforminfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
Q_LOGGING_CATEGORY(lcCellProviders, "quillmar.db")

const QString kConnection = QStringLiteral("CellProviders");
const QString kUpgradeConnection = QStringLiteral("CellProvidersUpgrade");
const QString kFileName = QStringLiteral("CellProviders.sqlite");

const char *const kTextColumns[] = {"region", "country", "provider", "apn", "username", "password", "dialnumber"};

QSqlDatabase connection(const QString &name)
{
    return QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
}

// A text column's value as bound: NULL stays NULL, anything else is its text.
QVariant textValue(const QVariant &v)
{
    return v.isNull() ? QVariant(QVariant::String) : QVariant(v.toString());
}

QVariant intValue(const QVariant &v)
{
    return v.isNull() ? QVariant(QVariant::Int) : QVariant(v.toInt());
}

// The eight compared columns of a row as one key, the values as they are bound: the seven texts as texts and
// catm1index as an integer. NULL equals NULL only (as SQL's IS), never the empty text.
QString rowKey(const QSqlRecord &r)
{
    QString key;
    for (const char *column : kTextColumns) {
        const QVariant v = textValue(r.value(QLatin1String(column)));
        key += v.isNull() ? QStringLiteral("N|")
                          : QString::number(v.toString().size()) + QLatin1Char(':') + v.toString() + QLatin1Char('|');
    }
    const QVariant index = intValue(r.value(QStringLiteral("catm1index")));
    key += index.isNull() ? QStringLiteral("N") : index.toString();
    return key;
}

enum class FileState { Missing, Empty, Usable, Damaged, Unreadable };

// Whether a database file holds a providers table, read through a read-only connection of its own so that
// nothing is created or changed. A file that SQLite does not take for a database, or that lacks the table,
// is damaged; any other failure (locked, no permission) only makes it unreadable for now.
FileState providersFileState(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileState::Missing;
    if (info.size() == 0)
        return FileState::Empty;
    const QString name = QStringLiteral("CellProvidersCheck");
    FileState state = FileState::Unreadable;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'providers'"))
                && q.next()) {
                state = q.value(0).toInt() > 0 ? FileState::Usable : FileState::Damaged;
            } else {
                const QString code = q.lastError().nativeErrorCode();
                // SQLITE_CORRUPT (11), SQLITE_NOTADB (26)
                state = (code == QLatin1String("11") || code == QLatin1String("26")) ? FileState::Damaged
                                                                                       : FileState::Unreadable;
                qCDebug(lcCellProviders) << "Cell providers database check failed:" << path << q.lastError();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return state;
}
} // namespace

QString cellProvidersDatabasePath()
{
    return TFolders::offlineStoragePath() + QDir::separator() + kFileName;
}

QString packagedCellProvidersDatabasePath()
{
    if (TPlatformInfo::isOSX())
        return TFolders::installDirectory() + QStringLiteral("/../Resources/") + kFileName;
    if (TPlatformInfo::isAndroid())
        return QStringLiteral("assets:/") + kFileName;
    if (TPlatformInfo::isWindows())
        return TFolders::installDirectory() + QDir::separator() + kFileName;
    // A phone package keeps it in its Documents folder, and so does the build on this desktop (Documents/ beside
    // the executable), also when the phone branches are emulated: the package folder is the install folder.
    return TFolders::installDirectory() + QStringLiteral("/Documents/") + kFileName;
}

void createOfflineStorageDirectory()
{
    QDir().mkpath(TFolders::offlineStoragePath());
}

void installCellProvidersDatabase()
{
    const QString path = cellProvidersDatabasePath();
    const QFileDevice::Permissions readWrite =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup;
    if (!QFileInfo(path).isWritable()) {
        qCDebug(lcCellProviders) << "Setting WRITE permissions for Cell Providers database";
        QFile::setPermissions(path, readWrite);
    }

    const FileState installed = providersFileState(path);
    if (installed == FileState::Usable || installed == FileState::Unreadable)
        return;

    // Nothing usable is installed: the packaged copy goes into place, but only a sound one, so that a missing or
    // broken package never leaves an empty or broken database behind.
    const QString packaged = packagedCellProvidersDatabasePath();
    const FileState package = providersFileState(packaged);
    if (package != FileState::Usable) {
        qCDebug(lcCellProviders) << (package == FileState::Missing ? "Cell providers package not found:"
                                                                   : "Cell providers package unusable, not installed:")
                                 << packaged;
        return;
    }

    if (installed == FileState::Empty) {
        QFile::remove(path);
    } else if (installed == FileState::Damaged) {
        QString base = QStringLiteral("CellProviders_damaged");
        const QString aside = uniqueFilePath(QFileInfo(path).absolutePath(), base, QStringLiteral(".sqlite"));
        if (aside.isEmpty() || !QFile::rename(path, aside)) {
            qCDebug(lcCellProviders) << "Damaged cell providers database could not be moved aside:" << path;
            return;
        }
        qCDebug(lcCellProviders) << "Damaged cell providers database moved aside to" << aside;
    }

    if (QFile::copy(packaged, path)) {
        // A copy keeps the package's mode, which may be read-only: the modem settings write into this copy.
        QFile::setPermissions(path, readWrite);
        qCDebug(lcCellProviders) << "Installed cell providers database into position";
    } else {
        QFile::remove(path);
        qCDebug(lcCellProviders) << "Installation of new cell providers database failed!";
    }
}

int getUserVersion(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("PRAGMA user_version")) || !query.exec() || !query.next()) {
        qCDebug(lcCellProviders) << "Cell providers database get user_version sql error: " << query.lastError();
        return 0;
    }
    return query.value(0).toInt();
}

bool setUserVersion(const QSqlDatabase &db, int version)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("PRAGMA user_version=") + QString::number(version))) {
        qCDebug(lcCellProviders) << "Cell providers database setUserVersion(), sql prepare error: " << query.lastError();
        return false;
    }
    if (!query.exec()) {
        qCDebug(lcCellProviders) << "Cell providers database setUserVersion(), sql exec error: " << query.lastError();
        return false;
    }
    return true;
}

bool upgradeCellProvidersDatabase(QSqlDatabase &db, QSqlDatabase &upgradeDb, int version)
{
    TDbTransaction transaction(db);
    if (!transaction.isActive()) {
        qCDebug(lcCellProviders) << "Cell providers database upgrade could not start a transaction";
        return false;
    }
    const auto rolledBack = [] {
        qCDebug(lcCellProviders) << "Cell providers database upgrade rolled back; the installed rows are unchanged";
        return false;
    };

    // Favourite flags the user set on presets, to carry over to the matching new presets.
    QSet<QString> favourites;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM providers WHERE userdefined = 0 AND favorite = 1"))) {
        qCDebug(lcCellProviders) << "Cell providers database init(), sql SELECT favorites error:" << query.lastError();
        return rolledBack();
    }
    while (query.next())
        favourites.insert(rowKey(query.record()));

    if (!query.prepare(QStringLiteral("DELETE FROM providers WHERE userdefined = 0"))) {
        qCDebug(lcCellProviders) << "Cell providers database init(), sql prepare DELETE error:" << query.lastError().text();
        return rolledBack();
    }
    if (!query.exec()) {
        qCDebug(lcCellProviders) << "Cell providers database init(), sql exec DELETE error" << query.lastError().text();
        return rolledBack();
    }

    QSqlQuery packaged(upgradeDb);
    if (!packaged.prepare(QStringLiteral("SELECT * FROM providers"))) {
        qCDebug(lcCellProviders) << "Cell providers database init(), sql prepare SELECT error" << packaged.lastError();
        return rolledBack();
    }
    if (!packaged.exec()) {
        qCDebug(lcCellProviders) << "Cell providers database init(), sql exec SELECT error:" << packaged.lastError();
        return rolledBack();
    }

    qCDebug(lcCellProviders) << "Upgrading cell providers database";
    // The rows left are the user's; a packaged row equal to one of them, or to a packaged row already inserted,
    // is skipped. Compared in memory: a query per packaged row would scan the table 2,000 times.
    QSet<QString> kept;
    if (!query.exec(QStringLiteral("SELECT * FROM providers"))) {
        qCDebug(lcCellProviders) << "Cell providers database init(), sql SELECT kept rows error:" << query.lastError();
        return rolledBack();
    }
    while (query.next())
        kept.insert(rowKey(query.record()));

    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO providers (region, country, provider, apn, username, password, dialnumber, catm1index, "
            "userdefined, favorite) VALUES (:region, :country, :provider, :apn, :username, :password, :dialnumber, "
            ":catm1index, :userdefined, :favorite)"))) {
        qCDebug(lcCellProviders) << "Cell providers database init(), INSERT INTO providers sql prepare error"
                                 << insert.lastError();
        return rolledBack();
    }

    int rows = 0;
    int inserted = 0;
    while (packaged.next()) {
        ++rows;
        const QSqlRecord row = packaged.record();
        const QString key = rowKey(row);
        if (kept.contains(key))
            continue;
        for (const char *column : kTextColumns)
            insert.bindValue(QLatin1Char(':') + QLatin1String(column), textValue(row.value(QLatin1String(column))));
        insert.bindValue(QStringLiteral(":catm1index"), intValue(row.value(QStringLiteral("catm1index"))));
        insert.bindValue(QStringLiteral(":userdefined"), row.value(QStringLiteral("userdefined")).toBool());
        insert.bindValue(QStringLiteral(":favorite"), row.value(QStringLiteral("favorite")).toBool() || favourites.contains(key));
        if (!insert.exec()) {
            qCDebug(lcCellProviders) << "Cell providers database init(), INSERT INTO providers sql exec error:"
                                     << insert.lastError();
            return rolledBack();
        }
        kept.insert(key);
        ++inserted;
    }
    if (packaged.lastError().isValid()) {
        qCDebug(lcCellProviders) << "Cell providers database init(), sql exec SELECT error:" << packaged.lastError();
        return rolledBack();
    }
    if (rows == 0) {
        qCDebug(lcCellProviders) << "Cell providers upgrade database holds no providers";
        return rolledBack();
    }
    if (inserted > 0 && !setUserVersion(db, version))
        return rolledBack();
    if (!transaction.commit())
        return rolledBack();
    return inserted > 0;
}

bool openCellProvidersDatabase(QSqlDatabase &db, QSqlDatabase &upgradeDb)
{
    createOfflineStorageDirectory();
    installCellProvidersDatabase();

    const QString path = cellProvidersDatabasePath();
    db = connection(kConnection);
    db.setDatabaseName(path);
    // Only an existing file is opened: the driver would otherwise create an empty database in its place.
    if (!QFileInfo::exists(path) || !db.open()) {
        qCDebug(lcCellProviders) << "Cell providers database not found!";
    } else {
        const int installed = getUserVersion(db);
        qCDebug(lcCellProviders) << "Current cell providers database user version:" << installed;

        upgradeDb = connection(kUpgradeConnection);
        upgradeDb.setDatabaseName(packagedCellProvidersDatabasePath());
        // Read only: the package is never changed, and a missing one is not created.
        upgradeDb.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!upgradeDb.open()) {
            qCDebug(lcCellProviders) << "Cell providers upgrade database could not be opened! " << upgradeDb.lastError();
        } else {
            const int packaged = getUserVersion(upgradeDb);
            if (packaged > installed && installed >= 1 && packaged >= 1) {
                qCDebug(lcCellProviders) << "Upgrade cell providers database user version:" << packaged;
                upgradeCellProvidersDatabase(db, upgradeDb, packaged);
            }
            upgradeDb.close();
        }
    }

    if (QFileInfo::exists(path) && !excludeFromBackup(path))
        qCDebug(lcCellProviders) << "Error setting exclude backup attribute on" << path;
    return db.isOpen();
}

void closeCellProvidersDatabase(QSqlDatabase &db, QSqlDatabase &upgradeDb)
{
    db.close();
    db = QSqlDatabase();
    // The packaged copy's connection was closed after the upgrade check; it stays registered.
    upgradeDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnection);
}
