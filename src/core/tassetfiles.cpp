#include "tassetfiles.h"

#include "apphelpers.h"
#include "corelog.h"
#include "tfolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

namespace {

// The full path of a bare asset name, or an empty text (and one log line naming the step) for any other name.
// An empty name is the usual "no picture" and only worth a debug line.
QString checkedAssetPath(const QString &name, const char *step)
{
    if (TAssetFiles::isBareName(name))
        return TAssetFiles::directory() + QLatin1Char('/') + name;
    if (name.isEmpty())
        qCDebug(lcCore) << step << "without an asset name";
    else
        qCWarning(lcCore) << step << "refused: not a file name of the assets folder:" << name;
    return QString();
}

} // namespace

QString TAssetFiles::directory()
{
    const QString path = TFolders::offlineStoragePath() + QStringLiteral("/assets");
    QDir().mkpath(path);
    return path;
}

bool TAssetFiles::isCustom(const QString &source)
{
    return !source.isEmpty() && !source.startsWith(QLatin1String("qrc:/"))
        && !source.startsWith(QLatin1String("image:/"));
}

bool TAssetFiles::isBareName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // C0, DEL and C1 control characters: none belongs in a file name, and C1 ones pass many checks unseen.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20
            || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            return false;
    }
    return true;
}

bool TAssetFiles::isAcceptableSource(const QString &source)
{
    return !isCustom(source) || isBareName(source);
}

QString TAssetFiles::path(const QString &name)
{
    return checkedAssetPath(name, "Asset path");
}

QString TAssetFiles::newPath(const QString &suffix)
{
    // Names are the time in ms; wait for the clock to move past the last name handed out so two calls never
    // collide, and step over a file of that name left by an earlier run.
    static QBasicMutex mutex;
    static qint64 last = 0;
    const QMutexLocker lock(&mutex);
    for (;;) {
        qint64 now = QDateTime::currentMSecsSinceEpoch();
        while (now <= last) {
            QThread::msleep(1);
            now = QDateTime::currentMSecsSinceEpoch();
        }
        last = now;
        QString name = QString::number(now);
        if (!suffix.isEmpty())
            name += QLatin1Char('.') + suffix;
        const QString candidate = checkedAssetPath(name, "New asset"); // a suffix may not add a folder
        if (candidate.isEmpty() || !QFileInfo::exists(candidate))
            return candidate;
    }
}

QString TAssetFiles::copy(const QString &source)
{
    if (source.startsWith(QLatin1String("image://")))
        return source;
    const QString from = checkedAssetPath(source, "Copying asset");
    if (from.isEmpty())
        return QString();
    if (QFileInfo(from).isFile()) {
        const QString target = newPath(QFileInfo(from).suffix());
        if (!target.isEmpty() && QFile::copy(from, target))
            return QFileInfo(target).fileName();
    }
    qCDebug(lcCore) << "Failed copying asset" << source;
    return QString();
}

bool TAssetFiles::deleteIfCustom(const QString &source)
{
    if (!isCustom(source))
        return false;
    const QString file = checkedAssetPath(source, "Deleting asset");
    return !file.isEmpty() && deleteFile(file);
}

bool TAssetFiles::isDocument(const QString &source)
{
    const QString name = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = name.mid(dot + 1).toLower();
    if (suffix.isEmpty())
        return false;
    for (const char *picture : {"jpg", "jpeg", "bmp", "gif", "png"}) {
        if (suffix.endsWith(QLatin1String(picture)))
            return false;
    }
    return true;
}
