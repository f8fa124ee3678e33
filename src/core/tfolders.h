#pragma once

#include <QString>

// Every folder of the program, derived from one root so that tests (and QUILLMAR_ROOT) can point the whole
// program elsewhere: offline storage (event log, databases, assets, temp), Documents, the platform's temporary
// and pictures folders, the packaged files beside the executable. Stateless apart from the two overrides;
// the overrides are set once at start-up (or by a test) before other threads read them.
class TFolders
{
public:
    static void setRootOverride(const QString &root);
    // The override set here, else the environment variable QUILLMAR_ROOT, else empty.
    static QString rootOverride();

    // Where the program's own packaged files (Translations/, Documents/) sit; the executable's folder unless a
    // test points it at the build folder.
    static void setInstallDirectoryOverride(const QString &dir);
    static QString installDirectory();

    // The QML engine's offline-storage folder (not created here).
    static QString offlineStoragePath();
    // The packaged upgrade files, ending in "/".
    static QString upgradeFilesDirectory();
    // The user's Documents folder (created when missing).
    static QString platformDocumentsDirectory();
    // The Documents folder without creating it.
    static QString documentsLocation();
    static QString platformTempDirectory();
    static QString platformPicturesDirectory();
    // The program's own temporary folder under the offline storage (created when missing), emptied at start.
    static QString tempDirectory();
    static void clearTempDirectory();
    // The packaged "Translations" folder beside the program.
    static QString translationFilesDirectory();
};
