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
// A read-only text box (a combo box's shown choice, a field that opens a picker) whose text is wider than the box
// is cut as well; a combo box shows whichever of its choices is picked, so each choice wider than its box is. Whatever lies beneath a modal layer (an item that takes every press over the whole screen while
// it shows, such as a progress box) is out of the user's reach and out of the comparison.
//
// Each fault is one line that names the items by class, object name and text, prefixed by `where`.
class TLayoutInspector
{
public:
    static QStringList faults(QQuickItem *root, const QString &where);
    // Every visible input control, and every label's text, can be brought whole into view: the scrolled pages it
    // lies in reach it (it lies inside their content, so they can be scrolled to it), no clipping item that cannot
    // scroll cuts it, and it ends inside the window. A control larger than the view of a page needs only to fill
    // it. One line per control or label that cannot be reached whole.
    static QStringList unreachable(QQuickItem *root, const QString &where);
    // Every visible input control and label below root of which a part the user could see (what the clipping
    // items it lies in leave of it) lies under cover, an item painted over root such as a page's tab bar: that
    // part can neither be read nor pressed. One line per control or label.
    static QStringList coveredBy(QQuickItem *root, const QQuickItem *cover, const QString &where);
    // How the item is named in a fault line.
    static QString describe(const QQuickItem *item);
};
