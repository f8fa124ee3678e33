#include "tfakeshareutils.h"

#include "tshareutils.h"

#include <QFile>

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
}

void TFakeShareUtils::shareFile(const QString &path)
{
    shared << path;
    QFile file(path);
    sharedBytes << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

void TFakeShareUtils::selectFile(const QString &pathToResult, const QString &extension, const QString &filter)
{
    Q_UNUSED(filter)
    if (nextPick.isEmpty())
        return;
    const QString target = pathToResult + QLatin1Char('.') + extension;
    QFile::remove(target);
    if (!QFile::copy(nextPick, target))
        return;
    picked << target;
    QMetaObject::invokeMethod(this, [this, target] { emit imageReady(target); }, Qt::QueuedConnection);
}
