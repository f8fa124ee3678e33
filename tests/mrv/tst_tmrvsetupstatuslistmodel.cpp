/*
 * Fills the status list model twice and reads it back by row and role. A model tester and two
 * signal spies are attached before the first fill, so the counts checked after the second fill
 * include what the first one caused.
 */
#include "ttestenv.h"

#include "tmrvsetupstatuslistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// The rows of the setup status dialog: errors before warnings with their icons, and a second fill replacing
// the first in one removal.
class TestTMrvSetupStatusListModel : public QObject
{
    Q_OBJECT

private slots:
    void errorsFirstAndRefillReplaces()
    {
        TMrvSetupStatusListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        model.setErrorsAndWarnings({QStringLiteral("E1")}, {QStringLiteral("W1"), QStringLiteral("W2")});
        // An empty model must announce no removal, and the three rows are expected as three
        // separate insert signals.
        QCOMPARE(removed.count(), 0);
        QCOMPARE(inserted.count(), 3);
        const auto row = [&](int r, int role) { return model.data(model.index(r), role).toString(); };
        const QStringList texts{row(0, TMrvSetupStatusListModel::ItemTextRole),
                                row(1, TMrvSetupStatusListModel::ItemTextRole),
                                row(2, TMrvSetupStatusListModel::ItemTextRole)};
        QCOMPARE(texts, QStringList({"E1", "W1", "W2"}));
        QCOMPARE(row(0, TMrvSetupStatusListModel::IconSourceRole), QStringLiteral("qrc:/Images/ErrorIcon.png"));
        QCOMPARE(row(2, TMrvSetupStatusListModel::IconSourceRole), QStringLiteral("qrc:/Images/WarningIcon.png"));
        // Only the model's own roles give data; row 3 is one past the last row.
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!model.data(model.index(3, 0, QModelIndex()), TMrvSetupStatusListModel::ItemTextRole).isValid());

        model.setErrorsAndWarnings({}, {QStringLiteral("W3")});
        QCOMPARE(removed.count(), 1);
        // rowsRemoved carries parent, first and last, so 0 and 2 mean that all three old rows went
        // in a single signal.
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 2);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(row(0, TMrvSetupStatusListModel::ItemTextRole), QStringLiteral("W3"));
        QCOMPARE(row(0, TMrvSetupStatusListModel::IconSourceRole), QStringLiteral("qrc:/Images/WarningIcon.png"));
        // The whole hash is compared, so an added, renamed or renumbered role fails here.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole + 1, "iconSource"},
                                                             {Qt::UserRole + 2, "itemText"}}));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvSetupStatusListModel)
#include "tst_tmrvsetupstatuslistmodel.moc"
