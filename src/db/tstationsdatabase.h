#pragma once

#include "tsensorsdatabase.h"
#include "tstationsimportplan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <QString>

// Opens, upgrades and closes the stations database "Stations.sqlite" in the offline-storage folder (connection
// "Stations"), and exports and imports its whole content as the stations document that the ".kvz" stations
// file carries. One instance lives for the whole run; it keeps no data beyond the last error text.
//
// Safety rules kept here:
// - The upgrade, including the version write, is one transaction: a failure leaves the file as it was.
// - An import validates the whole document first, stages its asset files beside the assets folder and only then
//   replaces stations, metadata, pending changes of the removed stations and assets together.
// - A stations file whose announced size is over the limits (TStationsFileLimits) or implausible for its
//   compressed size, or that does not inflate to it, is refused before anything of that size is allocated.
//
// Main thread only. The sensors database is opened and closed here too (its block stands apart below).
class TStationsDatabase : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSchemaVersion = 12;
    // The id an import gives the "New Station" placeholder row when the table has none.
    static constexpr int kNewPlaceholderId = 1;

    explicit TStationsDatabase(QObject *parent = nullptr);
    ~TStationsDatabase() override;

    static QString databasePath();

    // Creates the folder, opens the connection and upgrades; false (logged, lastErrorText()) on failure. A
    // file that cannot be read or brought up to date is then opened read only, so that nothing is written
    // into a layout this program does not know; the text for the user waits in takeStartupProblem(). An
    // upgrade step that drops a table first copies the file aside ("Stations-before-upgrade-from-v<N>").
    bool openStationsDatabase();
    // The problem of the last opening, for the first screen to show (once: the text is taken); empty when
    // the database opened and upgraded.
    static QString takeStartupProblem();
    bool upgradeStationsDatabase();
    int schemaVersion() const;
    // Virtual so that a test can make the version write fail.
    virtual bool setSchemaVersion(int version);
    void closeStationsDatabase();

    // The stations document of the database as it is now.
    QJsonDocument exportDatabase() const;
    // Checks a document whole before anything is asked or touched (what would be imported, what is left out,
    // or why the document is refused), for this database's placeholder row.
    TStationsImportPlan checkImport(const QJsonDocument &document) const;
    // Replaces stations, metadata and asset files with those of the document (checkImport, then importPlan).
    bool importDatabase(const QJsonDocument &document);
    // Replaces stations, metadata and asset files with those of a checked plan; false, with the database and
    // the files untouched, when the plan is refused or a step fails (lastErrorText() tells why).
    bool importPlan(const TStationsImportPlan &plan);
    QJsonArray tableToJsonArray(const QString &table) const;
    QJsonArray assetsToJsonArray() const;
    void removeAssetsDirectory();
    // Writes the files of an "assets" array into folder (by default the assets folder); false on a refused
    // name, bad Base64 or a short write.
    bool importAssets(const QJsonArray &array, const QString &folder = QString());

    // The stations file: indented JSON of the document, compressed in Qt's framing (4-byte big-endian length
    // of the text, then a zlib stream at the default level).
    static QByteArray encodeStationsFile(const QJsonDocument &document);
    // The stations file of the database as it is now, written piece by piece: the same content as
    // encodeStationsFile(exportDatabase()), without holding the pictures as a document, as text and
    // compressed at the same time. Empty (lastErrorText() tells why) when there is no station to export or
    // the file would be one the import refuses or that loses a station on its way (TStationsFileLimits).
    QByteArray exportStationsFile();
    // Inflates and parses a stations file; false with a message in the user's language for anything else.
    // A file announcing more than the limits allow is refused before anything is inflated.
    static bool decodeStationsFile(const QByteArray &bytes, QJsonDocument *document, QString *errorText);
    // Whether a document has the shape of a stations document (the check before asking the user).
    static bool looksLikeStationsDocument(const QJsonDocument &document);

    QString lastErrorText() const { return m_lastErrorText; }

    // --- Sensors database -----------------------------------------------------------------------------------
    // The "Sensors" connection's install, open, upgrade and close; the work is done by TSensorsDatabase.
    static bool openSensorsDatabase() { return TSensorsDatabase::openSensorsDatabase(); }
    static void upgradeSensorsDatabase() { TSensorsDatabase::upgradeSensorsDatabase(); }
    static int sensorsSchemaVersion() { return TSensorsDatabase::sensorsSchemaVersion(); }
    static void setSensorsSchemaVersion(int version) { TSensorsDatabase::setSensorsSchemaVersion(version); }
    static void closeSensorsDatabase() { TSensorsDatabase::closeSensorsDatabase(); }
    static void createQv3TemplateTables() { TSensorsDatabase::createQv3TemplateTables(); }
    // --- end of the sensors database block -----------------------------------------------------------------

private:
    // The id of the "New Station" placeholder row (the lowest id), -1 for an empty table.
    int placeholderId() const;
    bool copyAside(int version);
    void moveRelayPasswordsToCredentialStore();
    void fail(const QString &text);

    QString m_lastErrorText;
    static QString s_startupProblem;
};
