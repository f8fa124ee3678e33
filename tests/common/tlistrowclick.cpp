/*
 * Polls the list's itemAtIndex until the row has an item, then clicks that item's centre.
 */
#include "tlistrowclick.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

bool TListRowClick::click(QQuickWindow *window, QObject *list, int row)
{
    QQuickItem *item = nullptr;
    const auto rowItem = [&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item != nullptr;
    };
    if (!QTest::qWaitFor(rowItem, 5000))
        return false;
    // The click takes window positions, so the item's own centre is first mapped to the scene.
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    return true;
}
