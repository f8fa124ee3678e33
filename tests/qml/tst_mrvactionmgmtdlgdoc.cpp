/*
 * Opens the action management dialog over a freshly built station for each test, operates it
 * through its controls, and checks that the controls, the dialog's helper object and the station's
 * working setup agree. The init step builds the setup before it opens the dialog, and cleanup
 * takes both down again, so the raw pointers kept here are valid only between the two. The
 * application, its engine and the interface object are shared by the whole run. Actions refer to
 * each other by position, so much of the checking is about references that must follow when rows
 * are added, moved or deleted.
 */
#include "ttestenv.h"

#include "tdeviceview.h"
#include "tmessageguard.h"
#include "tmrv.h"
#include "tmrvactiongroupmodule.h"
#include "tmrvactionmgmtdlg.h"
#include "tmrvactionmodule.h"
#include "tmrvlimitmodule.h"
#include "tpagelookup.h"
#include "tscriptedmessagedlg.h"
#include "ttestapp.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// "MRVActionMgmtDlg.qml" opened as the channel editor opens it, over an MRV device page with actions A, B, C, a
// group naming C and A, and limits naming C and A; driven through its buttons, lists and check boxes.
class TestMrvActionMgmtDlgDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // The engine keeps a plain pointer to it, so cleanupTestCase drops the engine while this
    // member still exists.
    TUI m_ui;
    std::unique_ptr<TDeviceView> m_view;
    TMrv *m_mrv = nullptr;
    std::unique_ptr<QObject> m_dlg;
    // The dialog's content item, set by open() and the root of the searches by name; dangling once
    // the dialog is reset.
    QQuickItem *m_frame = nullptr;
    TMrvActionGroupModule *m_group = nullptr;
    TMrvLimitModule *m_namesC = nullptr;
    TMrvLimitModule *m_namesA = nullptr;

    // Searches again on each call, so it also finds rows that the lists have created since; null
    // if there is no such item.
    QQuickItem *item(const char *name) const { return TPageLookup::findNamed<QQuickItem>(m_frame, QLatin1String(name)); }
    // Null if the item is missing or of another type, which open() uses as its check that the
    // document is complete.
    TMrvActionMgmtDlg *mgmt() const { return qobject_cast<TMrvActionMgmtDlg *>(item("actionMgmt")); }

    // Emits the button's signal directly, so the handler runs without regard to position, focus or
    // layout. The check boxes use click() instead, because there the real mouse handling has to
    // change the tick.
    static void press(QQuickItem *button) { QMetaObject::invokeMethod(button, "clicked"); }

    // Sends a real mouse click to the centre of the item. Scene coordinates are the window's
    // coordinates, so the mapped point can be used as it is. The item must already be laid out
    // with a size, or the click lands elsewhere; callers wait for that first.
    void click(QQuickItem *target) const
    {
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Creates the document and shows it by setting its visible property. Returns false, with the
    // component's errors logged, if it cannot be created, and false if the content item or the
    // helper object is missing. The component may go out of scope here, as the created object does
    // not depend on it.
    bool open()
    {
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/MRVActionMgmtDlg.qml")));
        m_dlg.reset(component.create());
        if (!m_dlg) {
            qWarning() << component.errorString();
            return false;
        }
        m_dlg->setProperty("visible", true);
        m_frame = m_dlg->property("contentItem").value<QQuickItem *>();
        return m_frame && mgmt();
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
    }

    void init()
    {
        m_mrv = new TMrv;
        m_view = std::make_unique<TDeviceView>(nullptr, m_mrv); // the application context owns the station
        TMrvSetup &setup = m_mrv->workingSetup();
        for (const char *name : {"A", "B", "C"}) {
            auto *action = new TMrvActionModule;
            action->name = QString::fromLatin1(name);
            setup.actions.append(action);
        }
        setup.actions.at(1)->channelList = QStringLiteral("0000");
        m_group = new TMrvActionGroupModule;
        m_group->name = QStringLiteral("G");
        // Members are stored as raw bytes holding positions counted from 1, in group order: 3 is C
        // and 1 is A. The length is given explicitly because this is binary data, not text.
        m_group->actions = QByteArray("\x03\x01", 2);
        setup.actionGroups.append(m_group);
        m_namesC = new TMrvLimitModule;
        // A limit names an action as 10000 plus its position counted from 1, so C, the third, is
        // 10003 and A is 10001.
        m_namesC->actionIndex = 10003;
        setup.channels[0]->append(m_namesC);
        m_namesA = new TMrvLimitModule;
        m_namesA->actionIndex = 10001;
        setup.channels[1]->append(m_namesA);
        QVERIFY(open());
        QTRY_VERIFY(m_frame->window() && m_frame->window()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_frame->window()));
        // The checks on keyboard focus and the key presses need the window to be the active one.
        m_frame->window()->requestActivate();
    }

    // The dialog works on the station's setup, so it goes before the view and its station.
    void cleanup()
    {
        m_dlg.reset();
        m_view.reset();
    }

    void cleanupTestCase() { m_app.reset(); }

    // Opening selects the first action and the first group, with the Close button focused; "+" adds an action
    // and selects it, "-" deletes the current one and selects the row that took its place.
    void addAndDeleteActions()
    {
        TMessageGuard guard;
        QCOMPARE(m_dlg->property("title").toString(), QStringLiteral("Action Management"));
        QCOMPARE(mgmt()->selectedAction(), 0);
        QCOMPARE(mgmt()->selectedGroup(), 0);
        QCOMPARE(item("actionNameField")->property("text").toString(), QStringLiteral("A"));
        QTRY_VERIFY(item("closeButton")->hasActiveFocus());

        press(item("addActionButton"));
        QCOMPARE(mgmt()->actionCount(), 4);
        QCOMPARE(mgmt()->selectedAction(), 3);
        QCOMPARE(item("actionList")->property("currentIndex").toInt(), 3);
        // The number in a new name is not the row number: this is the fourth action, yet it is
        // called Action2.
        QCOMPARE(item("actionNameField")->property("text").toString(), QStringLiteral("Action2"));

        // The deleted row 3 was the last, so no row moves into its place and the selection falls
        // back to the new last row, 2.
        press(item("deleteActionButton"));
        QCOMPARE(mgmt()->actionCount(), 3);
        QCOMPARE(mgmt()->selectedAction(), 2);
        QCOMPARE(item("actionList")->property("currentIndex").toInt(), 2);

        // Deleting the first action, A: the group keeps C alone, the limits follow.
        item("actionList")->setProperty("currentIndex", 0);
        QCOMPARE(mgmt()->selectedAction(), 0);
        press(item("deleteActionButton"));
        QCOMPARE(mgmt()->actionNames(), (QStringList{"B", "C"}));
        QCOMPARE(mgmt()->selectedAction(), 0);
        QCOMPARE(item("actionNameField")->property("text").toString(), QStringLiteral("B"));
        // The group held 3 and 1. Byte 1 named the deleted A and is dropped; byte 3 named C, which
        // is now second, so it becomes 2.
        QCOMPARE(m_group->actions, QByteArray("\x02", 1));
        QCOMPARE(m_namesC->actionIndex, 10002u);
        // The limit that named the deleted action ends up at 0, while the one naming C moved from
        // 10003 to 10002.
        QCOMPARE(m_namesA->actionIndex, 0u);
        QVERIFY(m_mrv->setupChanged());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Fields write when editing ends and the row stays current; a text the logger cannot hold is refused or
    // clamped by the dialog, which says so, and the field shows what was stored.
    void editFields()
    {
        TMessageGuard guard;
        TScriptedMessageDlg messages;
        messages.setAnswerImmediately(true);
        // One answer for each message expected below: the refused name, the clamped index and the
        // refused group name.
        messages.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        item("actionList")->setProperty("currentIndex", 1);
        QQuickItem *name = item("actionNameField");
        name->setProperty("text", QStringLiteral("High water"));
        // Setting the text from code does not count as finished editing, so the signal that makes
        // the field write is emitted by hand.
        QMetaObject::invokeMethod(name, "editingFinished");
        QCOMPARE(mgmt()->actionNames(), (QStringList{"A", "High water", "C"}));
        // Writing the name changes the list's data, which must not throw the selection back to
        // another row.
        QCOMPARE(item("actionList")->property("currentIndex").toInt(), 1);
        QCOMPARE(mgmt()->selectedAction(), 1);
        name->setProperty("text", QStringLiteral("Line\nbreak"));
        QMetaObject::invokeMethod(name, "editingFinished");
        // The line break is refused, so the field returns to the last stored name, not to the
        // original "B".
        QCOMPARE(name->property("text").toString(), QStringLiteral("High water"));
        QTRY_COMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.shown().last().text.startsWith(QLatin1String("Name:")),
                 qPrintable(messages.shown().last().text));

        QQuickItem *index = item("actionIndexField");
        index->setProperty("text", QStringLiteral("300"));
        QMetaObject::invokeMethod(index, "editingFinished");
        // 300 is stored as 255, and the field must show the stored number and not the typed one.
        QCOMPARE(m_mrv->workingSetup().actions.at(1)->index, 255u);
        QCOMPARE(index->property("text").toString(), QStringLiteral("255"));

        item("tabBar")->setProperty("currentIndex", 1);
        QQuickItem *group = item("groupNameField");
        group->setProperty("text", QStringLiteral("Flood"));
        QMetaObject::invokeMethod(group, "editingFinished");
        QCOMPARE(m_group->name, QStringLiteral("Flood"));
        QCOMPARE(item("groupList")->property("currentIndex").toInt(), 0);
        // The list has a row for each of the three actions, not only for the group's two members.
        QCOMPARE(item("membersList")->property("count").toInt(), 3);
        // Counted from here, so that the comparison below sees only the message about the group
        // name.
        const int told = messages.shown().size();
        group->setProperty("text", QStringLiteral("Tab\there"));
        QMetaObject::invokeMethod(group, "editingFinished");
        QCOMPARE(group->property("text").toString(), QStringLiteral("Flood"));
        QTRY_COMPARE(messages.shown().size(), told + 1);
        QVERIFY2(messages.shown().last().text.startsWith(QLatin1String("Group name:")),
                 qPrintable(messages.shown().last().text));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // "Change Measurement Interval" shows a box per channel; B names "0000", so every box is ticked, and
    // ticking one off writes the other channels in ascending order.
    void channelBoxes()
    {
        TMessageGuard guard;
        item("actionList")->setProperty("currentIndex", 1);
        // A combo box emits this signal only for a choice by the user; setting its current index
        // would not run the handler.
        QMetaObject::invokeMethod(item("actionTypeCombo"), "activated", Q_ARG(int, 3));
        QCOMPARE(m_mrv->workingSetup().actions.at(1)->type, 3u);
        const QStringList numbers = m_mrv->getMeasurementIds();
        for (const QString &number : numbers) {
            QQuickItem *box = item(qPrintable(QStringLiteral("channelBox_") + number));
            QVERIFY2(box, qPrintable(number));
            QVERIFY(box->property("checked").toBool());
        }
        QQuickItem *second = item(qPrintable(QStringLiteral("channelBox_") + numbers.at(1)));
        // A box can exist before its layout is done, and a click on an item without a size would
        // miss.
        QTRY_VERIFY(second->isVisible() && second->width() > 0);
        click(second);
        QTRY_VERIFY(!second->property("checked").toBool());
        QStringList rest = numbers;
        // Removed before sorting, because index 1 refers to the station's own order, the one used
        // to pick the box. The remaining numbers are then joined without a separator, which is how
        // the action stores them.
        rest.removeAt(1);
        rest.sort();
        QCOMPARE(m_mrv->workingSetup().actions.at(1)->channelList, rest.join(QString()));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The Groups tab: members C and A ticked, B not; ticking B appends it, moving reorders the bytes.
    void groupMembers()
    {
        TMessageGuard guard;
        item("tabBar")->setProperty("currentIndex", 1);
        QCOMPARE(item("groupNameField")->property("text").toString(), QStringLiteral("G"));
        QQuickItem *members = item("membersList");
        QCOMPARE(members->property("count").toInt(), 3);
        QQuickItem *bBox = nullptr;
        // Rows are created some time after the tab is shown, so the search is repeated until the
        // box exists and has a size. Members come first in group order and the others after them:
        // box 0 is C, box 1 is A and box 2 is B.
        QTRY_VERIFY((bBox = item("memberBox2")) && bBox->isVisible() && bBox->width() > 0);
        QVERIFY(item("memberBox0")->property("checked").toBool());
        QVERIFY(!bBox->property("checked").toBool());
        // The document reaches a row object itself too.
        QQmlExpression row(qmlContext(members), members, QStringLiteral("mgmt.actionListModel.get(0).name"));
        QCOMPARE(row.evaluate().toString(), QStringLiteral("C"));
        click(bBox);
        // B is the second action, so byte 2 is added at the end and the order of C and A stays.
        QTRY_COMPARE(m_group->actions, QByteArray("\x03\x01\x02", 3));
        QVERIFY(bBox->property("checked").toBool());

        members->setProperty("currentIndex", 2);
        press(item("moveUpButton"));
        // The selection moves with the row, from 2 to 1, and the bytes 3, 1, 2 become 3, 2, 1.
        QCOMPARE(members->property("currentIndex").toInt(), 1);
        QCOMPARE(m_group->actions, QByteArray("\x03\x02\x01", 3));

        press(item("addGroupButton"));
        QCOMPARE(mgmt()->groupNames(), (QStringList{"G", "Group2"}));
        QCOMPARE(mgmt()->selectedGroup(), 1);
        QCOMPARE(item("groupNameField")->property("text").toString(), QStringLiteral("Group2"));
        press(item("deleteGroupButton"));
        // Deleting the added group selects G again, and the members list shows its three rows as
        // before.
        QCOMPARE(mgmt()->groupNames(), QStringList{"G"});
        QCOMPARE(mgmt()->selectedGroup(), 0);
        QCOMPARE(members->property("count").toInt(), 3);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Every way out closes once, runs the setup check and emits accepted.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Return on Close") << "return";
        QTest::newRow("hidden") << "hide";
    }

    // Each way out must end in the same result, so the branches differ only in how they close the
    // dialog. The signals are awaited because key presses may take effect later.
    void closing()
    {
        QFETCH(QString, how);
        TMessageGuard guard;
        // The dialog is held as a plain QObject, so its signal can only be named by text.
        QSignalSpy accepted(m_dlg.get(), SIGNAL(accepted()));
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        if (how == QLatin1String("button")) {
            press(item("closeButton"));
        } else if (how == QLatin1String("hide")) {
            m_dlg->setProperty("visible", false);
        } else {
            // Return works only through the focused Close button, so focus has to have arrived
            // before the key is sent.
            QTRY_VERIFY(item("closeButton")->hasActiveFocus());
            QTest::keyClick(m_frame->window(), how == QLatin1String("escape") ? Qt::Key_Escape : Qt::Key_Return);
        }
        QTRY_COMPARE(accepted.count(), 1);
        QCOMPARE(sync.count(), 1);
        QVERIFY(!m_dlg->property("visible").toBool());
        // Hiding a dialog that is already closed must not report a second acceptance.
        m_dlg->setProperty("visible", false);
        QCOMPARE(accepted.count(), 1);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestMrvActionMgmtDlgDoc)
#include "tst_mrvactionmgmtdlgdoc.moc"
