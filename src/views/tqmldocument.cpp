/*
 * Instantiates a QML document in the parent's engine and context, checks the root's class and lays
 * the item over the parent.
 */
#include "tqmldocument.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
Q_LOGGING_CATEGORY(lcDocument, "quillmar.views")
}

QQuickItem *TQmlDocument::createOver(QQuickItem *parent, const QString &url, const QMetaObject *type)
{
    QQmlEngine *engine = parent ? qmlEngine(parent) : nullptr;
    if (!engine) {
        qCDebug(lcDocument) << "No QML engine to create" << url;
        return nullptr;
    }
    QQmlComponent component(engine, QUrl(url));
    QQmlContext *context = qmlContext(parent);
    QObject *object = component.create(context ? context : engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !item->metaObject()->inherits(type)) {
        qCWarning(lcDocument) << url << "could not be created:" << component.errorString();
        // Deletes object rather than item, because item is null when the root is not a QQuickItem;
        // deleting null does nothing.
        delete object;
        return nullptr;
    }
    // With no QObject parent to hold it, the item must be kept out of the JavaScript garbage
    // collector's reach.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(parent);
    return item;
}
