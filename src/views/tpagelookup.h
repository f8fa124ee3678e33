#pragma once

#include <QObject>
#include <QString>

class QObject;
class QQmlEngine;
class TCmdClient;

// How pages and dialogs find the shared parts the main window declares by name ("cmdClient", "msgDlg",
// "deviceView") and the context properties its documents see ("appMenu", "ui", "stationSettings") without
// knowing the window. Main thread.
//
// Seam: an object registered with setStandIn() under one of those names is found before any search, so a test
// drives a page with a fake command client, a scripted message dialog and a menu stand-in and no window.
class TPageLookup
{
public:
    // The object of that name and class nearest to start (breadth first over QObject children and, for items
    // and windows, their visual children; start itself excluded); null when there is none.
    template <typename T>
    static T *findNamed(QObject *start, const QString &name)
    {
        return qobject_cast<T *>(findNamedObject(start, name, &T::staticMetaObject));
    }
    static QObject *findNamedObject(QObject *start, const QString &name, const QMetaObject *type);

    // Registers (or, with null, removes) the stand-in for a name. Not owned; a destroyed stand-in reads as none.
    static void setStandIn(const QString &name, QObject *object);
    static QObject *standIn(const QString &name);

    // The command client a page or handler uses. The stand-in "cmdClient" when there is one; else, when page
    // holds a command client named "cmdClient" among its own descendants, that one; otherwise the main window's
    // shared one: the "cmdClient" nearest to the root among the descendants of the first top-level object
    // (TQmlRoots), or of root when given. Pages and dialogs that carry their own progress dialog sit deeper than
    // the main window's, so their copies never shadow the shared one.
    static TCmdClient *cmdClient(QObject *page = nullptr, QObject *root = nullptr);

    // A context property of the main window's documents: the stand-in of that name, else the property as seen
    // from item's QML context (when QML made item), else in the root context of the engine that made the first
    // top-level object. Null when there is none.
    static QObject *contextObject(const QString &name, const QObject *item = nullptr);

    // The QML engine that made item, else the one that made the first top-level object; null when neither.
    static QQmlEngine *engine(const QObject *item = nullptr);

    // The open device page: the stand-in "deviceView", else the page the application context holds, else the
    // context property "deviceView". Null while no device page is open.
    static QObject *deviceView(const QObject *item = nullptr);
};
