#pragma once

#include "tdebuglines.h"
#include "tstationsdatabase.h"

#include <memory>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Builds stations-database files of every schema version with the sqlite3 command-line tool, so that the
// fixtures do not come from the code under test, and reads them back the same way. Header-only: included by
// the database tests of this folder.
class TStationsDbFixture
{
public:
    // The create statement of table Stations as a file of that version held it.
    static QString stationsTableSql(int version)
    {
        QStringList cols = {"id integer primary key", "name text", "stationType text", "imageSource text",
                            "connectType text", "tcpipHost text", "tcpipPort integer", "redirStationName text",
                            "redirUserName text", "redirPassword text", "serialPort text",
                            "getSetupOnConnect integer", "getRecentDataOnConnect integer", "notes text",
                            "pics text", "setup blob"};
        if (version >= 5)
            cols << "usbDevice text";
        if (version >= 6)
            cols << "includeHeader integer" << "includeEvents integer" << "disableGraph integer";
        if (version >= 7)
            cols << "phoneNumber text" << "useInitString integer" << "initString text" << "baudRate integer"
                 << "parity integer" << "dataBits integer" << "stopBits integer" << "hardwareFlow integer";
        if (version >= 8)
            cols << "version text";
        if (version >= 9)
            cols << "script blob";
        if (version >= 10)
            cols << "bleDevice text";
        if (version >= 12)
            cols << "groupFormat integer";
        return QStringLiteral("create table Stations (%1);\n").arg(cols.join(QLatin1String(", ")));
    }

    // Runs SQL text through "sqlite3 <path>"; the tool's standard output, or a null text on failure.
    static QString sqlite3(const QString &path, const QString &sql)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), QStringLiteral("-bail"), path});
        if (!p.waitForStarted(10000))
            return QString();
        p.write(sql.toUtf8());
        p.closeWriteChannel();
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            qWarning("sqlite3 failed: %s", p.readAllStandardError().constData());
            return QString();
        }
        return QString::fromUtf8(p.readAllStandardOutput()) + QStringLiteral("");
    }

    // Closes the "Stations" connection and deletes the database file, for a fresh start.
    static void resetStationsDatabase()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Stations"), false);
            if (db.isValid())
                db.close();
        }
        QFile::remove(TStationsDatabase::databasePath());
    }

    // Collects every message (debug lines included, whatever logging rules the run was given) while installed,
    // chaining to the previous handler.
    static void startCapture()
    {
        captured().clear();
        debugLines().reset(new TDebugLines);
        previous() = qInstallMessageHandler(&handler);
    }
    static QStringList stopCapture()
    {
        qInstallMessageHandler(previous());
        debugLines().reset();
        return captured();
    }

private:
    static std::unique_ptr<TDebugLines> &debugLines()
    {
        static std::unique_ptr<TDebugLines> lines;
        return lines;
    }
    static QStringList &captured()
    {
        static QStringList lines;
        return lines;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        captured() << message;
        if (type != QtDebugMsg && previous())
            previous()(type, context, message);
    }
};
