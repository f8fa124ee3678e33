#include "tlayoutinspector.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QVector>

#include <algorithm>

namespace {

bool isInputControl(const QQuickItem *item)
{
    static const char *const kinds[] = {"QQuickAbstractButton", "QQuickComboBox", "QQuickSpinBox",
                                        "QQuickTextField",      "QQuickTextArea", "QQuickSlider",
                                        "QQuickRangeSlider",    "QQuickDial",     "QQuickTextInput",
                                        "QQuickTextEdit"};
    for (const char *kind : kinds) {
        if (item->inherits(kind))
            return true;
    }
    return false;
}

bool isLabel(const QQuickItem *item)
{
    return item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty();
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Where a label's text is drawn: a label stretched by its layout is wider than its words, and the words of one
// squeezed below their width (not elided, not wrapped) run past its box, where a list's edge or the window cuts
// them just the same.
QRectF paintedRect(const QQuickItem *text)
{
    const qreal w = text->property("contentWidth").toReal();
    const qreal h = text->property("contentHeight").toReal();
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    qreal x = 0;
    if (hAlign & Qt::AlignRight)
        x = text->width() - w;
    else if (hAlign & Qt::AlignHCenter)
        x = (text->width() - w) / 2;
    qreal y = 0;
    if (vAlign & Qt::AlignBottom)
        y = text->height() - h;
    else if (vAlign & Qt::AlignVCenter)
        y = (text->height() - h) / 2;
    return text->mapRectToScene(QRectF(x, y, w, h));
}

bool overlap(const QRectF &both)
{
    return both.width() > 1.0 && both.height() > 1.0;
}

// An item that clips what lies below it (a scrolled list or page), with its box in the scene.
struct Clip
{
    const QQuickItem *item;
    QRectF rect;
};

struct Shown
{
    const QQuickItem *item;
    QRectF rect;
    QVector<Clip> clips; // outermost first
};

// Where two items meet as the user can see it. A clip both lie in moves them together, so two fields of one
// scrolled page overlap wherever the page is scrolled; a clip only one lies in hides what of it lies outside.
QRectF meeting(const Shown &a, const Shown &b)
{
    QRectF r = a.rect & b.rect;
    for (const Clip &c : a.clips) {
        if (std::none_of(b.clips.cbegin(), b.clips.cend(), [&c](const Clip &o) { return o.item == c.item; }))
            r &= c.rect;
    }
    for (const Clip &c : b.clips) {
        if (std::none_of(a.clips.cbegin(), a.clips.cend(), [&c](const Clip &o) { return o.item == c.item; }))
            r &= c.rect;
    }
    return r;
}

// The children in the order they are painted: by z, and in their order where z is equal.
QList<QQuickItem *> paintOrder(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

// The scrolled list whose content item holds this item, if it is one.
const QQuickItem *listOf(const QQuickItem *item)
{
    const QQuickItem *content = item->parentItem();
    if (!content)
        return nullptr;
    const QQuickItem *parent = content->parentItem();
    if (!parent || !parent->inherits("QQuickItemView")
        || parent->property("contentItem").value<QQuickItem *>() != content)
        return nullptr;
    return parent;
}

// A row a list made from its model that the list does not show: one still being built (a list builds its rows
// for the space beyond its view piece by piece, each parked at the top of the list until it is placed), or one
// given back but kept alive. The list does not paint it (it is culled), though the item says it is visible.
// The list's decorations (a drop marker, a highlight) are not rows of its model and are left in.
bool isUnplacedRow(const QQuickItem *item)
{
    const QQuickItem *list = listOf(item);
    if (!list)
        return false;
    const QObject *row = nullptr;
    for (QQmlContext *context = qmlContext(item); context; context = context->parentContext()) {
        if (QObject *o = context->contextObject(); o && o->inherits("QQmlDelegateModelItem")) {
            row = o;
            break;
        }
    }
    if (!row)
        return false;
    QQuickItem *placed = nullptr;
    QMetaObject::invokeMethod(const_cast<QQuickItem *>(list), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, placed),
                              Q_ARG(int, row->property("index").toInt()));
    return placed != item;
}

bool isShown(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0.01 && !isUnplacedRow(item);
}

// A layer that takes every press over the whole screen while it shows (a progress box's backdrop): what was
// painted before it cannot be reached until it goes.
bool isModalLayer(const QQuickItem *item, const QRectF &screen)
{
    return item->inherits("QQuickMouseArea") && item->isEnabled()
           && sceneRect(item).adjusted(-1, -1, 1, 1).contains(screen);
}

// A box whose text the user cannot scroll through: a combo box's choice shown (not typed), or a read-only field
// (one that opens a picker). The text box of a non-editable combo box, or the read-only field itself.
const QQuickItem *fixedTextBox(const QQuickItem *item)
{
    if (item->inherits("QQuickComboBox") && !item->property("editable").toBool()) {
        auto *content = item->property("contentItem").value<QQuickItem *>();
        return content && content->inherits("QQuickTextInput") ? content : nullptr;
    }
    if (item->inherits("QQuickTextInput") && item->property("readOnly").toBool())
        return item;
    return nullptr;
}

// The room for the text: the box less its paddings (a style may give negative ones to gain room).
qreal textRoom(const QQuickItem *box)
{
    return box->width() - box->property("leftPadding").toReal() - box->property("rightPadding").toReal();
}

bool isCutText(const QQuickItem *box)
{
    return box->property("contentWidth").toReal() > textRoom(box) + 1.0;
}

// The choices of a combo box whose text box cannot show them whole: the box shows whichever the user picks, so
// each must fit, not only the one chosen now. Measured in the text box's own font.
QStringList cutChoices(const QQuickItem *combo, const QQuickItem *box)
{
    QStringList out;
    const QFontMetricsF metrics(box->property("font").value<QFont>());
    const qreal room = textRoom(box);
    const int count = combo->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QString text;
        QMetaObject::invokeMethod(const_cast<QQuickItem *>(combo), "textAt", Q_RETURN_ARG(QString, text),
                                  Q_ARG(int, i));
        if (metrics.horizontalAdvance(text) > room + 1.0)
            out << text;
    }
    return out;
}

struct Collected
{
    QVector<Shown> inputs;
    QVector<Shown> labels;
    QStringList cut;
};

// owner: the input control the item lies in, if any.
void collect(QQuickItem *item, const QQuickItem *owner, QVector<Clip> clips, Collected &c, const QRectF &screen,
             const QString &where)
{
    if (!isShown(item))
        return;
    if (isModalLayer(item, screen)) {
        c.inputs.clear();
        c.labels.clear();
    }
    const bool insideInput = owner != nullptr;
    const bool input = !insideInput && isInputControl(item) && item->width() > 0 && item->height() > 0;
    if (input)
        c.inputs.append({item, sceneRect(item), clips});
    if (isLabel(item)) {
        if (item->property("truncated").toBool())
            c.cut << where + QStringLiteral(": ") + TLayoutInspector::describe(item) + QStringLiteral(" is cut");
        else if (insideInput && owner->width() > 0
                 && !sceneRect(owner).adjusted(-1, -1, 1, 1).contains(paintedRect(item)))
            // A control's own text that runs past the control (a list row's line longer than the row) is cut
            // by whatever holds the control.
            c.cut << where + QStringLiteral(": ") + TLayoutInspector::describe(item)
                         + QStringLiteral(" runs past ") + TLayoutInspector::describe(owner);
        if (!insideInput && item->width() > 0 && item->height() > 0)
            c.labels.append({item, paintedRect(item), clips});
    }
    if (const QQuickItem *box = fixedTextBox(item)) {
        QStringList cut = item == box ? QStringList() : cutChoices(item, box);
        if (isCutText(box) && !cut.contains(box->property("text").toString()))
            cut.prepend(box->property("text").toString());
        for (const QString &text : qAsConst(cut))
            c.cut << where + QStringLiteral(": ") + TLayoutInspector::describe(item) + QStringLiteral(" shows \"")
                         + text + QStringLiteral("\" cut");
    }
    if (item->clip())
        clips.append({item, sceneRect(item)});
    const auto children = paintOrder(item);
    for (QQuickItem *child : children)
        collect(child, input ? item : owner, clips, c, screen, where);
}

QRectF screenOf(QQuickItem *root)
{
    if (QQuickWindow *window = root->window())
        return QRectF(0, 0, window->width(), window->height());
    return sceneRect(root);
}

bool insideScroller(const QQuickItem *item)
{
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickFlickable"))
            return true;
    }
    return false;
}

// The flickable whose scrolled content item is this item, if it is one.
const QQuickItem *flickableOf(const QQuickItem *contentItem)
{
    const QQuickItem *parent = contentItem->parentItem();
    if (!parent || !parent->inherits("QQuickFlickable"))
        return nullptr;
    return parent->property("contentItem").value<QQuickItem *>() == contentItem ? parent : nullptr;
}

// The scroll position along one axis that shows [low, high) of the content in a view of size `view`, moving as
// little as needed from `current`, within the range [minPos, maxPos].
qreal scrollTo(qreal low, qreal high, qreal view, qreal current, qreal minPos, qreal maxPos)
{
    qreal pos = current;
    if (high - low > view || low < current)
        pos = low;
    else if (high > current + view)
        pos = high - view;
    return std::max(minPos, std::min(pos, std::max(minPos, maxPos)));
}

constexpr qreal kSlackPx = 1.0;

bool containsWithSlack(const QRectF &outer, const QRectF &inner)
{
    return outer.adjusted(-kSlackPx, -kSlackPx, kSlackPx, kSlackPx).contains(inner);
}

// Why the item cannot be brought whole into view, or an empty text when it can. rect is the part of the item to
// show, in the item's own coordinates.
QString reach(const QQuickItem *item, QRectF rect, const QRectF &screen)
{
    const QQuickItem *it = item;
    while (const QQuickItem *parent = it->parentItem()) {
        rect = it->mapRectToItem(parent, rect);
        if (const QQuickItem *flick = flickableOf(parent)) {
            // rect is now in content coordinates: it must lie inside what the page can be scrolled over.
            const qreal originX = flick->property("originX").toReal();
            const qreal originY = flick->property("originY").toReal();
            // What the page can show: its content, and at least one view's worth from the content's start (a
            // text area as large as its view holds less text than that).
            const QRectF ownContent(originX - flick->property("leftMargin").toReal(),
                                 originY - flick->property("topMargin").toReal(),
                                 parent->width() + flick->property("leftMargin").toReal()
                                     + flick->property("rightMargin").toReal(),
                                 parent->height() + flick->property("topMargin").toReal()
                                     + flick->property("bottomMargin").toReal());
            const QRectF content = ownContent | QRectF(ownContent.topLeft(), QSizeF(flick->width(), flick->height()));
            // A list places its delegates itself and scrolls to each of them; its content size is an estimate.
            if (!flick->inherits("QQuickItemView") && !containsWithSlack(content, rect))
                return   QStringLiteral("lies beyond the end of the scrolled ") + TLayoutInspector::describe(flick);
            const bool list = flick->inherits("QQuickItemView");
            // A list scrolls along its own direction only: across it, what runs past its side is cut.
            if (list) {
                const QVariant orientation = flick->property("orientation"); // a grid view has none: vertical
                const bool vertical = !orientation.isValid() || orientation.toInt() == Qt::Vertical;
                const QRectF view(flick->property("contentX").toReal(), flick->property("contentY").toReal(),
                                  flick->width(), flick->height());
                if (vertical ? (rect.left() < view.left() - kSlackPx || rect.right() > view.right() + kSlackPx)
                             : (rect.top() < view.top() - kSlackPx || rect.bottom() > view.bottom() + kSlackPx))
                    return QStringLiteral("is cut by the side of ") + TLayoutInspector::describe(flick);
            }
            const qreal x = scrollTo(rect.left(), rect.right(), flick->width(), flick->property("contentX").toReal(),
                                     list ? rect.left() : content.left(),
                                     list ? rect.left() : content.right() - flick->width());
            const qreal y = scrollTo(rect.top(), rect.bottom(), flick->height(),
                                     flick->property("contentY").toReal(), list ? rect.top() : content.top(),
                                     list ? rect.top() : content.bottom() - flick->height());
            rect.translate(-x, -y);
            // Larger than the view: filling the view is all a page can do.
            rect &= QRectF(rect.left(), rect.top(), std::min(rect.width(), flick->width()),
                           std::min(rect.height(), flick->height()));
            it = flick;
            continue;
        }
        if (parent->clip() && !containsWithSlack(QRectF(0, 0, parent->width(), parent->height()), rect))
            return QStringLiteral("is cut by ") + TLayoutInspector::describe(parent);
        it = parent;
    }
    const QRectF onScreen = it->mapRectToScene(rect);
    if (!containsWithSlack(screen, onScreen))
        return QStringLiteral("runs past the window's edge");
    return QString();
}

void collectReach(QQuickItem *item, bool insideInput, const QRectF &screen, QList<const QQuickItem *> &controls,
                  QList<const QQuickItem *> &labels)
{
    if (!isShown(item))
        return;
    // Wholly outside the window and in no scrolled page: put away (a closed slide-in menu), with all it holds.
    const QRectF rect = sceneRect(item);
    if (!rect.isEmpty() && !rect.intersects(screen) && !insideScroller(item))
        return;
    if (isModalLayer(item, screen)) {
        controls.clear();
        labels.clear();
    }
    const bool input = !insideInput && isInputControl(item) && item->width() > 0 && item->height() > 0;
    if (input)
        controls << item;
    else if (!insideInput && isLabel(item) && item->width() > 0 && item->height() > 0)
        labels << item;
    const auto children = paintOrder(item);
    for (QQuickItem *child : children)
        collectReach(child, insideInput || input, screen, controls, labels);
}

} // namespace

QString TLayoutInspector::describe(const QQuickItem *item)
{
    QString text = item->property("text").toString();
    if (text.isEmpty())
        text = item->property("title").toString();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("...");
    QString name = QString::fromLatin1(item->metaObject()->className());
    name = name.section(QStringLiteral("_QML"), 0, 0);
    if (!item->objectName().isEmpty())
        name += QLatin1Char(' ') + item->objectName();
    return text.isEmpty() ? name : name + QStringLiteral(" \"") + text + QLatin1Char('"');
}

QStringList TLayoutInspector::faults(QQuickItem *root, const QString &where)
{
    Collected c;
    collect(root, nullptr, {}, c, screenOf(root), where);
    QStringList out = c.cut;
    const QVector<Shown> &inputs = c.inputs;
    for (int i = 0; i < inputs.size(); ++i) {
        for (int j = i + 1; j < inputs.size(); ++j) {
            if (overlap(meeting(inputs.at(i), inputs.at(j))))
                out << where + QStringLiteral(": ") + describe(inputs.at(i).item) + QStringLiteral(" overlaps ")
                           + describe(inputs.at(j).item);
        }
        for (const Shown &label : c.labels) {
            if (overlap(meeting(inputs.at(i), label)))
                out << where + QStringLiteral(": ") + describe(inputs.at(i).item) + QStringLiteral(" overlaps ")
                           + describe(label.item);
        }
    }
    out.removeDuplicates();
    return out;
}

QStringList TLayoutInspector::coveredBy(QQuickItem *root, const QQuickItem *cover, const QString &where)
{
    Collected c;
    collect(root, nullptr, {}, c, screenOf(root), where);
    const QRectF covered = sceneRect(cover);
    QStringList out;
    for (const QVector<Shown> *shown : {&c.inputs, &c.labels}) {
        for (const Shown &s : *shown) {
            QRectF seen = s.rect;
            for (const Clip &clip : s.clips)
                seen &= clip.rect;
            if (overlap(seen & covered))
                out << where + QStringLiteral(": ") + describe(s.item) + QStringLiteral(" lies under ")
                           + describe(cover);
        }
    }
    return out;
}

QStringList TLayoutInspector::unreachable(QQuickItem *root, const QString &where)
{
    const QRectF screen = screenOf(root);
    QList<const QQuickItem *> controls;
    QList<const QQuickItem *> labels;
    collectReach(root, false, screen, controls, labels);
    QStringList out;
    for (const QQuickItem *control : qAsConst(controls)) {
        const QString why = reach(control, QRectF(0, 0, control->width(), control->height()), screen);
        if (!why.isEmpty())
            out << where + QStringLiteral(": ") + describe(control) + QLatin1Char(' ') + why;
    }
    for (const QQuickItem *label : qAsConst(labels)) {
        const QRectF painted = label->mapRectFromScene(paintedRect(label));
        const QString why = reach(label, painted, screen);
        if (!why.isEmpty())
            out << where + QStringLiteral(": ") + describe(label) + QLatin1Char(' ') + why;
    }
    out.removeDuplicates();
    return out;
}
