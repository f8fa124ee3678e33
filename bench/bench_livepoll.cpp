// The live poll's history under a long session: with a text area attached the way the dialog attaches it (each
// answer added at the end, the oldest line taken off the front), one answer appended while the history is at its
// bound of TLivePoll::kMaxHistoryLines lines must take at most twice as long as one appended at 100 lines.
#include "ttestapp.h"
#include "ttestenv.h"

#include "tlivepoll.h"

#include "benchtiming.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

namespace {

const QString kAnswer = QStringLiteral("M3 Stage,1.254,2024/03/05 14:07:09\r\n");

// Median time of one append (with the text area's update) over a batch of appends, in ms.
double appendMs(TLivePoll *poll, int appends)
{
    return medianMs(appends, [poll] {
        poll->appendHistory(kAnswer);
        QCoreApplication::processEvents();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    TTestEnv env;
    TTestApp app(TTestApp::WithEngine);
    app.engine()->loadData("import QtQuick 2.12\n"
                           "import QtQuick.Controls 2.12\n"
                           "import QtQuick.Window 2.12\n"
                           "import Quillmar.Types 1.0\n"
                           "Window { visible: true; width: 500; height: 600\n"
                           "  TLivePoll { id: poll; objectName: \"poll\"; anchors.fill: parent\n"
                           "    ScrollView { anchors.fill: parent\n"
                           "      TextArea { id: area; objectName: \"area\"; readOnly: true\n"
                           "        onTextChanged: cursorPosition = length\n"
                           "        Component.onCompleted: poll.attachTextDocument(textDocument) } } } }\n",
                           QUrl(QStringLiteral("qrc:///qml/BenchLivePoll.qml")));
    if (app.engine()->rootObjects().isEmpty()) {
        std::printf("FAIL: the live poll did not load\n");
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(app.engine()->rootObjects().first());
    auto *poll = window->findChild<TLivePoll *>(QStringLiteral("poll"));
    // The area takes the history once and is then fed line by line; it never lays out the whole text again.
    for (int i = 0; i < 100; ++i)
        poll->appendHistory(kAnswer);
    QCoreApplication::processEvents();
    const double small = appendMs(poll, 200);
    for (int i = 0; i < TLivePoll::kMaxHistoryLines; ++i)
        poll->appendHistory(kAnswer);
    QCoreApplication::processEvents();
    const double full = appendMs(poll, 200);
    const int lines = poll->history().count(QLatin1Char('\n'));
    std::printf("append at 100 lines: %.3f ms, at %d lines: %.3f ms (ratio %.2f, limit 2.00)\n", small, lines, full,
                small > 0 ? full / small : 0.0);
    if (lines != TLivePoll::kMaxHistoryLines) {
        std::printf("FAIL: the history holds %d lines\n", lines);
        return 1;
    }
    if (full > 2 * small) {
        std::printf("FAIL: an append at the bound takes more than twice as long\n");
        return 1;
    }
    std::printf("PASS\n");
    return 0;
}
