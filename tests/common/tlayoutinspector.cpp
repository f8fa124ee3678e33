#include "tlayoutinspector.h"

#include <QQuickItem>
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

// The part of a label's box that its text covers: a label stretched by its layout is wider than its words.
QRectF paintedRect(const QQuickItem *text)
{
    const qreal w = std::min(text->width(), text->property("contentWidth").toReal());
    const qreal h = std::min(text->height(), text->property("contentHeight").toReal());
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

void collect(QQuickItem *item, bool insideInput, QVector<Clip> clips, QVector<Shown> &inputs,
             QVector<Shown> &labels, QStringList &cut, const QString &where)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    const bool input = !insideInput && isInputControl(item) && item->width() > 0 && item->height() > 0;
    if (input)
        inputs.append({item, sceneRect(item), clips});
    if (isLabel(item)) {
        if (item->property("truncated").toBool())
            cut << where + QStringLiteral(": ") + TLayoutInspector::describe(item) + QStringLiteral(" is cut");
        if (!insideInput && item->width() > 0 && item->height() > 0)
            labels.append({item, paintedRect(item), clips});
    }
    if (item->clip())
        clips.append({item, sceneRect(item)});
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collect(child, insideInput || input, clips, inputs, labels, cut, where);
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
    QVector<Shown> inputs;
    QVector<Shown> labels;
    QStringList out;
    collect(root, false, {}, inputs, labels, out, where);
    for (int i = 0; i < inputs.size(); ++i) {
        for (int j = i + 1; j < inputs.size(); ++j) {
            if (overlap(meeting(inputs.at(i), inputs.at(j))))
                out << where + QStringLiteral(": ") + describe(inputs.at(i).item) + QStringLiteral(" overlaps ")
                           + describe(inputs.at(j).item);
        }
        for (const Shown &label : labels) {
            if (overlap(meeting(inputs.at(i), label)))
                out << where + QStringLiteral(": ") + describe(inputs.at(i).item) + QStringLiteral(" overlaps ")
                           + describe(label.item);
        }
    }
    out.removeDuplicates();
    return out;
}
