#pragma once

#include <QQuickImageProvider>

class QSqlDatabase;

// Serves the pictures of the sensors database to QML as "image://SensorImageProvider/<type>:<name>"
// ("sensor", "icon" and the six wiring-diagram types; a bare name is a sensor picture). Anything it cannot
// find comes back as the resource picture ":/Images/ImageNotFound.jpg", at its stored size.
//
// Thread: QML asks from the GUI thread for synchronous images and from its loader thread for asynchronous
// ones. A database connection belongs to the thread that opened it, so a request from any other thread than
// the "Sensors" connection's own runs on a connection of its own, cloned from "Sensors" for that thread.
class TSensorImageProvider : public QQuickImageProvider
{
public:
    TSensorImageProvider();
    ~TSensorImageProvider() override;

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The stored picture of a type and name, or a null image (unknown type, no row, undecodable bytes).
    static QImage picture(const QString &type, const QString &name);
    // The table of a picture type; empty for an unknown type (exact, case-sensitive).
    static QString tableOf(const QString &type);

private:
    static QSqlDatabase connectionForThisThread();
};
