/*
 * Opens the packaged database under a connection name of its own, copies a whole table into maps
 * and drops the connection again, so each call starts afresh.
 */
#include "tpackagedcatalogue.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtGlobal>

QList<QVariantMap> TPackagedCatalogue::rows(const QString &table)
{
    const QString connection = QStringLiteral("packagedCatalogue");
    QList<QVariantMap> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(QUILLMAR_BUILD_DIR "/Documents/Sensors.sqlite"));
        // Read-only mode also makes a missing file fail to open, where SQLite would otherwise
        // create an empty one.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            qWarning() << "The packaged sensor catalogue cannot be opened:" << db.lastError().text();
        } else {
            QSqlQuery q(db);
            // A table name cannot be a bound value, so it is pasted in; the table needs an id
            // column.
            if (!q.exec(QStringLiteral("select * from %1 order by id").arg(table)))
                qWarning() << "The packaged sensor catalogue cannot be read:" << q.lastError().text();
            while (q.next()) {
                QVariantMap row;
                const QSqlRecord r = q.record();
                for (int i = 0; i < r.count(); ++i)
                    row.insert(r.fieldName(i), r.value(i));
                result << row;
            }
        }
        db.close();
    }
    // Done outside the block, once the query and database handles are gone, as Qt requires.
    QSqlDatabase::removeDatabase(connection);
    return result;
}
