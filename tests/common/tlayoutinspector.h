#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;

// What a user sees wrong in a laid-out screen: a visible input control (button, check box, field, combo box,
// spin box, slider, bare text input) that overlaps another one or a label, by more than a pixel each way, and a
// label whose text is cut (elided, or lines dropped). What lies inside an input control (a spin box's field, a
// button's label) counts as that control, but a cut label inside it is a fault as well. Items that are hidden or
// fully transparent are left out with everything below them; items scrolled out of view are not, as they overlap
// just the same once scrolled in.
//
// Each fault is one line that names the items by class, object name and text, prefixed by `where`.
class TLayoutInspector
{
public:
    static QStringList faults(QQuickItem *root, const QString &where);
    // How the item is named in a fault line.
    static QString describe(const QQuickItem *item);
};
