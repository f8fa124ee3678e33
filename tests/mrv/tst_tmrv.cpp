#include "tlogcapture.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvconfigfile.h"
#include "tmrvmeanmodule.h"
#include "tmrvmoduletestfile.h"
#include "tcurrentstationfixture.h"
#include "tstationsettingsmodel.h"
#include "ttestenv.h"

#include <QtTest>

// The MRV station's setup pair working through the real station table model: what is stored lands in the
// station's row, and a file that does not load changes neither the setups nor the row.
class TestTMrv : public QObject
{
    Q_OBJECT

private:
    TCurrentStationFixture m_fixture;

    QByteArray storedSetup() const { return m_fixture.storedSetup(); }

    // A logger's file: the defaults of a new logger with fixed change times.
    static QByteArray loggerFile(const QString &name = QStringLiteral("Weir 7"))
    {
        TMrvSetup setup;
        setup.setDefaults();
        setup.system.name = name;
        setup.configChangeTime = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        setup.paramChangeTime = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6));
        return setup.serialize();
    }

private slots:
    void init()
    {
        TStationSettings s;
        s.name = QStringLiteral("Gauge");
        s.stationType = QStringLiteral("Plovex lumeDax 1000");
        QVERIFY(m_fixture.open(s));
    }

    void cleanup() { m_fixture.close(); }

    void changeStateFollowsEdits()
    {
        const QByteArray file = loggerFile();
        TMrv station;
        QVERIFY(station.setSetup(file));
        QCOMPARE(storedSetup(), file);
        QVERIFY(!station.isSetupChanged());
        TMrvSetup &working = station.workingSetup();
        const QDateTime loadedConfig = working.loadedConfigChangeTime;
        const QDateTime loadedParam = working.loadedParamChangeTime;
        QCOMPARE(loadedConfig, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));

        TLogCapture log;
        auto *head = static_cast<TMrvChannelModule *>(working.channels.at(0)->first());
        const QString name = head->name;
        head->name = QStringLiteral("Renamed");
        station.checkSetupChanged();
        QVERIFY(station.isSetupChanged());
        QVERIFY(working.paramChangeTime > loadedParam);
        QCOMPARE(working.configChangeTime, loadedConfig);

        auto *mean = new TMrvMeanModule;
        mean->variant = 3;
        working.channels.at(2)->append(mean);
        station.checkSetupChanged();
        station.checkSetupChanged();
        QVERIFY(working.configChangeTime > loadedConfig);
        QCOMPARE(log.lines().filter(QStringLiteral("Structure change detected")).size(), 1);

        // Undoing both edits clears the flag and restores the loaded times.
        delete working.channels.at(2)->takeLast();
        head->name = name;
        station.checkSetupChanged();
        QVERIFY(!station.isSetupChanged());
        QVERIFY(log.contains(QStringLiteral("Resetting param and config change times")));
        QCOMPARE(working.configChangeTime, loadedConfig);
        QCOMPARE(working.paramChangeTime, loadedParam);
    }

    // A file that does not load changes nothing: not the setups, not the flag, not the stored bytes.
    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("setSetup") << 0;
        QTest::newRow("setWorkingSetup") << 1;
        QTest::newRow("setReferenceSetup") << 2;
    }
    void failedLoadChangesNothing()
    {
        QFETCH(int, operation);
        const QByteArray good = loggerFile();
        TMrv station;
        QVERIFY(station.setSetup(good));
        station.changeStationName(QStringLiteral("Edited"));
        QVERIFY(station.isSetupChanged());

        const QByteArray bad = TMrvModuleTestFile::thirteenChannelsFile();
        TLogCapture log;
        bool loaded = true;
        switch (operation) {
        case 0: loaded = station.setSetup(bad); break;
        case 1: loaded = station.setWorkingSetup(bad); break;
        default: loaded = station.setReferenceSetup(bad); break;
        }
        QVERIFY(!loaded);
        QCOMPARE(station.lastLoadError(), QStringLiteral("Channel instance out of range: 13"));
        QCOMPARE(storedSetup(), good);
        QCOMPARE(station.getStationName(), QStringLiteral("Edited"));
        QCOMPARE(station.workingSetup().channels.size(), 5);
        QCOMPARE(station.referenceSetup().system.name, QStringLiteral("Weir 7"));
        QVERIFY(station.isSetupChanged());

        QString error;
        QVERIFY(!station.isValidSetupText(bad, error));
        QCOMPARE(error, QStringLiteral("The configuration failed to load. "
                                       "Quillmar or the station firmware may require an update."));
        QVERIFY(station.isValidSetupText(good, error));
    }

    void storedSetupRoundTrip()
    {
        const QByteArray file = loggerFile(QStringLiteral("Stored"));
        {
            TMrv station;
            QVERIFY(station.setReferenceSetup(file));
            QCOMPARE(storedSetup(), file);
            QVERIFY(station.isSetupChanged()); // the working setup is still a new logger's
            station.importSetupText(file);
            QVERIFY(!station.isSetupChanged());
            station.changeStationName(QStringLiteral("Kept"));
            station.saveSetup();
        }
        TMrv reopened;
        reopened.loadSetup();
        QCOMPARE(reopened.getStationName(), QStringLiteral("Kept"));
        QVERIFY(!reopened.isSetupChanged());
        QCOMPARE(reopened.getActiveMeasurementCount(), 5);
        QCOMPARE(reopened.getSetupDifferencesToText(file).isEmpty(), false);

        // A stored file that does not load: defaults of a new logger in memory, the stored bytes untouched.
        QByteArray damaged = storedSetup();
        damaged.truncate(300);
        QVERIFY(m_fixture.model()->setSetup(damaged));
        TLogCapture log;
        TMrv fallback;
        fallback.changeStationName(QStringLiteral("x"));
        fallback.loadSetup();
        QVERIFY(!fallback.isSetupChanged());
        QCOMPARE(storedSetup(), damaged);
    }
};

QUILLMAR_TEST_MAIN(TestTMrv)
#include "tst_tmrv.moc"
