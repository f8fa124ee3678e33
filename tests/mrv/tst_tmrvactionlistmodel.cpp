/*
 * Drives a list model with rows built over three named actions and compares the resulting names,
 * return values and signal counts. Each test builds its own model and has a model tester watch it,
 * while the rows hang on an owner object shared by the whole class. Because that owner, not the
 * model, holds the rows, a row can still be examined after the model has let go of it.
 */
#include "ttestenv.h"

#include "tmrvactionlistmodel.h"
#include "tmrvactionlistobject.h"
#include "tmrvactionmodule.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The group members list: rows it does not own, its roles, and the row moves and removals the dialog makes.
class TestTMrvActionListModel : public QObject
{
    Q_OBJECT

    TMrvActionModule m_a, m_b, m_c;
    QObject m_owner; // the rows' parent, as the dialog is

    // Every call makes a new row, so several rows can stand for the same action.
    TMrvActionListObject *row(TMrvActionModule *action) { return new TMrvActionListObject(action, nullptr, &m_owner); }

    static QStringList names(const TMrvActionListModel &model)
    {
        QStringList list;
        for (int i = 0; i < model.rowCount(); ++i)
            list.append(model.data(model.index(i), TMrvActionListModel::NameRole).toString());
        return list;
    }

private slots:
    void initTestCase()
    {
        m_a.name = QStringLiteral("A");
        m_b.name = QStringLiteral("B");
        m_c.name = QStringLiteral("C");
    }

    void cleanup() { qDeleteAll(m_owner.children()); }

    void insertMoveRemove()
    {
        TMrvActionListModel model;
        // Rechecks the model's consistency on each change signal and reports a breach as a test
        // failure. Declared after the model, so it is destroyed first.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&model, &TMrvActionListModel::countChanged);
        model.append(row(&m_a));
        model.append(row(&m_c));
        model.insert(row(&m_b), 1);
        model.insert(row(&m_b), 4); // beyond the end: refused
        model.insert(row(&m_b), -1);
        QCOMPARE(names(model), (QStringList{"A", "B", "C"}));
        // Three accepted rows, three signals: the two refused inserts announce nothing.
        QCOMPARE(count.count(), 3);
        QCOMPARE(count.last().at(0).toInt(), 3);

        // The target is the row's final position: A goes from 0 to 2, giving B, C, A.
        QVERIFY(model.move(0, 2));
        QCOMPARE(names(model), (QStringList{"B", "C", "A"}));
        QVERIFY(!model.move(1, 1));
        // With three rows the last valid target is 2, so 3 is refused.
        QVERIFY(!model.move(2, 3));
        QVERIFY(!model.move(-1, 0));

        // Fetched before the removal, since afterwards index 1 holds A.
        TMrvActionListObject *c = model.get(1);
        QVERIFY(model.removeAt(1));
        QVERIFY(!model.removeAt(2));
        QCOMPARE(names(model), (QStringList{"B", "A"}));
        QCOMPARE(model.get(2), nullptr);
        QCOMPARE(model.get(-1), nullptr);
        // Dropped, not deleted: the row still belongs to its owner.
        QCOMPARE(c->parent(), &m_owner);
        QCOMPARE(c->name(), QStringLiteral("C"));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        // Two appended and three inserted rows: the refused ones stay with the owner too.
        QCOMPARE(m_owner.children().size(), 5);
    }

    // Only the tick can be set through the model; a tick set on the row object directly is announced too, so a
    // view follows a tick the dialog makes.
    void ticks()
    {
        TMrvActionListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.append(row(&m_a));
        model.append(row(nullptr));
        QCOMPARE(model.data(model.index(1), TMrvActionListModel::NameRole).toString(), QStringLiteral("nullactionmod"));
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(2), TMrvActionListModel::NameRole).isValid());
        QCOMPARE(model.roleNames().value(TMrvActionListModel::NameRole), QByteArray("name"));
        QCOMPARE(model.roleNames().value(TMrvActionListModel::IsCheckedRole), QByteArray("isChecked"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy ticked(model.get(0), &TMrvActionListObject::isCheckedChanged);
        QVERIFY(!model.setData(model.index(0), QStringLiteral("X"), TMrvActionListModel::NameRole));
        QVERIFY(!model.setData(model.index(5), true, TMrvActionListModel::IsCheckedRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.setData(model.index(0), true, TMrvActionListModel::IsCheckedRole));
        QVERIFY(model.get(0)->isChecked());
        QCOMPARE(ticked.count(), 1);
        // The row's own signal and the model's setter together yield one announcement, not two.
        QCOMPARE(changed.count(), 1);
        // Setting the same tick again still succeeds and announces the data, though the row itself
        // stays silent.
        QVERIFY(model.setData(model.index(0), true, TMrvActionListModel::IsCheckedRole));
        QCOMPARE(ticked.count(), 1);
        QCOMPARE(changed.count(), 2);

        model.get(1)->setIsChecked(true);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
        QVERIFY(model.data(model.index(1), TMrvActionListModel::IsCheckedRole).toBool());

        // A dropped row no longer speaks for the model.
        TMrvActionListObject *dropped = model.get(1);
        QVERIFY(model.removeAt(1));
        // The row was ticked above, so this is a real change that would raise the count to 4 if
        // the model still listened.
        dropped->setIsChecked(false);
        QCOMPARE(changed.count(), 3);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvActionListModel)
#include "tst_tmrvactionlistmodel.moc"
