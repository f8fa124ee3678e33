/*
 * Stores Kyrex measurement templates in the sensors database and finds them again. addTemplate
 * turns the record's picture sources into names, hands each picture to addImage, which skips names
 * already stored, and then inserts the row that refers to the pictures by name. selectTemplate
 * reads a row back, and lineForMeasurement renumbers single setup lines without touching the
 * database. createTables has to run first on a new database; it does not make IconImages, which
 * must exist already for icons to be stored.
 */
#include "tmeasurementtemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcTemplates, "quillmar.db")

QSqlDatabase sensorsDb()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Sensors"));
    // database() already tries to open a closed connection, so this is a second attempt. An
    // unregistered name gives an invalid object, which is passed on as it is.
    if (db.isValid() && !db.isOpen())
        db.open();
    return db;
}

void createTable(const QSqlDatabase &db, const QString &name, const QString &columns)
{
    // An existing table is left as it is, so a changed column list does not reach databases made
    // earlier.
    if (db.tables().contains(name))
        return;
    qCDebug(lcTemplates).noquote() << name + QStringLiteral(" table not found!");
    qCDebug(lcTemplates).noquote() << QStringLiteral("Creating ") + name + QStringLiteral(" table");
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("create table if not exists ") + name + QStringLiteral(" (") + columns
                    + QLatin1Char(')')))
        qCDebug(lcTemplates).noquote() << QStringLiteral("Create table ") + name + QStringLiteral(" failed!")
                                       << query.lastError();
}
} // namespace

QString TMeasurementTemplate::takeFileSource(QString &source)
{
    if (!source.startsWith(QLatin1String("file:"))) {
        source.clear();
        return QString();
    }
    const QString path = QUrl(source, QUrl::TolerantMode).toLocalFile();
    source = QFileInfo(path).fileName();
    return path;
}

void TMeasurementTemplate::createTables()
{
    const QSqlDatabase db = sensorsDb();
    createTable(db, QStringLiteral("KyrexMeasurementTemplates"),
                QStringLiteral("id integer primary key, sensorId integer, paramName text, interface text, units text, "
                               "setup text, wiringDiagramName text, iconName text"));
    createTable(db, QStringLiteral("KyrexWiringDiagrams"), QStringLiteral("id integer primary key, name text, image blob"));
}

// Changes the record as well as the database: both picture fields end up as names. A second call
// on the same object would find "a.png" instead of a "file:" source, and takeFileSource would
// empty it. A picture that cannot be stored is logged but does not stop the row.
bool TMeasurementTemplate::addTemplate()
{
    const QString diagramPath = takeFileSource(wiringDiagramName);
    if (!diagramPath.isEmpty())
        addWiringDiagram(diagramPath, wiringDiagramName);
    const QString iconPath = takeFileSource(iconName);
    if (!iconPath.isEmpty())
        addIcon(iconPath, iconName);

    QSqlQuery query(sensorsDb());
    // The id is not bound, so SQLite numbers the row, and the object's own id stays unchanged.
    if (!query.prepare(QStringLiteral(
            "INSERT INTO KyrexMeasurementTemplates (sensorId, paramName, interface, units, setup, wiringDiagramName, "
            "iconName) VALUES (:sensorId, :paramName, :interface, :units, :setup, :wiringDiagramName, :iconName)"))) {
        qCDebug(lcTemplates) << "addTemplate(), sql prepare INSERT error" << query.lastError();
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
        qCDebug(lcTemplates) << "addTemplate(), sql exec INSERT error:" << query.lastError();
        return false;
    }
    return true;
}

void TMeasurementTemplate::addWiringDiagram(const QString &filePath, const QString &name)
{
    addImage(QStringLiteral("KyrexWiringDiagrams"), "addWiringDiagram()", filePath, name);
}

void TMeasurementTemplate::addIcon(const QString &filePath, const QString &name)
{
    // IconImages is shared with the QV3 templates, so an icon name stored by either family is
    // reused by both.
    addImage(QStringLiteral("IconImages"), "addIcon()", filePath, name);
}

void TMeasurementTemplate::addImage(const QString &table, const char *what, const QString &filePath,
                                    const QString &name)
{
    const QString op = QString::fromLatin1(what);
    const QSqlDatabase db = sensorsDb();
    QSqlQuery lookup(db);
    // The lookup comes before the file is opened, so a known name costs no read. If the lookup
    // itself fails, the insert is still tried.
    if (!lookup.prepare(QStringLiteral("SELECT id FROM ") + table + QStringLiteral(" WHERE name = :name"))) {
        qCDebug(lcTemplates).noquote() << op + QStringLiteral(", sql prepare SELECT error") << lookup.lastError();
    } else {
        lookup.bindValue(QStringLiteral(":name"), name);
        if (lookup.exec() && lookup.next())
            return; // a picture of that name is kept, even when the new file differs
    }

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcTemplates).noquote() << op + QStringLiteral(", failed opening input file:") << file.fileName();
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (name, image) VALUES (:name, :image)"))) {
        qCDebug(lcTemplates).noquote() << op + QStringLiteral(", sql prepare INSERT error") << insert.lastError();
        return;
    }
    insert.bindValue(QStringLiteral(":name"), name);
    insert.bindValue(QStringLiteral(":image"), bytes);
    if (!insert.exec())
        qCDebug(lcTemplates).noquote() << op + QStringLiteral(", sql exec INSERT error:") << insert.lastError();
}

// The interface only sorts and never filters. With rows 4 (SDI-12) and 9 (Analog), asking for
// "Analog" finds 9, while "Digital" matches neither, so the lower id, 4, comes first.
bool TMeasurementTemplate::selectTemplate(int sensorId, const QString &paramName, const QString &interface,
                                          TMeasurementTemplate &out)
{
    QSqlQuery query(sensorsDb());
    // Rows of the wanted interface first, then the oldest: the same template is found every time.
    bool ok = query.prepare(QStringLiteral(
        "SELECT id, sensorId, paramName, interface, units, setup, wiringDiagramName, iconName FROM "
        "KyrexMeasurementTemplates WHERE sensorId = :sensorId AND paramName = :paramName "
        "ORDER BY (interface = :interface) DESC, id"));
    if (!ok) {
        qCDebug(lcTemplates) << "selectTemplate(), sql prepare SELECT error" << query.lastError();
    } else {
        query.bindValue(QStringLiteral(":sensorId"), sensorId);
        query.bindValue(QStringLiteral(":paramName"), paramName);
        query.bindValue(QStringLiteral(":interface"), interface);
        ok = query.exec();
        if (!ok)
            qCDebug(lcTemplates) << "selectTemplate(), sql exec SELECT error:" << query.lastError();
    }
    if (!ok || !query.next()) {
        qCDebug(lcTemplates) << "Template NOT FOUND" << out.sensorId << out.paramName;
        return false;
    }
    // Names are read up to their first NUL, as older catalogues stored them with one.
    auto cText = [&query](int col) {
        QByteArray b = query.value(col).toByteArray();
        const int nul = b.indexOf('\0');
        if (nul >= 0)
            b.truncate(nul);
        return QString::fromUtf8(b);
    };
    // Positions follow the column list of the SELECT, not the order of the class's fields; change
    // both together.
    out.id = query.value(0).toInt();
    out.sensorId = query.value(1).toInt();
    out.paramName = query.value(2).toString();
    out.interface = query.value(3).toString();
    out.units = query.value(4).toString();
    out.setup = query.value(5).toString();
    out.wiringDiagramName = cText(6);
    out.iconName = cText(7);
    return true;
}

QString TMeasurementTemplate::lineForMeasurement(const QString &line, int n)
{
    // The blank is part of the match, so mid() below starts at the setting itself: for n = 3, "!Mx
    // KEY=5" and "!M12 KEY=5" both become "!M3 KEY=5".
    static const QRegularExpression prefix(QStringLiteral("^!M[0-9x]+ "));
    const QRegularExpressionMatch m = prefix.match(line);
    if (!m.hasMatch())
        return QString();
    // The number is filled in before the rest is appended, so a "%1" inside the line is kept as
    // text.
    return QStringLiteral("!M%1 ").arg(n) + line.mid(m.capturedLength());
}
