/*
 * Writes and reads whole asset files, turning between the full path needed for file access and the
 * bare name that tests pass around.
 */
#include "ttestassets.h"

#include "tassetfiles.h"

#include <QFile>
#include <QFileInfo>

QString TTestAssets::create(const QByteArray &bytes, const QString &suffix)
{
    const QString path = TAssetFiles::newPath(suffix);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // The name comes from the path alone; f is flushed and closed on return, before the caller can
    // use the file.
    return QFileInfo(path).fileName();
}

QByteArray TTestAssets::read(const QString &name)
{
    QFile f(TAssetFiles::path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
