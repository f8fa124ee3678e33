#pragma once

#include <QString>

class QMetaObject;
class QQuickItem;

// Builds an item from one of the program's compiled-in QML documents for an owner in C++ (the progress boxes that
// long work lays over a page). Main thread only.
class TQmlDocument
{
public:
    // An instance of the document at url, made by the QML engine that made parent (in parent's context, so it sees
    // what parent's document sees), laid over parent: parent item set, C++ ownership, no QObject parent, so the
    // caller deletes it. Null, with a log line, when parent has no engine, the document fails or its root is not
    // a T.
    template <typename T>
    static T *createOver(QQuickItem *parent, const QString &url)
    {
        return static_cast<T *>(createOver(parent, url, &T::staticMetaObject));
    }
    static QQuickItem *createOver(QQuickItem *parent, const QString &url, const QMetaObject *type);
};
