/*
 * Drives the slot editor through its properties, slots and commands, and checks what ends up in
 * the station's setup, which messages were shown and which commands the fake station got. A test
 * starts with open(), directly or through openSlot(), which builds link, record, page and editor
 * in that order. After that, store() and stored() reach the setup by its full key, such as "TX3
 * KIND", past the editor, so a test can prepare a state and see exactly what the editor made of
 * it. Tests of commands add the station's replies before they connect the link, then wait with the
 * QTRY macros, as the answers come through the event loop.
 */
#include "ttestenv.h"

#include "apphelpers.h"
#include "ttestqv3deviceview.h"
#include "tqv3.h"
#include "tqv3telemetry.h"
#include "tqv3telemetrylistmodel.h"
#include "tscriptedmessagedlg.h"
#include "tteststationrecord.h"
#include "tlinkrig.h"
#include "tlogcapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// A few German texts of the editor's context, as a translation file would give them.
class TGermanTelemetry : public QTranslator
{
public:
    // A QTranslator that has loaded no file calls itself empty, and installTranslator() then
    // returns false and sends no LanguageChange event. The texts here are in code, so the class
    // has to say that it has some.
    bool isEmpty() const override { return false; }
    // A null string means "no translation here": Qt then asks the next translator and in the end
    // shows the source text. The disambiguation and the plural number are ignored.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Texts of other contexts stay untranslated, so a German text in a check proves that it
        // was looked up in the editor's context.
        if (qstrcmp(context, "TQV3Telemetry") != 0)
            return QString();
        static const QHash<QString, QString> texts{{QStringLiteral("Random"), QStringLiteral("Zufällig")},
                                                   {QStringLiteral("Scheduled"), QStringLiteral("Geplant")},
                                                   {QStringLiteral("Cell"), QStringLiteral("Mobilfunk")}};
        // value() gives a null string for a text not in the table, so "Alarm", for example, stays
        // in English while "Random" becomes "Zufällig".
        return texts.value(QLatin1String(source));
    }
};
}

// The transmission slot editor and the slot list against a QV3 station whose page stands in for the QV3
// device page, with the program's command client over the fake station on loopback.
class TestTQV3Telemetry : public QObject
{
    Q_OBJECT

    std::unique_ptr<TLinkRig> m_rig;
    // Made for station number 1; loadingAndSelectingRecordsNoChange() asks for the change rows of
    // that same number.
    std::unique_ptr<TTestStationRecord> m_record;
    // Made in init() and not in open(), so shown() goes on counting when a test opens a second
    // station.
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    // The setup and firmware that the tests read and write belong to the QV3 object this page
    // hands out.
    std::unique_ptr<TTestQV3DeviceView> m_page;
    std::unique_ptr<TQV3Telemetry> m_t;

    // Needs a page, so it may be called only after open() has made one.
    TQV3 *qv3() const { return m_page->qv3(); }
    // A reply with which the station keeps quiet: the command sent stays unanswered until it times
    // out or is cancelled.
    static TFakeStation::Reply silence()
    {
        TFakeStation::Reply reply;
        reply.silent = true;
        return reply;
    }
    // Reads the setup and not the editor's property, because the two can differ: the editor shows
    // "3 min" or "2,5" where the setup holds a plain number.
    QString stored(const QString &key) const { return qv3()->setup->value(key); }
    // Writes past the editor, so no limit or correction of the editor applies. This is how a test
    // gets a state the editor itself would not offer, such as kind Random on a cell slot. Where a
    // list of choices depends on the value, the tests select the slot again afterwards.
    void store(const QString &key, const QString &value) { qv3()->setup->setValue(key, value); }

    // A page for the type and firmware, and a fresh editor on it showing slot idx.
    void open(const QString &type, int version = -1, int revision = -1, int idx = 0)
    {
        // The old objects go first, the editor before the page and the link last. Assigning the
        // new ones directly would not do: make_unique builds the new object before the assignment
        // destroys the old one, so on a second open() two sets would exist side by side.
        m_t.reset();
        m_page.reset();
        m_record.reset();
        m_rig.reset();
        m_rig = std::make_unique<TLinkRig>(type);
        m_record = std::make_unique<TTestStationRecord>(1, type);
        m_page = std::make_unique<TTestQV3DeviceView>();
        // The firmware is set before the editor exists, so the editor starts out with it and there
        // is nobody to tell yet. A version and revision of -1 stand for unknown firmware.
        setFirmware(version, revision, false);
        m_t = std::make_unique<TQV3Telemetry>();
        // Slots are counted from 0 here and from 1 in the setup keys: idx 2 is the slot whose keys
        // begin with "TX3 ".
        m_t->onSelectTelemetry(idx);
    }

    // A QV3-1 editor showing slot idx with the radio type given; the slot's key prefix ("TX3 ").
    QString openSlot(int idx, const QString &radio)
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, idx);
        const QString prefix = QStringLiteral("TX%1 ").arg(idx + 1);
        // Stored after the slot was selected and without selecting it again, so limits that depend
        // on the radio type must be worked out from the setup at the moment of the write.
        store(prefix + QStringLiteral("RADIO TYPE"), radio);
        return prefix;
    }

    // Version 810 with revision 2518 is firmware 8.10 r2518. With announce the page emits
    // versionChanged, on which the editor and the slot list adapt to the new firmware; open()
    // passes false.
    void setFirmware(int version, int revision, bool announce = true)
    {
        qv3()->firmware = TFirmwareVersion(version, revision);
        qv3()->refreshSetupState();
        if (announce)
            emit m_page->versionChanged();
    }

private slots:
    void init()
    {
        // QtTest calls init() and cleanup() around each data row, so each row begins with an empty
        // list of shown messages.
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        // The scripted answer is given at once, so most tests can check the result straight after
        // the call. transmitNowAsksThenSendsAndRefreshes() turns this off.
        m_dlg->setAnswerImmediately(true);
    }

    void cleanup()
    {
        // Same order as in open(): what uses the page goes before the page, and the link after
        // both. The dialog outlives them all, so a message raised while they are torn down still
        // finds it.
        m_t.reset();
        m_page.reset();
        m_record.reset();
        m_rig.reset();
        m_dlg.reset();
        // powerInCommaLocale() makes German the default. A failed check returns from the test at
        // once, so the locale is put back here, where it happens in any case, and later tests read
        // numbers with a point again.
        QLocale::setDefault(QLocale::c());
    }

    // Each row writes one property and names the key and the text that must be stored. "before" is
    // put into the setup first if it is not empty.
    void clampsLimitWhatIsStored_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("before");
        const QString sat = QStringLiteral("Environmental Satellite");
        // A time of day ends at 23:59:59, unlike the scheduled interval, which may be a full
        // 24:00:00 (see scheduledIntervalFloors_data()).
        QTest::newRow("time above the day") << 0 << sat << "scheduledTime" << "25:00:00" << "SCHEDULED TIME" << "23:59:59" << "";
        // Times are stored with two digits in each part, whatever the user typed.
        QTest::newRow("time short form") << 0 << sat << "scheduledTime" << "7:5:3" << "SCHEDULED TIME" << "07:05:03" << "";
        QTest::newRow("window length") << 0 << sat << "windowLength" << "00:05:00" << "WINDOW LENGTH" << "00:01:48" << "";
        QTest::newRow("burst interval") << 0 << sat << "burstInterval" << "00:00:01" << "BURST INTERVAL" << "00:00:05" << "";
        // On a satellite slot the offset is at least one minute, so 30 seconds become 00:01:00.
        // The setup starts with 00:05:00 so that the raised value differs from the stored one and
        // setupChanged is due.
        QTest::newRow("cutoff on satellite") << 2 << sat << "sensorCutoffOffset" << "00:00:30" << "SENSOR CUTOFF OFFSET"
                                             << "00:01:00" << "00:05:00";
        // The same 30 seconds stand on a cell slot: the lower limit belongs to the radio type and
        // not to the slot.
        QTest::newRow("cutoff on cell") << 2 << "Cell" << "sensorCutoffOffset" << "00:00:30" << "SENSOR CUTOFF OFFSET"
                                        << "00:00:30" << "";
        QTest::newRow("txs per burst low") << 0 << sat << "numberOfTxsPerBurst" << "0" << "NUMBER OF TXS PER BURST" << "1" << "";
        QTest::newRow("txs per burst high") << 0 << sat << "numberOfTxsPerBurst" << "150" << "NUMBER OF TXS PER BURST"
                                            << "99" << "";
        QTest::newRow("files per tx") << 2 << "Cell" << "maxFilesPerTx" << "300" << "MAX FILES PER TX" << "254" << "";
        QTest::newRow("expiry") << 2 << "Cell" << "fileExpiryPeriod" << "0" << "FILE EXPIRY PERIOD" << "1" << "";
        QTest::newRow("bytes") << 0 << sat << "bytesToTxAtATime" << "70000" << "BYTES TO TX AT A TIME" << "60000" << "";
        // The highest port taken is 65534, one below the highest a 16-bit number can hold.
        QTest::newRow("port") << 2 << "Cell" << "serverPort" << "65535" << "SERVER PORT" << "65534" << "";
        QTest::newRow("max tx time low") << 2 << "Cell" << "maxTxTime" << "2" << "MAX TX TIME" << "3" << "";
        QTest::newRow("max tx time high") << 2 << "Cell" << "maxTxTime" << "500" << "MAX TX TIME" << "240" << "";
        // The editor shows this value with its unit, so it must also take back the text it has
        // shown: "12 min" is stored as 12.
        QTest::newRow("max tx time as shown") << 2 << "Cell" << "maxTxTime" << "12 min" << "MAX TX TIME" << "12" << "";
        QTest::newRow("power") << 0 << sat << "powerOutput" << "30.00" << "POWER OUTPUT" << "25.00" << "";
    }

    void clampsLimitWhatIsStored()
    {
        QFETCH(int, slot);
        QFETCH(QString, radio);
        QFETCH(QString, property);
        QFETCH(QString, written);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(QString, before);
        const QString prefix = openSlot(slot, radio);
        if (!before.isEmpty())
            store(prefix + key, before);
        // Made after the setup has been prepared, so that it counts the editor's own signals and
        // none from the preparation.
        QSignalSpy changed(m_t.get(), &TQV3Telemetry::setupChanged);
        // setProperty() returns false for a name that is no declared property, so a misspelt row
        // fails here and does not pass unnoticed as a dynamic property.
        QVERIFY(m_t->setProperty(property.toLatin1(), written));
        QCOMPARE(stored(prefix + key), expected);
        QCOMPARE(changed.count(), 1);
        // Writing the stored value again changes nothing and only asks the page to read again.
        QSignalSpy detail(m_t.get(), &TQV3Telemetry::detailChanged);
        // The property is read back and its first word written again: "12 min" gives "12", and a
        // text without a space stays whole. setupChanged must stay at 1, while detailChanged,
        // watched only from here on, comes once.
        m_t->setProperty(property.toLatin1(), m_t->property(property.toLatin1()).toString().section(' ', 0, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(detail.count(), 1);
    }

    // What is no number is refused with a message and changes nothing: read as 0 it would reach the station.
    void noNumberIsRefused_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("key");
        const QString sat = QStringLiteral("Environmental Satellite");
        // An empty field is no number either; it must not count as 0 and then be raised to the
        // lower limit of 1.
        QTest::newRow("txs per burst") << 0 << sat << "numberOfTxsPerBurst" << "" << "NUMBER OF TXS PER BURST";
        // Bytes are whole numbers: "1.5" is refused and not rounded.
        QTest::newRow("bytes") << 0 << sat << "bytesToTxAtATime" << "1.5" << "BYTES TO TX AT A TIME";
        QTest::newRow("power") << 0 << sat << "powerOutput" << "abc" << "POWER OUTPUT";
        // For the two channels the third column names a method and not a property; the test tells
        // them apart by the prefix "checkSet".
        QTest::newRow("channel") << 0 << sat << "checkSetChannel" << "x1" << "CHANNEL";
        QTest::newRow("scd channel") << 0 << sat << "checkSetScdChannel" << "" << "SCD CHANNEL";
        QTest::newRow("files per tx") << 2 << "Cell" << "maxFilesPerTx" << "ten" << "MAX FILES PER TX";
        QTest::newRow("expiry") << 2 << "Cell" << "fileExpiryPeriod" << "-" << "FILE EXPIRY PERIOD";
        QTest::newRow("port") << 2 << "Cell" << "serverPort" << "abc" << "SERVER PORT";
        // The unit alone is refused, though "12 min" is accepted: taking off the unit must leave a
        // number.
        QTest::newRow("max tx time") << 2 << "Cell" << "maxTxTime" << "min" << "MAX TX TIME";
    }

    void noNumberIsRefused()
    {
        QFETCH(int, slot);
        QFETCH(QString, radio);
        QFETCH(QString, property);
        QFETCH(QString, written);
        QFETCH(QString, key);
        const QString prefix = openSlot(slot, radio);
        // Taken after openSlot(), so it is whatever this slot holds before the write, and the row
        // needs no expected value of its own.
        const QString before = stored(prefix + key);
        QSignalSpy changed(m_t.get(), &TQV3Telemetry::setupChanged);
        // The checkSet methods are called by name through the meta-object, as the page would do.
        // invokeMethod() returns false if there is no such method with one QString argument.
        if (property.startsWith(QLatin1String("checkSet")))
            QVERIFY(QMetaObject::invokeMethod(m_t.get(), property.toLatin1().constData(), Q_ARG(QString, written)));
        else
            QVERIFY(m_t->setProperty(property.toLatin1().constData(), written));
        QCOMPARE(stored(prefix + key), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
    }

    void maxTxTimeReadsWithItsUnit()
    {
        open(QStringLiteral("Kyrex 500"), -1, -1, 0);
        // 2 lies below the lower limit of 3, so the text read back shows both steps: the value was
        // raised and the unit added.
        m_t->setMaxTxTime(QStringLiteral("2"));
        QCOMPARE(m_t->maxTxTime(), QStringLiteral("3 min"));
    }

    void powerInCommaLocale()
    {
        open(QStringLiteral("Quavon QV3-1"));
        // Set after open(), so the editor has to ask for the default locale each time it reads or
        // shows a number. cleanup() sets it back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_t->setPowerOutput(QStringLiteral("7,50"));
        // The comma is for the user alone. The setup keeps the point, whatever the language,
        // because this is the text the station gets.
        QCOMPARE(stored(QStringLiteral("TX1 POWER OUTPUT")), QStringLiteral("7.50"));
        store(QStringLiteral("TX1 POWER OUTPUT"), QStringLiteral("2.5"));
        // When shown, the point becomes a comma and the digits stay as they are: "2.5" gives
        // "2,5", with no zero added.
        QCOMPARE(m_t->powerOutput(), QStringLiteral("2,5"));
    }

    void firmwareGates_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("expected");
        // v and r name the last firmware without the feature, so the first one that has it is
        // revision r + 1 of the same version.
        struct Gate { const char *flag; int v; int r; };
        const Gate gates[] = {{"supportsServerUsername", 810, 2518}, {"supportsFileTransmission", 833, 3343},
                              {"supportsFtpMode", 839, 3386},        {"supportsRetransmit", 813, 2769},
                              {"supportsProtocolSetting", 811, 2716}, {"supportsMissingReadingPrevention", 805, 2310},
                              {"supportsAppendSerialNo", 802, 2025}};
        // Five rows for each gate. For 810 r2518: r2518 is off, r2519 is on, and 809 with revision
        // 9999 is off because the version counts before the revision. Unknown firmware is on.
        for (const Gate &g : gates) {
            QTest::addRow("%s at", g.flag) << g.flag << g.v << g.r << false;
            QTest::addRow("%s after", g.flag) << g.flag << g.v << g.r + 1 << true;
            QTest::addRow("%s older version", g.flag) << g.flag << g.v - 1 << 9999 << false;
            QTest::addRow("%s unknown", g.flag) << g.flag << -1 << -1 << true;
            // An unknown revision opens the gate even where the version is older: 809 with
            // revision -1 is on, while 809 with revision 9999 is off.
            QTest::addRow("%s unknown revision", g.flag) << g.flag << g.v - 1 << -1 << true;
        }
    }

    void firmwareGates()
    {
        QFETCH(QString, flag);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(bool, expected);
        open(QStringLiteral("Quavon QV3-1"), version, revision);
        QCOMPARE(m_t->property(flag.toLatin1()).toBool(), expected);
    }

    // The page reads the data source, the file settings and the FTP mode on every refresh. Older firmware has no
    // such keys: they read empty without a request to the setup, which would log a line about an undefined key
    // each time; firmware that has them reads them.
    void fileKeysReadOnlyWhereTheFirmwareHasThem()
    {
        // Version 8.28 lies before both gates, 8.33 for the files and 8.39 for the FTP mode, yet
        // its revision 3432 is higher than theirs (3343 and 3386). Comparing revisions alone would
        // wrongly open both.
        open(QStringLiteral("Quavon QV3-1"), 828, 3432);
        const QList<QByteArray> props{"dataSource", "isMeasurementSource", "isFileSource", "maxFilesPerTx",
                                      "fileExpiryPeriod", "ftpMode"};
        {
            // The capture ends with this block, so it holds the log lines of the three refreshes
            // and not those of the second open() below.
            TLogCapture log;
            for (int refresh = 0; refresh < 3; ++refresh) {
                for (const QByteArray &prop : props)
                    m_t->property(prop.constData());
            }
            QVERIFY2(!log.contains(QStringLiteral("Request for undefined key")), qPrintable(log.lines().join('\n')));
        }
        QCOMPARE(m_t->property("dataSource").toString(), QString());
        QCOMPARE(m_t->property("maxFilesPerTx").toString(), QString());

        // 8.40 r3400 is past both gates. Nothing was stored, so the values that follow are the
        // ones a new setup starts with.
        open(QStringLiteral("Quavon QV3-1"), 840, 3400);
        QCOMPARE(m_t->property("dataSource").toString(), QStringLiteral("Measurement"));
        QCOMPARE(m_t->property("isMeasurementSource").toBool(), true);
        QCOMPARE(m_t->property("maxFilesPerTx").toString(), QStringLiteral("16"));
        QCOMPARE(m_t->property("fileExpiryPeriod").toString(), QStringLiteral("10080"));
        QCOMPARE(m_t->property("ftpMode").toString(), QStringLiteral("Passive"));
    }

    void modesFollowTheFirmware_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QStringList>("modes");
        const QStringList two{"TCP/IP", "SMS"};
        // FTP comes with 8.10 r2519 and HTTP with 8.21 r2914. The rows stand on both sides of each
        // step, and unknown firmware offers all four modes.
        QTest::newRow("8.10 r2518") << 810 << 2518 << two;
        QTest::newRow("8.10 r2519") << 810 << 2519 << QStringList{"TCP/IP", "SMS", "FTP"};
        QTest::newRow("8.21 r2913") << 821 << 2913 << QStringList{"TCP/IP", "SMS", "FTP"};
        QTest::newRow("8.21 r2914") << 821 << 2914 << QStringList{"TCP/IP", "SMS", "FTP", "HTTP"};
        QTest::newRow("unknown") << -1 << -1 << QStringList{"TCP/IP", "SMS", "FTP", "HTTP"};
    }

    void modesFollowTheFirmware()
    {
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(QStringList, modes);
        open(QStringLiteral("Kyrex 500"), version, revision);
        QCOMPARE(m_t->modes(), modes);
    }

    void modesAndSatelliteTypesGrowOnVersionChanged()
    {
        open(QStringLiteral("Quavon QV3-1"), 810, 2518);
        QCOMPARE(m_t->modes().size(), 2);
        QCOMPARE(m_t->satelliteTypes().size(), 12);
        // Announced by versionChanged alone, without selecting the slot again: both lists must be
        // rebuilt on that signal. The step passes the gates for FTP and HTTP (2 to 4 modes) and
        // the one for the 13th satellite type.
        setFirmware(833, 3361);
        QCOMPARE(m_t->modes().size(), 4);
        QCOMPARE(m_t->satelliteTypes().size(), 13);
    }

    void radioTypesByStationTypeAndVersionText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("versionText");
        QTest::addColumn<QStringList>("expected");
        const QString es = QStringLiteral("Environmental Satellite");
        // An empty version text rules nothing out, so the station type alone decides. Once there
        // is a text, Cell and Iridium are offered only if it names them.
        QTest::newRow("QV3-1 empty") << "Quavon QV3-1" << "" << QStringList{"None", es, "Cell", "Iridium"};
        QTest::newRow("QV3-1 cell") << "Quavon QV3-1" << "Quavon 3 Cell Version 8.28" << QStringList{"None", es, "Cell"};
        QTest::newRow("QV3-1 iridium") << "Quavon QV3-1" << "Quavon 3 Iridium" << QStringList{"None", es, "Iridium"};
        // The names are looked up with their capitals, so "cell" and "iridium" in lower case do
        // not count.
        QTest::newRow("QV3-1 lower case") << "Quavon QV3-1" << "quavon cell iridium" << QStringList{"None", es};
        // Naming a radio does not help a station type that cannot have it: the Lite keeps None and
        // the satellite.
        QTest::newRow("Lite with cell") << "Quavon QV3-Lite" << "Cell" << QStringList{"None", es};
        QTest::newRow("SDI empty") << "Quavon QV3-SDI" << "" << QStringList{"None", es};
        QTest::newRow("XMTR") << "Quavon QV3-XMTR" << "" << QStringList{"None", es};
        QTest::newRow("Kyrex 500 empty") << "Kyrex 500" << "" << QStringList{"None", "Cell", "Iridium"};
        // This station type has no satellite radio, so a text naming neither modem leaves None
        // alone.
        QTest::newRow("Kyrex 500 neither") << "Kyrex 500" << "Kyrex 500 Version 8.28" << QStringList{"None"};
        QTest::newRow("Kyrex 100 cell") << "Kyrex 100" << "Cell Iridium" << QStringList{"None", "Cell", "Iridium"};
    }

    void radioTypesByStationTypeAndVersionText()
    {
        QFETCH(QString, type);
        QFETCH(QString, versionText);
        QFETCH(QStringList, expected);
        open(type);
        // The version text changes after the editor was built and no signal tells of it, hence the
        // explicit populateRadioTypes(). That call emits radioTypesChanged once, even when the
        // list comes out the same.
        qv3()->versionText = versionText;
        QSignalSpy spy(m_t.get(), &TQV3Telemetry::radioTypesChanged);
        m_t->populateRadioTypes();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_t->radioTypes(), expected);
    }

    void choicesMatchLowerCaseAndTranslatedTexts()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 2);
        // The choice is matched without regard to case, but stored in the spelling of the list:
        // "cell" becomes "Cell".
        m_t->setRadioType(QStringLiteral("cell"));
        QCOMPARE(stored("TX3 RADIO TYPE"), QStringLiteral("Cell"));
        QSignalSpy changed(m_t.get(), &TQV3Telemetry::setupChanged);
        QSignalSpy detail(m_t.get(), &TQV3Telemetry::detailChanged);
        // Part of a name is no match: "Satellite" is not "Environmental Satellite". A text that
        // matches nothing is dropped without any signal, so neither count moves.
        m_t->setRadioType(QStringLiteral("Satellite"));
        QCOMPARE(changed.count() + detail.count(), 0);
        QCOMPARE(stored("TX3 RADIO TYPE"), QStringLiteral("Cell"));

        // Lives on the stack: if a check below fails and returns early, its destructor still takes
        // it out of the application.
        TGermanTelemetry german;
        QCoreApplication::installTranslator(&german);
        // The lists hold translated texts, so the slot is selected again to have them built in
        // German.
        m_t->onSelectTelemetry(0); // an environmental satellite slot: Scheduled, Random
        QCOMPARE(m_t->kinds(), (QStringList{"Geplant", "Zufällig"}));
        // The upper case text must match "Zufällig" including the umlaut. What goes into the setup
        // is the English word the station knows; the German one is for display.
        m_t->setKind(QStringLiteral("ZUFÄLLIG"));
        QCOMPARE(stored("TX1 KIND"), QStringLiteral("Random"));
        QVERIFY(m_t->isRandom());
        QCOMPARE(m_t->kind(), QStringLiteral("Zufällig"));
        QCoreApplication::removeTranslator(&german);
    }

    void scheduledIntervalFloors_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        // TX2 takes an interval of zero, while TX1 and TX3 have a lower limit, which is why the
        // slot is a column here.
        QTest::newRow("TX2 no floor") << 1 << 3326 << "00:00:00" << "00:00:00";
        // Up to 8.33 r3326 the shortest interval is two minutes, from r3327 on one minute: the
        // same 30 seconds become 00:02:00 or 00:01:00.
        QTest::newRow("TX1 r3326") << 0 << 3326 << "00:00:30" << "00:02:00";
        QTest::newRow("TX1 r3327") << 0 << 3327 << "00:00:30" << "00:01:00";
        // The upper limit of a full day holds for TX2 as well, though that slot has no lower one.
        QTest::newRow("TX1 above the day") << 0 << 3327 << "25:00:00" << "24:00:00";
        QTest::newRow("TX2 above the day") << 1 << 3327 << "25:00:00" << "24:00:00";
        // An unknown revision gets the limit of the newer firmware, as with the feature gates
        // above.
        QTest::newRow("TX3 unknown revision") << 2 << -1 << "00:00:30" << "00:01:00";
    }

    void scheduledIntervalFloors()
    {
        QFETCH(int, slot);
        QFETCH(int, revision);
        QFETCH(QString, written);
        QFETCH(QString, expected);
        open(QStringLiteral("Quavon QV3-1"), 833, revision, slot);
        m_t->setScheduledInterval(written);
        QCOMPARE(stored(QStringLiteral("TX%1 SCHEDULED INTERVAL").arg(slot + 1)), expected);
    }

    void kindIsCorrectedOnlyOnTheUsersChoice()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 0);
        // Random is not among the kinds offered for a cell slot. Such a setup can come from a
        // station, and merely looking at the slot must not alter it.
        store("TX3 RADIO TYPE", "Cell");
        store("TX3 KIND", "Random");
        m_t->onSelectTelemetry(2);
        QCOMPARE(m_t->kinds(), (QStringList{"Scheduled", "Alarm"}));
        QCOMPARE(stored("TX3 KIND"), QStringLiteral("Random")); // selection corrects nothing
        m_t->chooseRadioType(QStringLiteral("Environmental Satellite"));
        QCOMPARE(stored("TX3 KIND"), QStringLiteral("Random")); // Random is offered there
        // Alarm and Random take each other's place: the satellite offers Random and no Alarm,
        // Iridium the reverse. A kind that the new radio lacks is replaced by its counterpart.
        store("TX3 KIND", "Alarm");
        m_t->chooseRadioType(QStringLiteral("Environmental Satellite"));
        QCOMPARE(stored("TX3 KIND"), QStringLiteral("Random"));
        m_t->chooseRadioType(QStringLiteral("Iridium"));
        QCOMPARE(stored("TX3 KIND"), QStringLiteral("Alarm"));
        // Scheduled exists for each of these radios and therefore survives the change.
        store("TX3 KIND", "Scheduled");
        m_t->chooseRadioType(QStringLiteral("Environmental Satellite"));
        QCOMPARE(stored("TX3 KIND"), QStringLiteral("Scheduled"));
    }

    void firstTwoQuavonSlotsKeepTheirRadio()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 1);
        // On this station type TX1 and TX2 are fixed satellite slots, and TX2 is the random one.
        // Both choices are ignored and the stored values stay.
        m_t->chooseRadioType(QStringLiteral("Cell"));
        m_t->chooseKind(QStringLiteral("Scheduled"));
        QCOMPARE(stored("TX2 RADIO TYPE"), QStringLiteral("Environmental Satellite"));
        QCOMPARE(stored("TX2 KIND"), QStringLiteral("Random"));
        open(QStringLiteral("Kyrex 500"), -1, -1, 1);
        // The other station type has no fixed slots: the same choice on the same slot is stored.
        m_t->chooseRadioType(QStringLiteral("Cell"));
        QCOMPARE(stored("TX2 RADIO TYPE"), QStringLiteral("Cell"));
    }

    void labelKeepsElevenPrintableCharacters()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 2);
        // The tab and the "ü" are dropped first and the rest is cut to 11 characters, which gives
        // "WehrNord-Sd". Cutting first would keep the tab and the "S" as the 10th and 11th places
        // at most and lose the "d".
        m_t->setLabel(QStringLiteral("Wehr\tNord-Süd Pegel"));
        QCOMPARE(stored("TX3 LABEL"), QStringLiteral("WehrNord-Sd"));
    }

    void satelliteTypesByKindTypeAndFirmware_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("count");
        // The Lite has four types for both kinds, so neither kind nor firmware shows there. The
        // QV3-1 has 12 when scheduled, 13 from r3361 on, and 7 when random; Alarm leaves a single
        // one.
        QTest::newRow("Lite scheduled") << "Quavon QV3-Lite" << "Scheduled" << 3361 << 4;
        QTest::newRow("QV3-1 scheduled r3360") << "Quavon QV3-1" << "Scheduled" << 3360 << 12;
        QTest::newRow("QV3-1 scheduled r3361") << "Quavon QV3-1" << "Scheduled" << 3361 << 13;
        QTest::newRow("QV3-1 random") << "Quavon QV3-1" << "Random" << 3361 << 7;
        QTest::newRow("Lite random") << "Quavon QV3-Lite" << "Random" << 3361 << 4;
        QTest::newRow("alarm") << "Quavon QV3-1" << "Alarm" << 3361 << 1;
    }

    void satelliteTypesByKindTypeAndFirmware()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(int, revision);
        QFETCH(int, count);
        open(type, 833, revision, 0);
        // The kind goes into the setup past the editor, so the slot is selected again for the list
        // of satellite types to follow it.
        store("TX1 KIND", kind);
        m_t->onSelectTelemetry(0);
        QCOMPARE(m_t->satelliteTypes().size(), count);
        QCOMPARE(m_t->satelliteTypes().first(), QStringLiteral("GOES 300"));
    }

    void channelRules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("scdValid");
        // The valid channels of a type need not be one run: for GOES 1200, 99 is valid, 100 is
        // not, 301 is valid again and 302 is not.
        QTest::newRow("GOES 1200 99") << "GOES 1200" << 99 << true << true;
        QTest::newRow("GOES 1200 100") << "GOES 1200" << 100 << false << true;
        QTest::newRow("GOES 1200 301") << "GOES 1200" << 301 << true << true;
        QTest::newRow("GOES 1200 302") << "GOES 1200" << 302 << false << true;
        QTest::newRow("GOES 300 266") << "GOES 300" << 266 << true << true;
        QTest::newRow("GOES 300 267") << "GOES 300" << 267 << false << true;
        QTest::newRow("EUMETSAT 666") << "EUMETSAT HRDCP 1200" << 666 << true << true;
        QTest::newRow("EUMETSAT 269") << "EUMETSAT HRDCP 1200" << 269 << false << true;
        // ARGOS/SCD ends at channel 14 and has its own limit for the SCD channel, which the test
        // itself checks with 20 and 21.
        QTest::newRow("ARGOS/SCD 15") << "ARGOS/SCD" << 15 << false << true;
        QTest::newRow("ARGOS/SCD 14") << "ARGOS/SCD" << 14 << true << true;
        QTest::newRow("INSAT 400") << "India INSAT TDMA" << 400 << true << true;
        // Channel 0 stands for "no number". A type with a rule refuses it, while a type without
        // one accepts whatever it is given.
        QTest::newRow("no number listed") << "GOES 300" << 0 << false << true;
        QTest::newRow("no number unlisted") << "Something else" << 0 << true << true;
    }

    void channelRules()
    {
        QFETCH(QString, type);
        QFETCH(int, channel);
        QFETCH(bool, valid);
        QFETCH(bool, scdValid);
        // Both rules are static and need neither a station nor an editor, so this test does
        // without open().
        QCOMPARE(TQV3Telemetry::isChannelValidFor(type, channel), valid);
        QCOMPARE(TQV3Telemetry::isScdChannelValidFor(type, channel), scdValid);
        QCOMPARE(TQV3Telemetry::isScdChannelValidFor(QStringLiteral("ARGOS/SCD"), 21), false);
        QCOMPARE(TQV3Telemetry::isScdChannelValidFor(QStringLiteral("ARGOS/SCD"), 20), true);
    }

    void satelliteTypeChangeWarnsAboutChannels_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("scd");
        QTest::addColumn<QString>("newType");
        QTest::addColumn<QString>("message");
        QTest::newRow("channel") << "100" << "10" << "GOES 1200" << "Channel is invalid";
        // 15 is above the 14 of ARGOS/SCD and 21 above its 20, so one message names both. With
        // channel 10 the SCD channel is the only one at fault.
        QTest::newRow("both") << "15" << "21" << "ARGOS/SCD" << "Both Channel and SCD Channel are invalid";
        QTest::newRow("scd") << "10" << "21" << "ARGOS/SCD" << "SCD Channel is invalid";
        // 99 is the last channel of the lower GOES 1200 range, so the change passes without a
        // message.
        QTest::newRow("none") << "99" << "10" << "GOES 1200" << "";
    }

    void satelliteTypeChangeWarnsAboutChannels()
    {
        QFETCH(QString, channel);
        QFETCH(QString, scd);
        QFETCH(QString, newType);
        QFETCH(QString, message);
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 0);
        store("TX1 SATELLITE TYPE", "GOES 300");
        store("TX1 CHANNEL", channel);
        store("TX1 SCD CHANNEL", scd);
        // The type is stored even when the channels do not fit it. The message tells the user, who
        // has to put the channels right.
        m_t->setSatelliteType(newType);
        QCOMPARE(stored("TX1 SATELLITE TYPE"), newType);
        QCOMPARE(stored("TX1 CHANNEL"), channel); // nothing is corrected
        if (message.isEmpty()) {
            QCOMPARE(m_dlg->shown().size(), 0);
        } else {
            QCOMPARE(m_dlg->shown().size(), 1);
            QVERIFY2(m_dlg->shown().first().text.startsWith(message), qPrintable(m_dlg->shown().first().text));
            QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
        }
    }

    void checkSetChannelStoresAndWarns()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 0);
        store("TX1 SATELLITE TYPE", "GOES 1200");
        store("TX1 CHANNEL", "99");
        // Channels are compared as numbers: "099" is the 99 already stored, so the text in the
        // setup keeps its form and there is no message.
        m_t->checkSetChannel(QStringLiteral("099"));
        QCOMPARE(stored("TX1 CHANNEL"), QStringLiteral("99")); // the same number: nothing happens
        m_t->checkSetChannel(QStringLiteral("100"));
        // An invalid channel is stored all the same; the warning and ch1Valid() tell of it. The
        // single message below also shows that "099" raised none.
        QCOMPARE(stored("TX1 CHANNEL"), QStringLiteral("100"));
        QVERIFY(!m_t->ch1Valid());
        QCOMPARE(m_dlg->shown().size(), 1);
    }

    void antennaPowerAndRecognition_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("antenna");
        QTest::addColumn<QString>("power");
        using A = TQV3Telemetry::Antenna;
        // The power depends on antenna and satellite type together: a dome is 2.5 for GOES 300, 10
        // for GOES 1200 and 7 for INSAT.
        QTest::newRow("GOES 300 yagi") << "GOES 300" << int(A::Yagi) << "1.25";
        QTest::newRow("GOES 300 dome") << "GOES 300" << int(A::DomeHat) << "2.5";
        QTest::newRow("GOES 300 omni") << "GOES 300" << int(A::Omni) << "7";
        QTest::newRow("GOES 1200 dome") << "GOES 1200" << int(A::DomeHat) << "10";
        QTest::newRow("EUMETSAT omni") << "EUMETSAT SRDCP 100" << int(A::Omni) << "14";
        QTest::newRow("GMS yagi") << "Japan GMS 100" << int(A::Yagi) << "7";
        QTest::newRow("INSAT dome") << "India INSAT PRBS" << int(A::DomeHat) << "7";
        QTest::newRow("INSAT omni") << "India INSAT PRBS" << int(A::Omni) << "10";
        QTest::newRow("ARGOS omni") << "ARGOS" << int(A::Omni) << "2";
    }

    void antennaPowerAndRecognition()
    {
        QFETCH(QString, type);
        QFETCH(int, antenna);
        QFETCH(QString, power);
        const auto a = TQV3Telemetry::Antenna(antenna);
        QCOMPARE(TQV3Telemetry::antennaPower(a, type), power);
        QVERIFY(TQV3Telemetry::powerIsAntenna(a, power, type));
        // Without a satellite type there is no power to look up and the answer is "0.000", a value
        // that powerIsAntenna() in turn takes for no antenna at all.
        QCOMPARE(TQV3Telemetry::antennaPower(a, QString()), QStringLiteral("0.000"));
        // 2.5 counts as a dome for each type in the table, also for those whose own dome power is
        // 10 or 7. It is compared as a number, since "2.50" is accepted for "2.5".
        QVERIFY(TQV3Telemetry::powerIsAntenna(TQV3Telemetry::Antenna::DomeHat, QStringLiteral("2.50"), type));
        QVERIFY(!TQV3Telemetry::powerIsAntenna(a, QStringLiteral("0.000"), type));
    }

    void domeHatIsKeptAcrossASatelliteTypeChange()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 0);
        store("TX1 SATELLITE TYPE", "GOES 300");
        m_t->setDomeHat(true);
        QCOMPARE(stored("TX1 POWER OUTPUT"), QStringLiteral("2.5"));
        // The power alone says which antenna is chosen. Left at 2.5 it would be the dome power of
        // the old type, so the change recognises the dome and writes the 10 that belongs to GOES
        // 1200.
        m_t->setSatelliteType(QStringLiteral("GOES 1200"));
        QCOMPARE(stored("TX1 POWER OUTPUT"), QStringLiteral("10"));
        QVERIFY(m_t->getDomeHat());
        QVERIFY(!m_t->getYagi());
    }

    void antennaChoiceWritesEverySlotTheStationHas_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("slotCount");
        // The slot count follows the firmware: two up to 8.02 r2014, four from r2015 on, eight for
        // 8.30 r3117. With the revision unknown the station counts as having all eight.
        QTest::newRow("8.02 r2014") << 802 << 2014 << 2;
        QTest::newRow("8.02 r2015") << 802 << 2015 << 4;
        QTest::newRow("unknown revision") << 802 << -1 << 8;
        QTest::newRow("8 slots") << 830 << 3117 << 8;
    }

    void antennaChoiceWritesEverySlotTheStationHas()
    {
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(int, slotCount);
        open(QStringLiteral("Quavon QV3-1"), version, revision);
        QCOMPARE(qv3()->txCount(), slotCount);
        // All eight keys are written straight into the map, also those of slots the station lacks,
        // so that a write to a slot too many would show.
        for (int n = 1; n <= 8; ++n)
            qv3()->setup->programSetup[QStringLiteral("TX%1 POWER OUTPUT").arg(n)] = QStringLiteral("0.000");
        // Omni for GOES 300 is 7. One choice must reach each slot the station has and stop there:
        // with two slots, TX1 and TX2 become 7 while TX3 to TX8 keep 0.000.
        m_t->setOmni(true);
        for (int n = 1; n <= 8; ++n) {
            const QString power = qv3()->setup->programSetup.value(QStringLiteral("TX%1 POWER OUTPUT").arg(n));
            QCOMPARE(power, n <= slotCount ? QStringLiteral("7") : QStringLiteral("0.000"));
        }
    }

    void satelliteIdIsSharedByTheFirstTwoSlots()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 1);
        QSignalSpy changed(m_t.get(), &TQV3Telemetry::setupChanged);
        // TX1 and TX2 share one ID, so a write on either goes to both keys, in capitals and with a
        // single signal for the pair.
        m_t->setSatelliteId(QStringLiteral("ab12cd34"));
        QCOMPARE(stored("TX1 SATELLITE ID"), QStringLiteral("AB12CD34"));
        QCOMPARE(stored("TX2 SATELLITE ID"), QStringLiteral("AB12CD34"));
        QCOMPARE(changed.count(), 1);
        QSignalSpy detail(m_t.get(), &TQV3Telemetry::detailChanged);
        // The same ID again emits neither signal, unlike the limited fields, which answer with
        // detailChanged.
        m_t->setSatelliteId(QStringLiteral("AB12CD34"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(detail.count(), 0);
        // From TX3 on each slot has an ID of its own, and writing it leaves the shared one alone.
        m_t->onSelectTelemetry(2);
        m_t->setSatelliteId(QStringLiteral("11"));
        QCOMPARE(stored("TX3 SATELLITE ID"), QStringLiteral("11"));
        QCOMPARE(stored("TX1 SATELLITE ID"), QStringLiteral("AB12CD34"));
    }

    void selectionTakesOnlySlotsTheStationHas()
    {
        open(QStringLiteral("Quavon QV3-1"), 810, 2600, 0);
        QCOMPARE(qv3()->txCount(), 4);
        m_t->onSelectTelemetry(3);
        QCOMPARE(m_t->currentIndex(), 3);
        // With four slots the indexes run from 0 to 3. 4 and -1 are ignored and the selection
        // stays where it was.
        m_t->onSelectTelemetry(4);
        m_t->onSelectTelemetry(-1);
        QCOMPARE(m_t->currentIndex(), 3);
        // This firmware has two slots, so the selected index 3 no longer exists and moves to the
        // last one, 1. The label written next must land in TX2 and not in a slot the station
        // lacks.
        setFirmware(802, 2000);
        QCOMPARE(m_t->currentIndex(), 1);
        m_t->setLabel(QStringLiteral("Moved"));
        QCOMPARE(stored("TX2 LABEL"), QStringLiteral("Moved"));
    }

    void editsReachTheDevicePage()
    {
        open(QStringLiteral("Quavon QV3-1"));
        // Both spies sit on the page and not on the editor: an edit has to travel on to the page,
        // or its sync state would not change. An edit passes false with setupChanged.
        QSignalSpy pageChanged(m_page.get(), &TDeviceView::setupChanged);
        QSignalSpy sync(m_page.get(), &TDeviceView::syncChanged);
        m_t->onSelectTelemetry(3);
        m_t->setLabel(QStringLiteral("Dam"));
        QCOMPARE(stored("TX4 LABEL"), QStringLiteral("Dam"));
        QCOMPARE(pageChanged.count(), 1);
        QCOMPARE(pageChanged.first().first().toBool(), false);
        QCOMPARE(sync.count(), 1);
        QVERIFY(qv3()->isSetupChanged());
    }

    void slotListFollowsTheFirmware()
    {
        open(QStringLiteral("Quavon QV3-1"), 802, 2014);
        TQV3TelemetryListModel model;
        // Follows the model's signals and fails the test if rows are added or removed without the
        // matching begin and end calls, or if the row count disagrees with them.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&model, &TQV3TelemetryListModel::countChanged);
        QCOMPARE(model.rowCount(), 2);
        // The rows go from 2 to 4, to 8 and back to 4: three changes, hence the three countChanged
        // signals expected at the end.
        setFirmware(820, 2838);
        QCOMPARE(model.rowCount(), 4);
        setFirmware(-1, -1);
        QCOMPARE(model.rowCount(), 8);
        // Index 6 exists while the firmware is unknown. The change to four slots takes it away,
        // and the selection falls back to index 3.
        m_t->onSelectTelemetry(6);
        setFirmware(810, 2600);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.count(), 4);
        QCOMPARE(count.count(), 3);
        QCOMPARE(m_t->currentIndex(), 3);
    }

    void slotListRows()
    {
        open(QStringLiteral("Quavon QV3-1"));
        TQV3TelemetryListModel model;
        store("TX3 ENABLE", "On");
        // Lower case on purpose: the kind must be recognised without regard to case, so that the
        // interval column shows the alarm interval.
        store("TX3 KIND", "alarm");
        store("TX3 ALARM INTERVAL", "00:05:00");
        store("TX3 RADIO TYPE", "Cell");
        store("TX3 LABEL", "Backup");
        const QModelIndex row = model.index(2, 0);
        // The roles are given as numbers, starting one above Qt::UserRole, which is 256. A changed
        // order of the roles would show here.
        QCOMPARE(model.data(row, 257).toString(), QStringLiteral("TX3"));
        QCOMPARE(model.data(row, 258).toBool(), true);
        QCOMPARE(model.data(row, 259).toString(), QStringLiteral("Backup"));
        QCOMPARE(model.data(row, 261).toString(), QStringLiteral("Cell"));
        QCOMPARE(model.data(row, 262).toString(), QStringLiteral("00:05:00"));
        // The radio type in the user's language, as the editor shows it; the label is the slot's own name.
        TGermanTelemetry german;
        QCoreApplication::installTranslator(&german);
        QCOMPARE(model.data(row, 261).toString(), QStringLiteral("Mobilfunk"));
        QCOMPARE(model.data(row, 259).toString(), QStringLiteral("Backup"));
        QCoreApplication::removeTranslator(&german);
        // An unknown role and a row past the last one both give an empty string and not an invalid
        // QVariant.
        QCOMPARE(model.data(row, 999), QVariant(QString()));
        QCOMPARE(model.data(model.index(8, 0), 257), QVariant(QString()));
        QSignalSpy enabled(&model, &TQV3TelemetryListModel::countEnabledChanged);
        QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
        // A change of the setup from elsewhere arrives as this signal of the page. The list
        // answers with one dataChanged and one countEnabledChanged.
        emit m_page->setupChanged(true);
        QCOMPARE(data.count(), 1);
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(model.countEnabled(), qv3()->enabledTxCount());
    }

    // A setup fetched from the station, then every slot shown: nothing becomes a pending change.
    void loadingAndSelectingRecordsNoChange()
    {
        open(QStringLiteral("Quavon QV3-1"));
        // Holds values the editor would replace if the user chose them, above all kind Random on a
        // cell slot. If loading or selecting corrected them, the station would appear to have
        // changes nobody made.
        const QByteArray setup = "!STATION NAME=Weir 7\r\n!TX1 ENABLE=ON\r\n!TX1 SATELLITE TYPE=GOES 1200\r\n"
                                 "!TX1 POWER OUTPUT=2.5\r\n!TX3 RADIO TYPE=Cell\r\n!TX3 KIND=Random\r\n"
                                 "!TX2 POWER OUTPUT=7\r\n";
        m_rig->station.addReply("!SETUP NONDEFAULT", TFakeStation::etx(setup));
        // Two answers lie ready for questions that may come up while the setup is loaded.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QSignalSpy loaded(m_page.get(), &TDeviceView::setupLoaded);
        QVERIFY(m_rig->connectLink());
        // The page's own reply slot takes the setup, as after its get-setup command.
        m_rig->cmdClient->connectReceiver(m_page.get(), SLOT(onGetSetupStringReceived(QString)), nullptr, nullptr,
                                          nullptr);
        m_rig->cmdClient->sendCommand(qv3()->getSetupCommand(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 15000);
        QCOMPARE(stored("TX1 POWER OUTPUT"), QStringLiteral("2.5"));
        // Each slot is shown once and its radio types are rebuilt, the steps in which a correction
        // could slip into the setup.
        for (int i = 0; i < qv3()->txCount(); ++i) {
            m_t->onSelectTelemetry(i);
            m_t->populateRadioTypes();
        }
        QVERIFY(!qv3()->isSetupChanged());
        QVERIFY(TTestStationRecord::changeRows(1).isEmpty());
        QCOMPARE(stored("TX3 KIND"), QStringLiteral("Random"));
    }

    // --- Network settings ---------------------------------------------------------------------------------

    // The port follows the mode and the secure setting only while it is a default of the old mode.
    void portFollowsModeAndSecure()
    {
        open(QStringLiteral("Kyrex 500"), -1, -1, 0);
        store("TX1 RADIO TYPE", "Cell");
        store("TX1 MODE", "Internet Only");
        store("TX1 PROTOCOL", "None");
        // 15001 is the default port of the TCP/IP mode. Each step below replaces one default by
        // another: 21 for FTP, 990 when secure, 443 for secure HTTP and 80 without.
        store("TX1 SERVER PORT", "15001");
        m_t->setMode(QStringLiteral("FTP"));
        // The user sees "FTP", the setup holds "FTP Only". In the same way "TCP/IP" is stored as
        // "Internet Only".
        QCOMPARE(stored("TX1 MODE"), QStringLiteral("FTP Only"));
        QCOMPARE(stored("TX1 SERVER PORT"), QStringLiteral("21"));
        m_t->setSecure(true);
        QCOMPARE(stored("TX1 SERVER PORT"), QStringLiteral("990"));
        m_t->setMode(QStringLiteral("http"));
        QCOMPARE(stored("TX1 SERVER PORT"), QStringLiteral("443"));
        m_t->setSecure(false);
        QCOMPARE(stored("TX1 SERVER PORT"), QStringLiteral("80"));

        // 8080 is no default of any mode, so it is the user's own port and stays.
        store("TX1 SERVER PORT", "8080");
        m_t->setMode(QStringLiteral("FTP"));
        QCOMPARE(stored("TX1 SERVER PORT"), QStringLiteral("8080"));

        // With the cloud protocol the port is not the user's to choose: TCP/IP sets it to 15001
        // even from 8080. With protocol None the 8080 stays.
        store("TX1 PROTOCOL", "Nimbrel Cloud");
        m_t->setMode(QStringLiteral("TCP/IP"));
        QCOMPARE(stored("TX1 SERVER PORT"), QStringLiteral("15001"));
        store("TX1 PROTOCOL", "None");
        store("TX1 SERVER PORT", "8080");
        m_t->setMode(QStringLiteral("TCP/IP"));
        QCOMPARE(stored("TX1 SERVER PORT"), QStringLiteral("8080"));
    }

    void secureEndsWhereTheModemLacksIt()
    {
        open(QStringLiteral("Kyrex 500"), -1, -1, 0);
        store("TX1 RADIO TYPE", "Cell");
        store("TX1 MODE", "HTTP Only");
        store("TX1 SECURE", "ON");
        store("TX1 SERVER PORT", "443");
        QVERIFY(m_t->supportsSecureTransmission());
        // The version text now names a modem without secure transmission. That alone changes
        // nothing in the setup; SECURE goes off when a mode is next chosen, and the port goes from
        // 443 to 80 with it.
        qv3()->versionText = QStringLiteral("Kyrex 500 LE910 Version 8.28");
        QVERIFY(!m_t->supportsSecureTransmission());
        m_t->setMode(QStringLiteral("HTTP"));
        QCOMPARE(stored("TX1 SECURE"), QStringLiteral("OFF"));
        QCOMPARE(stored("TX1 SERVER PORT"), QStringLiteral("80"));
        // For FTP the firmware decides: 8.20 r2880 cannot send securely, r2881 can.
        setFirmware(820, 2880);
        store("TX1 MODE", "FTP Only");
        QVERIFY(!m_t->supportsSecureTransmission());
        setFirmware(820, 2881);
        QVERIFY(m_t->supportsSecureTransmission());
    }

    void mainServerFollowsTheCloudHosts()
    {
        open(QStringLiteral("Kyrex 500"), -1, -1, 0);
        store("TX1 MODE", "FTP Only");
        // In capitals to show that the host is recognised without regard to case. One cloud host
        // is then exchanged for the other to suit the mode.
        store("TX1 MAIN SERVER", TQV3Telemetry::cloudFtpHost().toUpper());
        m_t->setMode(QStringLiteral("TCP/IP"));
        QCOMPARE(stored("TX1 MAIN SERVER"), TQV3Telemetry::cloudWebHost());
        m_t->setMode(QStringLiteral("FTP"));
        QCOMPARE(stored("TX1 MAIN SERVER"), TQV3Telemetry::cloudFtpHost());
        // A host that is neither of the cloud hosts belongs to the user and stays in each mode.
        store("TX1 MAIN SERVER", "myhost");
        m_t->setMode(QStringLiteral("HTTP"));
        QCOMPARE(stored("TX1 MAIN SERVER"), QStringLiteral("myhost"));
    }

    void serverTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // mode, port, secure, main server, server path, FTP path
        QTest::addColumn<int>("messages");
        const QString longHost = QString(60, QLatin1Char('h'));
        // A scheme sets everything at once: ftps gives mode FTP, port 990 and secure, and the path
        // goes to the FTP path with its slashes. With https the path goes to the server path
        // instead.
        QTest::newRow("ftps") << "mainServer" << "ftps://10.1.2.3/in/"
                              << QStringList{"FTP Only", "990", "ON", "10.1.2.3", "", "/in/"} << 0;
        QTest::newRow("https without path") << "mainServer" << "https://host"
                                            << QStringList{"HTTP Only", "443", "ON", "host", "", ""} << 0;
        QTest::newRow("https with path") << "mainServer" << "https://server1/upload/in"
                                         << QStringList{"HTTP Only", "443", "ON", "server1", "/upload/in", ""} << 0;
        // Without a scheme, the part before the slash must contain a dot to count as a host.
        // "myhost" has none, so the text stays whole.
        QTest::newRow("no dot") << "mainServer" << "myhost/in"
                                << QStringList{"Internet Only", "15001", "OFF", "myhost/in", "", ""} << 0;
        // A host beyond the 47 characters the station keeps is cut, and the user told so.
        QTest::newRow("long host") << "mainServer" << longHost
                                   << QStringList{"Internet Only", "15001", "OFF", longHost.left(47), "", ""} << 1;
        // The dot is in the file name and the text begins with a slash, so there is no host to
        // split off and the main server stays.
        QTest::newRow("path with a dot") << "serverPath" << "/data/file.csv"
                                         << QStringList{"Internet Only", "15001", "OFF", "old.host", "/data/file.csv", ""}
                                         << 0;
        QTest::newRow("host in FTP path") << "ftpPath" << "10.1.2.3/in"
                                          << QStringList{"Internet Only", "15001", "OFF", "10.1.2.3", "", "/in"} << 0;
        // Refused as a whole: not even the host is taken over, and one message says why.
        QTest::newRow("scheme the firmware lacks") << "mainServer" << "https://host/x"
                                                   << QStringList{"Internet Only", "15001", "OFF", "old.host", "", ""}
                                                   << 1;
    }

    void serverTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QFETCH(int, messages);
        // Firmware without HTTP for the last row; every other row on firmware that offers everything.
        const bool old = QByteArray(QTest::currentDataTag()) == "scheme the firmware lacks";
        // 8.21 r2900 has FTP but not yet HTTP, which begins with r2914, so an https address asks
        // for a mode this station lacks.
        open(QStringLiteral("Kyrex 500"), old ? 821 : -1, old ? 2900 : -1, 0);
        store("TX1 RADIO TYPE", "Cell");
        store("TX1 MODE", "Internet Only");
        store("TX1 SERVER PORT", "15001");
        store("TX1 SECURE", "OFF");
        store("TX1 MAIN SERVER", "old.host");
        store("TX1 SERVER PATH", "");
        store("TX1 FTP PATH", "");
        m_t->setProperty(field.toLatin1(), text);
        // SECURE is compared in capitals, so the row does not depend on how the setup spells it;
        // the other texts must match exactly.
        const QStringList actual{stored("TX1 MODE"),        stored("TX1 SERVER PORT"), stored("TX1 SECURE").toUpper(),
                                 stored("TX1 MAIN SERVER"), stored("TX1 SERVER PATH"), stored("TX1 FTP PATH")};
        QCOMPARE(actual, expected);
        QCOMPARE(m_dlg->shown().size(), messages);
    }

    void activeFtpAsksFirst()
    {
        open(QStringLiteral("Kyrex 500"), -1, -1, 0);
        m_dlg->setAnswerImmediately(true);
        // Saying no leaves the mode at Passive.
        m_dlg->script({TScriptedMessageDlg::Reject});
        m_t->checkSetFtpActive(QStringLiteral("Active"));
        QCOMPARE(stored("TX1 FTP MODE"), QStringLiteral("Passive"));
        QCOMPARE(m_dlg->shown().last().checkboxKey, QStringLiteral("hideActiveFtpWarning"));
        // With the box ticked, the yes also stands for later: the last change to Active asks
        // nothing, and neither does the way back to Passive. That leaves two messages in all.
        m_dlg->setCheckboxTicked(true);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_t->checkSetFtpActive(QStringLiteral("active"));
        QCOMPARE(stored("TX1 FTP MODE"), QStringLiteral("Active"));
        m_t->checkSetFtpActive(QStringLiteral("Passive"));
        m_t->checkSetFtpActive(QStringLiteral("Active"));
        QCOMPARE(stored("TX1 FTP MODE"), QStringLiteral("Active"));
        QCOMPARE(m_dlg->shown().size(), 2);
    }

    void formatsFollowTheKindOnTheUsersChoice()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 2);
        store("TX3 RADIO TYPE", "Environmental Satellite");
        store("TX3 KIND", "Scheduled");
        store("TX3 FORMAT", "CSV");
        m_t->onSelectTelemetry(2);
        QCOMPARE(m_t->formats(), (QStringList{"ASCII Column", "ASCII Sensor", "CSV", "MIS", "Pseudobinary B",
                                              "Pseudobinary C", "Pseudobinary D", "SHEF", "SHEFFIX"}));
        // Already stored, only in another case: the setup keeps "CSV".
        m_t->setFormat(QStringLiteral("csv"));
        QCOMPARE(stored("TX3 FORMAT"), QStringLiteral("CSV"));
        m_t->setFormat(QStringLiteral("pseudobinary b"));
        QCOMPARE(stored("TX3 FORMAT"), QStringLiteral("Pseudobinary B"));
        store("TX3 FORMAT", "CSV");
        store("TX3 KIND", "Random");
        m_t->onSelectTelemetry(2);
        QCOMPARE(m_t->formats(), QStringList{"Pseudobinary B"});
        QCOMPARE(stored("TX3 FORMAT"), QStringLiteral("CSV")); // selecting corrects nothing
        store("TX3 KIND", "Scheduled");
        // Random offers Pseudobinary B alone, so the user's choice of that kind replaces CSV. The
        // same state reached by selecting the slot was left as it was.
        m_t->chooseKind(QStringLiteral("Random"));
        QCOMPARE(stored("TX3 FORMAT"), QStringLiteral("Pseudobinary B"));
    }

    // --- Telemetry commands against the fake station ---------------------------------------------------

    void transmitNowAsksThenSendsAndRefreshes()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 2);
        m_rig->station.addReply("!TX3 TXNOW", TFakeStation::etx("TX3 transmission started\r\n"));
        m_rig->station.addReply("!STATUS TX", TFakeStation::etx("TX3,Cell,Last Tx: succeeded\r\n"));
        QVERIFY(m_rig->connectLink());
        // The answers come after the call has returned, so the code may not count on a result at
        // once, and the checks wait for the messages.
        m_dlg->setAnswerImmediately(false);
        m_dlg->script({TScriptedMessageDlg::Reject});
        m_t->checkTransmitNow();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().at(0).text, QStringLiteral("Transmit now? Press Yes to proceed."));
        // Time for a command sent in spite of the "No" to reach the station; without the wait the
        // next check could pass too early.
        QTest::qWait(100);
        QVERIFY(!m_rig->station.commands().contains("!TX3 TXNOW"));

        // An unsaved change makes the next question a different one, which warns about
        // transmitting with the changed setup.
        m_t->setLabel(QStringLiteral("Pending"));
        // One answer for the question and one for the message that the transmission was requested.
        // With the first refusal that makes three messages.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        m_t->checkTransmitNow();
        QTRY_COMPARE(m_dlg->shown().size(), 3);
        QVERIFY(m_dlg->shown().at(1).text.startsWith(QLatin1String("The setup has changed! If you transmit now")));
        QCOMPARE(m_dlg->shown().at(2).text, QStringLiteral("Transmission requested. You may periodically refresh "
                                                           "status to monitor progress."));
        QCOMPARE(m_dlg->shown().at(2).icon, int(TMessageDlg::InformationIcon));
        // The status is read without being asked for, once the station has accepted the command.
        QTRY_COMPARE(m_t->status(), QStringLiteral("TX3,Cell,Last Tx: succeeded\r\n"));
        QCOMPARE(m_rig->station.commands().count("!TX3 TXNOW"), 1);
    }

    void refusalsAreShownAsErrors_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("refusal");
        // The station turns a command down in two ways, with a line beginning "ERROR:" or with
        // "Unknown command". Each of the three commands must recognise both, which makes six rows.
        for (const char *refusal : {"ERROR: radio disabled", "Unknown command"}) {
            QTest::addRow("transmit now, %s", refusal) << QByteArray("!TX1 TXNOW") << refusal;
            QTest::addRow("message check, %s", refusal) << QByteArray("!TXMSG") << refusal;
            QTest::addRow("test transmission, %s", refusal) << QByteArray("!VKT 195") << refusal;
        }
    }

    void refusalsAreShownAsErrors()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, refusal);
        open(QStringLiteral("Quavon QV3-1"));
        m_rig->station.addReply(command, TFakeStation::etx(refusal.toLatin1() + "\r\n"));
        QVERIFY(m_rig->connectLink());
        // The initiate methods send without the question that the check methods ask first, so the
        // one message expected below is the error itself.
        if (command.startsWith("!TX1"))
            m_t->initiateTransmitNow();
        else if (command == "!TXMSG")
            m_t->initiateMessageCheck();
        else
            m_t->initiateSendToTavrin(QStringLiteral("195 (EAST)"), false);
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().at(0).text, refusal);
        QCOMPARE(m_dlg->shown().at(0).icon, int(TMessageDlg::ErrorIcon));
        // After a refusal no status may be requested; the wait gives such a command time to
        // arrive.
        QTest::qWait(150);
        QVERIFY(!m_rig->station.commands().contains("!STATUS TX"));
    }

    void showTxDataReadsBothBuffers()
    {
        open(QStringLiteral("Quavon QV3-1"), -1, -1, 1);
        // 60 KB arrive in many pieces, so the text must be complete before it is shown.
        const QByteArray big = QByteArray(60 * 1024, 'x');
        m_rig->station.addReply("!TX2 TXBUF", TFakeStation::etx("last data\r\n"));
        m_rig->station.addReply("!TX2 TXFORM", TFakeStation::etx(big));
        QList<int> timeouts;
        // Notes the client's timeout as each command arrives. Returning false leaves the answer to
        // the replies added above.
        m_rig->station.setCommandHandler([this, &timeouts](const QByteArray &) {
            timeouts << m_rig->cmdClient->commandTimeout();
            return false;
        });
        QVERIFY(m_rig->connectLink());
        // Connecting may have sent commands of its own; the list is to hold just the two that
        // follow.
        timeouts.clear();
        QSignalSpy shown(m_t.get(), &TQV3Telemetry::showTxData);
        m_t->checkShowTxData();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 15000);
        QCOMPARE(m_dlg->shown().size(), 0);
        QCOMPARE(m_rig->station.commands().mid(m_rig->station.commands().indexOf("!TX2 TXBUF")),
                 (QList<QByteArray>{"!TX2 TXBUF", "!TX2 TXFORM"}));
        QCOMPARE(timeouts.size(), 2);
        // The 60000 holds for the second command alone, whose answer is the large one. The first
        // runs with another timeout.
        QVERIFY(timeouts.at(0) != 60000);
        QCOMPARE(timeouts.at(1), 60000);
        QCOMPARE(m_t->txData(), QStringLiteral("Last transmission (TXBUF):\r\n\r\nlast data\r\n\r\n\r\n"
                                               "Current transmission (TXFORM):\r\n\r\n")
                     + QString::fromLatin1(big) + QStringLiteral("\r\n\r\n"));
    }

    void failedTxBufSendsNoTxForm()
    {
        open(QStringLiteral("Quavon QV3-1"));
        m_rig->station.addReply("!TX1 TXBUF", silence()); // the command times out
        QVERIFY(m_rig->connectLink());
        QSignalSpy shown(m_t.get(), &TQV3Telemetry::showTxData);
        m_t->initiateShowTxData();
        // The wait is far longer than usual because the command first has to run into its timeout.
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 15000);
        QCOMPARE(m_dlg->shown().at(0).icon, int(TMessageDlg::ErrorIcon));
        // The second buffer is read only after the first has come in. The wait would let a wrongly
        // sent TXFORM show up.
        QTest::qWait(200);
        QVERIFY(!m_rig->station.commands().contains("!TX1 TXFORM"));
        QCOMPARE(shown.count(), 0);
    }

    void testTransmissionCommand_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("gps");
        QTest::addColumn<QString>("command");
        // The number at the start of the text counts and the rest is for the user: "196 (WEST)"
        // gives 196. Blanks before a typed number do not matter.
        QTest::newRow("west with gps") << "196 (WEST)" << true << "!VKT GPS 196";
        QTest::newRow("east") << "195 (EAST)" << false << "!VKT 195";
        QTest::newRow("typed") << " 42" << false << "!VKT 42";
        // Without a number there is no command at all, GPS or not, so the result is empty.
        QTest::newRow("no number") << "EAST" << true << "";
        QTest::newRow("empty") << "" << false << "";
    }

    void testTransmissionCommand()
    {
        QFETCH(QString, channel);
        QFETCH(bool, gps);
        QFETCH(QString, command);
        QCOMPARE(TQV3Telemetry::sendToTavrinCommand(channel, gps), command);
    }

    void testTransmissionReachesTheStation()
    {
        open(QStringLiteral("Quavon QV3-1"));
        m_rig->station.addReply("!VKT GPS 196", TFakeStation::etx("OK\r\n"));
        QVERIFY(m_rig->connectLink());
        // Drops whatever connecting has sent, so that the count of one below means the test
        // transmission alone.
        m_rig->station.clearRecorded();
        m_t->initiateSendToTavrin(QStringLiteral("NaN"), true);
        m_t->initiateSendToTavrin(QStringLiteral("196 (WEST)"), true);
        QTRY_VERIFY(m_rig->station.commands().contains("!VKT GPS 196"));
        QCOMPARE(m_rig->station.commands().size(), 1); // "NaN" sent nothing
        QTest::qWait(100);
        // An "OK" from the station is no refusal and brings up no message.
        QCOMPARE(m_dlg->shown().size(), 0);
    }

    void clearCountsThenStatus()
    {
        open(QStringLiteral("Quavon QV3-1"));
        // An answer without any text means that the station has cleared its counts.
        m_rig->station.addReply("!STATUS 0", TFakeStation::etx("\r\n"));
        m_rig->station.addReply("!STATUS TX", TFakeStation::etx("TX1,GOES 300,Tx good/bad: 0/0\r\n"));
        QVERIFY(m_rig->connectLink());
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_t->checkClearCounts();
        QTRY_VERIFY(m_t->status().contains(QLatin1String("0/0")));
        const QList<QByteArray> sent = m_rig->station.commands();
        // The order matters: a status read before the clearing would show the old counts.
        QCOMPARE(sent.mid(sent.indexOf("!STATUS 0")), (QList<QByteArray>{"!STATUS 0", "!STATUS TX"}));
        QCOMPARE(m_dlg->shown().at(0).text,
                 QStringLiteral("This will clear the status and the transmission counts. Proceed?"));
    }

    // A station that turns the clearing down keeps its counts: its words are told, and the status is read.
    void clearCountsRefused()
    {
        open(QStringLiteral("Quavon QV3-1"));
        m_rig->station.addReply("!STATUS 0", TFakeStation::etx("ERROR: Access denied\r\n"));
        m_rig->station.addReply("!STATUS TX", TFakeStation::etx("TX1,GOES 300,Tx good/bad: 4/1\r\n"));
        QVERIFY(m_rig->connectLink());
        // The first answer is for the question, the second for the message with the station's
        // refusal.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        m_t->checkClearCounts();
        // The status is read in spite of the refusal, so the page shows the counts the station
        // still has, 4/1.
        QTRY_VERIFY(m_t->status().contains(QLatin1String("4/1")));
        QCOMPARE(m_dlg->shown().size(), 2);
        QCOMPARE(m_dlg->shown().last().text, QStringLiteral("The station did not clear its status: ERROR: Access denied"));
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::ErrorIcon));
    }

    // Opening the tab while another command runs leaves that command its receivers.
    void activationWhileBusySendsNothing()
    {
        open(QStringLiteral("Quavon QV3-1"));
        m_rig->station.addReply("!STATUS TX", TFakeStation::etx("TX1,GOES 300,Scheduled\r\n"));
        // Left unanswered, this command keeps the client busy for as long as the test needs.
        m_rig->station.addReply("!LONG", silence());
        QVERIFY(m_rig->connectLink());
        // The page has to know of the connection first; otherwise a missing status request could
        // be due to that and not to the busy client.
        QTRY_VERIFY(m_page->ioConnected());
        m_rig->cmdClient->sendCommand(QStringLiteral("!LONG"), QString());
        QTRY_VERIFY(m_rig->station.commands().contains("!LONG"));
        m_t->onActivated();
        QTest::qWait(200);
        QVERIFY(!m_rig->station.commands().contains("!STATUS TX"));
        // Ends the waiting command. Once the client is free, the same call does send the request,
        // which shows that being busy was the reason before.
        m_rig->cmdClient->setUserCanceled(true);
        QTRY_VERIFY(!m_rig->cmdClient->active());
        m_t->onActivated();
        QTRY_VERIFY(m_rig->station.commands().contains("!STATUS TX"));
    }

    void timeoutShowsTheLinkMessage()
    {
        open(QStringLiteral("Quavon QV3-1"));
        m_rig->station.addReply("!STATUS TX", silence());
        QVERIFY(m_rig->connectLink());
        // A text to recognise: the failed request must leave the last status standing and not
        // empty it.
        m_t->setStatus(QStringLiteral("before"));
        m_t->initiateGetTelemetryStatus();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 15000);
        QVERIFY(m_dlg->shown().at(0).text.startsWith(QLatin1String("Timed-out waiting for response.")));
        QCOMPARE(m_t->status(), QStringLiteral("before"));
    }
};

QUILLMAR_TEST_MAIN(TestTQV3Telemetry)
#include "tst_tqv3telemetry.moc"
