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

bool TSensorsDatabase::openSensorsDatabase()
{
    QDir().mkpath(TFolders::offlineStoragePath());
    QSqlDatabase db = QSqlDatabase::contains(kConnection) ? QSqlDatabase::database(kConnection, false)
                                                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    const QString working = workingCopyPath();
    db.setDatabaseName(working);

    const QFileInfo workingInfo(working);
    const QString packaged = packagedCopyPath();
    const QFileInfo packagedInfo(packaged);
    if (!packaged.isEmpty() && packagedInfo.exists()) {
        const bool keep = workingInfo.exists() && workingInfo.lastModified() >= packagedInfo.lastModified();
        if (!keep) {
            if (workingInfo.exists() && !QFile::remove(working)) {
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
        qCDebug(lcSensorsDb) << "Source sensors database not found!";
    }

    if (QFileInfo::exists(working) && !excludeFromBackup(working))
        qCDebug(lcSensorsDb) << "Error setting exclude backup attribute on" << working;

    if (db.open())
        upgradeSensorsDatabase();
    else
        qCDebug(lcSensorsDb) << "Database failed to open!" << db.lastError().driverText();
    return true;
}

void TSensorsDatabase::upgradeSensorsDatabase()
{
    const int version = sensorsSchemaVersion();
    qCDebug(lcSensorsDb) << "Current sensors database schema user version:" << version;
    TSensorSelectModel::initializeTables();
    createQv3TemplateTables();
    TMeasurementTemplate::createTables();
    if (version <= 6) {
        setSensorsSchemaVersion(SchemaVersion);
        qCDebug(lcSensorsDb) << "New sensors database schema user version:" << sensorsSchemaVersion();
    }
}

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

void TSensorsDatabase::closeSensorsDatabase()
{
    QSqlDatabase db = QSqlDatabase::database(kConnection, false);
    db.close();
}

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
            if (t.first == QLatin1String("Qv3MeasurementTemplates"))
                addQv3TemplateUnitsColumn(db);
            continue;
        }
        qCDebug(lcSensorsDb).noquote() << t.first + QStringLiteral(" table not found!");
        qCDebug(lcSensorsDb).noquote() << QStringLiteral("Creating ") + t.first + QStringLiteral(" table");
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("create table if not exists ") + t.first + QStringLiteral(" (") + t.second
                        + QLatin1Char(')')))
            qCDebug(lcSensorsDb).noquote() << QStringLiteral("Create table ") + t.first + QStringLiteral(" failed!")
                                           << query.lastError();
    }
}
