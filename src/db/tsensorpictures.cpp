/*
 * Looks up pictures by type and name in the sensors database, as a decoded image or as a plain yes
 * or no. Both look-ups turn the type into a table name through a fixed map and run one query on a
 * connection that belongs to the calling thread. Failures are logged or swallowed and come back as
 * a null image or false.
 */
#include "tsensorpictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {
Q_LOGGING_CATEGORY(lcSensorImages, "quillmar.db")
const QString kConnection = QStringLiteral("Sensors");
}

// SQL cannot bind a table name as a parameter, so both look-ups paste this result into their
// statement; only names from this map can get there. A caller must test for the empty result
// before building its query.
QString TSensorPictures::tableOf(const QString &type)
{
    // Built once on first use and only read afterwards, so several threads can share it.
    static const QHash<QString, QString> tables = {
        {QStringLiteral("sensor"), QStringLiteral("SensorImages")},
        {QStringLiteral("icon"), QStringLiteral("IconImages")},
        {QStringLiteral("kyrexWiringDiagram"), QStringLiteral("KyrexWiringDiagrams")},
        {QStringLiteral("qv3WiringDiagram"), QStringLiteral("Qv3WiringDiagrams")},
        {QStringLiteral("qv3SdiWiringDiagram"), QStringLiteral("Qv3SdiWiringDiagrams")},
        {QStringLiteral("qv3LiteWiringDiagram"), QStringLiteral("Qv3LITEWiringDiagrams")},
        {QStringLiteral("kyrex100WiringDiagram"), QStringLiteral("Kyrex100WiringDiagrams")},
        {QStringLiteral("kyrex500WiringDiagram"), QStringLiteral("Kyrex500WiringDiagrams")},
    };
    return tables.value(type);
}

QSqlDatabase TSensorPictures::connectionForThisThread()
{
    // Start-up opens "Sensors" in the main thread. Asking for it by name from another thread is refused by Qt,
    // so other threads only clone it (by name, which Qt allows from any thread) into a connection of their own.
    const bool mainThread = !QCoreApplication::instance()
                            || QThread::currentThread() == QCoreApplication::instance()->thread();
    // Without an application object every thread counts as the main one. Passing false keeps Qt
    // from opening the connection by itself; the lines below open it when it is registered but
    // closed.
    if (mainThread) {
        QSqlDatabase main = QSqlDatabase::database(kConnection, false);
        if (main.isValid() && !main.isOpen())
            main.open();
        return main;
    }
    // The thread object's address in hexadecimal makes the name unique among live threads: an
    // object at 0x7f10 gives "Sensors-images-7f10".
    const QString name = kConnection + QStringLiteral("-images-")
                         + QString::number(reinterpret_cast<quintptr>(QThread::currentThread()), 16);
    // Stays invalid when "Sensors" was never registered; prepare() then fails in the caller, which
    // returns its empty result.
    QSqlDatabase db;
    if (QSqlDatabase::contains(name))
        db = QSqlDatabase::database(name, false);
    else if (QSqlDatabase::contains(kConnection))
        db = QSqlDatabase::cloneDatabase(kConnection, name);
    // A clone takes over the settings of "Sensors" but not its open state.
    if (db.isValid() && !db.isOpen())
        db.open();
    return db;
}

bool TSensorPictures::holds(const QString &type, const QString &name)
{
    const QString table = tableOf(type);
    if (table.isEmpty())
        return false;
    QSqlQuery query(connectionForThisThread());
    if (!query.prepare(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE name = :name LIMIT 1"))) {
        qCDebug(lcSensorImages) << "holds(): sql prepare SELECT error" << query.lastError();
        return false;
    }
    query.bindValue(QStringLiteral(":name"), name);
    return query.exec() && query.next();
}

QImage TSensorPictures::picture(const QString &type, const QString &name)
{
    const QString table = tableOf(type);
    if (table.isEmpty()) {
        qCDebug(lcSensorImages) << "requestImage: Unknown image type!";
        return QImage();
    }
    QSqlQuery query(connectionForThisThread());
    if (!query.prepare(QStringLiteral("SELECT image FROM ") + table + QStringLiteral(" WHERE name = :name LIMIT 1"))) {
        qCDebug(lcSensorImages) << "requestImage: sql prepare SELECT error" << query.lastError();
        return QImage();
    }
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec()) {
        qCDebug(lcSensorImages) << "requestImage: sql exec SELECT error:" << query.lastError();
        return QImage();
    }
    // Stays null when no row matches, and is null again when the stored bytes cannot be decoded.
    QImage image;
    if (query.next())
        image.loadFromData(query.value(0).toByteArray());
    return image;
}
