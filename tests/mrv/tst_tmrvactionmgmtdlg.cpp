#include "ttestenv.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tlogcapture.h"
#include "tmrv.h"
#include "tmrvactiongroupmodule.h"
#include "tmrvactionlistobject.h"
#include "tmrvactionmgmtdlg.h"
#include "tmrvactionmodule.h"
#include "tmrvlimitmodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtxmodule.h"
#include "tscriptedmessagedlg.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The action management dialog without its document: edits land in the working setup of the current MRV station,
// deleting renumbers the references of groups and limits, and the members list follows the selected group.
class TestTMrvActionMgmtDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TDeviceView> m_view;
    TMrv *m_mrv = nullptr;

    TMrvSetup &setup() { return m_mrv->workingSetup(); }

    TMrvActionModule *addAction(const QString &name, quint32 index = 1)
    {
        auto *action = new TMrvActionModule;
        action->name = name;
        action->index = index;
        setup().actions.append(action);
        return action;
    }

    TMrvActionGroupModule *addGroup(const QString &name, const QByteArray &members = QByteArray())
    {
        auto *group = new TMrvActionGroupModule;
        group->name = name;
        group->actions = members;
        setup().actionGroups.append(group);
        return group;
    }

    // A limit naming the reference, in the channel at row (0-based).
    TMrvLimitModule *addLimit(int channel, quint32 reference)
    {
        auto *limit = new TMrvLimitModule;
        limit->actionIndex = reference;
        setup().channels[channel]->append(limit);
        return limit;
    }

    static QStringList memberNames(TMrvActionMgmtDlg &dlg)
    {
        QStringList names;
        for (int i = 0; i < dlg.actionListModel()->count(); ++i)
            names.append(dlg.actionListModel()->get(i)->name() + (dlg.isActionSelected(i) ? "+" : "-"));
        return names;
    }

private slots:
    void init()
    {
        m_context = std::make_unique<TAppContext>();
        m_mrv = new TMrv;
        m_view = std::make_unique<TDeviceView>(nullptr, m_mrv); // the context owns the station
        qDeleteAll(setup().actions);
        setup().actions.clear();
        qDeleteAll(setup().actionGroups);
        setup().actionGroups.clear();
    }

    void cleanup()
    {
        m_view.reset();
        m_context.reset();
    }

    // Actions A, B, C and a group C, A: deleting A leaves the group with C alone (now position 2), a limit that
    // named C follows it, and one that named A names nothing. The members list drops A's row.
    void deleteActionRenumbers()
    {
        addAction("A");
        addAction("B");
        addAction("C");
        TMrvActionGroupModule *group = addGroup("G", QByteArray("\x03\x01", 2));
        TMrvLimitModule *namesC = addLimit(0, 10003);
        TMrvLimitModule *namesA = addLimit(1, 10001);
        TMrvLimitModule *namesGroup = addLimit(1, 1);
        TMrvActionMgmtDlg dlg;
        QAbstractItemModelTester tester(dlg.actionListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dlg.onGroupSelectionChanged(0);
        QCOMPARE(memberNames(dlg), (QStringList{"C+", "A+", "B-"}));
        dlg.onActionSelectionChanged(0);

        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        QSignalSpy names(&dlg, &TMrvActionMgmtDlg::actionNamesChanged);
        dlg.deleteAction(0);
        QCOMPARE(group->actions, QByteArray("\x02", 1));
        QCOMPARE(namesC->actionIndex, 10002u);
        QCOMPARE(namesA->actionIndex, 0u);
        QCOMPARE(namesGroup->actionIndex, 1u);
        QCOMPARE(dlg.actionNames(), (QStringList{"B", "C"}));
        QCOMPARE(setup().actions.size(), 2);
        QCOMPARE(memberNames(dlg), (QStringList{"C+", "B-"}));
        QCOMPARE(dlg.selectedAction(), -1);
        QCOMPARE(names.count(), 1);
        QCOMPARE(sync.count(), 1);
        QVERIFY(m_mrv->setupChanged());

        // Ticking B now writes the positions of the remaining actions.
        dlg.setActionSelected(1, true);
        QCOMPARE(group->actions, QByteArray("\x02\x01", 2));
        dlg.deleteAction(2); // no such row
        QCOMPARE(setup().actions.size(), 2);
        // A row the list does not have selects nothing (and reads nothing).
        dlg.onActionSelectionChanged(0);
        dlg.onActionSelectionChanged(2);
        QCOMPARE(dlg.selectedAction(), -1);
        QCOMPARE(dlg.actionName(), QString());
    }

    // Groups G1, G2, G3: deleting G2 lowers the references behind it, clears those to it and leaves actions.
    void deleteGroupRenumbers()
    {
        addAction("A");
        addGroup("G1");
        addGroup("G2");
        addGroup("G3");
        TMrvLimitModule *namesG3 = addLimit(0, 3);
        TMrvLimitModule *namesAction = addLimit(0, 10001);
        TMrvLimitModule *namesG2 = addLimit(1, 2);
        TMrvLimitModule *namesG1 = addLimit(2, 1);
        TMrvActionMgmtDlg dlg;
        dlg.deleteGroup(1);
        QCOMPARE(namesG3->actionIndex, 2u);
        QCOMPARE(namesAction->actionIndex, 10001u);
        QCOMPARE(namesG2->actionIndex, 0u);
        QCOMPARE(namesG1->actionIndex, 1u);
        QCOMPARE(dlg.groupNames(), (QStringList{"G1", "G3"}));
        QCOMPARE(setup().actionGroups.size(), 2);
        QVERIFY(m_mrv->setupChanged());
        dlg.deleteGroup(2);
        QCOMPARE(dlg.groupCount(), 2);
    }

    // Deleting the selected group leaves the next one (or the last) selected with its members shown: a tick or a
    // new action then adds to that group's members instead of replacing them.
    void deletingTheSelectedGroupKeepsTheNextOnesMembers()
    {
        addAction("A");
        addAction("B");
        addGroup("G1");
        addGroup("G2", QByteArray("\x01", 1));
        TMrvActionGroupModule *g3 = addGroup("G3", QByteArray("\x02\x01", 2));
        TMrvActionMgmtDlg dlg;
        QAbstractItemModelTester tester(dlg.actionListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dlg.onGroupSelectionChanged(1);
        dlg.deleteGroup(1);
        QCOMPARE(dlg.groupName(), QStringLiteral("G3"));
        QCOMPARE(memberNames(dlg), (QStringList{"B+", "A+"}));
        dlg.addNewAction();
        QCOMPARE(memberNames(dlg), (QStringList{"B+", "A+", "Action2-"}));
        dlg.setActionSelected(2, true);
        QCOMPARE(g3->actions, QByteArray("\x02\x01\x03", 3));

        // The last group deleted: the one before it is shown.
        dlg.deleteGroup(1);
        QCOMPARE(dlg.groupName(), QStringLiteral("G1"));
        QCOMPARE(memberNames(dlg), (QStringList{"A-", "B-", "Action2-"}));
        dlg.deleteGroup(0);
        QCOMPARE(dlg.groupName(), QString());
        QCOMPARE(dlg.actionListModel()->count(), 0);
        dlg.setActionSelected(0, true); // nothing left to tick
    }

    // Members: ticked ones in member order, then the others in action order; bytes read as unsigned; a byte that
    // names no action is not shown and is dropped when the bytes are written again.
    void membersOfAGroup_data()
    {
        QTest::addColumn<int>("actions");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::newRow("order") << 3 << QByteArray("\x03\x01", 2) << QStringList{"A3+", "A1+", "A2-"}
                               << QByteArray("\x03\x01", 2);
        QTest::newRow("position 200") << 200 << QByteArray(1, char(200)) << QStringList{"A200+", "A1-"}
                                      << QByteArray(1, char(200));
        QTest::newRow("named twice") << 2 << QByteArray("\x02\x02", 2) << QStringList{"A2+", "A2+", "A1-"}
                                     << QByteArray("\x02\x02", 2);
        QTest::newRow("out of range") << 2 << QByteArray("\x00\x05\x01", 3) << QStringList{"A1+", "A2-"}
                                      << QByteArray("\x01", 1);
    }

    void membersOfAGroup()
    {
        QFETCH(int, actions);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, members);
        QFETCH(QByteArray, rewritten);
        for (int i = 1; i <= actions; ++i)
            addAction(QStringLiteral("A%1").arg(i));
        TMrvActionGroupModule *group = addGroup("G", bytes);
        TMrvActionMgmtDlg dlg;
        QAbstractItemModelTester tester(dlg.actionListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dlg.onGroupSelectionChanged(0);
        QCOMPARE(memberNames(dlg).mid(0, members.size()), members);
        dlg.updateGroupByteArray();
        QCOMPARE(group->actions, rewritten);
        // The members list bounds a move, so the last row of a group naming an action twice can be reached too.
        const int last = dlg.actionListModel()->count() - 1;
        QCOMPARE(dlg.moveActionDown(last - 1), last);
        QCOMPARE(dlg.moveActionDown(last), last);
    }

    // Moving reorders members, never actions; the first row cannot go up nor the last down. A tick on a row that
    // is not the current one changes only that row.
    void moveAndTickMembers()
    {
        addAction("A");
        addAction("B");
        addAction("C");
        TMrvActionGroupModule *group = addGroup("G", QByteArray("\x01\x02", 2));
        TMrvActionMgmtDlg dlg;
        QAbstractItemModelTester tester(dlg.actionListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dlg.onGroupSelectionChanged(0);
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        QCOMPARE(dlg.moveActionUp(0), 0);
        QCOMPARE(dlg.moveActionDown(2), 2);
        QCOMPARE(sync.count(), 0);
        QCOMPARE(dlg.moveActionDown(0), 1);
        QCOMPARE(group->actions, QByteArray("\x02\x01", 2));
        QCOMPARE(dlg.moveActionUp(2), 1);
        QCOMPARE(memberNames(dlg), (QStringList{"B+", "C-", "A+"}));
        QCOMPARE(group->actions, QByteArray("\x02\x01", 2));
        QCOMPARE(dlg.actionNames(), (QStringList{"A", "B", "C"}));
        QCOMPARE(sync.count(), 2);
        dlg.setActionSelected(1, true);
        QCOMPARE(group->actions, QByteArray("\x02\x03\x01", 3));
        QCOMPARE(sync.count(), 2); // ticks wait for the closing check
        dlg.onActionsChanged();
        QCOMPARE(sync.count(), 3);
    }

    void newActionIndexAndName_data()
    {
        QTest::addColumn<QList<quint32>>("indexes");
        QTest::addColumn<quint32>("index");
        QTest::newRow("none") << QList<quint32>{} << 1u;
        QTest::newRow("3 and 7") << QList<quint32>{3, 7} << 8u;
        QTest::newRow("255 taken") << QList<quint32>{255} << 255u;
    }

    void newActionIndexAndName()
    {
        QFETCH(QList<quint32>, indexes);
        QFETCH(quint32, index);
        for (quint32 i : indexes)
            addAction(QStringLiteral("X"), i);
        TMrvActionMgmtDlg dlg;
        dlg.addNewAction();
        TMrvActionModule *action = setup().actions.last();
        QCOMPARE(action->index, index);
        QCOMPARE(action->name, QStringLiteral("Action%1").arg(index));
        QCOMPARE(action->channelList, TMrvSetup::channelNumber(*setup().channels.first()));
        QCOMPARE(dlg.actionNames().last(), action->name);
    }

    // 255 actions or groups: no more can be added.
    void limits()
    {
        for (int i = 0; i < 254; ++i) {
            addAction(QStringLiteral("A"));
            addGroup(QStringLiteral("G"));
        }
        TMrvActionMgmtDlg dlg;
        QVERIFY(dlg.canAddAction());
        QVERIFY(dlg.canAddGroup());
        dlg.addNewAction();
        dlg.addNewGroup();
        QCOMPARE(setup().actionGroups.last()->name, QStringLiteral("Group255"));
        QVERIFY(!dlg.canAddAction());
        QVERIFY(!dlg.canAddGroup());
        dlg.addNewAction();
        dlg.addNewGroup();
        QCOMPARE(setup().actions.size(), 255);
        QCOMPARE(setup().actionGroups.size(), 255);
    }

    // The index is read as every number field reads a typed number: out of 1..255 it becomes the nearest limit
    // (the field shows it, and the user is told); a text that is no whole number, an emptied field too, is refused with a message and
    // the index stays, never 1 in its place.
    void actionIndex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<QString>("told"); // the one message shown (a part of it); empty: none
        const QString kept = QStringLiteral("The value was not changed.");
        const QString least = QStringLiteral("Index: at least 1, set to 1.");
        const QString most = QStringLiteral("Index: at most 255, set to 255.");
        QTest::newRow("0") << "0" << 1u << least;
        QTest::newRow("abc") << "abc" << 7u << kept;
        QTest::newRow("empty") << "" << 7u << kept;
        QTest::newRow("fraction") << "2.5" << 7u << kept;
        QTest::newRow("-4") << "-4" << 1u << least;
        QTest::newRow("300") << "300" << 255u << most;
        QTest::newRow("256") << "256" << 255u << most;
        QTest::newRow("exponent") << "1e2" << 100u << "";
        QTest::newRow("too long to read") << "99999999999999999999" << 255u << most;
        QTest::newRow("42") << "42" << 42u << "";
    }

    void actionIndex()
    {
        QFETCH(QString, text);
        QFETCH(quint32, stored);
        QFETCH(QString, told);
        TScriptedMessageDlg messages;
        messages.setAnswerImmediately(true);
        TMrvActionModule *action = addAction("A", 7);
        TMrvActionMgmtDlg dlg;
        dlg.setActionIndex(text); // nothing selected
        QCOMPARE(action->index, 7u);
        dlg.onActionSelectionChanged(0);
        QSignalSpy detail(&dlg, &TMrvActionMgmtDlg::detailChanged);
        dlg.setActionIndex(text);
        QCOMPARE(action->index, stored);
        QCOMPARE(dlg.actionIndex(), QString::number(stored));
        QCOMPARE(messages.shown().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(messages.shown().first().text.contains(told), qPrintable(messages.shown().first().text));
        QVERIFY(!detail.isEmpty()); // the field shows what is stored
        // The same index again changes nothing.
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        dlg.setActionIndex(QString::number(stored));
        QCOMPARE(sync.count(), 0);
    }

    // The kinds: "Change Transmission Interval" sets type 2 and tx action type 1 and leaves the transmission.
    void kinds()
    {
        TMrvActionModule *action = addAction("A");
        action->limitInterval = 3;
        action->txType = 1;
        action->txInstance = 2;
        action->type = 2;
        action->txActionType = 5;
        TMrvActionMgmtDlg dlg;
        dlg.onActionSelectionChanged(0);
        QCOMPARE(dlg.actionType2(), 3);
        dlg.setActionType2(2);
        QCOMPARE(action->type, 2u);
        QCOMPARE(action->txActionType, 1u);
        QCOMPARE(action->limitInterval, 3u);
        QCOMPARE(action->txType, 1u);
        QCOMPARE(action->txInstance, 2u);
        dlg.setActionType2(0);
        QCOMPARE(action->type, 1u);
        QCOMPARE(action->txActionType, 1u);
    }

    // Two IP transmissions and one SMS transmission: three rows; choosing the third names SMS transmission 1,
    // and selecting the action again shows that row.
    void transmissions()
    {
        for (const char *name : {"North", "South"}) {
            auto *tx = new TMrvTxModule;
            tx->name = QString::fromLatin1(name);
            setup().transmissions.append(tx);
        }
        auto *sms = new TMrvSmsTxModule;
        sms->phoneNumber1 = QStringLiteral("+4912345");
        sms->limitIntervals = {60, 86400, 61};
        setup().smsTransmissions.append(sms);
        TMrvActionModule *action = addAction("A");
        action->setKindChoice(TMrvActionModule::ChangeTransmissionInterval);
        addAction("B");
        TMrvActionMgmtDlg dlg;
        QCOMPARE(dlg.allTransmissionNames(), (QStringList{"TX1: North", "TX2: South", "SMS1: +4912345"}));
        dlg.onActionSelectionChanged(0);
        QCOMPARE(dlg.allTransmissionIndex(), 0);
        dlg.setAllTransmissionIndex(2);
        QCOMPARE(action->txType, 1u);
        QCOMPARE(action->txInstance, 1u);
        QCOMPARE(dlg.limitIntervals(), (QStringList{"00:01:00", "24:00:00", ""}));
        dlg.setLimitIntervalIndex(2);
        QCOMPARE(action->limitInterval, 2u);
        dlg.setAllTransmissionIndex(3); // no such row
        dlg.setAllTransmissionIndex(-1);
        QCOMPARE(action->txType, 1u);
        QCOMPARE(action->txInstance, 1u);
        dlg.onActionSelectionChanged(1);
        dlg.onActionSelectionChanged(0);
        QCOMPARE(dlg.allTransmissionIndex(), 2);
    }

    // An action whose transmission does not exist: logged, no transmission shown, no limit interval taken.
    void badTransmission()
    {
        setup().transmissions.append(new TMrvTxModule);
        TMrvActionModule *action = addAction("A");
        action->setKindChoice(TMrvActionModule::ChangeTransmissionInterval);
        action->txInstance = 0;
        TMrvActionMgmtDlg dlg;
        TLogCapture log;
        dlg.onActionSelectionChanged(0);
        QVERIFY(log.contains(QStringLiteral("Found bad transmission index: -1 1 0")));
        QCOMPARE(dlg.allTransmissionIndex(), -1);
        QCOMPARE(dlg.limitIntervals(), QStringList());
        dlg.setLimitIntervalIndex(2);
        QCOMPARE(action->limitInterval, 1u);
    }

    // "0000" ticks every channel; ticking one off writes the others in ascending order. Without a selected
    // action a tick goes nowhere.
    void channelTicks()
    {
        TMrvActionModule *action = addAction("A");
        action->channelList = QStringLiteral("0000");
        TMrvActionModule *other = addAction("B");
        other->channelList = QStringLiteral("0002");
        TMrvActionMgmtDlg dlg;
        dlg.onActionSelectionChanged(0);
        const QStringList numbers = m_mrv->getMeasurementIds();
        QVERIFY(numbers.size() >= 3);
        for (const QString &number : numbers)
            QVERIFY(dlg.getChannelEnabled(number));
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        dlg.setChannelEnabled(numbers.at(1), false);
        QStringList rest = numbers;
        rest.removeAt(1);
        rest.sort();
        QCOMPARE(action->channelList, rest.join(QString()));
        QCOMPARE(sync.count(), 1);

        dlg.onActionSelectionChanged(-1);
        dlg.setChannelEnabled(numbers.at(0), false);
        QCOMPARE(action->channelList, rest.join(QString()));
        QCOMPARE(other->channelList, QStringLiteral("0002"));
        QCOMPARE(sync.count(), 1);
    }

    void intervals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("stored");
        QTest::newRow("Off") << "Off" << 0u;
        QTest::newRow("15 minutes") << "00:15:00" << 900u;
        QTest::newRow("not a choice") << "00:00:07" << 3600u;
        QTest::newRow("garbage") << "abc" << 3600u;
    }

    void intervals()
    {
        QFETCH(QString, text);
        QFETCH(quint32, stored);
        TMrvActionModule *action = addAction("A");
        action->sampleInterval = 3600;
        action->storageInterval = 3600;
        TMrvActionMgmtDlg dlg;
        QCOMPARE(dlg.measurementInterval(), QStringLiteral("Off"));
        dlg.onActionSelectionChanged(0);
        QCOMPARE(dlg.measurementInterval(), QStringLiteral("01:00:00"));
        QCOMPARE(dlg.measurementIntervals().first(), QStringLiteral("Off"));
        QCOMPARE(dlg.measurementIntervals().size(), 27);
        dlg.setMeasurementInterval(text);
        dlg.setStorageInterval(text);
        QCOMPARE(action->sampleInterval, stored);
        QCOMPARE(action->storageInterval, stored);
    }

    // Texts the fields refuse are refused here too: the old value stays.
    void textFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("name Latin-1") << "name" << QString::fromUtf8("Pegel \xC3\xBC ~") << true;
        QTest::newRow("name line break") << "name" << "Pegel\nhoch" << false;
        QTest::newRow("name beyond Latin-1") << "name" << QString::fromUtf8("\xE2\x82\xAC") << false;
        QTest::newRow("group name tab") << "group" << "G\t1" << false;
        QTest::newRow("group name") << "group" << "High water" << true;
        QTest::newRow("dial number") << "dial" << "+49*12#3,4;5" << true;
        QTest::newRow("dial number plus inside") << "dial" << "49+1" << false;
        QTest::newRow("dial number letters") << "dial" << "call me" << false;
        QTest::newRow("SMS prefix Latin-1") << "prefix" << QStringLiteral("Pegel \u00FC") << true;
        QTest::newRow("SMS prefix beyond Latin-1") << "prefix" << QStringLiteral("Pegel \u20AC") << false;
        QTest::newRow("SMS prefix line break") << "prefix" << "Pegel\nhoch" << false;
    }

    void textFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        TMrvActionModule *action = addAction("A");
        action->dialNumber = QStringLiteral("112");
        TMrvActionGroupModule *group = addGroup("G");
        TMrvActionMgmtDlg dlg;
        dlg.onActionSelectionChanged(0);
        dlg.onGroupSelectionChanged(0);
        if (field == QLatin1String("name")) {
            dlg.setActionName(text);
            QCOMPARE(action->name, taken ? text : QStringLiteral("A"));
        } else if (field == QLatin1String("group")) {
            dlg.setGroupName(text);
            QCOMPARE(group->name, taken ? text : QStringLiteral("G"));
        } else if (field == QLatin1String("prefix")) {
            dlg.setSmsPrefix(text);
            QCOMPARE(action->smsPrefix, taken ? text : QString());
        } else {
            dlg.setDialNumber(text);
            QCOMPARE(action->dialNumber, taken ? text : QStringLiteral("112"));
        }
    }

    // A renamed action renames its members row; a name cleared elsewhere reads "unnamed", which it then keeps.
    void actionNames()
    {
        TMrvActionModule *action = addAction("A");
        addGroup("G");
        TMrvActionMgmtDlg dlg;
        QAbstractItemModelTester tester(dlg.actionListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dlg.onGroupSelectionChanged(0);
        dlg.onActionSelectionChanged(0);
        QSignalSpy rows(dlg.actionListModel(), &QAbstractItemModel::dataChanged);
        dlg.setActionName(QStringLiteral("Alarm"));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(memberNames(dlg), QStringList{"Alarm-"});
        action->name.clear();
        QCOMPARE(dlg.actionName(), QStringLiteral("unnamed"));
        QCOMPARE(action->name, QStringLiteral("unnamed"));
    }

    // A setup received while the dialog is open replaces every module: the dialog shows the new lists and keeps
    // nothing of the old ones.
    void setupReplacedWhileOpen()
    {
        addAction("Old");
        addGroup("OldGroup", QByteArray("\x01", 1));
        TMrvActionMgmtDlg dlg;
        QAbstractItemModelTester tester(dlg.actionListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        dlg.onActionSelectionChanged(0);
        dlg.onGroupSelectionChanged(0);

        TMrvSetup other;
        other.setDefaults();
        auto *a = new TMrvActionModule;
        a->name = QStringLiteral("New1");
        other.actions.append(a);
        auto *b = new TMrvActionModule;
        b->name = QStringLiteral("New2");
        other.actions.append(b);
        QVERIFY(m_mrv->setWorkingSetup(other.serialize()));
        emit m_view->setupLoaded();

        QCOMPARE(dlg.actionNames(), (QStringList{"New1", "New2"}));
        QCOMPARE(dlg.groupNames(), QStringList());
        QCOMPARE(dlg.actionListModel()->count(), 0);
        QCOMPARE(dlg.actionName(), QString());
        dlg.onActionSelectionChanged(1);
        dlg.setActionName(QStringLiteral("Renamed"));
        QCOMPARE(setup().actions.at(1)->name, QStringLiteral("Renamed"));
    }

    // Without an MRV station the dialog shows nothing and changes nothing.
    void withoutAnMrvStation()
    {
        m_view.reset();
        m_context = std::make_unique<TAppContext>();
        TMrvActionMgmtDlg dlg;
        dlg.addNewAction();
        dlg.addNewGroup();
        dlg.onActionSelectionChanged(0);
        dlg.setActionName(QStringLiteral("X"));
        QCOMPARE(dlg.actionCount(), 0);
        QCOMPARE(dlg.allTransmissionNames(), QStringList());
        QCOMPARE(dlg.sensorDisplayNames(), QStringList());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvActionMgmtDlg)
#include "tst_tmrvactionmgmtdlg.moc"
