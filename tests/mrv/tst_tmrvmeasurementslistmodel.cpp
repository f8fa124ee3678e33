#include "ttestenv.h"

#include "tappcontext.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvactionmodule.h"
#include "tmrvmeasurementslistmodel.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvtxmodule.h"
#include "tscriptedmessagedlg.h"
#include "ttestmrvpage.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The channel list of the MRV Measurements tab over the working setup of the current MRV station: which firmware
// may add channels, what a new channel row shows, which rows can be deleted, and that every change reaches the
// page's sync badge.
class TestTMrvMeasurementsListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TTestMrvPage> m_page;
    TMrv *m_mrv = nullptr;

    TMrvSetup &setup() { return m_mrv->workingSetup(); }

    static QVariant roleOf(const TMrvMeasurementsListModel &model, int row, const QByteArray &name)
    {
        return model.data(model.index(row), model.roleNames().key(name));
    }

private slots:
    void init()
    {
        m_context = std::make_unique<TAppContext>();
        m_mrv = new TMrv;
        m_mrv->resetSetupToDefaults();
        m_mrv->setReferenceSetup(m_mrv->workingSetup().serialize());
        m_page = std::make_unique<TTestMrvPage>(m_mrv); // the context owns the station
    }

    void cleanup()
    {
        m_page.reset();
        m_context.reset();
    }

    // Channels can be added from firmware 1.0.207 on; an unreported version hides "add" too.
    void canAddByVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("canAdd");
        QTest::newRow("1.0.206") << "version=1.0.206" << false;
        QTest::newRow("1.0.207") << "version=1.0.207" << true;
        QTest::newRow("unknown") << "" << false;
    }
    void canAddByVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, canAdd);
        if (!version.isEmpty())
            m_mrv->setVersion(version);
        TMrvMeasurementsListModel model;
        QCOMPARE(model.count(), 5);
        QCOMPARE(model.canAdd(), canAdd);
    }

    // Twelve channels: no add button, and asking shows that the list is full.
    void fullList()
    {
        m_mrv->setVersion(QStringLiteral("version=1.0.207"));
        TMrvMeasurementsListModel model;
        while (model.count() < 12)
            model.appendNew(QStringLiteral("Logger Humidity"));
        QVERIFY(!model.canAdd());
        TScriptedMessageDlg dlg;
        dlg.script({TScriptedMessageDlg::Accept});
        QVERIFY(!model.checkAppendNew());
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().at(0).text, QStringLiteral("The measurements list is full!"));
        QCOMPARE(dlg.shown().at(0).icon, int(TMessageDlg::WarningIcon));
        QCOMPARE(dlg.shown().at(0).acceptText, QStringLiteral("OK"));
    }

    // A Processed Value channel on the five defaults: row M6, number 0006, channel 1's unit, one hour; the page's
    // sync badge turns to changed.
    void appendProcessedValue()
    {
        TMrvMeasurementsListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy sync(m_page.get(), &TDeviceView::syncChanged);
        QVERIFY(!m_mrv->setupChanged());
        model.appendNew(QStringLiteral("Processed Value"));
        QCOMPARE(model.count(), 6);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 5);
        QCOMPARE(roleOf(model, 5, "moniker").toString(), QStringLiteral("M6"));
        QCOMPARE(roleOf(model, 5, "model").toString(), QStringLiteral("0006"));
        QCOMPARE(roleOf(model, 5, "label").toString(), QStringLiteral("Processed Value"));
        QCOMPARE(roleOf(model, 5, "measurementInterval").toString(), QStringLiteral("01:00:00"));
        QCOMPARE(TMrvSetup::channelUnit(*setup().channels.at(5)), TMrvSetup::channelUnit(*setup().channels.at(0)));
        QVERIFY(m_mrv->setupChanged());
        QVERIFY(sync.size() >= 1);
        QVERIFY(!m_page->inSync());

        model.appendNew(QStringLiteral("Weather Balloon")); // no such type: nothing added
        QCOMPARE(model.count(), 6);
    }

    // Rows 0 to 4 cannot be deleted; deleting row 6 of eight moves the channel of row 7 up.
    void removeRows()
    {
        TMrvMeasurementsListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendNew(QStringLiteral("Logger Humidity"));
        model.appendNew(QStringLiteral("Processed Value"));
        model.appendNew(QStringLiteral("Signal Strength"));
        QCOMPARE(model.count(), 8);
        const QString lastNumber = roleOf(model, 7, "model").toString();
        for (int row : {0, 4, 8, -1})
            model.removeAtIndex(row);
        QCOMPARE(model.count(), 8);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.removeAtIndex(6);
        QCOMPARE(model.count(), 7);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 6);
        QCOMPARE(roleOf(model, 6, "model").toString(), lastNumber);
        QVERIFY(m_mrv->setupChanged());
    }

    // Add, add, delete the first added, add: the new channel takes the lowest free number, so no two channels
    // share one and the setup can still be sent.
    void addAfterDeleteTakesAFreeNumber()
    {
        TMrvMeasurementsListModel model;
        model.appendNew(QStringLiteral("Processed Value"));
        model.appendNew(QStringLiteral("Logger Humidity"));
        model.removeAtIndex(5);
        model.appendNew(QStringLiteral("Logger Humidity"));
        QCOMPARE(model.count(), 7);
        QCOMPARE(roleOf(model, 5, "model").toString(), QStringLiteral("0007"));
        QCOMPARE(roleOf(model, 6, "model").toString(), QStringLiteral("0006"));
        model.appendNew(QStringLiteral("Processed Value"));
        QCOMPARE(roleOf(model, 7, "model").toString(), QStringLiteral("0008"));
        QCOMPARE(setup().validateSetupErrors(), QStringList());
    }

    // Deleting a channel takes its number out of the transmissions and alarm actions that named it; a channel
    // added later under the same number is not sent in its place.
    void deleteDropsReferences()
    {
        TMrvMeasurementsListModel model;
        model.appendNew(QStringLiteral("Processed Value"));
        setup().createTransmission();
        setup().transmissions.first()->sensors = QStringLiteral("00010006UBAT");
        setup().createSmsTransmission();
        setup().smsTransmissions.first()->sensors = QStringLiteral("0006");
        auto *action = new TMrvActionModule;
        action->type = TMrvActionModule::TypeMeasurementInterval;
        action->channelList = QStringLiteral("00020006");
        setup().actions.append(action);
        auto *everyChannel = new TMrvActionModule;
        everyChannel->type = TMrvActionModule::TypeMeasurementInterval;
        everyChannel->channelList = QStringLiteral("0000");
        setup().actions.append(everyChannel);

        model.removeAtIndex(5);
        QCOMPARE(setup().transmissions.first()->sensors, QStringLiteral("0001UBAT"));
        QCOMPARE(setup().smsTransmissions.first()->sensors, QString());
        QCOMPARE(action->channelList, QStringLiteral("0002"));
        QCOMPARE(everyChannel->channelList, QStringLiteral("0000"));
        model.appendNew(QStringLiteral("Logger Humidity"));
        QCOMPARE(roleOf(model, 5, "model").toString(), QStringLiteral("0006"));
        QCOMPARE(setup().transmissions.first()->sensors, QStringLiteral("0001UBAT"));
    }

    // A trigger interval that is no sampling interval reads "UNDEFINED".
    void undefinedInterval()
    {
        TMrvMeasurementsListModel model;
        auto *trigger = dynamic_cast<TMrvTriggerModule *>(TMrvSetup::findModule(*setup().channels.at(0), 306));
        QVERIFY(trigger);
        trigger->samplingInterval = 100;
        QCOMPARE(roleOf(model, 0, "measurementInterval").toString(), QStringLiteral("UNDEFINED"));
        QCOMPARE(roleOf(model, 5, "measurementInterval"), QVariant());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvMeasurementsListModel)
#include "tst_tmrvmeasurementslistmodel.moc"
