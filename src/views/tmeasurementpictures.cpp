#include "tmeasurementpictures.h"

#include "tassetfiles.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tsensormetadata.h"
#include "tshareutils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

TMeasurementPictures::TMeasurementPictures(TShareUtils *share, Access access, QObject *parent)
    : QObject(parent)
    , m_share(share)
    , m_access(std::move(access))
{
}

QString TMeasurementPictures::field(Picture which)
{
    switch (which) {
    case Picture::Icon:
        return QStringLiteral("iconSource");
    case Picture::Image:
        return QStringLiteral("imageSource");
    case Picture::WiringDiagram:
        return QStringLiteral("wiringDiagramSource");
    }
    return QString();
}

void TMeasurementPictures::pick(Picture which, bool capture, bool delayCall)
{
    if (delayCall) {
        QTimer::singleShot(1000, this, [this, which, capture] { pick(which, capture, false); });
        return;
    }
    if (!m_share || !m_access.hasRecord())
        return;
    // Only the latest request adopts what arrives: an earlier pick's late answer must not land on this picture.
    disconnect(m_share, nullptr, this, nullptr);
    connect(m_share, &TShareUtils::imageReady, this, [this, which](const QString &path) { adopt(which, path); });
    const QString path = TAssetFiles::newPath(capture ? QStringLiteral("jpg") : QString());
    if (capture)
        m_share->captureImage(path);
    else
        m_share->selectImage(path);
}

void TMeasurementPictures::adopt(Picture which, const QString &path)
{
    if (!m_access.hasRecord())
        return;
    const QString previous = m_access.stored(which);
    const QString failure = which == Picture::Icon ? tr("An error occurred retrieving the icon. Is storage full?")
                                                   : tr("An error occurred retrieving the image. Is storage full?");
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        messageBox(failure, TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    QString name = file.fileName();
    if (QDir(file.absolutePath()) != QDir(TAssetFiles::directory()) || !TAssetFiles::isBareName(name)) {
        const QString copy = TAssetFiles::newPath(file.suffix());
        if (!QFile::copy(path, copy)) {
            messageBox(failure, TMessageDlg::ErrorIcon, tr("OK"));
            return;
        }
        name = QFileInfo(copy).fileName();
    }
    m_access.store(which, name);
    if (m_share)
        disconnect(m_share, nullptr, this, nullptr);
    if (previous != name)
        TSensorMetaData::deleteFileAfterCommit(previous);
}

void TMeasurementPictures::useDefault(Picture which)
{
    if (!m_access.hasRecord())
        return;
    const QString stored = m_access.stored(which);
    m_access.store(which, QString());
    // Only a file of the assets folder is the measurement's own; a resource, a provider address or a name that
    // points elsewhere deletes nothing. Inside a larger change (a reset, a template) the file waits until that
    // change is stored, so a rolled-back record still finds its picture.
    TSensorMetaData::deleteFileAfterCommit(stored);
}

void TMeasurementPictures::takeFromTemplate(Picture which, const QString &providerType, const QString &name,
                                            const QString &defaultSource, const QString &ownBefore)
{
    // A template keeps a custom picture under the name of the file it was made from: applied back to that
    // measurement, its own file is that very picture, and stays its picture (given up for the template's copy,
    // the file would be deleted, and the copy can be neither shared nor opened).
    if (m_access.hasRecord() && !name.isEmpty() && name == ownBefore && TAssetFiles::isCustom(name)
        && TAssetFiles::isBareName(name)) {
        m_access.store(which, name);
        return;
    }
    useDefault(which);
    if (!m_access.hasRecord() || name.isEmpty())
        return;
    const QString source = QStringLiteral("image://SensorImageProvider/") + providerType + QLatin1Char(':') + name;
    if (source != defaultSource)
        m_access.store(which, source);
}

QString TMeasurementPictures::customPath(Picture which) const
{
    if (!m_access.hasRecord())
        return QString();
    const QString stored = m_access.stored(which);
    if (!TAssetFiles::isCustom(stored) || !TAssetFiles::isBareName(stored))
        return QString();
    const QString path = TAssetFiles::path(stored);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

void TMeasurementPictures::share(Picture which)
{
    const QString path = customPath(which);
    if (m_share && !path.isEmpty())
        m_share->shareFile(path);
}

// Built-in diagrams have no file; only a custom one of the assets folder is handed to the system's opener.
void TMeasurementPictures::openDiagramExternally(bool delayCall)
{
    if (delayCall) {
        QTimer::singleShot(1000, this, [this] { openDiagramExternally(false); });
        return;
    }
    const QString path = customPath(Picture::WiringDiagram);
    if (path.isEmpty())
        return;
    // Without a program for the file's kind nothing would happen at all; say where the file is instead.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        messageBox(tr("No program on this device opens the wiring diagram. It is stored as %1.")
                       .arg(QDir::toNativeSeparators(path)),
                   TMessageDlg::InformationIcon, tr("OK"));
}
