#pragma once

#include <QObject>
#include <QString>

class QObject;
class TCmdClient;

// How pages and dialogs find the shared parts the main window declares by name ("cmdClient", "msgDlg",
// "deviceView") without knowing the window. Main thread.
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

    // The command client a page or handler uses. When page holds a command client named "cmdClient" among its
    // own descendants, that one; otherwise the main window's shared one: the "cmdClient" nearest to the root
    // among the descendants of the first top-level object (TQmlRoots), or of root when given. Pages and dialogs
    // that carry their own progress dialog sit deeper than the main window's, so their copies never shadow the
    // shared one.
    static TCmdClient *cmdClient(QObject *page = nullptr, QObject *root = nullptr);
};
