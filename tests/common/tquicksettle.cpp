#include "tquicksettle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

// Timers up to this long are steps of a sequence (the program chains its steps with 0 to 1000 ms); longer ones
// guard against silence or repeat slowly (time-outs, rescans) and are not waited for.
constexpr int kStepCeilingMs = 2000;

QString name(const QObject *o)
{
    QString text = QString::fromLatin1(o->metaObject()->className()).section(QStringLiteral("_QML"), 0, 0);
    if (!o->objectName().isEmpty())
        text += QLatin1Char(' ') + o->objectName();
    return text;
}

// An animation that never ends (Animation.Infinite, a negative loop count), or a part of one.
bool insideEndlessAnimation(const QObject *o)
{
    for (const QObject *p = o; p; p = p->parent()) {
        if (p->inherits("QQuickAbstractAnimation") && p->property("loops").toInt() < 0)
            return true;
    }
    return false;
}

void inspect(QObject *o, QStringList &out)
{
    if (auto *timer = qobject_cast<QTimer *>(o)) {
        if (timer->isActive() && timer->isSingleShot() && timer->interval() <= kStepCeilingMs)
            out << QStringLiteral("timer %1 (%2 ms)").arg(name(o)).arg(timer->interval());
        return;
    }
    if (o->inherits("QQmlTimer")) {
        if (o->property("running").toBool() && !o->property("repeat").toBool()
            && o->property("interval").toInt() <= kStepCeilingMs)
            out << QStringLiteral("QML timer ") + name(o);
        return;
    }
    if (o->inherits("QQuickAbstractAnimation")) {
        if (o->property("running").toBool() && !o->property("paused").toBool() && !insideEndlessAnimation(o))
            out << QStringLiteral("animation ") + name(o);
        return;
    }
    if (o->inherits("QQuickPopup")) {
        // Between open() and the end of its enter transition, or during its exit transition.
        if (o->property("visible").toBool() != o->property("opened").toBool())
            out << QStringLiteral("popup in transition ") + name(o);
        return;
    }
    if (o->inherits("QQuickLoader") || o->inherits("QQuickImageBase")) {
        constexpr int kLoading = 2; // Loader.Loading, Image.Loading
        if (o->property("status").toInt() == kLoading)
            out << QStringLiteral("loading ") + name(o);
    } else if (o->inherits("QQuickStackView")) {
        if (o->property("busy").toBool())
            out << QStringLiteral("page transition ") + name(o);
    } else if (o->inherits("QQuickFlickable")) {
        if (o->property("moving").toBool())
            out << QStringLiteral("moving ") + name(o);
    }
    // Command clients and device pages say themselves when their link is busy.
    for (const char *busy : {"ioActive", "inConnectSequence"}) {
        if (o->property(busy).toBool())
            out << QStringLiteral("%1 %2").arg(name(o), QLatin1String(busy));
    }
    if (o->inherits("TCmdClient") && o->property("active").toBool())
        out << QStringLiteral("command running in ") + name(o);
    // Items of a window that is not shown (a dialog's hidden window) are never polished and wait for nothing.
    if (auto *item = qobject_cast<QQuickItem *>(o); item && item->window() && item->window()->isVisible()) {
        if (QQuickTest::qIsPolishScheduled(item))
            out << QStringLiteral("layout not polished ") + name(o);
    }
}

} // namespace

QStringList TQuickSettle::pending(const QList<QQuickWindow *> &windows)
{
    QStringList out;
    // QTimer::singleShot with a delay parks its timer object under the thread's event dispatcher.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        const auto children = dispatcher->children();
        for (QObject *child : children) {
            if (!child->inherits("QSingleShotTimer"))
                continue;
            const auto timers = dispatcher->registeredTimers(child);
            for (const auto &t : timers) {
                if (t.interval <= kStepCeilingMs)
                    out << QStringLiteral("single-shot step (%1 ms)").arg(t.interval);
            }
        }
    }
    QSet<QObject *> seen;
    QSet<QQmlEngine *> engines;
    for (QQuickWindow *window : windows) {
        QList<QObject *> objects = window->findChildren<QObject *>();
        objects << window->contentItem();
        // Items placed into this window from elsewhere (popups in its overlay) are reached through the item tree.
        QList<QQuickItem *> items{window->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            objects << item;
            items << item->childItems();
        }
        for (QObject *o : qAsConst(objects)) {
            if (seen.contains(o))
                continue;
            seen.insert(o);
            inspect(o, out);
            if (QQmlEngine *engine = qmlEngine(o))
                engines.insert(engine);
            // A QML item's timers and animations are its QObject children, even when its items hang elsewhere.
            const auto children = o->children();
            for (QObject *child : children) {
                if (!seen.contains(child) && !qobject_cast<QQuickItem *>(child)) {
                    seen.insert(child);
                    inspect(child, out);
                }
            }
        }
    }
    // Objects built piece by piece between events (a list's rows for the space beyond its view, an asynchronous
    // loader's page): such a row sits unplaced in its list until it is whole.
    for (QQmlEngine *engine : qAsConst(engines)) {
        const QQmlIncubationController *incubation = engine->incubationController();
        if (incubation && incubation->incubatingObjectCount() > 0)
            out << QStringLiteral("%1 objects being built").arg(incubation->incubatingObjectCount());
    }
    out.removeDuplicates();
    return out;
}

QList<QQuickWindow *> TQuickSettle::shownWindows()
{
    QList<QQuickWindow *> out;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *w : windows) {
        if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isVisible())
            out << q;
    }
    return out;
}

bool TQuickSettle::wait(const QList<QQuickWindow *> &windows, int timeoutMs, QStringList *pendingOut)
{
    QDeadlineTimer deadline(timeoutMs);
    int quietRounds = 0;
    QStringList last;
    while (!deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents();
        // Items handed to deleteLater (a list's old rows) still show until deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        last = pending(windows);
        // Quiet twice in a row: the first quiet round may itself have posted the next step.
        if (last.isEmpty()) {
            if (++quietRounds >= 2)
                return true;
            continue;
        }
        quietRounds = 0;
        QTest::qWait(5);
    }
    if (pendingOut)
        *pendingOut = last;
    return false;
}
