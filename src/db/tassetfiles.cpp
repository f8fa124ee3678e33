#include "tassetfiles.h"

#include "tapp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcAssetFiles, "quillmar.db")

QString TAssetFiles::directory()
{
    const QString dir = TApp::offlineStoragePath() + QStringLiteral("/assets");
    QDir().mkpath(dir);
    return dir;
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
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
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
    return isBareName(name) ? directory() + QLatin1Char('/') + name : QString();
}

QString TAssetFiles::newPath(const QString &suffix)
{
    const QString dir = directory();
    // Names are the time in ms; wait for the clock to move so two calls never collide, and step over a
    // file of that name left by an earlier run.
    static qint64 last = 0;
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
        const QString candidate = dir + QLatin1Char('/') + name;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString TAssetFiles::copy(const QString &source)
{
    if (source.startsWith(QLatin1String("image://")))
        return source;
    const QString from = path(source);
    if (!from.isEmpty() && QFileInfo(from).isFile()) {
        const QString to = newPath(QFileInfo(source).suffix());
        if (QFile::copy(from, to))
            return QFileInfo(to).fileName();
    }
    qCDebug(lcAssetFiles) << "Failed copying asset" << source;
    return QString();
}

bool TAssetFiles::deleteIfCustom(const QString &source)
{
    if (!isCustom(source))
        return false;
    const QString file = path(source);
    if (file.isEmpty()) {
        qCDebug(lcAssetFiles) << "Refusing to delete asset outside the assets folder:" << source;
        return false;
    }
    if (!QFileInfo::exists(file))
        return true;
    return QFile::remove(file);
}
