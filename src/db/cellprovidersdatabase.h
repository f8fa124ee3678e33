#pragma once

#include <QSqlDatabase>
#include <QString>

// The cellular-provider database "CellProviders.sqlite": access-point presets for cellular modems (table
// providers: region, country, provider, apn, username, password, dialnumber, catm1index, userdefined,
// favorite). A copy comes with the program (read only); start-up installs it into the offline storage when none
// is installed, opens the installed copy as the connection "CellProviders" for the modem settings, and when the
// packaged copy carries a higher "PRAGMA user_version" replaces the preset rows (userdefined 0) by the packaged
// ones, keeping the rows the user saved (userdefined 1) and the favourite flags the user set on presets.
//
// Start-up and shutdown only, main thread. Every message goes to the debug output (category quillmar.db) and so
// into the event log; no failure stops the program, and none loses a row the user saved.

// Installs, opens, compares versions and upgrades. db receives the installed copy (connection "CellProviders"),
// upgradeDb the packaged copy (connection "CellProvidersUpgrade", open only during the call). True when the
// installed copy is open.
bool openCellProvidersDatabase(QSqlDatabase &db, QSqlDatabase &upgradeDb);
// Closes the installed copy and removes the "CellProviders" connection; both handles are released.
void closeCellProvidersDatabase(QSqlDatabase &db, QSqlDatabase &upgradeDb);

// The installed copy: offline storage, "/CellProviders.sqlite".
QString cellProvidersDatabasePath();
// The packaged copy beside the executable (Documents/ on this desktop build, as in the installed package).
QString packagedCellProvidersDatabasePath();
void createOfflineStorageDirectory();
// Makes the installed copy writable and installs the packaged copy when no usable copy is installed: none, an
// empty file, or one without a providers table (which is moved aside under a "_damaged" name, not deleted).
// A packaged copy that is missing or has no providers table installs nothing.
void installCellProvidersDatabase();

// "PRAGMA user_version"; 0 when it cannot be read.
int getUserVersion(const QSqlDatabase &db);
// "PRAGMA user_version=<version>"; false (logged) when it fails.
bool setUserVersion(const QSqlDatabase &db, int version);

// Replaces the installed preset rows by the packaged rows as one transaction, which also writes the version when
// at least one packaged row was inserted (then true). Any failed statement, or a packaged table without rows,
// rolls everything back, so the installed copy stays exactly as it was (false). A packaged row equal to a kept
// row in the eight compared columns (NULL equal to NULL) is not inserted again; a preset the user had marked as
// a favourite stays one on its new row.
bool upgradeCellProvidersDatabase(QSqlDatabase &db, QSqlDatabase &upgradeDb, int version);
