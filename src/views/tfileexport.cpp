/*
 * Picks a target path for an export, writes the bytes there and, on mobile, passes the file to
 * sharing. Desktop users choose the path in a dialog; mobile uses a unique name in the temporary
 * folder.
 */
#include "tfileexport.h"

#include "apphelpers.h"
#include "tappsettings.h"
#include "tfolders.h"
#include "tplatforminfo.h"
#include "tshareutils.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {
// While empty, choosePath() uses Qt's own file dialog.
TFileExport::SaveDialog g_saveDialog;
}

void TFileExport::setSaveDialog(const SaveDialog &dialog)
{
    g_saveDialog = dialog;
}

QString TFileExport::choosePath(const QString &baseName, const QString &extension, const QString &filter)
{
    const auto settings = TAppSettings::scopedSettings();
    const bool mobile = TPlatformInfo::isMobile();
    const QString folder = mobile ? TFolders::tempDirectory() : TAppSettings::lastDocumentsDirectory(settings.get());
    QString base = baseName;
    QString path = uniqueFilePath(folder, base, extension);
    if (mobile || path.isEmpty())
        return path;
    path = g_saveDialog ? g_saveDialog(path, filter)
                        : QFileDialog::getSaveFileName(nullptr, tr("Save File As"), path, filter);
    // A cancelled dialog returns an empty path, which must not replace the remembered folder.
    if (!path.isEmpty())
        settings->setValue(QStringLiteral("LastDocumentsDirectory"), QFileInfo(path).absolutePath());
    return path;
}

bool TFileExport::writeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file
    // intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void TFileExport::shareOnMobile(const QString &path)
{
    // On desktop the file is the user's own copy and must not reach the remove() below.
    if (!TPlatformInfo::isMobile())
        return;
    TShareUtils share;
    share.shareFile(path);
    QFile::remove(path);
}
