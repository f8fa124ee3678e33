/*
 * Feeds literal station texts to the static helpers of TStation and to a TTestStation object, then
 * compares the parsed fields. Tables live in methods ending in _data; Qt Test runs the method of
 * the same name once per row, and QFETCH picks the columns by name. The single-line parser is
 * checked first on one TReading, then the recent data tests push several lines or ready-made
 * readings through the grouping by current reading. No station is shared between tests, so state
 * left by an earlier reply matters only where a test parses twice on the same object.
 */
#include "ttestenv.h"
#include "tteststation.h"
#include "tteststationrecord.h"

#include "tdebuglines.h"

#include <QtTest>

// The shared parsing of the station model: replies, downloaded data lines, recent data and its grouping.
class TestTStation : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

private:
    // Label and name get the same text, so a reading made here can match a current reading by
    // either of them. The timestamp and the remaining fields keep their defaults.
    static TReading reading(const QString &label, const QString &value)
    {
        TReading r;
        r.label = label;
        r.name = label;
        r.value = value;
        return r;
    }

private slots:
    // Position 5 is the first character after "Name=", which fills indexes 0 to 4. Position 9 lies
    // beyond that five-character text and must give an empty string just as the exact end does.
    void readLineAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("line");
        QTest::newRow("to CR LF") << "Name=Weir\r\nNext" << 5 << "Weir";
        QTest::newRow("to LF") << "Name=Weir\nNext" << 5 << "Weir";
        QTest::newRow("rest of text") << "Name=Weir" << 5 << "Weir";
        QTest::newRow("CR ends text") << "Name=Weir\r" << 5 << "Weir";
        // A CR belongs to the line end only before an LF or as the last character of the text.
        // Here it stands between two letters, so it stays in the value and the LF ends the line.
        QTest::newRow("lone CR inside kept") << "Name=We\rir\n" << 5 << "We\rir";
        QTest::newRow("at end") << "Name=" << 5 << "";
        QTest::newRow("past end") << "Name=" << 9 << "";
    }
    void readLineAt()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, line);
        QCOMPARE(TStation::readLineAt(text, position), line);
    }

    void modelNameFromVersion_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("model");
        // The reply contains "Kyrex 500", "Quavon 3" and plain "Kyrex", which are the answers of
        // the rows around it. The row pins which one wins when several names match.
        QTest::newRow("table order") << "Kyrex 500 (Quavon 3 core)" << "Kyrex 500";
        QTest::newRow("QV3 lite") << "Tavrin Quavon 3 Lite Version 8.24" << "Quavon 3";
        QTest::newRow("Kyrex") << "Kyrex v1.2" << "Kyrex";
        QTest::newRow("Pexar") << "Pexar.exe 2.1" << "Pexar";
        // Matching is case-sensitive, and a reply without a known name gives "Unknown" rather than
        // an empty string.
        QTest::newRow("case counts") << "kyrex" << "Unknown";
        QTest::newRow("MRV") << "device=lumeDax1000" << "lumeDax1000";
    }
    void modelNameFromVersion()
    {
        QFETCH(QString, reply);
        QFETCH(QString, model);
        QCOMPARE(TStation::modelNameFromVersion(reply), model);
    }

    void statusKeepsValidOnceParsed()
    {
        TTestStation station;
        // One line has blanks around its equals sign and the other has none; both values must come
        // out without blanks or line end.
        QVERIFY(station.setStatus("Station Name=Weir\r\nRecording = ON\r\n"));
        QCOMPARE(station.reportedStationName, QStringLiteral("Weir"));
        QCOMPARE(station.recordingStatus, QStringLiteral("ON"));
        QVERIFY(station.statusTime.isValid());
        // A reply that cannot be parsed returns false and still replaces the raw status text,
        // while statusValid stays true from the earlier success. The return value tells about this
        // reply, statusValid about the station's history.
        QVERIFY(!station.setStatus("garbage"));
        QVERIFY(station.statusValid);
        QCOMPARE(station.status, QStringLiteral("garbage"));
    }

    void txStatus()
    {
        TTestStation station;
        // An empty reply is accepted and means the state is unknown. A reply with text but no
        // transmitter line, as in the next case, is accepted too but counts as 0 enabled.
        QVERIFY(station.setTxStatus(QString()));
        QCOMPARE(station.transmitStatus, QStringLiteral("Transmit status: Unknown"));

        QVERIFY(station.setTxStatus("Status follows\r\n"));
        QCOMPARE(station.transmitStatus, QStringLiteral("Transmit status: 0 enabled"));

        // Lower-case lines reach the family; a failing line is logged with its index in the trimmed reply.
        QVERIFY(!station.setTxStatus("\r\n  tx1,GOES,Ok\r\nHeader\r\nTX2\r\nsms1,SMS,Idle, 3 sent\r\n"));
        // "TX2" without further fields is what makes the call return false; "Header" is no
        // transmitter line and is passed over. The failure does not stop the loop: the lines
        // before and after it are both kept.
        QCOMPARE(station.txStatusList.size(), 2);
        QCOMPARE(station.txStatusList.at(0).moniker, QStringLiteral("tx1"));
        // Only the first two commas separate fields. The status is the rest of the line, so the
        // comma inside "Idle, 3 sent" survives.
        QCOMPARE(station.txStatusList.at(1).status, QStringLiteral("Idle, 3 sent"));
        QCOMPARE(station.transmitStatus, QStringLiteral("Transmit status: 2 enabled"));
    }

    // Every transmitter reports a line; only those not switched off count as enabled.
    void txStatusCountsWhatIsNotOff_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("summary");
        // One scheduled transmitter plus TX2 to TX8 switched off gives eight lines, of which one
        // counts.
        QString eight = QStringLiteral("TX1,GOES,Scheduled\r\n");
        for (int n = 2; n <= 8; ++n)
            eight += QStringLiteral("TX%1,Cell,Off\r\n").arg(n);
        QTest::newRow("one scheduled, seven off") << eight << "Transmit status: 1 enabled";
        QTest::newRow("all off, any case") << "TX1,GOES,Off\r\nTX2,Cell, off\r\nSMS1,SMS,OFF\r\n"
                                           << "Transmit status: 0 enabled";
        // A status counts as off when its first word is "Off", whatever follows the comma.
        // "Offline" in the last row merely begins with the same letters and therefore counts as
        // enabled.
        QTest::newRow("off with more words") << "TX1,Cell,Off, Last Tx: 12:00:00 succeeded\r\nTX2,Cell,Random\r\n"
                                             << "Transmit status: 1 enabled";
        QTest::newRow("offline is not off") << "TX1,Cell,Offline\r\n" << "Transmit status: 1 enabled";
    }
    void txStatusCountsWhatIsNotOff()
    {
        QFETCH(QString, reply);
        QFETCH(QString, summary);
        TTestStation station;
        QVERIFY(station.setTxStatus(reply));
        QCOMPARE(station.transmitStatus, summary);
    }

    // The failing rows expect "old" and 7, the values the test puts into the reading beforehand: a
    // refused line must leave value and digit count untouched. The digit count is the number of
    // characters after the decimal point, so "12.50" gives 2, "-.5" gives 1 and "12" gives 0.
    void parseDataLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rightDigits");
        QTest::addColumn<bool>("timestampValid");
        QTest::newRow("four fields") << "01/31/2024,13:05:00,Stage,12.50" << true << "12.50" << 2 << true;
        QTest::newRow("six fields") << "01/31/2024,13:05:00,Stage,12,m,G" << true << "12" << 0 << true;
        QTest::newRow("leading dot") << "01/31/2024,13:05:00,Stage,-.5" << true << "-.5" << 1 << true;
        QTest::newRow("three fields") << "01/31/2024,13:05:00,Stage" << false << "old" << 7 << false;
        QTest::newRow("seven fields") << "01/31/2024,13:05:00,Stage,1,m,G,x" << false << "old" << 7 << false;
        // Dates are month first. Read that way, 31 is no month, and the line is refused instead of
        // being tried as day first.
        QTest::newRow("day first") << "31/01/2024,13:05:00,Stage,1" << false << "old" << 7 << false;
        QTest::newRow("bad time") << "01/31/2024,25:05:00,Stage,1" << false << "old" << 7 << false;
        QTest::newRow("no such day") << "02/30/2024,13:05:00,Stage,1" << false << "old" << 7 << false;
        QTest::newRow("seconds out of range") << "01/31/2024,13:05:60,Stage,1" << false << "old" << 7 << false;
        // The clock of a station knows no daylight saving: a local-time gap hour is still a valid reading.
        QTest::newRow("spring-forward hour") << "03/10/2024,02:30:00,Stage,1" << true << "1" << 0 << true;
    }
    void parseDataLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        QFETCH(int, rightDigits);
        QFETCH(bool, timestampValid);
        TTestStation station;
        TReading r;
        r.value = "old";
        r.rightDigits = 7;
        // A valid old timestamp lets the test tell a reading that was left alone from one whose
        // timestamp was overwritten with an invalid one.
        r.timestamp = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        // Three to five commas mean four to six fields, the accepted range.
        const bool fieldCountBad = line.count(',') < 3 || line.count(',') > 5;
        // Column -1 means the line has no such column. The six-field row therefore ends with empty
        // units and the default quality "G", although its fifth field is "m".
        QCOMPARE(station.parseDataLine(line, r, -1, -1), ok);
        QCOMPARE(r.value, value);
        QCOMPARE(r.rightDigits, rightDigits);
        // A wrong field count leaves the reading alone; a bad date or time leaves an invalid timestamp.
        QCOMPARE(r.timestamp.isValid(), timestampValid || fieldCountBad);
        if (ok) {
            QCOMPARE(r.label, QStringLiteral("Stage"));
            QCOMPARE(r.name, QStringLiteral("Stage"));
            QCOMPARE(r.quality, QStringLiteral("G"));
            QVERIFY(r.units.isEmpty());
            QCOMPARE(r.timestamp.timeSpec(), Qt::UTC);
        }
    }

    // Columns count from 0, so 4 is "m" and 5 is "?". The second call reuses the same reading with
    // columns beyond a four-field line: units must be emptied and quality set back to "G", or
    // values of the previous line would linger.
    void dataLineColumns()
    {
        TTestStation station;
        TReading r;
        QVERIFY(station.parseDataLine("01/31/2024,13:05:00,Stage,1.5,m,?", r, 4, 5));
        QCOMPARE(r.units, QStringLiteral("m"));
        QCOMPARE(r.quality, QStringLiteral("?"));
        QCOMPARE(r.timestamp, QDateTime(QDate(2024, 1, 31), QTime(13, 5), Qt::UTC));
        QVERIFY(station.parseDataLine("01/31/2024,13:05:00,Stage,1.5", r, 4, 9));
        QVERIFY(r.units.isEmpty());
        QCOMPARE(r.quality, QStringLiteral("G"));
    }

    void recentDataKeepsGoodLines()
    {
        TTestStationRecord record;
        TTestStation station;
        // The label is given to M2, so lines naming either "Stage" or "M2" belong to the current
        // reading at index 1.
        QVERIFY(station.setSetupValue("M2 LABEL", "Stage"));
        QVERIFY(station.setCurrentData("M2,1.0\r\n"));
        // Qt Test fails the test if an announced message does not arrive, so both refused lines,
        // the blank one included, must be logged. The text after the colon is the line itself.
        QTest::ignoreMessage(QtDebugMsg, "Unexpected format parsing recent data: ");
        QTest::ignoreMessage(QtDebugMsg, "Unexpected format parsing recent data: bad line");
        station.parseRecentData(QByteArray("01/31/2024,13:00:00,Stage,1.0\r\n\r\nbad line\r\n"
                                           "01/31/2024,13:15:00,M2,2.0\r\n\0garbage", 93));
        // The size is the number of slots, one group per slot, and not the number of lines parsed.
        QCOMPARE(station.recentData.size(), 4);
        const QVector<TReading> group = station.getRecentData(1);
        QCOMPARE(group.size(), 2); // by label and by the current reading's name
        QVERIFY(group.at(0).active);
        QCOMPARE(group.at(1).value, QStringLiteral("2.0"));
        QVERIFY(station.getRecentData(0).isEmpty());

        // Nothing parsed: nothing regrouped.
        station.parseRecentData("bad\r\n");
        QCOMPARE(station.getRecentData(1).size(), 2);
    }

    void recentDataBounds()
    {
        TTestStationRecord record;
        TTestStation station;
        // More current readings than slots: the extra ones have no group, and their readings are dropped.
        TReading extra;
        extra.label = "Extra";
        station.currentData.append(extra);
        station.currentData[0].label = "Stage";
        // "Stage" matches current reading 0 and lands in group 0. "Extra" matches just the
        // appended reading behind the last slot and "Nobody" matches none, so neither is stored.
        station.setRecentData({reading("Extra", "1"), reading("Stage", "2"), reading("Nobody", "3")});
        QCOMPARE(station.recentData.size(), 4);
        QCOMPARE(station.getRecentData(0).size(), 1);
        // With four groups the valid indexes are 0 to 3; one step outside at either end gives an
        // empty list.
        QVERIFY(station.getRecentData(-1).isEmpty());
        QVERIFY(station.getRecentData(4).isEmpty());

        // A family without slots keeps no recent readings.
        TTestStation noSlots(-1);
        noSlots.currentData.append(reading("Stage", "1"));
        noSlots.setRecentData({reading("Stage", "2")});
        QVERIFY(noSlots.recentData.isEmpty());
        QVERIFY(noSlots.getRecentData(0).isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTStation)
#include "tst_tstation.moc"
