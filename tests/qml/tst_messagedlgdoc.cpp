/*
 * Creates one MessageDlg inside a small host window and exercises that single instance in each
 * test. A test sets the dialog up through showMessage, then acts on it with key presses sent to
 * the pop-up's own window or by calling the document's functions by name, and reads the outcome
 * from signal spies, visibility and item geometry. The dialog, the engine and the interface object
 * live for the whole run, so a test has to leave the dialog hidden for the next one. A message
 * guard opened at the start of each test is checked at its end, so a stray warning fails the test.
 */
#include "ttestenv.h"

#include "tmessagedlg.h"
#include "tmessageguard.h"
#include "ttestapp.h"
#include "tui.h"

#include <QApplication>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The message dialog document: its buttons and keys, each hiding the pop-up before the result is emitted.
class TestMessageDlgDoc : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TTestApp> m_app;
    // The engine's root context holds a plain pointer to this object, so it has to outlive the
    // engine; cleanupTestCase drops the engine explicitly while this member still exists.
    TUI m_ui;
    std::unique_ptr<QObject> m_root;
    // Borrowed from the tree under m_root, and dangling once m_root is reset.
    TMessageDlg *m_dlg = nullptr;

    // Goes from the dialog object to its first direct child, the pop-up, and from there to the
    // window its content item is shown in. Returns null if there is no child, no content item, or
    // the item is not in a window yet, so callers check the result or wait on it.
    QQuickWindow *popupWindow() const
    {
        auto *dialog = m_dlg->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly);
        auto *frame = dialog ? dialog->property("contentItem").value<QQuickItem *>() : nullptr;
        return frame ? frame->window() : nullptr;
    }

    // Searches depth first, root included, and returns the first match or null. It follows visual
    // children instead of QObject children, because an item's visual parent can differ from its
    // QObject parent. The root must not be null, as it is read at once.
    static QQuickItem *findItem(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        const auto children = root->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // Resets the dialog first so nothing from the previous question survives, fills in the new
    // one, and asks it to show only when it is complete. Tests pass an empty string for a button
    // they do not want.
    void showMessage(const QString &accept, const QString &reject, const QString &option, bool optionCloses)
    {
        m_dlg->reset();
        m_dlg->setText(QStringLiteral("Save the station before leaving?"));
        m_dlg->setIcon(TMessageDlg::WarningIcon);
        m_dlg->setAcceptText(accept);
        m_dlg->setRejectText(reject);
        m_dlg->setOptionText(option);
        m_dlg->setOptionClosesDialog(optionCloses);
        emit m_dlg->show();
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        // Set before the document is created, so that its bindings find "ui" on their first
        // evaluation.
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        QQmlComponent component(m_app->engine());
        // The URL names no existing document that gets read; it is the base against which the
        // inline text resolves MessageDlg, in the qrc:/qml directory.
        component.setData("import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                          "Window { width: 640; height: 480; visible: true\n"
                          "  MessageDlg { objectName: \"msgDlg\" } }",
                          QUrl(QStringLiteral("qrc:/qml/MessageDlgHost.qml")));
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_dlg = m_root->findChild<TMessageDlg *>(QStringLiteral("msgDlg"));
        QVERIFY(m_dlg);
    }

    // The objects go before the engine that created them.
    void cleanupTestCase()
    {
        m_root.reset();
        m_app.reset();
    }

    void optionButton_data()
    {
        QTest::addColumn<bool>("closes");
        QTest::newRow("closes") << true;
        QTest::newRow("stays open") << false;
    }

    // The order of hiding and emitting cannot be seen after the call has returned, so a slot
    // records the visibility at the moment of the signal. For "closes" it must record false; for
    // "stays open" it must record true.
    void optionButton()
    {
        QFETCH(bool, closes);
        TMessageGuard guard;
        showMessage(QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel"), closes);
        QVERIFY(m_dlg->isVisible());
        // Starts as true, so in the closing case a slot that never ran fails the comparison; in
        // the other case the spy's count of one shows that the signal came.
        bool visibleAtSignal = true;
        connect(m_dlg, &TMessageDlg::optionSelected, this, [&] { visibleAtSignal = m_dlg->isVisible(); });
        QSignalSpy option(m_dlg, &TMessageDlg::optionSelected);
        QMetaObject::invokeMethod(m_dlg, "doOption");
        QCOMPARE(option.size(), 1);
        QCOMPARE(visibleAtSignal, !closes);
        QCOMPARE(m_dlg->isVisible(), !closes);
        // The lambda holds a reference to a local variable while the dialog lives on into later
        // tests, so the connection must not outlast this call.
        disconnect(m_dlg, &TMessageDlg::optionSelected, this, nullptr);
        // In the "stays open" case nothing has closed the dialog yet, and the next test expects to
        // start with it hidden.
        if (!closes)
            emit m_dlg->hide();
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void escapeRejects()
    {
        TMessageGuard guard;
        showMessage(QStringLiteral("Yes"), QStringLiteral("No"), QString(), false);
        // The key has to go to the pop-up's window; the host window is a different one and does
        // not hold the dialog's content.
        QQuickWindow *window = popupWindow();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QSignalSpy rejected(m_dlg, &TMessageDlg::rejected);
        // Watched as well, to show that Escape gives exactly one result and not both.
        QSignalSpy accepted(m_dlg, &TMessageDlg::accepted);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(rejected.size(), 1);
        QCOMPARE(accepted.size(), 0);
        QVERIFY(!m_dlg->isVisible());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // No focus is moved before the key press, so this checks the state in which the dialog opens.
    void returnActsOnAcceptByDefault()
    {
        TMessageGuard guard;
        showMessage(QStringLiteral("Yes"), QStringLiteral("No"), QString(), false);
        QQuickWindow *window = popupWindow();
        QTRY_VERIFY(window->isVisible());
        QSignalSpy accepted(m_dlg, &TMessageDlg::accepted);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(accepted.size(), 1);
        QVERIFY(!m_dlg->isVisible());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The pop-up is a window of its own: it appears over the middle of the main window, also when its content
    // grows (a long text wraps to more lines), not wherever a new window would land.
    void popupIsCentredOnMainWindow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("Station saved.");
        // Each of the 40 placeholder characters becomes "word ", giving 200 characters with spaces
        // at which the text can wrap.
        QTest::newRow("long") << QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word "));
    }

    void popupIsCentredOnMainWindow()
    {
        QFETCH(QString, text);
        TMessageGuard guard;
        // These numbers are handed to the interface object only; the real host window stays 640 by
        // 480. With integer rounding the centre is x = (300 + 1299) / 2 = 799 and y = (200 + 899)
        // / 2 = 549.
        const QRect mainWindow(300, 200, 1000, 700);
        m_ui.setMainWindowX(mainWindow.x());
        m_ui.setMainWindowY(mainWindow.y());
        m_ui.setMainWindowWidth(mainWindow.width());
        m_ui.setMainWindowHeight(mainWindow.height());
        showMessage(QStringLiteral("OK"), QString(), QString(), false);
        // Replaced after the dialog has been shown, so the pop-up has to centre itself again for
        // the new size, not just once on opening.
        m_dlg->setText(text);
        QQuickWindow *window = popupWindow();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        // The horizontal and vertical offsets are added together and may come to 4 pixels, which
        // leaves room for rounding of odd sizes. Retrying gives the window time to resize and
        // move.
        QTRY_VERIFY2((window->geometry().center() - mainWindow.center()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("pop-up at %1,%2 %3x%4")
                                    .arg(window->x())
                                    .arg(window->y())
                                    .arg(window->width())
                                    .arg(window->height())));
        // The window moved, not the content inside it (which would leave the window blank).
        auto *frame = m_dlg->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly)
                          ->property("contentItem")
                          .value<QQuickItem *>();
        QCOMPARE(frame->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        // Functions written in a QML document take their parameters as QVariant, so the argument
        // must be passed as one for the call to find its target.
        QMetaObject::invokeMethod(m_dlg, "doAccept", Q_ARG(QVariant, false));
        QVERIFY(!m_dlg->isVisible());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void longButtonsShareTheRow()
    {
        TMessageGuard guard;
        const QString longText = QString(60, QLatin1Char('W'));
        showMessage(longText, QStringLiteral("No"), QStringLiteral("Cancel"), true);
        QQuickWindow *window = popupWindow();
        QTRY_VERIFY(window->isVisible());
        // All three buttons fit side by side in the frame, equally wide.
        QList<QQuickItem *> buttons;
        // The order fixes the indexes used below: 0 is "Cancel" and 2 is the button with 60
        // letters, the pair whose natural widths differ most.
        for (const char *name : {"optionButton", "rejectButton", "acceptButton"}) {
            if (QQuickItem *b = findItem(window->contentItem(), QLatin1String(name)))
                buttons << b;
        }
        QCOMPARE(buttons.size(), 3);
        qreal total = 0;
        for (QQuickItem *b : qAsConst(buttons))
            total += b->width();
        // Only the button widths are summed; the gaps between them are not counted.
        QVERIFY2(total <= window->width(), qPrintable(QStringLiteral("%1 > %2").arg(total).arg(window->width())));
        QCOMPARE(buttons.at(0)->width(), buttons.at(2)->width());
        QMetaObject::invokeMethod(m_dlg, "doReject");
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Buttons sit on the right, spaced evenly, at least a desktop button's width, whatever the message before
    // asked; no title strip inside the dialog (the window frame carries the title); the prompt at the size
    // of the interface's text.
    void desktopLayoutAfterAnyEarlierQuestion()
    {
        TMessageGuard guard;
        struct Ask { QString accept, reject, option; };
        // Rows of one, three, one, two, three and one buttons follow each other, so each layout
        // comes after a different one and anything left over from it would show.
        const QList<Ask> sequence{{"OK", "", ""}, {"Yes", "No", "Cancel"}, {"OK", "", ""},
                                  {"Yes", "No", ""}, {QString(60, QLatin1Char('W')), "No", "Cancel"}, {"OK", "", ""}};
        // Negative means not measured yet: the first question sets the reference, and later ones
        // must end within 1.5 pixels of it.
        qreal rightEdge = -1;
        for (const Ask &ask : sequence) {
            showMessage(ask.accept, ask.reject, ask.option, true);
            QQuickWindow *window = popupWindow();
            QTRY_VERIFY(window->isVisible());
            QTest::qWait(50); // the row places its buttons when the window is next drawn
            auto *frame = m_dlg->findChild<QObject *>(QString(), Qt::FindDirectChildrenOnly)
                              ->property("contentItem")
                              .value<QQuickItem *>();
            QList<QQuickItem *> shown;
            // Names are listed in the expected order from left to right, so the last visible entry
            // is the rightmost button and neighbours in the list are neighbours on screen.
            for (const char *name : {"optionButton", "rejectButton", "acceptButton"}) {
                QQuickItem *b = findItem(frame, QLatin1String(name));
                QVERIFY(b);
                if (b->isVisible())
                    shown << b;
            }
            const qreal right = shown.last()->mapToItem(frame, QPointF(shown.last()->width(), 0)).x();
            if (rightEdge < 0)
                rightEdge = right;
            QVERIFY2(qAbs(right - rightEdge) < 1.5, qPrintable(QStringLiteral("%1 vs %2").arg(right).arg(rightEdge)));
            QVERIFY2(right < frame->width(), qPrintable(QStringLiteral("%1 in %2 (%3)").arg(right).arg(frame->width()).arg(ask.accept)));
            for (int i = 1; i < shown.size(); ++i) {
                // Left edge of this button minus right edge of the one before, both in the frame's
                // coordinates. Buttons in the wrong order would give a negative gap and fail too.
                // With a single button the loop does not run.
                const qreal gap = shown.at(i)->mapToItem(frame, QPointF(0, 0)).x()
                    - shown.at(i - 1)->mapToItem(frame, QPointF(shown.at(i - 1)->width(), 0)).x();
                QVERIFY2(qAbs(gap - m_ui.defaultSpacing()) < 1.5, qPrintable(QString::number(gap)));
            }
            // Skips the question with the 60-letter label, where the buttons have to share the row
            // and may get narrower than the minimum.
            if (ask.accept.size() < 10) {
                for (QQuickItem *b : qAsConst(shown))
                    QVERIFY(b->width() >= m_ui.dpi(0.9) - 1);
            }
            QQuickItem *titleBar = findItem(frame, QStringLiteral("titleBar"));
            // The strip has to exist in the document, but either hidden or with no height.
            QVERIFY(titleBar && (!titleBar->isVisible() || titleBar->height() == 0));
            QQuickItem *prompt = findItem(frame, QStringLiteral("prompt"));
            QCOMPARE(prompt->property("font").value<QFont>().pointSizeF(), QGuiApplication::font().pointSizeF());
            QMetaObject::invokeMethod(m_dlg, "doReject");
        }
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestMessageDlgDoc)
#include "tst_messagedlgdoc.moc"
