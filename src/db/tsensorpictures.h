#pragma once

#include <QImage>
#include <QString>

class QSqlDatabase;

// The pictures of the sensors database: sensor pictures, icons and the six wiring-diagram types, each in a
// table of its own. Any thread: a thread other than the "Sensors" connection's own reads through a connection of
// its own, cloned from "Sensors" for that thread.
class TSensorPictures
{
public:
    // The stored picture of a type and name, or a null image (unknown type, no row, undecodable bytes).
    static QImage picture(const QString &type, const QString &name);
    // Whether the type's table holds a picture of that name (false for an unknown type or a failed look-up).
    static bool holds(const QString &type, const QString &name);
    // The table of a picture type; empty for an unknown type (exact, case-sensitive).
    static QString tableOf(const QString &type);

private:
    static QSqlDatabase connectionForThisThread();
};
