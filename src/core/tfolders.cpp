/*
 * Builds folder paths afresh at each call from two process-wide overrides, the environment and
 * Qt's standard locations. A root, when set, replaces the platform's locations, while the install
 * folder has its own override and ignores the root. Folders are created only by the two functions
 * that go through createdFolder().
 */
#include "tfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_rootOverride;
QString g_installOverride;

QString createdFolder(const QString &path)
{
    // mkpath also makes missing parents and accepts a folder that already exists, so repeated
    // calls do no harm.
    QDir().mkpath(path);
    return path;
}
} // namespace

void TFolders::setRootOverride(const QString &root)
{
    g_rootOverride = root;
}

QString TFolders::rootOverride()
{
    if (!g_rootOverride.isEmpty())
        return g_rootOverride;
    return qEnvironmentVariable("QUILLMAR_ROOT");
}

void TFolders::setInstallDirectoryOverride(const QString &dir)
{
    g_installOverride = dir;
}

QString TFolders::installDirectory()
{
    if (!g_installOverride.isEmpty())
        return g_installOverride;
    // Installed (cmake --install): the program in <prefix>/bin, its packaged files in <prefix>/share/quillmar.
    // In the build tree the files sit beside the program.
    const QString exeDir = QCoreApplication::applicationDirPath();
    // With the program in /usr/bin this gives /usr/share/quillmar. It is taken only if it exists
    // and no Documents folder sits beside the program, so a build tree keeps using its own files.
    const QString shared = QDir::cleanPath(exeDir + QStringLiteral("/../share/quillmar"));
    if (QFileInfo(shared).isDir() && !QFileInfo(exeDir + QStringLiteral("/Documents")).isDir())
        return shared;
    return exeDir;
}

QString TFolders::offlineStoragePath()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/OfflineStorage");
    // The QML engine's own default, so that the engine and the program agree.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/QML/OfflineStorage");
}

QString TFolders::upgradeFilesDirectory()
{
    const QString root = rootOverride();
    // The Package level keeps these files apart from the user's Documents folder under the same
    // root.
    if (!root.isEmpty())
        return root + QStringLiteral("/Package/Documents/");
    return installDirectory() + QStringLiteral("/Documents/");
}

QString TFolders::documentsLocation()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/Documents");
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TFolders::platformDocumentsDirectory()
{
    return createdFolder(documentsLocation());
}

QString TFolders::platformTempDirectory()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/Temp");
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString TFolders::platformPicturesDirectory()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/Pictures");
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // The list can be empty, and first() must not be called on an empty list.
    return locations.isEmpty() ? QString() : locations.first();
}

QString TFolders::tempDirectory()
{
    return createdFolder(offlineStoragePath() + QStringLiteral("/temp"));
}

void TFolders::clearTempDirectory()
{
    // The path is spelled out because tempDirectory() would create the folder first. The folder
    // itself goes too, until tempDirectory() makes it again.
    QDir dir(offlineStoragePath() + QStringLiteral("/temp"));
    if (dir.exists())
        dir.removeRecursively();
}

QString TFolders::translationFilesDirectory()
{
    return installDirectory() + QStringLiteral("/Translations");
}
