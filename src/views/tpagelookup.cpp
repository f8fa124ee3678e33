#include "tpagelookup.h"

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tqmlroots.h"

#include <QHash>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <deque>

namespace {
QHash<QString, QPointer<QObject>> &standIns()
{
    // Guarded pointers let an entry whose object was destroyed read as null, so the lookups go on
    // to their real search.
    static QHash<QString, QPointer<QObject>> map;
    return map;
}

QObject *firstRoot()
{
    const QList<QObject *> roots = TQmlRoots::roots();
    return roots.isEmpty() ? nullptr : roots.first();
}
} // namespace

QObject *TPageLookup::findNamedObject(QObject *start, const QString &name, const QMetaObject *type)
{
    if (!start)
        return nullptr;
    std::deque<QObject *> queue{start};
    QSet<QObject *> seen{start};
    // An item can be reached both as a QObject child and as a visual child. Marking it when it is
    // queued, not when it is visited, keeps it from being queued twice and ends the walk even on a
    // cycle.
    auto push = [&](QObject *o) {
        if (o && !seen.contains(o)) {
            seen.insert(o);
            queue.push_back(o);
        }
    };
    while (!queue.empty()) {
        QObject *o = queue.front();
        queue.pop_front();
        // Testing in queue order makes the nearest match win. An object with the right name but
        // another class does not stop the search, and its children are still visited.
        if (o != start && o->objectName() == name && o->metaObject()->inherits(type))
            return o;
        for (QObject *child : o->children())
            push(child);
        // An item's visual parent may differ from its QObject parent, so children() alone would
        // miss items that were only laid over another.
        if (auto *item = qobject_cast<QQuickItem *>(o)) {
            for (QQuickItem *child : item->childItems())
                push(child);
        }
        if (auto *window = qobject_cast<QQuickWindow *>(o))
            push(window->contentItem());
    }
    return nullptr;
}

TCmdClient *TPageLookup::cmdClient(QObject *page, QObject *root)
{
    const QString name = QStringLiteral("cmdClient");
    if (auto *standIn = qobject_cast<TCmdClient *>(TPageLookup::standIn(name)))
        return standIn;
    if (TCmdClient *own = findNamed<TCmdClient>(page, name))
        return own;
    // A given root replaces the first top-level object as the place to search; it is not tried in
    // addition to it.
    return findNamed<TCmdClient>(root ? root : firstRoot(), name);
}

void TPageLookup::setStandIn(const QString &name, QObject *object)
{
    if (object)
        standIns().insert(name, object);
    else
        standIns().remove(name);
}

QObject *TPageLookup::standIn(const QString &name)
{
    return standIns().value(name);
}

QObject *TPageLookup::contextObject(const QString &name, const QObject *item)
{
    if (QObject *object = standIn(name))
        return object;
    if (item) {
        if (QQmlContext *context = QQmlEngine::contextForObject(item)) {
            // An unset property, or one that holds no object, converts to null here, and the root
            // context is tried next.
            if (auto *object = context->contextProperty(name).value<QObject *>())
                return object;
        }
    }
    // Called without item on purpose of the fallback: this is the first top-level object's engine,
    // even when another engine made item.
    QQmlEngine *rootEngine = engine();
    return rootEngine ? rootEngine->rootContext()->contextProperty(name).value<QObject *>() : nullptr;
}

QQmlEngine *TPageLookup::engine(const QObject *item)
{
    if (QQmlEngine *own = item ? qmlEngine(item) : nullptr)
        return own;
    QObject *root = firstRoot();
    return root ? qmlEngine(root) : nullptr;
}

QObject *TPageLookup::deviceView(const QObject *item)
{
    const QString name = QStringLiteral("deviceView");
    if (QObject *object = standIn(name))
        return object;
    if (TAppContext *context = TAppContext::instance()) {
        if (QObject *page = context->deviceView())
            return page;
    }
    return contextObject(name, item);
}
