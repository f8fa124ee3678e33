#pragma once

#include <QQuickImageProvider>

// Serves the pictures of the sensors database to QML as "image://SensorImageProvider/<type>:<name>"
// ("sensor", "icon" and the six wiring-diagram types; a bare name is a sensor picture). Anything it cannot
// find comes back as the resource picture ":/Images/ImageNotFound.jpg", at its stored size.
//
// Thread: QML asks from the GUI thread for synchronous images and from its loader thread for asynchronous
// ones; TSensorPictures reads through a connection of the asking thread.
class TSensorImageProvider : public QQuickImageProvider
{
public:
    TSensorImageProvider();
    ~TSensorImageProvider() override;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
