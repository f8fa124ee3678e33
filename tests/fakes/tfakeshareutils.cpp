/*
 * Stands in for the platform service through the factory of TShareUtils. Settings and most records
 * are static, so a test can use them without holding the instance, and install() and uninstall()
 * both clear them. Picks go through deliver(), which copies the file and reports it later.
 */
#include "tfakeshareutils.h"

#include "tshareutils.h"

#include <QFile>
#include <QFileInfo>

void TFakeShareUtils::install()
{
    reset();
    TShareUtils::setPlatformFactory([](QObject *parent) { return new TFakeShareUtils(parent); });
}

void TFakeShareUtils::uninstall()
{
    TShareUtils::setPlatformFactory({});
    reset();
}

void TFakeShareUtils::reset()
{
    nextPick.clear();
    picked.clear();
    shared.clear();
    sharedBytes.clear();
    imageRequests.clear();
}

void TFakeShareUtils::shareFile(const QString &path)
{
    shared << path;
    QFile file(path);
    // A file that cannot be opened still adds an empty entry, so shared and sharedBytes keep
    // matching indexes.
    sharedBytes << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void TFakeShareUtils::selectFile(const QString &pathToResult, const QString &extension, const QString &filter)
{
    Q_UNUSED(filter)
    if (nextPick.isEmpty())
        return;
    deliver(pathToResult + QLatin1Char('.') + extension);
}

void TFakeShareUtils::selectImage(const QString &pathToResult)
{
    imageRequests << QStringLiteral("select:") + pathToResult;
    // With nextPick "photo.v2.jpg", the path "out" becomes "out.jpg".
    if (!nextPick.isEmpty())
        deliver(pathToResult + QLatin1Char('.') + QFileInfo(nextPick).suffix());
}

void TFakeShareUtils::captureImage(const QString &pathToResult)
{
    imageRequests << QStringLiteral("capture:") + pathToResult;
    if (!nextPick.isEmpty())
        deliver(pathToResult);
}

void TFakeShareUtils::deliver(const QString &target)
{
    // QFile::copy() does not overwrite, so a file left from an earlier pick would make it fail.
    QFile::remove(target);
    if (!QFile::copy(nextPick, target))
        return;
    picked << target;
    // Queued on this object, so the report is dropped if the service is deleted first.
    QMetaObject::invokeMethod(this, [this, target] { emit imageReady(target); }, Qt::QueuedConnection);
}
