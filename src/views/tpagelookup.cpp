#include "tpagelookup.h"

#include "tcmdclient.h"
#include "tqmlroots.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <deque>

QObject *TPageLookup::findNamedObject(QObject *start, const QString &name, const QMetaObject *type)
{
    if (!start)
        return nullptr;
    std::deque<QObject *> queue{start};
    QSet<QObject *> seen{start};
    auto push = [&](QObject *o) {
        if (o && !seen.contains(o)) {
            seen.insert(o);
            queue.push_back(o);
        }
    };
    while (!queue.empty()) {
        QObject *o = queue.front();
        queue.pop_front();
        if (o != start && o->objectName() == name && o->metaObject()->inherits(type))
            return o;
        for (QObject *child : o->children())
            push(child);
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
    if (TCmdClient *own = findNamed<TCmdClient>(page, name))
        return own;
    if (!root) {
        const QList<QObject *> roots = TQmlRoots::roots();
        if (!roots.isEmpty())
            root = roots.first();
    }
    return findNamed<TCmdClient>(root, name);
}
