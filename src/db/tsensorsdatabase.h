#pragma once

#include <QSqlDatabase>

#include <QString>

// The sensor catalogue "Sensors.sqlite": the packaged copy shipped with the program (Documents/ beside the
// executable) and the working copy in the offline storage that the "Sensors" connection opens. At start the
// packaged copy replaces a working copy that is missing or older, keeping the templates and wiring diagrams the
// user made in the old one; then the connection opens, missing tables are created and the schema version is
// raised to 7. The connection stays open until closeSensorsDatabase.
// Start-up and shutdown only, main thread; failures are logged (category quillmar.db).
class TSensorsDatabase
{
public:
    static constexpr int SchemaVersion = 7;

    static QString workingCopyPath();
    // Where an outdated working copy is set aside while a newer packaged copy takes its place.
    static QString previousCopyPath();
    // The packaged copy for this platform; empty when the platform ships none.
    static QString packagedCopyPath();

    // False only when an outdated working copy cannot be removed or the packaged copy cannot be copied into
    // place (start-up then gives up); true otherwise, also when the database failed to open.
    static bool openSensorsDatabase();
    static void upgradeSensorsDatabase();
    // Copies the templates and wiring diagrams of the set-aside copy that the catalogue now open lacks (those the
    // user made) into it; false, leaving the set-aside copy where it is, when that copy cannot be read.
    static bool carryOverUserRows(const QString &previousPath);
    // The stored version; 7 when it cannot be read, so that such a database counts as current.
    static int sensorsSchemaVersion();
    static void setSensorsSchemaVersion(int version);
    static void closeSensorsDatabase();

    // The QV3 template and wiring-diagram tables, created when absent.
    static void createQv3TemplateTables();
    // Gives a QV3 template table of an earlier version its units column (empty for the rows it holds).
    static void addQv3TemplateUnitsColumn(const QSqlDatabase &db);
};
