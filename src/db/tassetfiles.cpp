/*
 * Forwards asset lookups and file operations to TApp, which does the work; the one rule formed
 * here is which sources are acceptable, built from two of those answers.
 */
#include "tassetfiles.h"

#include "tapp.h"

QString TAssetFiles::directory()
{
    return TApp::assetsDirectory();
}

bool TAssetFiles::isCustom(const QString &source)
{
    return TApp::isCustomAsset(source);
}

bool TAssetFiles::isBareName(const QString &name)
{
    return TApp::isAssetName(name);
}

bool TAssetFiles::isAcceptableSource(const QString &source)
{
    // The bare-name test binds custom sources only; a source that is not custom passes whatever
    // its form.
    return !isCustom(source) || isBareName(source);
}

QString TAssetFiles::path(const QString &name)
{
    return TApp::pathToAsset(name);
}

QString TAssetFiles::newPath(const QString &suffix)
{
    return TApp::newAssetsPath(suffix);
}

QString TAssetFiles::copy(const QString &source)
{
    return TApp::copyAsset(source);
}

bool TAssetFiles::deleteIfCustom(const QString &source)
{
    return TApp::deleteAssetFileIfCustom(source);
}
