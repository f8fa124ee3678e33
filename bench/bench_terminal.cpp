// The terminal page under load, in a real window (offscreen, software rendering):
// 1. The link delivers 100 KB/s (1 KB every 10 ms) of station text for 60 s (QUILLMAR_BENCH_SECONDS to change).
//    Once the page holds its 250 000 characters, every frame that shows a batch must be ready within 33 ms:
//    from the start of the batch's drain to the frame on screen (drain, layout, scene sync and rendering).
// 2. 100 KB in one chunk with a backspace after every character must drain within 10 times the time of
//    100 KB without backspaces (from the chunk's arrival to the page showing it).
#include "ttestapp.h"
#include "ttestenv.h"

#include "tapp.h"
#include "tiohistorylistmodel.h"
#include "tterminal.h"
#include "tui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Station text: numbered lines of 64 bytes.
QByteArray lines(int bytes, int &lineNo)
{
    QByteArray out;
    out.reserve(bytes + 64);
    while (out.size() < bytes) {
        QByteArray line = "LOG " + QByteArray::number(lineNo++).rightJustified(8, '0') + " T=21.4 RH=55 P=1013.2 V=12.61";
        line = line.leftJustified(62, ' ') + "\r\n";
        out += line;
    }
    out.truncate(bytes);
    return out;
}
}

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    TTestEnv env;
    TUI ui; // outlives the engine's documents
    ui.init();
    TTestApp app(TTestApp::WithEngine);
    app.engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &ui);
    app.engine()->loadData("import QtQuick 2.12\n"
                           "import QtQuick.Window 2.12\n"
                           "Window { visible: true; width: 900; height: 700\n"
                           "  Terminal { objectName: \"terminal\"; anchors.fill: parent } }\n",
                           QUrl(QStringLiteral("qrc:///qml/BenchTerminal.qml")));
    if (app.engine()->rootObjects().isEmpty()) {
        std::printf("FAIL: the terminal page did not load\n");
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(app.engine()->rootObjects().first());
    auto *terminal = window->findChild<TTerminal *>(QStringLiteral("terminal"));
    TIOHistoryListModel *history = app->ioHistory();
    auto shownLength = [terminal] { return terminal->property("shownLength").toInt(); };

    // The page raises updateActive for the length of each drain; the batch is shown with the next frame.
    QElapsedTimer batchClock;
    bool batchPending = false;
    qint64 drainMs = 0;
    qint64 frameMs = 0;
    int drains = 0;
    bool measuring = false;
    QObject::connect(terminal, &TTerminal::updateActiveChanged, [&] {
        if (terminal->updateActive()) {
            if (!batchPending)
                batchClock.start();
            return;
        }
        ++drains;
        batchPending = true;
        if (measuring)
            drainMs = std::max(drainMs, batchClock.elapsed());
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (!batchPending)
            return;
        batchPending = false;
        if (measuring)
            frameMs = std::max(frameMs, batchClock.elapsed());
    });

    // 1. Sustained 100 KB/s.
    const int seconds = qEnvironmentVariableIsSet("QUILLMAR_BENCH_SECONDS")
                            ? qEnvironmentVariableIntValue("QUILLMAR_BENCH_SECONDS")
                            : 60;
    int lineNo = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] { history->addRxSlot(lines(1024, lineNo)); });
    feed.start(10);
    QElapsedTimer run;
    run.start();
    waitFor([&] { return shownLength() >= TTerminal::BufferMaxChars; }, 30000);
    measuring = true;
    const int drainsBefore = drains;
    waitFor([&] { return run.elapsed() >= seconds * 1000; }, seconds * 1000 + 5000);
    feed.stop();
    measuring = false;
    waitFor([&] { return !terminal->updateActive(); }, 2000);
    const int length = shownLength();
    const bool sustainedOk = frameMs <= 33 && length == TTerminal::BufferMaxChars;
    std::printf("100 KB/s for %d s: %d batches at the full page, longest drain %lld ms, longest batch to frame "
                "%lld ms, page holds %d characters: %s\n",
                seconds, drains - drainsBefore, drainMs, frameMs, length, sustainedOk ? "ok" : "FAIL");

    // 2. Backspaces.
    auto drainTime = [&](const QByteArray &chunk) {
        history->resetSlot();
        terminal->initializeTerminal();
        waitFor([] { return false; }, 100);
        const int before = drains;
        QElapsedTimer t;
        t.start();
        history->addRxSlot(chunk);
        waitFor([&] { return drains > before && !terminal->updateActive(); }, 60000);
        return t.elapsed();
    };
    QByteArray plain;
    QByteArray erased;
    for (int i = 0; i < 50 * 1024; ++i) {
        plain += "ab";
        erased += "a\b";
    }
    const qint64 plainMs = drainTime(plain);
    const int plainLength = shownLength();
    const qint64 erasedMs = drainTime(erased);
    const int erasedLength = shownLength();
    const bool backspaceOk = erasedMs <= 10 * std::max<qint64>(plainMs, 1) && erasedLength == 0
                             && plainLength == plain.size();
    std::printf("100 KB: %lld ms without backspaces (%d characters shown), %lld ms with a backspace every 2 bytes "
                "(%d shown): %s\n",
                plainMs, plainLength, erasedMs, erasedLength, backspaceOk ? "ok" : "FAIL");
    return sustainedOk && backspaceOk ? 0 : 1;
}
