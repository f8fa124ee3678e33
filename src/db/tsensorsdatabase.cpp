/*
 * Installs the sensor catalogue as a writable working copy, opens it as connection "Sensors" and
 * brings its tables up to date. A packaged catalogue newer than the working copy replaces it; the
 * old copy is set aside, and its templates and wiring diagrams are merged into the new one after
 * opening. The order matters: files are swapped before the connection opens, missing tables and
 * columns are added next, and only then are rows carried over. The set-aside file is deleted only
 * after that merge has committed.
 */
#include "tsensorsdatabase.h"

#include "tfolders.h"
#include "tplatforminfo.h"
#include "tmeasurementtemplate.h"
#include "tsensorselectmodel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
Q_LOGGING_CATEGORY(lcSensorsDb, "quillmar.db")

const QString kConnection = QStringLiteral("Sensors");
const QString kFileName = QStringLiteral("Sensors.sqlite");

QString errorText(const QSqlError &e)
{
    return e.nativeErrorCode() + QLatin1Char(' ') + e.driverText() + QLatin1Char(' ') + e.databaseText();
}
} // namespace

QString TSensorsDatabase::workingCopyPath()
{
    return TFolders::offlineStoragePath() + QDir::separator() + kFileName;
}

QString TSensorsDatabase::packagedCopyPath()
{
    // A phone finds the catalogue in the Documents folder of its package, which on this desktop is the one
    // below; emulating the phone's layouts does not move it (a relative path would depend on where the
    // program was started from).
    if (TPlatformInfo::isOSX())
        return TFolders::installDirectory() + QStringLiteral("/../Resources/") + kFileName;
    if (TPlatformInfo::isAndroid())
        return QStringLiteral("assets:/") + kFileName;
    if (TPlatformInfo::isWindows())
        return TFolders::installDirectory() + QLatin1Char('/') + kFileName;
    // Linux: the build places the catalogue in Documents/ beside the executable, as in the installed package.
    return TFolders::installDirectory() + QStringLiteral("/Documents/") + kFileName;
}

// Returns false only when the outdated copy cannot be cleared away or the packaged one cannot be
// copied, in both cases before opening. A connection that fails to open is logged and still gives
// true, so true does not prove that the database is open.
bool TSensorsDatabase::openSensorsDatabase()
{
    QDir().mkpath(TFolders::offlineStoragePath());
    // An already registered connection is reused, because adding the same name again would replace
    // it under any code still using it.
    QSqlDatabase db = QSqlDatabase::contains(kConnection) ? QSqlDatabase::database(kConnection, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    const QString working = workingCopyPath();
    db.setDatabaseName(working);

    const QFileInfo workingInfo(working);
    const QString packaged = packagedCopyPath();
    const QFileInfo packagedInfo(packaged);
    if (!packaged.isEmpty() && packagedInfo.exists()) {
        // Equal times keep the working copy: with both at 10:00 it stays, while a working copy of
        // 09:59 is replaced.
        const bool keep = workingInfo.exists() && workingInfo.lastModified() >= packagedInfo.lastModified();
        if (!keep) {
            // The outdated copy is set aside rather than deleted: the templates and wiring diagrams the user made
            // in it are carried over into the new catalogue once it is open.
            const QString previous = previousCopyPath();
            // QFile::rename() does not overwrite, so a leftover from an earlier upgrade has to go
            // before the working copy can take its name.
            if (workingInfo.exists() && QFile::exists(previous) && !QFile::remove(previous))
                qCDebug(lcSensorsDb) << "Could not remove the earlier set-aside sensors database" << previous;
            const bool setAside = workingInfo.isFile() && QFile::rename(working, previous);
            // QFileInfo caches its answer, so exists() still reports the state before the rename;
            // setAside tells whether the file has really moved. If it has not, the old copy is
            // deleted, because QFile::copy() below refuses an existing target.
            if (workingInfo.exists() && !setAside && !QFile::remove(working)) {
                qCDebug(lcSensorsDb) << "Failed removing old sensors database for upgrade! Is another instance of "
                                        "Quillmar running? Exiting app...";
                return false;
            }
            if (!QFile::copy(packaged, working)) {
                qCDebug(lcSensorsDb) << "Installation of new database failed! Is another instance of Quillmar "
                                        "running? Exiting app...";
                return false;
            }
            // A copy keeps the packaged file's mode; a read-only package must still give a writable catalogue.
            QFile::setPermissions(working, QFile::permissions(working) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
            qCDebug(lcSensorsDb) << "Copied updated sensors database into position";
        }
    } else {
        // Not fatal: an existing working copy is used as it is, and without one SQLite creates an
        // empty file on opening, to which the upgrade step adds tables.
        qCDebug(lcSensorsDb) << "Source sensors database not found!";
    }

    if (QFileInfo::exists(working) && !excludeFromBackup(working))
        qCDebug(lcSensorsDb) << "Error setting exclude backup attribute on" << working;

    if (db.open()) {
        // Must run before the rows are carried over, since only columns present in both copies are
        // transferred. A new catalogue lacking the units column gets it here, so the units of old
        // templates are not dropped.
        upgradeSensorsDatabase();
        // Tested at every opening, not just after a replacement, so a merge that failed is tried
        // again next time.
        if (QFileInfo::exists(previousCopyPath()) && carryOverUserRows(previousCopyPath()))
            QFile::remove(previousCopyPath());
    } else
        qCDebug(lcSensorsDb) << "Database failed to open!" << db.lastError().driverText();
    return true;
}

QString TSensorsDatabase::previousCopyPath()
{
    return workingCopyPath() + QStringLiteral(".previous");
}

namespace {

// The columns of a table in the schema given ("main" or "previous"), without the row id.
QStringList columnsOf(const QSqlDatabase &db, const QString &schema, const QString &table)
{
    QStringList columns;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, table)))
        return columns;
    while (q.next()) {
        // Field 1 of a table_info row is the column name; field 0 is its position.
        const QString name = q.value(1).toString();
        // Leaving out the id lets the new catalogue number the copied rows itself, so an old id
        // cannot collide with one already in use.
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
            columns << name;
    }
    return columns;
}

// Copies the rows of the previous copy's table whose key the new catalogue does not hold; returns the number
// copied, or -1 when the statement failed.
int carryOverRows(const QSqlDatabase &db, const QString &table, const QStringList &keys)
{
    const QStringList now = columnsOf(db, QStringLiteral("main"), table);
    const QStringList before = columnsOf(db, QStringLiteral("previous"), table);
    // This one list supplies both the insert columns and the selected columns, so their positions
    // always agree. Columns that only the new table has take their default value.
    QStringList shared;
    for (const QString &c : now) {
        if (before.contains(c, Qt::CaseInsensitive))
            shared << c;
    }
    QStringList match;
    for (const QString &k : keys) {
        if (!shared.contains(k, Qt::CaseInsensitive))
            return 0; // a table of another make: nothing to tell the rows apart by
        // IS treats two NULLs as equal, where = would not; a row with a NULL key would otherwise
        // never find its match and be copied as a duplicate.
        match << QStringLiteral("n.%1 IS o.%1").arg(k);
    }
    const QString list = shared.join(QStringLiteral(", "));
    QStringList selected;
    for (const QString &c : shared)
        selected << QStringLiteral("o.") + c;
    QSqlQuery q(db);
    // For Qv3WiringDiagrams with shared columns name and image, this inserts (name, image) from
    // o.name and o.image wherever no row n has n.name IS o.name. Ordering by the old id keeps the
    // rows in their former sequence under their new ids.
    const QString sql = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM previous.%1 o WHERE NOT EXISTS "
                                       "(SELECT 1 FROM main.%1 n WHERE %4) ORDER BY o.id")
                            .arg(table, list, selected.join(QStringLiteral(", ")), match.join(QStringLiteral(" AND ")));
    if (!q.exec(sql)) {
        qCDebug(lcSensorsDb).noquote() << QStringLiteral("Carrying over rows of ") + table + QStringLiteral(" failed:")
                                       << q.lastError().text();
        return -1;
    }
    return q.numRowsAffected();
}

} // namespace

// Attaches the old file to the open connection so that one statement can read from it and write to
// the catalogue. True tells the caller that the old file is no longer needed.
bool TSensorsDatabase::carryOverUserRows(const QString &previousPath)
{
    QSqlDatabase db = QSqlDatabase::database(kConnection);
    QSqlQuery attach(db);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS previous"));
    attach.addBindValue(previousPath);
    if (!attach.exec()) {
        qCDebug(lcSensorsDb).noquote() << "The previous sensors database could not be read; it stays at"
                                       << previousPath << attach.lastError().text();
        return false;
    }
    // Templates are told apart by sensor, parameter and interface, wiring diagrams by name: a row of the old copy
    // that the new catalogue has too is the catalogue's own, and the new catalogue's version of it wins.
    const QStringList templateKey{QStringLiteral("sensorId"), QStringLiteral("paramName"), QStringLiteral("interface")};
    const QStringList diagramKey{QStringLiteral("name")};
    // Tables not listed here, such as SensorImages, come solely from the new catalogue.
    const QList<QPair<QString, QStringList>> tables{
        {QStringLiteral("KyrexMeasurementTemplates"), templateKey}, {QStringLiteral("Qv3MeasurementTemplates"), templateKey},
        {QStringLiteral("KyrexWiringDiagrams"), diagramKey},        {QStringLiteral("Qv3WiringDiagrams"), diagramKey},
        {QStringLiteral("Qv3SdiWiringDiagrams"), diagramKey},       {QStringLiteral("Qv3LITEWiringDiagrams"), diagramKey},
        {QStringLiteral("Kyrex100WiringDiagrams"), diagramKey},     {QStringLiteral("Kyrex500WiringDiagrams"), diagramKey},
    };
    // An older copy may lack some of these tables; they are skipped in the loop and do not count
    // as failures.
    const QStringList previousTables = [&db] {
        QStringList names;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT name FROM previous.sqlite_master WHERE type = 'table'")))
            while (q.next())
                names << q.value(0).toString();
        return names;
    }();
    // One transaction spans all tables, so a failure leaves the new catalogue without a partial
    // merge that a later attempt would meet.
    bool ok = db.transaction();
    int carried = 0;
    for (const auto &t : tables) {
        if (!ok || !previousTables.contains(t.first))
            continue;
        const int n = carryOverRows(db, t.first, t.second);
        // Once a table fails, the rest are skipped. Results of 3, 0 and -1 leave carried at 3 but
        // ok false, and the three rows are rolled back.
        ok = n >= 0;
        carried += qMax(n, 0);
    }
    if (ok)
        ok = db.commit();
    else
        db.rollback();
    // Has to follow the commit or rollback, because SQLite does not detach a database that an open
    // transaction is using.
    QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE previous"));
    if (ok)
        qCDebug(lcSensorsDb) << "Templates and wiring diagrams kept from the previous sensors database:" << carried;
    else
        qCDebug(lcSensorsDb).noquote() << "The templates of the previous sensors database were not carried over; it "
                                          "stays at" << previousPath;
    return ok;
}

// The table steps run at every opening whatever the version; the version decides only whether a
// new number is written. Each step therefore has to cope with tables that already exist.
void TSensorsDatabase::upgradeSensorsDatabase()
{
    const int version = sensorsSchemaVersion();
    qCDebug(lcSensorsDb) << "Current sensors database schema user version:" << version;
    TSensorSelectModel::initializeTables();
    createQv3TemplateTables();
    TMeasurementTemplate::createTables();
    // A file newly created by SQLite reports 0 and so is stamped here as well.
    if (version <= 6) {
        setSensorsSchemaVersion(SchemaVersion);
        qCDebug(lcSensorsDb) << "New sensors database schema user version:" << sensorsSchemaVersion();
    }
}

// Reads the integer SQLite keeps in the database file for the application's use. If that fails,
// the result is the same constant that the upgrade writes, so the file is taken to be current.
int TSensorsDatabase::sensorsSchemaVersion()
{
    QSqlQuery query(QSqlDatabase::database(kConnection));
    if (!query.prepare(QStringLiteral("PRAGMA user_version")) || !query.exec() || !query.next()) {
        qCDebug(lcSensorsDb).noquote() << "Sensors database get schema sql error: " << errorText(query.lastError());
        return SchemaVersion;
    }
    return query.value(0).toInt();
}

void TSensorsDatabase::setSensorsSchemaVersion(int version)
{
    QSqlQuery query(QSqlDatabase::database(kConnection));
    if (!query.prepare(QStringLiteral("PRAGMA user_version=") + QString::number(version))) {
        qCDebug(lcSensorsDb).noquote() << "Sensors database set schema sql prepare error: "
                                       << errorText(query.lastError());
        return;
    }
    if (!query.exec())
        qCDebug(lcSensorsDb).noquote() << "Sensors database set schema sql exec error: " << errorText(query.lastError());
}

// Passing false avoids opening a closed connection just to close it. The connection stays
// registered, and openSensorsDatabase() picks it up again by name.
void TSensorsDatabase::closeSensorsDatabase()
{
    QSqlDatabase db = QSqlDatabase::database(kConnection, false);
    db.close();
}

// Expects the table to exist; createQv3TemplateTables() calls it only for one it has found.
// Checking for the column first makes repeated calls harmless, as SQLite rejects adding a column
// twice.
void TSensorsDatabase::addQv3TemplateUnitsColumn(const QSqlDatabase &db)
{
    // Templates stored by earlier versions kept no units; the column is added so that they read with empty units
    // and new templates of the same table keep theirs.
    if (db.record(QStringLiteral("Qv3MeasurementTemplates")).contains(QStringLiteral("units")))
        return;
    qCDebug(lcSensorsDb) << "Adding units column to Qv3MeasurementTemplates table";
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("ALTER TABLE Qv3MeasurementTemplates ADD COLUMN units text")))
        qCDebug(lcSensorsDb) << "Adding units column failed!" << query.lastError();
}

void TSensorsDatabase::createQv3TemplateTables()
{
    const QSqlDatabase db = QSqlDatabase::database(kConnection);
    // TSensorPictures selects by name and reads image, so these columns must keep their names.
    const QString pictures = QStringLiteral("id integer primary key, name text, image blob");
    const QList<QPair<QString, QString>> tables = {
        {QStringLiteral("Qv3MeasurementTemplates"),
         QStringLiteral("id integer primary key, sensorId integer, paramName text, interface text, units text, "
                        "setup text, wiringDiagramName text, iconName text")},
        {QStringLiteral("Qv3WiringDiagrams"), pictures},
        {QStringLiteral("Qv3SdiWiringDiagrams"), pictures},
        {QStringLiteral("Qv3LITEWiringDiagrams"), pictures},
        {QStringLiteral("Kyrex100WiringDiagrams"), pictures},
        {QStringLiteral("Kyrex500WiringDiagrams"), pictures},
    };
    const QStringList existing = db.tables();
    for (const auto &t : tables) {
        if (existing.contains(t.first)) {
            // Only the template table has a column to catch up on; a table created below already
            // includes units.
            if (t.first == QLatin1String("Qv3MeasurementTemplates"))
                addQv3TemplateUnitsColumn(db);
            continue;
        }
        qCDebug(lcSensorsDb).noquote() << t.first + QStringLiteral(" table not found!");
        qCDebug(lcSensorsDb).noquote() << QStringLiteral("Creating ") + t.first + QStringLiteral(" table");
        QSqlQuery query(db);
        // A failure is logged and the loop goes on, so one bad table does not keep the others from
        // being created.
        if (!query.exec(QStringLiteral("create table if not exists ") + t.first + QStringLiteral(" (") + t.second
                        + QLatin1Char(')')))
            qCDebug(lcSensorsDb).noquote() << QStringLiteral("Create table ") + t.first + QStringLiteral(" failed!")
                                           << query.lastError();
    }
}
