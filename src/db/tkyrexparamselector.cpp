/*
 * Offers the label and the parameter names for choosing what a sensor measures on a given
 * interface, reading the names from the templates table in the "Sensors" database afresh at each
 * call.
 */
#include "tkyrexparamselector.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
Q_LOGGING_CATEGORY(lcKyrexParams, "quillmar.db")
}

QString TKyrexParamSelector::paramLabel() const
{
    return QCoreApplication::translate("QObject", "Parameter", "Item to be measured") + QLatin1Char(':');
}

QStringList TKyrexParamSelector::paramList(int sensorId, const QString &interface) const
{
    QStringList list;
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Sensors"));
    QSqlQuery query(db);
    // A table name cannot be a bound parameter, so templatesTable() is joined into the text and
    // must yield a valid SQL name.
    if (!query.prepare(QStringLiteral("SELECT paramName FROM ") + templatesTable()
                       + QStringLiteral(" WHERE sensorId = :sensorId AND interface = :interface"))) {
        qCDebug(lcKyrexParams) << logName() << "paramList(), sql prepare SELECT error" << query.lastError();
        return list;
    }
    query.bindValue(QStringLiteral(":sensorId"), sensorId);
    query.bindValue(QStringLiteral(":interface"), interface);
    if (!query.exec()) {
        // The caller gets the same empty list as for a sensor without templates; only the log
        // tells a failure apart.
        qCDebug(lcKyrexParams) << logName() << "paramList(), sql exec SELECT error:" << query.lastError();
        return list;
    }
    while (query.next())
        list << query.value(0).toString();
    return list;
}
