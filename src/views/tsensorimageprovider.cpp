/*
 * Splits an image id into type and name, looks up the picture, and substitutes the bundled one
 * when the result is null.
 */
#include "tsensorimageprovider.h"

#include "tsensorpictures.h"

#include <QStringList>

TSensorImageProvider::TSensorImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image)
{
}

TSensorImageProvider::~TSensorImageProvider() = default;

QImage TSensorImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(size)
    Q_UNUSED(requestedSize)
    QString type = QStringLiteral("sensor");
    QString name = id;
    if (id.contains(QLatin1Char(':'))) {
        // The colon guarantees at least two parts, so at(1) is in range: "icon:" gives an empty
        // name.
        const QStringList parts = id.split(QLatin1Char(':'));
        type = parts.at(0);
        name = parts.at(1);
    }
    QImage image = TSensorPictures::picture(type, name);
    if (image.isNull())
        image.load(QStringLiteral(":/Images/ImageNotFound.jpg"));
    return image;
}
