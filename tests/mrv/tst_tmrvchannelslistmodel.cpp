#include "ttestenv.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvchannelslistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The channel picker's rows: read live from the working setup of the current MRV station, and the row count
// following that setup at each setup change of the device page.
class TestTMrvChannelsListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TDeviceView> m_view;
    TMrv *m_mrv = nullptr;

    TMrvChannelModule *channelModule(int row) const
    {
        return static_cast<TMrvChannelModule *>(TMrvSetup::findModule(*m_mrv->workingSetup().channels.at(row), 304));
    }

private slots:
    void init()
    {
        m_context = std::make_unique<TAppContext>();
        m_mrv = new TMrv;
        m_view = std::make_unique<TDeviceView>(nullptr, m_mrv); // the context owns the station
        QCOMPARE(m_context->deviceView(), m_view.get());
    }

    void cleanup()
    {
        m_view.reset();
        m_context.reset();
    }

    // A row shows the channel as it stands now, not as it stood when the model was made.
    void rowsReadTheWorkingSetup()
    {
        TMrvChannelsListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int channels = m_mrv->workingSetup().channels.size();
        QVERIFY(channels >= 2);
        QCOMPARE(model.rowCount(), channels);
        channelModule(1)->name = QStringLiteral("Water Temperature");
        channelModule(1)->number = QStringLiteral("0002");
        QCOMPARE(model.data(model.index(1), TMrvChannelsListModel::LabelRole).toString(),
                 QStringLiteral("Water Temperature (0002)"));
        QCOMPARE(model.data(model.index(1), TMrvChannelsListModel::ChannelIdRole).toString(), QStringLiteral("0002"));
        QCOMPARE(model.roleNames().value(TMrvChannelsListModel::LabelRole), QByteArray("label"));
        QCOMPARE(model.roleNames().value(TMrvChannelsListModel::ChannelIdRole), QByteArray("channelID"));
        QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());

        // A channel without its channel module names nothing.
        TMrvSetup::clearChannel(*m_mrv->workingSetup().channels[0]);
        QCOMPARE(model.data(model.index(0), TMrvChannelsListModel::LabelRole).toString(), QString());
        QCOMPARE(model.data(model.index(0), TMrvChannelsListModel::ChannelIdRole).toString(), QString());
    }

    // Removing the last channel and announcing the change removes the last row, once, and the count follows;
    // adding one back inserts it at the end. Every row is told to read its channel again.
    void rowCountFollowsTheSetup()
    {
        TMrvChannelsListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int before = model.count();
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy count(&model, &TMrvChannelsListModel::countChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        m_mrv->workingSetup().removeChannel(before);
        QCOMPARE(model.count(), before); // nothing announced yet
        emit m_view->setupChanged(false);
        QCOMPARE(model.count(), before - 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), before - 1);
        QCOMPARE(removed.at(0).at(2).toInt(), before - 1);
        QCOMPARE(count.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), before - 2);

        m_mrv->workingSetup().channels.append(m_mrv->workingSetup().createSupplyVoltageChannel(before));
        emit m_view->setupChanged(true);
        QCOMPARE(model.count(), before);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), before - 1);
        QCOMPARE(count.count(), 2);

        // Unchanged count: no rows move, but the rows are refreshed.
        model.onSetupChanged();
        QCOMPARE(removed.count() + inserted.count(), 2);
        QCOMPARE(count.count(), 2);
        QCOMPARE(changed.count(), 3);
    }

    // Rows outside the setup (a model not yet told of a removal) give empty values, not a crash.
    void rowsBeyondTheSetupAreEmpty()
    {
        TMrvChannelsListModel model;
        const int last = model.count() - 1;
        m_mrv->workingSetup().removeChannel(last + 1);
        QVERIFY(!model.data(model.index(last), TMrvChannelsListModel::LabelRole).isValid());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvChannelsListModel)
#include "tst_tmrvchannelslistmodel.moc"
