#pragma once

#include <QList>
#include <QStringList>

class QObject;
class QQuickWindow;

// Waits until the windows show a page at rest, so that what a test then sees does not depend on how fast the
// machine is: no follow-up step pending on a short timer (a single-shot QTimer, a QML Timer), no command running
// (a command client or a page that is busy with its link), no loader, image or finite animation under way, no
// page transition or popup transition, no list still moving and no item waiting for its layout to be polished.
// Perpetual things (a repeating timer, an endless pulse) are no reason to wait. Timers longer than a few seconds
// are guards (time-outs, rescans), not steps, and are not waited for either.
class TQuickSettle
{
public:
    // Processes events until nothing is pending, and then once more, at most timeoutMs long. Gives true when the
    // windows settled; otherwise false, with what was still pending in *pending when given.
    static bool wait(const QList<QQuickWindow *> &windows, int timeoutMs = 60000, QStringList *pending = nullptr);
    // What keeps the windows from being at rest now (empty when nothing does).
    static QStringList pending(const QList<QQuickWindow *> &windows);
    // Every window of the application that is shown.
    static QList<QQuickWindow *> shownWindows();
};
