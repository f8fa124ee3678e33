/*
 * Keeps the sensor details of each measurement (names, picture sources, units) as rows of one
 * table in the "Stations" database, found by station and key. Calls that take only keys work on
 * the current station, so setCurrentStationIdSource has to be called before them; without a source
 * they use station -1. createTable comes before the rest and also brings an existing table up to
 * date. Rows can name custom picture files, so copyKey and copyStation duplicate the files too,
 * and files are deleted only after the change to their rows.
 */
#include "tsensormetadata.h"

#include "dbjson.h"
#include "tassetfiles.h"
#include "tdbtransaction.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <limits>

Q_LOGGING_CATEGORY(lcSensorMeta, "quillmar.db")

namespace {

// Serves the existence check alone; the SQL texts spell the table name out, so a rename has to
// change them as well.
const QString kTable = QStringLiteral("KyrexMeasurementMetaData");
// The order is that of the create statement, and code relies on it by number: recordOf, fixup and
// customFilesOfStation read "SELECT *" rows by position, fieldNames drops the first three names,
// and importFromJsonArray takes positions 0 to 3 as integers. A column put in the middle would
// shift them all.
const QStringList kColumns = {
    QStringLiteral("id"), QStringLiteral("station_id"), QStringLiteral("key"), QStringLiteral("sensorId"),
    QStringLiteral("paramName"), QStringLiteral("model"), QStringLiteral("description"),
    QStringLiteral("manufacturer"), QStringLiteral("iconSource"), QStringLiteral("imageSource"),
    QStringLiteral("wiringDiagramSource"), QStringLiteral("units")};

std::function<int()> &idSource()
{
    // Being local to the function, the object is built on first use, so it exists even for a
    // caller that runs during static initialisation.
    static std::function<int()> source;
    return source;
}

QSqlDatabase db()
{
    return QSqlDatabase::database(QStringLiteral("Stations"));
}

// The record of positions 3 to 11 of a "SELECT *" row.
TSensorMetaData recordOf(const QSqlQuery &q)
{
    TSensorMetaData r;
    // toInt() would turn NULL into 0, which reads as a real sensor id; -1 stands for no sensor.
    r.sensorId = q.value(3).isNull() ? -1 : q.value(3).toInt();
    r.paramName = q.value(4).toString();
    r.model = q.value(5).toString();
    r.description = q.value(6).toString();
    r.manufacturer = q.value(7).toString();
    r.iconSource = q.value(8).toString();
    r.imageSource = q.value(9).toString();
    r.wiringDiagramSource = q.value(10).toString();
    r.units = q.value(11).toString();
    return r;
}

// Binds the nine fields of the record by name. Station and key are not part of a record, so the
// caller binds those, and the statement has to carry all nine placeholders.
void bindRecord(QSqlQuery &q, const TSensorMetaData &r)
{
    q.bindValue(QStringLiteral(":sensorId"), r.sensorId);
    q.bindValue(QStringLiteral(":paramName"), r.paramName);
    q.bindValue(QStringLiteral(":model"), r.model);
    q.bindValue(QStringLiteral(":description"), r.description);
    q.bindValue(QStringLiteral(":manufacturer"), r.manufacturer);
    q.bindValue(QStringLiteral(":iconSource"), r.iconSource);
    q.bindValue(QStringLiteral(":imageSource"), r.imageSource);
    q.bindValue(QStringLiteral(":wiringDiagramSource"), r.wiringDiagramSource);
    q.bindValue(QStringLiteral(":units"), r.units);
}

// Guards the statements that splice a column name into their text, since SQL cannot bind one. "id"
// and "station_id" are refused in both cases; "key" passes only with allowKey, which updateTable
// uses so that swapKeys can renumber rows.
bool isFieldName(const QString &fieldName, bool allowKey)
{
    return TSensorMetaData::fieldNames().contains(fieldName) || (allowKey && fieldName == QLatin1String("key"));
}

// Gives a custom picture a file of its own, so that deleting the file of one row does not take the
// picture from another. Other sources are shared unchanged.
QString copiedSource(const QString &source)
{
    return TAssetFiles::isCustom(source) ? TAssetFiles::copy(source) : source;
}

} // namespace

// Station and key are not compared, so two measurements with the same sensor details are equal.
bool TSensorMetaData::operator==(const TSensorMetaData &o) const
{
    return sensorId == o.sensorId && paramName == o.paramName && model == o.model && description == o.description
        && manufacturer == o.manufacturer && iconSource == o.iconSource && imageSource == o.imageSource
        && wiringDiagramSource == o.wiringDiagramSource && units == o.units;
}

// A custom source has to be resolved to a file path before it can serve as a URL; when there is no
// path the result is empty. Other sources are passed through unchanged.
QString TSensorMetaData::sourceUrl(const QString &source)
{
    if (!TAssetFiles::isCustom(source))
        return source;
    const QString file = TAssetFiles::path(source);
    return file.isEmpty() ? QString() : QUrl::fromLocalFile(file).toString();
}

QString TSensorMetaData::iconSourceUrl() const { return sourceUrl(iconSource); }
QString TSensorMetaData::imageSourceUrl() const { return sourceUrl(imageSource); }
QString TSensorMetaData::wiringDiagramSourceUrl() const { return sourceUrl(wiringDiagramSource); }

void TSensorMetaData::setCurrentStationIdSource(std::function<int()> source)
{
    // Only the function is kept, and currentStationId asks it anew each time, so a change of
    // station needs no further call here. An empty function brings back station -1.
    idSource() = std::move(source);
}

int TSensorMetaData::currentStationId()
{
    return idSource() ? idSource()() : -1;
}

const QStringList &TSensorMetaData::fieldNames()
{
    // Position 3 is sensorId, so the list runs from "sensorId" to "units": nine names, without id,
    // station_id and key.
    static const QStringList names = kColumns.mid(3);
    return names;
}

// Can be called at every start: an absent table is created, while an existing one goes through
// fixup instead. The old StationSensors table is dropped first, without carrying its rows over.
void TSensorMetaData::createTable()
{
    QSqlDatabase d = db();
    if (d.tables(QSql::Tables).contains(QStringLiteral("StationSensors"))) {
        qCDebug(lcSensorMeta) << "Removing old StationSensors table";
        QSqlQuery q(d);
        if (!q.exec(QStringLiteral("drop table if exists StationSensors")))
            qCDebug(lcSensorMeta) << "Drop StationSensors table failed!" << q.lastError();
    }
    if (d.tables(QSql::Tables).contains(kTable)) {
        fixup();
        return;
    }
    qCDebug(lcSensorMeta) << "Creating KyrexMeasurementMetaData table";
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("create table if not exists KyrexMeasurementMetaData (id integer primary key, "
                               "station_id integer, key integer, sensorId integer, paramName text, model text, "
                               "description text, manufacturer text, iconSource text, imageSource text, "
                               "wiringDiagramSource text, units text)")))
        qCDebug(lcSensorMeta) << "Create table KyrexMeasurementMetaData failed!" << q.lastError();
}

// Runs each time createTable finds the table, so both passes must leave rows that are already
// converted alone. Errors are logged, and the rows concerned are met again at the next run.
void TSensorMetaData::fixup()
{
    QSqlDatabase d = db();
    {
        // Pass 1: picture sources of older versions take their present form.
        QSqlQuery q(d);
        if (!q.prepare(QStringLiteral("SELECT * FROM KyrexMeasurementMetaData"))) {
            qCDebug(lcSensorMeta) << "fixup(), sql prepare SELECT error" << q.lastError();
        } else if (!q.exec()) {
            qCDebug(lcSensorMeta) << "fixup(), sql exec SELECT error:" << q.lastError();
        } else {
            struct Change { int id; QString field; QString value; };
            // Changes are collected first and written after the loop, so that no row is updated
            // while the SELECT is still stepping through the same table.
            QList<Change> changes;
            while (q.next()) {
                const int id = q.value(0).toInt();
                QString image = q.value(9).toString();
                // The test for "sensor:" keeps the conversion from running twice.
                // "SensorImageProvider/Period" becomes "SensorImageProvider/sensor:Period
                // 0-10sec"; without the test the next run would find "Period" again and append "
                // 0-10sec" once more.
                if (image.contains(QLatin1String("SensorImageProvider/")) && !image.contains(QLatin1String("sensor:"))) {
                    image.replace(QStringLiteral("SensorImageProvider/"), QStringLiteral("SensorImageProvider/sensor:"));
                    image.replace(QStringLiteral("Tensimar (SPI)"), QStringLiteral("GPRSVaneAndSPIBaro"));
                    image.replace(QStringLiteral("Frequency"), QStringLiteral("Frequency DC 0-10kHz"));
                    image.replace(QStringLiteral("Period"), QStringLiteral("Period 0-10sec"));
                    changes << Change{id, QStringLiteral("imageSource"), image};
                }
                QString wiring = q.value(10).toString();
                // The replacement no longer contains the old provider's name, so a converted
                // source does not match at the next run.
                if (wiring.contains(QLatin1String("KyrexMeasurementImageProvider/wiringDiagram"))) {
                    wiring.replace(QStringLiteral("KyrexMeasurementImageProvider/wiringDiagram"),
                                   QStringLiteral("SensorImageProvider/kyrexWiringDiagram"));
                    changes << Change{id, QStringLiteral("wiringDiagramSource"), wiring};
                }
            }
            // Ends the SELECT before update() writes to the table it was reading.
            q.finish();
            for (const Change &c : qAsConst(changes))
                update(c.id, c.field, c.value);
        }
    }
    // Pass 2: rows that hold nothing are deleted.
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("SELECT * FROM KyrexMeasurementMetaData"))) {
        qCDebug(lcSensorMeta) << "fixup(), sql exec SELECT error:" << q.lastError();
        return;
    }
    // As in the first pass, ids are gathered before anything is deleted. The rows are read afresh,
    // so they are judged with the sources just converted.
    QList<int> empty;
    while (q.next()) {
        if (recordOf(q).isEmpty())
            empty << q.value(0).toInt();
    }
    q.finish();
    for (int id : qAsConst(empty)) {
        QSqlQuery del(d);
        del.prepare(QStringLiteral("DELETE FROM KyrexMeasurementMetaData WHERE id = :id"));
        del.bindValue(QStringLiteral(":id"), id);
        // The first failed delete ends the pass; the empty rows left over are found again at the
        // next run.
        if (!del.exec()) {
            qCDebug(lcSensorMeta) << "fixup(), sql exec DELETE/SELECT error:" << del.lastError();
            return;
        }
    }
}

// Addresses a row by its id, whatever station it belongs to, unlike updateTable, which goes by
// key. It does not remove a row that the change leaves empty.
void TSensorMetaData::update(int rowId, const QString &fieldName, const QVariant &value)
{
    if (!isFieldName(fieldName, false)) {
        qCDebug(lcSensorMeta) << "update(), unknown field" << fieldName;
        return;
    }
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("UPDATE KyrexMeasurementMetaData SET ") + fieldName
                   + QStringLiteral(" = :fieldValue WHERE id = :id"))) {
        qCDebug(lcSensorMeta) << "update(), sql prepare UPDATE error" << q.lastError().text();
        return;
    }
    q.bindValue(QStringLiteral(":fieldValue"), value);
    q.bindValue(QStringLiteral(":id"), rowId);
    if (!q.exec())
        qCDebug(lcSensorMeta) << "update(), sql exec UPDATE error" << q.lastError().text();
}

// Reads the row of the current station. The record is written only when a row was found, so on
// false the caller still has its earlier contents; updateTable relies on this when it reads a row
// back.
bool TSensorMetaData::loadFromTable(int key, TSensorMetaData &record)
{
    QSqlQuery q(db());
    // Both spliced values are integers, so no text can get into the statement this way.
    if (!q.prepare(QStringLiteral("SELECT * FROM KyrexMeasurementMetaData WHERE station_id = %1 AND key = %2")
                       .arg(currentStationId()).arg(key))) {
        qCDebug(lcSensorMeta) << "loadFromTable(), sql prepare SELECT error" << q.lastError();
        return false;
    }
    if (!q.exec()) {
        qCDebug(lcSensorMeta) << "loadFromTable(), sql exec SELECT error:" << q.lastError();
        return false;
    }
    if (!q.next())
        return false;
    record = recordOf(q);
    return true;
}

// Sets one field of a measurement of the current station. An existing row is updated and then
// removed if nothing is left in it; otherwise a new row is inserted with only this field filled.
// Picture files are not touched, so a caller that replaces a custom source has to release the old
// file itself, for which deleteFileAfterCommit exists.
void TSensorMetaData::updateTable(int key, const QString &fieldName, const QVariant &value)
{
    if (!isFieldName(fieldName, true)) {
        qCDebug(lcSensorMeta) << "updateTable(), unknown field" << fieldName;
        return;
    }
    const int stationId = currentStationId();
    TSensorMetaData found;
    if (loadFromTable(key, found)) {
        QSqlQuery q(db());
        if (!q.prepare(QStringLiteral("UPDATE KyrexMeasurementMetaData SET ") + fieldName
                       + QStringLiteral(" = :fieldValue WHERE station_id = :station_id AND key = :key"))) {
            qCDebug(lcSensorMeta) << "updateTable(), sql prepare UPDATE error" << q.lastError().text();
            return;
        }
        q.bindValue(QStringLiteral(":fieldValue"), value);
        q.bindValue(QStringLiteral(":station_id"), stationId);
        q.bindValue(QStringLiteral(":key"), key);
        if (!q.exec()) {
            qCDebug(lcSensorMeta) << "updateTable(), sql exec UPDATE error" << q.lastError().text();
            return;
        }
        // Starts from the earlier contents in case the row cannot be read back. That happens when
        // "key" itself was changed: the row has moved to its new key, nothing is found under the
        // old one, and a record with contents is not taken for an empty one.
        TSensorMetaData after = found;
        loadFromTable(key, after);
        if (after.isEmpty())
            removeKey(key, stationId);
        return;
    }
    // No row could be loaded, so the other fields keep their defaults. The chain converts the
    // value to the field's own type, because bindRecord takes a whole record.
    TSensorMetaData r;
    if (fieldName == QLatin1String("sensorId"))
        r.sensorId = value.toInt();
    else if (fieldName == QLatin1String("paramName"))
        r.paramName = value.toString();
    else if (fieldName == QLatin1String("model"))
        r.model = value.toString();
    else if (fieldName == QLatin1String("description"))
        r.description = value.toString();
    else if (fieldName == QLatin1String("manufacturer"))
        r.manufacturer = value.toString();
    else if (fieldName == QLatin1String("iconSource"))
        r.iconSource = value.toString();
    else if (fieldName == QLatin1String("imageSource"))
        r.imageSource = value.toString();
    else if (fieldName == QLatin1String("wiringDiagramSource"))
        r.wiringDiagramSource = value.toString();
    else if (fieldName == QLatin1String("units"))
        r.units = value.toString();
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("INSERT INTO KyrexMeasurementMetaData (station_id, key, sensorId, paramName, model, "
                                  "description, manufacturer, iconSource, imageSource, wiringDiagramSource, units) "
                                  "VALUES (:station_id, :key, :sensorId, :paramName, :model, :description, "
                                  ":manufacturer, :iconSource, :imageSource, :wiringDiagramSource, :units)"))) {
        qCDebug(lcSensorMeta) << "updateTable(), sql prepare INSERT error" << q.lastError();
        return;
    }
    q.bindValue(QStringLiteral(":station_id"), stationId);
    q.bindValue(QStringLiteral(":key"), key);
    bindRecord(q, r);
    if (!q.exec())
        qCDebug(lcSensorMeta) << "updateTable(), sql exec INSERT error:" << q.lastError();
}

// Writes a whole record for any station. The id is not bound and the table has no unique rule for
// station and key, so an existing row of that key is not replaced; a caller has to remove it
// first, as copyKey does.
bool TSensorMetaData::updateTable(int stationId, int key, const TSensorMetaData &record)
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO KyrexMeasurementMetaData (station_id, key, sensorId, "
                                  "paramName, model, description, manufacturer, iconSource, imageSource, "
                                  "wiringDiagramSource, units) VALUES (:station_id, :key, :sensorId, :paramName, "
                                  ":model, :description, :manufacturer, :iconSource, :imageSource, "
                                  ":wiringDiagramSource, :units)"))) {
        qCDebug(lcSensorMeta) << "updateTable(), sql prepare INSERT OR REPLACE error" << q.lastError();
        return false;
    }
    q.bindValue(QStringLiteral(":station_id"), stationId);
    q.bindValue(QStringLiteral(":key"), key);
    bindRecord(q, record);
    if (q.exec())
        return true;
    qCDebug(lcSensorMeta) << "updateTable(), sql exec INSERT OR REPLACE error:" << q.lastError();
    return false;
}

// Deletes the row only. Custom files it named stay on disk, so a caller that needs them gone must
// note the sources beforehand, as copyKey does.
void TSensorMetaData::removeKey(int key, int stationId)
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("DELETE FROM KyrexMeasurementMetaData WHERE station_id = :id AND key = :key"))) {
        qCDebug(lcSensorMeta) << "removeKey(), sql prepare error: " << q.lastError();
        return;
    }
    q.bindValue(QStringLiteral(":id"), stationId);
    q.bindValue(QStringLiteral(":key"), key);
    if (!q.exec())
        qCDebug(lcSensorMeta) << "removeKey(), sql exec error: " << q.lastError();
}

// Exchanges two measurements of the current station by renumbering their rows; the records are
// loaded only to learn which rows exist. With one row present it simply moves to the other key,
// and with none nothing changes.
void TSensorMetaData::swapKeys(int keyA, int keyB)
{
    if (keyA == keyB)
        return;
    TSensorMetaData a;
    TSensorMetaData b;
    const bool haveA = loadFromTable(keyA, a);
    const bool haveB = loadFromTable(keyB, b);
    TDbTransaction unit(db());
    // The detour keeps the rows apart. For keys 2 and 5, 2 goes to kExchangeKey, 5 to 2 and
    // kExchangeKey to 5. Moving 5 to 2 at once would put both rows under key 2, and the next
    // update by key would move both. No measurement may use kExchangeKey itself.
    if (haveA && haveB) {
        updateTable(keyA, QStringLiteral("key"), kExchangeKey);
        updateTable(keyB, QStringLiteral("key"), keyA);
        updateTable(kExchangeKey, QStringLiteral("key"), keyB);
    } else if (haveA) {
        updateTable(keyA, QStringLiteral("key"), keyB);
    } else if (haveB) {
        updateTable(keyB, QStringLiteral("key"), keyA);
    }
    unit.commit();
}

// Makes toKey a copy of fromKey within the current station. A source without a row clears the
// target, so copying an unset measurement leaves an unset one.
void TSensorMetaData::copyKey(int fromKey, int toKey)
{
    if (fromKey == toKey)
        return;
    const int stationId = currentStationId();
    TSensorMetaData from;
    const bool haveFrom = loadFromTable(fromKey, from);
    TDbTransaction unit(db());
    TSensorMetaData to;
    if (loadFromTable(toKey, to)) {
        // The old row has to go first, because the updateTable call below adds a row rather than
        // replacing one. Its contents stay in "to" for the picture check that follows.
        removeKey(toKey, stationId);
        // The target's own pictures are named by nothing once the copy stands; a name the source row shares
        // (only a damaged table has that) stays the source's.
        for (const QString &source : {to.iconSource, to.imageSource, to.wiringDiagramSource}) {
            if (!haveFrom
                || (source != from.iconSource && source != from.imageSource && source != from.wiringDiagramSource))
                deleteFileAfterCommit(source);
        }
    }
    if (haveFrom) {
        for (QString *source : {&from.iconSource, &from.imageSource, &from.wiringDiagramSource}) {
            *source = copiedSource(*source);
            if (TAssetFiles::isCustom(*source)) {
                const QString copy = *source;
                // Undoing the database change does not remove a file, so the new copy is
                // registered for deletion on rollback. The name is captured by value because the
                // hook can run after this loop has ended.
                TDbTransaction::onRollback(db(), [copy] { TAssetFiles::deleteIfCustom(copy); });
            }
        }
        updateTable(stationId, toKey, from);
    }
    unit.commit();
}

// Puts off deleting a custom file until the transaction has committed, since a rollback could
// restore the row but not the file. Sources that are not custom are ignored.
void TSensorMetaData::deleteFileAfterCommit(const QString &source)
{
    if (!TAssetFiles::isCustom(source))
        return;
    TDbTransaction::afterCommit(db(), [source] {
        // A change that let go of the file and then took it again (a measurement reset, then given back its own
        // picture by a template) stored a row that names it: such a file stays.
        if (!isNamedByARow(source))
            TAssetFiles::deleteIfCustom(source);
    });
}

// Looks through the rows of all stations, not just the current one, and through all three picture
// columns, because any of them can hold the name.
bool TSensorMetaData::isNamedByARow(const QString &source)
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("SELECT 1 FROM KyrexMeasurementMetaData WHERE iconSource = :icon "
                                  "OR imageSource = :image OR wiringDiagramSource = :wiring LIMIT 1"))) {
        qCDebug(lcSensorMeta) << "isNamedByARow(), sql prepare error: " << q.lastError();
        return false;
    }
    q.bindValue(QStringLiteral(":icon"), source);
    q.bindValue(QStringLiteral(":image"), source);
    q.bindValue(QStringLiteral(":wiring"), source);
    return q.exec() && q.next();
}

bool TSensorMetaData::containsStation(int stationId)
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("SELECT * FROM KyrexMeasurementMetaData WHERE station_id = %1").arg(stationId))) {
        qCDebug(lcSensorMeta) << "containsStation(), sql prepare error: " << q.lastError();
        return false;
    }
    if (!q.exec()) {
        qCDebug(lcSensorMeta) << "containsStations(), sql exec error: " << q.lastError();
        return false;
    }
    return q.next();
}

// Lists the custom sources of a station's rows without deleting anything. A name that occurs in
// several columns or rows is listed as often as it occurs.
QStringList TSensorMetaData::customFilesOfStation(int stationId)
{
    QStringList files;
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("SELECT * FROM KyrexMeasurementMetaData WHERE station_id = %1").arg(stationId))) {
        qCDebug(lcSensorMeta) << "removeStation(), sql prepare SELECT error" << q.lastError();
        return files;
    }
    if (!q.exec()) {
        qCDebug(lcSensorMeta) << "removeStation(), sql exec SELECT error:" << q.lastError();
        return files;
    }
    while (q.next()) {
        // Positions 8 to 10 are iconSource, imageSource and wiringDiagramSource.
        for (int pos = 8; pos <= 10; ++pos) {
            const QString source = q.value(pos).toString();
            if (TAssetFiles::isCustom(source))
                files << source;
        }
    }
    return files;
}

void TSensorMetaData::removeStation(int stationId)
{
    // The names have to be collected before the DELETE, since afterwards no row is left to read
    // them from.
    const QStringList files = customFilesOfStation(stationId);
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("DELETE FROM KyrexMeasurementMetaData WHERE station_id = :id"))) {
        qCDebug(lcSensorMeta) << "removeStation(), sql prepare error: " << q.lastError();
        return;
    }
    q.bindValue(QStringLiteral(":id"), stationId);
    if (!q.exec()) {
        qCDebug(lcSensorMeta) << "removeStation(), sql exec error: " << q.lastError();
        return;
    }
    // Files go only once their rows are gone, so a failed delete never leaves rows without pictures.
    for (const QString &file : files)
        TAssetFiles::deleteIfCustom(file);
}

// Copies each row of a station under its old key to another station, with custom files duplicated.
// Rows the target already has are kept, so it should be empty beforehand. A station without rows
// counts as success. On failure the new files are deleted again and the result is false.
bool TSensorMetaData::copyStation(int fromStationId, int toStationId)
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("SELECT * FROM KyrexMeasurementMetaData WHERE station_id = %1").arg(fromStationId))) {
        qCDebug(lcSensorMeta) << "copyStation(), sql prepare error:" << q.lastError();
        return false;
    }
    if (!q.exec()) {
        qCDebug(lcSensorMeta) << "copyStation(), sql exec error:" << q.lastError();
        return false;
    }
    // All rows are read into memory before the first insert, so the SELECT never meets rows that
    // this copy adds to the same table.
    QList<QPair<int, TSensorMetaData>> rows;
    while (q.next())
        rows << qMakePair(q.value(2).toInt(), recordOf(q));
    q.finish();
    TDbTransaction unit(db());
    QStringList copies;
    bool ok = true;
    for (auto &row : rows) {
        TSensorMetaData &r = row.second;
        r.iconSource = copiedSource(r.iconSource);
        r.imageSource = copiedSource(r.imageSource);
        r.wiringDiagramSource = copiedSource(r.wiringDiagramSource);
        // Noted before the row is written, so that the files of a row whose insert fails are
        // cleaned up too. Sources that are not custom land here as well and are skipped in the
        // clean-up.
        copies << r.iconSource << r.imageSource << r.wiringDiagramSource;
        if (!(ok = updateTable(toStationId, row.first, r)))
            break;
    }
    // commit() is tried only if each row was written; a failed commit leads to the same clean-up
    // as a failed row.
    if (ok && unit.commit())
        return true;
    // No row refers to the copies any more.
    for (const QString &copy : qAsConst(copies)) {
        if (TAssetFiles::isCustom(copy))
            TAssetFiles::deleteIfCustom(copy);
    }
    return false;
}

// Changes only the station id, so keys and picture files stay as they are. Rows already under
// toStationId remain and are joined by the moved ones. A station without rows also gives true.
bool TSensorMetaData::moveStation(int fromStationId, int toStationId)
{
    if (fromStationId == toStationId)
        return true;
    QSqlQuery q(db());
    return q.exec(QStringLiteral("UPDATE KyrexMeasurementMetaData SET station_id = %1 WHERE station_id = %2")
               .arg(toStationId).arg(fromStationId));
}

// Exchanges the rows of two stations in three steps, with kExchangeKey as a temporary station id
// that no real station may have.
bool TSensorMetaData::swapStations(int stationIdA, int stationIdB)
{
    if (stationIdA == stationIdB)
        return true;
    TDbTransaction unit(db());
    const QString update = QStringLiteral("UPDATE KyrexMeasurementMetaData SET station_id = %1 WHERE station_id = %2");
    QSqlQuery q(db());
    // For stations 3 and 7: 3 goes to kExchangeKey, 7 to 3, and kExchangeKey to 7. Without the
    // first step the rows of both would mix under 3. The && chain stops at the first failure, so
    // commit() is reached only after all three updates.
    return q.exec(update.arg(kExchangeKey).arg(stationIdA)) && q.exec(update.arg(stationIdA).arg(stationIdB))
        && q.exec(update.arg(stationIdB).arg(kExchangeKey)) && unit.commit();
}

// Empties the table for all stations. The custom files named by the rows are not deleted here.
void TSensorMetaData::clearTable()
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("DELETE FROM KyrexMeasurementMetaData"))) {
        qCDebug(lcSensorMeta) << "clearTable(), sql prepare error: " << q.lastError();
        return;
    }
    if (!q.exec())
        qCDebug(lcSensorMeta) << "clearTable(), sql exec error: " << q.lastError();
}

// Adds the records of an exported table with the ids they carry. Elements that are not objects or
// lack one of the four number fields are skipped and do not affect the result. A failed insert,
// such as an id already in the table, makes the result false, but the remaining records are still
// tried: of three records where the second repeats an id, two are stored.
bool TSensorMetaData::importFromJsonArray(const QJsonArray &array)
{
    bool ok = true;
    QSqlQuery q(db());
    const bool prepared = q.prepare(
        QStringLiteral("INSERT INTO KyrexMeasurementMetaData (id, station_id, key, sensorId, paramName, model, "
                       "description, manufacturer, iconSource, imageSource, wiringDiagramSource, units) VALUES "
                       "(:id, :station_id, :key, :sensorId, :paramName, :model, :description, :manufacturer, "
                       ":iconSource, :imageSource, :wiringDiagramSource, :units)"));
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject o = element.toObject();
        logJsonFieldMismatch(o, kColumns, lcSensorMeta(), "meta data");
        if (!o.contains(QLatin1String("id")) || !o.contains(QLatin1String("station_id"))
            || !o.contains(QLatin1String("key")) || !o.contains(QLatin1String("sensorId"))) {
            qCDebug(lcSensorMeta) << "Malformed meta data record:" << o;
            continue;
        }
        // Checked only once a usable record turns up, so an array without any gives true even if
        // the statement could not be prepared.
        if (!prepared) {
            qCDebug(lcSensorMeta) << q.lastError();
            return false;
        }
        for (int i = 0; i < kColumns.size(); ++i) {
            const QJsonValue v = o.value(kColumns.at(i));
            const QString name = QLatin1Char(':') + kColumns.at(i);
            // The first four columns (id, station_id, key, sensorId) are integers, the others
            // texts.
            if (i < 4) {
                // Range-checked as a double before any conversion; anything else is 0.
                qint64 whole = 0;
                if (!jsonWholeNumber(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &whole))
                    whole = 0;
                q.bindValue(name, whole);
            } else {
                // Anything but a string, a missing field included, is stored as NULL, which
                // recordOf later reads as an empty text.
                q.bindValue(name, v.isString() ? QVariant(v.toString()) : QVariant(QVariant::String));
            }
        }
        if (!q.exec()) {
            qCDebug(lcSensorMeta) << q.lastError();
            ok = false;
        }
    }
    return ok;
}
