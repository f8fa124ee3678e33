/*
 * Stores and finds QV3 measurement templates with the Kyrex record's fields and picture helpers,
 * but in template and diagram tables of their own. addTemplate first has the inherited helpers
 * turn picture sources into names and store the files, then inserts the row; selectTemplate reads
 * one back. These methods hide those of the base class and are not virtual, so a call through a
 * TMeasurementTemplate reference reaches the Kyrex tables instead. Both QV3 tables have to exist
 * beforehand, as createTables makes the Kyrex ones only.
 */
#include "tqv3measurementtemplate.h"

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
Q_LOGGING_CATEGORY(lcQv3Templates, "quillmar.db")

QSqlDatabase sensorsDb()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Sensors"));
    if (db.isValid() && !db.isOpen())
        db.open();
    return db;
}

QString textUpToNul(const QVariant &value)
{
    // The cut is made on the bytes: "Tank.png", a NUL and "x" become "Tank.png". A NULL column
    // becomes an empty text.
    QByteArray b = value.toByteArray();
    const int nul = b.indexOf('\0');
    if (nul >= 0)
        b.truncate(nul);
    return QString::fromUtf8(b);
}

} // namespace

bool TQv3MeasurementTemplate::addTemplate()
{
    // Rewrites the field in place, so a record can be added once per filling: a bare name left by
    // an earlier call would be cleared here.
    const QString diagramPath = takeFileSource(wiringDiagramName);
    // addImage is called directly because addWiringDiagram would write to the Kyrex diagram table.
    if (!diagramPath.isEmpty())
        TMeasurementTemplate::addImage(QStringLiteral("Qv3WiringDiagrams"), "addWiringDiagram()", diagramPath,
                                       wiringDiagramName);
    const QString iconPath = takeFileSource(iconName);
    if (!iconPath.isEmpty())
        TMeasurementTemplate::addIcon(iconPath, iconName);

    QSqlQuery query(sensorsDb());
    if (!query.prepare(QStringLiteral(
            "INSERT INTO Qv3MeasurementTemplates (sensorId, paramName, interface, units, setup, wiringDiagramName, "
            "iconName) VALUES (:sensorId, :paramName, :interface, :units, :setup, :wiringDiagramName, :iconName)"))) {
        qCDebug(lcQv3Templates) << "addTemplate(), sql prepare INSERT error" << query.lastError();
        return false;
    }
    query.bindValue(QStringLiteral(":sensorId"), sensorId);
    query.bindValue(QStringLiteral(":paramName"), paramName);
    query.bindValue(QStringLiteral(":interface"), interface);
    query.bindValue(QStringLiteral(":units"), units);
    query.bindValue(QStringLiteral(":setup"), setup);
    query.bindValue(QStringLiteral(":wiringDiagramName"), wiringDiagramName);
    query.bindValue(QStringLiteral(":iconName"), iconName);
    if (!query.exec()) {
        qCDebug(lcQv3Templates) << "addTemplate(), sql exec INSERT error:" << query.lastError();
        return false;
    }
    return true;
}

bool TQv3MeasurementTemplate::selectTemplate(int sensorId, const QString &paramName, TQv3MeasurementTemplate &out)
{
    // A null interface is bound as NULL, the comparison is then NULL in every row, and the lowest
    // id decides.
    return selectTemplate(sensorId, paramName, QString(), out);
}

bool TQv3MeasurementTemplate::selectTemplate(int sensorId, const QString &paramName, const QString &interface,
                                             TQv3MeasurementTemplate &out)
{
    QSqlQuery query(sensorsDb());
    // Rows of the wanted interface first, then the oldest: the same template is found every time.
    bool ok = query.prepare(QStringLiteral(
        "SELECT id, sensorId, paramName, interface, units, setup, wiringDiagramName, iconName "
        "FROM Qv3MeasurementTemplates WHERE sensorId = :sensorId AND paramName = :paramName "
        "ORDER BY (interface = :interface) DESC, id"));
    if (!ok) {
        qCDebug(lcQv3Templates) << "selectTemplate(), sql prepare SELECT error" << query.lastError();
    } else {
        query.bindValue(QStringLiteral(":sensorId"), sensorId);
        query.bindValue(QStringLiteral(":paramName"), paramName);
        query.bindValue(QStringLiteral(":interface"), interface);
        ok = query.exec();
        if (!ok)
            qCDebug(lcQv3Templates) << "selectTemplate(), sql exec SELECT error:" << query.lastError();
    }
    // A failed prepare, a failed exec and an empty result all end here, before out is written.
    if (!ok || !query.next()) {
        qCDebug(lcQv3Templates) << "Template NOT FOUND" << sensorId << paramName;
        return false;
    }
    out.id = query.value(0).toInt();
    out.sensorId = query.value(1).toInt();
    out.paramName = query.value(2).toString();
    out.interface = query.value(3).toString();
    out.units = query.value(4).toString();
    out.setup = query.value(5).toString();
    out.wiringDiagramName = textUpToNul(query.value(6));
    out.iconName = textUpToNul(query.value(7));
    return true;
}
