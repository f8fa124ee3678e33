/*
 * Drives a station object against an opened station row and compares three things after each step:
 * the working setup, the reference setup and the bytes stored in the row. Loading a file with
 * setSetup fills both setups and the row, edits touch the working setup alone, and saveSetup
 * brings the edit into the row. The change flag tells whether the two setups differ. Further tests
 * feed replies, events and data lines to the station and check which readings result and which of
 * the two setups the decoding follows.
 */
#include "tlogcapture.h"
#include "tlogstationinfo.h"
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
    // Opened in init() and closed in cleanup(), which Qt Test runs around every test function and
    // every data row, so no row inherits the stored setup of the one before.
    TCurrentStationFixture m_fixture;

    QByteArray storedSetup() const { return m_fixture.storedSetup(); }

    // A logger's file: the defaults of a new logger with fixed change times.
    static QByteArray loggerFile(const QString &name = QStringLiteral("Weir 7"))
    {
        // The times are set after setDefaults() and lie at known values, so a test can tell a time
        // that was loaded from one that an edit has moved.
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
        // A failure here makes Qt Test skip the test function, which could not check stored bytes
        // without an open row.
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
        // Copies taken before the first edit; the later checks compare against them both for
        // "moved" and for "restored".
        const QDateTime loadedConfig = working.loadedConfigChangeTime;
        const QDateTime loadedParam = working.loadedParamChangeTime;
        QCOMPARE(loadedConfig, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));

        TLogCapture log;
        // The cast is unchecked and relies on the first module of the channel being its channel
        // module.
        auto *head = static_cast<TMrvChannelModule *>(working.channels.at(0)->first());
        const QString name = head->name;
        head->name = QStringLiteral("Renamed");
        // The name is written straight into the module, so the station learns of it through this
        // call. A changed value moves the parameter time and leaves the configuration time alone.
        station.checkSetupChanged();
        QVERIFY(station.isSetupChanged());
        QVERIFY(working.paramChangeTime > loadedParam);
        QCOMPARE(working.configChangeTime, loadedConfig);

        // Adding a module changes the structure, which moves the configuration time. The channel
        // holds the plain pointer until takeLast() hands it back for deletion.
        auto *mean = new TMrvMeanModule;
        mean->variant = 3;
        working.channels.at(2)->append(mean);
        station.checkSetupChanged();
        // The second call sees the same structure as the first and must not report it again, hence
        // exactly one log line below.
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
        // Selects which of the three loading calls receives the bad file.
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
        // The edit makes the setups differ, "Edited" in the working one and "Weir 7" in the
        // reference, so overwriting either of them would show. changeStationName() updates the
        // flag without a call to checkSetupChanged().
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
        // The row still holds the file without the edit, as renaming alone stores nothing.
        QCOMPARE(storedSetup(), good);
        QCOMPARE(station.getStationName(), QStringLiteral("Edited"));
        QCOMPARE(station.workingSetup().channels.size(), 5);
        QCOMPARE(station.referenceSetup().system.name, QStringLiteral("Weir 7"));
        QVERIFY(station.isSetupChanged());

        QString error;
        // This check gives a general message for the user, while lastLoadError() above names the
        // exact cause.
        QVERIFY(!station.isValidSetupText(bad, error));
        QCOMPARE(error, QStringLiteral("The configuration failed to load. "
                                       "Quillmar or the station firmware may require an update."));
        QVERIFY(station.isValidSetupText(good, error));
    }

    void storedSetupRoundTrip()
    {
        const QByteArray file = loggerFile(QStringLiteral("Stored"));
        {
            // The inner scope destroys this station before the next one loads, so the name "Kept"
            // can reach it only through the row.
            TMrv station;
            // Stores the file and replaces the reference setup only; importSetupText() below then
            // brings the working setup level with it.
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
        // The saved setup is named "Kept" and the file "Stored", so at least that difference must
        // be listed.
        QCOMPARE(reopened.getSetupDifferencesToText(file).isEmpty(), false);

        // A stored file that does not load: defaults of a new logger in memory, the stored bytes untouched.
        QByteArray damaged = storedSetup();
        // The stored file has to be longer than 300 bytes for this to damage it, as truncate()
        // leaves shorter data alone.
        damaged.truncate(300);
        // Written through the model, because the station's own loading calls refuse such a file
        // before storing it.
        QVERIFY(m_fixture.model()->setSetup(damaged));
        TLogCapture log;
        TMrv fallback;
        // Sets the change flag first, so that finding it cleared proves loadSetup() replaced the
        // working setup even though the stored file failed.
        fallback.changeStationName(QStringLiteral("x"));
        fallback.loadSetup();
        QVERIFY(!fallback.isSetupChanged());
        QCOMPARE(storedSetup(), damaged);
    }

    // A reply replaces the current readings, also one that fails part way: what was read before stands.
    void currentDataReplaced()
    {
        TMrv station;
        // Three old readings: a reply that was appended would give 4 entries instead of 1.
        station.currentData = QList<TReading>() << TReading() << TReading() << TReading();
        // The second channel has no unit, so parsing fails there, after "Level" has been read
        // completely.
        const QString reply = QStringLiteral(
            "<StationDataList><StationData stationId=\"0000000042\">"
            "<ChannelData name=\"Level\" channelId=\"0001\" unit=\"m\"><VT t=\"2026-12-26T10:00:00\">1.25</VT>"
            "</ChannelData><ChannelData name=\"Temp\" channelId=\"0002\"><VT t=\"2026-12-26T10:00:00\">7</VT>"
            "</ChannelData></StationData></StationDataList>");
        TLogCapture log;
        QVERIFY(!station.parseCurrentData(reply));
        QCOMPARE(station.currentData.size(), 1);
        QCOMPARE(station.currentData.first().label, QStringLiteral("Level"));
        QCOMPARE(station.currentData.first().stationId, QStringLiteral("0000000042"));
        QVERIFY(log.contains(QStringLiteral("Missing attribute: unit")));
        QVERIFY(log.contains(QStringLiteral("Found 1 current data values during parse")));
        // Text that is no reply at all still clears the list, taking it from 1 reading to none.
        QVERIFY(!station.parseCurrentData(QStringLiteral("Unknown command")));
        QVERIFY(station.currentData.isEmpty());
    }

    // A merge replaces whole readings of the channels the station already shows and adds none.
    void currentDataMerged_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("after");
        // %1 is the channel ID and %2 the value. The closing StationData tag is left to the rows,
        // so that one can omit it and fail.
        const QString head = QStringLiteral("<StationData stationId=\"9\"><ChannelData name=\"New name\" channelId=\"%1\" "
                                            "unit=\"cm\"><VInst t=\"2026-12-26T11:00:00\">%2</VInst></ChannelData>");
        // The last field ends up empty: "old" is gone because the whole reading is replaced, not
        // just its value.
        QTest::newRow("known channel") << head.arg("0002", "3.5") + "</StationData>" << true
                                       << QStringList{"0001|Level|1|old", "0002|New name|3.5|"};
        QTest::newRow("channel not shown") << head.arg("0009", "3.5") + "</StationData>" << true
                                           << QStringList{"0001|Level|1|old", "0002|Temp|7|old"};
        // Here the reading was complete before the failure, yet it is not merged;
        // parseCurrentData() keeps such readings.
        QTest::newRow("reply that fails") << head.arg("0002", "3.5") << false
                                          << QStringList{"0001|Level|1|old", "0002|Temp|7|old"};
        QTest::newRow("reply without readings") << QStringLiteral("<StationData stationId=\"9\"/>") << false
                                                << QStringList{"0001|Level|1|old", "0002|Temp|7|old"};
    }
    void currentDataMerged()
    {
        QFETCH(QString, reply);
        QFETCH(bool, result);
        QFETCH(QStringList, after);
        TMrv station;
        // The reading's name holds the channel ID that the merge matches on, and the label holds
        // the displayed name.
        for (const auto &fields : {QStringList{"0001", "Level", "1"}, QStringList{"0002", "Temp", "7"}}) {
            TReading r;
            r.name = fields.at(0);
            r.label = fields.at(1);
            r.value = fields.at(2);
            r.alarmStatus = QStringLiteral("old");
            station.currentData << r;
        }
        QCOMPARE(station.updateCurrentData(reply), result);
        QStringList got;
        for (const TReading &r : qAsConst(station.currentData))
            got << QStringList{r.name, r.label, r.value, r.alarmStatus}.join(QLatin1Char('|'));
        QCOMPARE(got, after);
    }

    void currentDataAt()
    {
        TMrv station;
        station.currentData << TReading() << TReading();
        TReading r;
        r.value = QStringLiteral("12");
        QVERIFY(station.setCurrentDataAt(1, r));
        QCOMPARE(station.currentData.at(1).value, QStringLiteral("12"));
        TLogCapture log;
        // With two readings the valid indexes are 0 and 1, so 2 and -1 are the nearest refused
        // ones.
        QVERIFY(!station.setCurrentDataAt(2, r));
        QVERIFY(!station.setCurrentDataAt(-1, r));
        QVERIFY(log.contains(QStringLiteral("Update current data index out of range")));
    }

    // The log download finds the station's event reader through the station.
    void eventsReadForTheDownload()
    {
        TMrv station;
        QVector<TReading> events;
        // The event's type attribute becomes the label of the reading.
        QVERIFY(TLogStationInfo::of(&station).parseEventsXml(
            QStringLiteral("<Events><Event t=\"2026-12-01T08:00:00\" type=\"Power\">On</Event></Events>"), events));
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().label, QStringLiteral("Power"));
        QVERIFY(!TLogStationInfo::of(&station).parseEventsXml(QStringLiteral("<Event type=\"x\"/>"), events));
    }

    // What decodes logged data follows the setup the logger has; the editors' count follows the working one.
    void measurementListsReadTheReferenceSetup()
    {
        TMrv station;
        QVERIFY(station.setSetup(loggerFile()));
        auto *head = static_cast<TMrvChannelModule *>(station.workingSetup().channels.at(0)->first());
        const QString name = head->name;
        head->name = QStringLiteral("Edited");
        // The five channels have indexes 0 to 4, so 5 is a channel number and not a list position.
        // The working setup drops to 4 channels and the reference keeps 5.
        station.workingSetup().removeChannel(5);
        QCOMPARE(station.getMeasurementLabels().first(), name);
        QCOMPARE(station.getMeasurementIds().size(), 5);
        QCOMPARE(station.getActiveMeasurementCount(), 4);
        // Prepared after both edits and before the line is decoded: channel 0001 must still get
        // the name from the reference setup, not "Edited".
        station.prepareChannelTable();
        TReading reading;
        QVERIFY(station.parseDataLine(QStringLiteral("1;0001;20261226;101500;1.5"), reading, -1, -1));
        QCOMPARE(reading.label, name);
    }
};

QUILLMAR_TEST_MAIN(TestTMrv)
#include "tst_tmrv.moc"
