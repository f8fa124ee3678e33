/*
 * Exercises the page that edits a station's communication, output, log and modem settings, from
 * the value a user enters to the text kept in the setup, and from a station's reply to the message
 * shown. Each test that needs a station builds a Bench first and the page after it, so the page
 * finds its station in place and is destroyed before it. Edits go in through properties or setters
 * and are read back from the store; commands go over the link to a fake station whose replies are
 * registered beforehand. Firmware and type rules and the text conversions are checked as static
 * functions where no station is needed.
 */
#include "ttestenv.h"

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tolderkyrexstation.h"
#include "tioclient.h"
#include "tkyqv3othersetup.h"
#include "tlogformattext.h"
#include "tqv3.h"
#include "tscriptedmessagedlg.h"
#include "tteststation.h"
#include "tteststationrecord.h"
#include "tlinkrig.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A station of a type, its record, the program's link to the fake station and a scripted message dialog.
struct Bench
{
    // The rig and the record are built before the body runs, and the body then hands the rig the
    // station object that fits the type.
    explicit Bench(const QString &type, const QString &connectType = QStringLiteral("TCP/IP"),
                   const QString &version = QString())
        : rig(type, connectType)
        , record(1, type)
    {
        rig.record.version = version;
        // For an older Kyrex type qv3 stays null, so a test on such a type must work through
        // store. The tests that reach for bench.qv3 all use a Quavon QV3-1.
        if (TKYQV3OtherSetup::isOlderKyrexType(type)) {
            auto *s = new TOlderKyrexStation;
            store = s->setup;
            rig.setStationObject(s);
        } else {
            qv3 = new TQV3;
            store = qv3->setup;
            rig.setStationObject(qv3);
        }
    }
    // Declared first and so destroyed last: the station object that store and qv3 point into is
    // still there while the dialog and the record are taken down.
    TLinkRig rig;
    TTestStationRecord record;
    TQV3 *qv3 = nullptr; // owned by the rig's context
    // Points at the setup inside the station object made in the constructor; the bench does not
    // own it.
    TNonDefaultsSetup *store = nullptr;
    TScriptedMessageDlg dlg;
};

// Gathers what the support rules look at, so they can be asked without a station or a link. A
// number or revision of -1 stands for firmware that is not known, and an empty version text for
// one not read.
TKYQV3OtherSetup::Inputs in(const QString &type, int number = -1, int revision = -1, const QString &version = {})
{
    TKYQV3OtherSetup::Inputs i;
    i.stationType = type;
    i.firmware = TFirmwareVersion(number, revision);
    i.versionText = version;
    return i;
}

} // namespace

class TestTKYQV3OtherSetup : public QObject
{
    Q_OBJECT

private slots:
    // The default locale belongs to the whole process. Setting it back both before and after each
    // test keeps the German locale of one test out of the number parsing of the others, even when
    // that test fails halfway.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // --- Property table ----------------------------------------------------------------------------------

    void writesThroughTheTable_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("property");
        // A QVariant, because the rows carry both texts and on/off values through the same
        // setProperty() call.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        const QString qv3 = QStringLiteral("Quavon QV3-1");
        // The device ID tops out at 247, the highest Modbus slave address, so 300 is stored as 247
        // and not refused. The delay below is held to 1999 in the same way.
        QTest::newRow("device ID clamped") << qv3 << "modbusRS485DeviceID" << QVariant("300")
                                           << "MODBUS RS485 SLAVE DEVICE ID" << "247";
        QTest::newRow("delay clamped") << qv3 << "modbusRS232DelayAfterTx" << QVariant("2500")
                                       << "MODBUS RS232 SLAVE DELAY AFTER TX" << "1999";
        // The interval is held between one minute and 24 hours: 30 seconds is raised to 00:01:00,
        // and 30 hours is lowered to 24:00:00.
        QTest::newRow("interval short") << qv3 << "iridiumMsgInterval" << QVariant("00:00:30") << "IRIDIUM MSG INTERVAL"
                                        << "00:01:00";
        QTest::newRow("interval long") << qv3 << "iridiumMsgInterval" << QVariant("30:00:00") << "IRIDIUM MSG INTERVAL"
                                       << "24:00:00";
        // The value is limited to the range 0 to 5 and keeps as many decimals as were entered: 5.5
        // has one, so the limit is written 5.0, while -1 has none and becomes plain 0.
        QTest::newRow("PREF decimals kept") << qv3 << "pref1" << QVariant("5.5") << "PREF1" << "5.0";
        QTest::newRow("PREF below") << qv3 << "pref2" << QVariant("-1") << "PREF2" << "0";
        // A choice is matched without regard to case but stored in the spelling of its list entry,
        // so the setup text doesn't depend on how it was typed.
        QTest::newRow("output choice any case") << qv3 << "output1Control" << QVariant("ALARM IN AND OUT")
                                                << "OUTPUT1 CONTROL" << "Alarm In And Out";
        QTest::newRow("parity") << qv3 << "modbusRS232Parity" << QVariant("odd") << "MODBUS RS232 PARITY" << "Odd";
        // One property serves two key names: the QV3 has SLAVE in its RS-485 keys and the GPRSVane
        // does not. A write under the wrong name would miss the setting the station reads.
        QTest::newRow("RS-485 enable, QV3") << qv3 << "modbusRS485Enabled" << QVariant(true)
                                            << "MODBUS RS485 SLAVE ENABLE" << "ON";
        QTest::newRow("RS-485 enable, GPRSVane") << "GPRSVane" << "modbusRS485Enabled" << QVariant(true)
                                                 << "MODBUS RS485 ENABLE" << "ON";
        QTest::newRow("RS-485 ID, GPRSVane") << "GPRSVane" << "modbusRS485DeviceID" << QVariant("300")
                                             << "MODBUS RS485 DEVICE ID" << "247";
        QTest::newRow("cell enable, GPRSVane") << "GPRSVane" << "modbusCellEnabled" << QVariant(true)
                                               << "MODBUS CELL ENABLE" << "ON";
        // A text that is too long is cut rather than refused: of 50 characters the first 47 are
        // kept.
        QTest::newRow("APN cut") << qv3 << "cellApn" << QVariant(QString(50, 'a')) << "CELL APN" << QString(47, 'a');
        QTest::newRow("phone") << qv3 << "smsNotifyPhoneA" << QVariant("+15551234") << "SMS NOTIFY PHONE A"
                               << "+15551234";
        // Letters make the whole number unusable; it ends up empty and is not shortened to its
        // digits.
        QTest::newRow("phone with letters") << qv3 << "smsNotifyPhoneB" << QVariant("555-CALL") << "SMS NOTIFY PHONE B"
                                            << "";
        // Offsets are stored in minutes: +05:45 is 5 * 60 + 45 = 345, and -03:30 is -(3 * 60 + 30)
        // = -210.
        QTest::newRow("offset +05:45") << qv3 << "localTimeOffset" << QVariant("+05:45") << "LOCAL TIME OFFSET" << "345";
        QTest::newRow("offset -03:30") << qv3 << "localTimeOffset" << QVariant("-03:30") << "LOCAL TIME OFFSET" << "-210";
        // The sign has to come from the text itself. The hours of -00:45 are zero and can't carry
        // a minus, so a sign taken from the hour number would give 45 instead of -45.
        QTest::newRow("offset -00:45") << qv3 << "localTimeOffset" << QVariant("-00:45") << "LOCAL TIME OFFSET" << "-45";
        // 25 hours would be 1500 minutes; the offset is held to one day, 1440.
        QTest::newRow("offset 25:00") << qv3 << "localTimeOffset" << QVariant("25:00") << "LOCAL TIME OFFSET" << "1440";
        QTest::newRow("offset without colon") << qv3 << "localTimeOffset" << QVariant("0545") << "LOCAL TIME OFFSET"
                                              << "0";
    }

    void writesThroughTheTable()
    {
        QFETCH(QString, type);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        Bench bench(type);
        TKYQV3OtherSetup page;
        // setProperty() answers false for a name the class doesn't declare, so a misspelt property
        // in the table fails here and not as a puzzling difference in the store.
        QVERIFY(page.setProperty(property.toLatin1().constData(), value));
        QCOMPARE(bench.store->value(key), stored);
    }

    // What is no number is refused with a message and changes nothing: read as 0 it would reach the station.
    void noNumberIsRefused_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        const QString qv3 = QStringLiteral("Quavon QV3-1");
        QTest::newRow("device ID") << qv3 << "modbusRS485DeviceID" << "abc" << "MODBUS RS485 SLAVE DEVICE ID";
        // An empty field counts as no number too and is not taken as a delay of 0.
        QTest::newRow("delay empty") << qv3 << "modbusRS232DelayBeforeTx" << "" << "MODBUS RS232 SLAVE DELAY BEFORE TX";
        // Delays are whole numbers. A fraction is refused, neither rounded to 3 nor cut to 2.
        QTest::newRow("delay with fraction") << qv3 << "modbusRS485DelayAfterTx" << "2.5"
                                             << "MODBUS RS485 SLAVE DELAY AFTER TX";
        QTest::newRow("cell ID, GPRSVane") << "GPRSVane" << "modbusCellDeviceID" << "x" << "MODBUS CELL DEVICE ID";
        QTest::newRow("PREF letters") << qv3 << "pref1" << "high" << "PREF1";
        // The comma is refused because init() has set the C locale, whose decimal sign is the
        // point. Under the German locale the same kind of text is accepted, see
        // decimalPointFollowsTheLocale().
        QTest::newRow("PREF comma in C") << qv3 << "pref2" << "1,5" << "PREF2";
    }

    void noNumberIsRefused()
    {
        QFETCH(QString, type);
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, key);
        Bench bench(type);
        TKYQV3OtherSetup page;
        // Read after the page is built, so the comparison covers the refused write alone.
        const QString before = bench.store->value(key);
        QSignalSpy changed(&page, SIGNAL(setupChanged(bool)));
        // True even though the text is refused: the result tells that the property exists and took
        // the call, not that the setter stored anything.
        QVERIFY(page.setProperty(property.toLatin1().constData(), value));
        QCOMPARE(bench.store->value(key), before);
        // An equal value is not enough, since a change recorded for sending could carry the same
        // text; the store must have no change waiting for this key.
        QVERIFY(!bench.store->hasPendingChange(key));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(bench.dlg.shown().size(), 1);
        QCOMPARE(bench.dlg.shown().first().icon, int(TMessageDlg::WarningIcon));
    }

    // The offset list is written as the user types: a text with no number in a part yet writes nothing.
    void offsetWithoutNumbersWritesNothing()
    {
        Bench bench(QStringLiteral("Quavon QV3-1"));
        // 60 differs from 0, so a text that was wrongly read as no offset would show up in the
        // comparison below.
        bench.store->setValue(QStringLiteral("LOCAL TIME OFFSET"), QStringLiteral("60"));
        TKYQV3OtherSetup page;
        // No digits at all, then hours missing, then minutes missing. These are stages of typing,
        // so they bring up no message either, unlike the number fields above.
        for (const char *typed : {"+ab:cd", "-:3", "+02:"})
            page.setLocalTimeOffset(QString::fromLatin1(typed));
        QCOMPARE(bench.store->value(QStringLiteral("LOCAL TIME OFFSET")), QStringLiteral("60"));
        QVERIFY(bench.dlg.shown().isEmpty());
    }

    void typeRulesOfReading()
    {
        {
            // Each part has its own block, so the first bench and its station are gone before the
            // second is set up with another type.
            Bench bench(QStringLiteral("Quavon QV3-Lite"));
            bench.store->setValue(QStringLiteral("MODBUS RS485 SLAVE ENABLE"), QStringLiteral("ON"));
            TKYQV3OtherSetup page;
            QVERIFY(!page.modbusRS485Enabled()); // no RS-485 server on the Lite, whatever is stored
        }
        {
            Bench bench(QStringLiteral("GPRSVane"));
            TKYQV3OtherSetup page;
            QSignalSpy setupSpy(&page, SIGNAL(setupChanged(bool)));
            page.setWiFiSecurityEnable(true);
            // At 22 characters the passphrase is within the length limits, so it is dropped
            // because of the station type and not because of its length.
            page.setWiFiPassphrase(QStringLiteral("long enough passphrase"));
            QVERIFY(!page.wiFiSecurityEnable());
            QVERIFY(page.wiFiPassphrase().isEmpty());
            QCOMPARE(setupSpy.count(), 0);
        }
    }

    void unchangedWriteResetsTheControl()
    {
        Bench bench(QStringLiteral("Quavon QV3-1"));
        TKYQV3OtherSetup page;
        QSignalSpy setupSpy(&page, SIGNAL(setupChanged(bool)));
        QSignalSpy detailSpy(&page, &TKYQV3OtherSetup::detailChanged);
        // The first write changes the setup and is announced once. The same text again, further
        // down, is no change to send.
        page.setModbusRS485DeviceID(QStringLiteral("12"));
        QCOMPARE(setupSpy.count(), 1);
        setupSpy.clear();
        detailSpy.clear();
        page.setModbusRS485DeviceID(QStringLiteral("12"));
        QCOMPARE(setupSpy.count(), 0);
        // The control may still show what was typed, so detailChanged is emitted even without a
        // change, which lets it read the stored value again.
        QCOMPARE(detailSpy.count(), 1);
        // A choice that names no entry writes nothing and emits nothing.
        detailSpy.clear();
        // "Alarm" is merely the beginning of entries such as "Alarm In Only". A partial match
        // doesn't count, and the setup keeps the value the station has.
        page.setOutput1Control(QStringLiteral("Alarm"));
        QCOMPARE(bench.store->value(QStringLiteral("OUTPUT1 CONTROL")), bench.store->stationValue("OUTPUT1 CONTROL"));
        QCOMPARE(setupSpy.count(), 0);
    }

    void decimalPointFollowsTheLocale()
    {
        Bench bench(QStringLiteral("Quavon QV3-1"));
        // Set before the page exists and undone by cleanup(). The setup keeps the decimal point in
        // both directions: 3.5 is shown as 3,5, and 2,75 is stored as 2.75.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        bench.store->setValue(QStringLiteral("PREF1"), QStringLiteral("3.5"));
        TKYQV3OtherSetup page;
        QCOMPARE(page.pref1(), QStringLiteral("3,5"));
        page.setPref1(QStringLiteral("2,75"));
        QCOMPARE(bench.store->value(QStringLiteral("PREF1")), QStringLiteral("2.75"));
    }

    void carrierReadsAndWritesAtAndT()
    {
        Bench bench(QStringLiteral("Kyrex 500"));
        TKYQV3OtherSetup page;
        QVERIFY(page.supportsCellCarrier()); // firmware and version text not read yet
        bench.store->setValue(QStringLiteral("CARRIER FIRMWARE"), QStringLiteral("AT&T"));
        // The list shows a longer text than the setup stores, so reading and writing each
        // translate: the stored "AT&T" has to find its list entry, and that entry has to go back
        // as "AT&T".
        QCOMPARE(page.cellCarrier(), QStringLiteral("AT&T (and other providers)"));
        // The SIM choices follow the stored carrier: AT&T leaves the SIM card alone, and Verizon
        // adds the embedded SIM. They are worked out on each call, so the new carrier counts at
        // once.
        QCOMPARE(page.cellESimOptions(), QStringList{QStringLiteral("SIM Card")});
        page.setCellCarrier(QStringLiteral("Verizon"));
        QCOMPARE(bench.store->value(QStringLiteral("CARRIER FIRMWARE")), QStringLiteral("Verizon"));
        QCOMPARE(page.cellESimOptions(), (QStringList{"SIM Card", "Embedded SIM"}));
        page.setCellCarrier(page.cellCarriers().constFirst());
        QCOMPARE(bench.store->value(QStringLiteral("CARRIER FIRMWARE")), QStringLiteral("AT&T"));
    }

    // The modem dialog sets its lists as it opens: on a station whose firmware has no carrier or SIM choice,
    // that records no change to send.
    void settingsTheStationLacksAreNotWritten()
    {
        Bench bench(QStringLiteral("Quavon QV3-1"), QStringLiteral("TCP/IP"),
                    QStringLiteral("Quavon 3 Version 8.28 revision 3432 Cell HE910"));
        // Version 8.28 revision 3432 comes before 8.43 revision 3447, the first with a carrier and
        // SIM choice, while the word "Cell" in the text still says there is a modem card.
        bench.qv3->setVersion(QStringLiteral("Quavon 3 Version 8.28 revision 3432 Cell HE910"));
        // A setup text with one unrelated key, so that the store holds a loaded setup in which the
        // carrier key is not known.
        bench.store->setSetupText("!STATION NAME=Weir 7\r");
        QVERIFY(!bench.store->isKnownKey(QStringLiteral("CARRIER FIRMWARE")));
        TKYQV3OtherSetup page;
        QVERIFY(page.supportsCellModemCard());
        QVERIFY(!page.supportsCellCarrier() && !page.supportsCellESim());
        // The same calls the dialog makes when it fills its lists. The setters have to check for
        // support themselves, or opening the dialog would leave a change the station can't take.
        page.setCellCarrier(page.cellCarriers().constFirst());
        page.setCellESim(QStringLiteral("SIM Card"));
        QVERIFY(!bench.store->hasPendingChange(QStringLiteral("CARRIER FIRMWARE")));
        QVERIFY(!bench.store->hasPendingChange(QStringLiteral("SIM SELECTION")));
    }

    // --- Support rules --------------------------------------------------------------------------------------

    void supportRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("expected");
        // The firmware number is the version without its point, so 805 is 8.05. Most limits are
        // tested as a pair, the last revision without the feature and the first one with it, here
        // 2257 and 2258.
        QTest::newRow("log format 8.05 r2257") << "log" << "Quavon QV3-SDI" << 805 << 2257 << "" << false;
        QTest::newRow("log format 8.05 r2258") << "log" << "Quavon QV3-SDI" << 805 << 2258 << "" << true;
        // Unknown firmware gets the benefit of the doubt where the type can have the feature. The
        // GPRSVane below can't, and is refused with the same unknown values.
        QTest::newRow("log format unknown") << "log" << "Quavon QV3-SDI" << -1 << -1 << "" << true;
        // The limit of 8.05 does not hold for this type: version 7.00 is enough.
        QTest::newRow("log format Kyrex 100 old") << "log" << "Kyrex 100" << 700 << 1 << "" << true;
        QTest::newRow("log format GPRSVane") << "log" << "GPRSVane" << -1 << -1 << "" << false;
        // The type decides before the firmware, so unknown firmware doesn't help a QV3-1 here.
        QTest::newRow("time sync QV3-1") << "timesync" << "Quavon QV3-1" << -1 << -1 << "" << false;
        QTest::newRow("time sync 8.28 r3116") << "timesync" << "Kyrex 100" << 828 << 3116 << "" << false;
        QTest::newRow("time sync 8.28 r3117") << "timesync" << "Kyrex 100" << 828 << 3117 << "" << true;
        QTest::newRow("SD 8.33 r3264") << "sd" << "Quavon QV3-1" << 833 << 3264 << "" << false;
        QTest::newRow("SD 8.33 r3265") << "sd" << "Quavon QV3-1" << 833 << 3265 << "" << true;
        // The number is compared before the revision: 8.32 is older than 8.33 however high its
        // revision is.
        QTest::newRow("SD 8.32 later revision") << "sd" << "Quavon QV3-1" << 832 << 9999 << "" << false;
        // A missing revision is enough to make the firmware count as unknown, even with a number
        // below the limit.
        QTest::newRow("SD unknown revision") << "sd" << "Quavon QV3-1" << 832 << -1 << "" << true;
        QTest::newRow("carrier 8.43 r3446") << "carrier" << "Kyrex 500" << 843 << 3446 << "" << false;
        QTest::newRow("carrier 8.43 r3447") << "carrier" << "Kyrex 500" << 843 << 3447 << "" << true;
        QTest::newRow("SIM 8.43 r3446") << "esim" << "Kyrex 500" << 843 << 3446 << "" << false;
        QTest::newRow("SIM 8.43 r3447") << "esim" << "Kyrex 500" << 843 << 3447 << "" << true;
        // The modem name in the version text is enough for the SIM choice, in any case of letters,
        // with no firmware number known.
        QTest::newRow("SIM qbg95 lower case") << "esim" << "Kyrex 500" << -1 << -1 << "Cell qbg95" << true;
        // The same modem doesn't bring the carrier choice. Unknown firmware no longer helps once a
        // version text has been read; with both unread, carrierReadsAndWritesAtAndT() finds the
        // choice supported.
        QTest::newRow("carrier qbg95 only") << "carrier" << "Kyrex 500" << -1 << -1 << "Cell QBG95" << false;
        QTest::newRow("cell word") << "cell" << "Quavon QV3-1" << -1 << -1 << "Modem Cell TC4NAG" << true;
        // Unlike the modem name, the word "Cell" must match in case.
        QTest::newRow("cell lower case") << "cell" << "Quavon QV3-1" << -1 << -1 << "modem cell" << false;
        // An empty text means the cards are not known yet, so the modem counts as present on a
        // type that can have one. The SDI in the next row is refused by its type.
        QTest::newRow("cell empty version") << "cell" << "Kyrex 500" << -1 << -1 << "" << true;
        QTest::newRow("cell on the SDI") << "cell" << "Quavon QV3-SDI" << -1 << -1 << "" << false;
        QTest::newRow("iridium word") << "iridium" << "Kyrex 100" << -1 << -1 << "Iridium 9603" << true;
        QTest::newRow("PREF word") << "pref" << "Kyrex 100" << -1 << -1 << "Iridium" << false;
        // The Lite and the Kyrex 100 are refused by type although their firmware is unknown; for
        // the Kyrex 500 the same unknown firmware is accepted.
        QTest::newRow("GP Lite") << "gp" << "Quavon QV3-Lite" << -1 << -1 << "" << false;
        QTest::newRow("GP Kyrex 100") << "gp" << "Kyrex 100" << -1 << -1 << "" << false;
        QTest::newRow("GP Kyrex 500 unknown") << "gp" << "Kyrex 500" << -1 << -1 << "" << true;
        QTest::newRow("GP 8.26 r3028") << "gp" << "Quavon QV3-1" << 826 << 3028 << "" << false;
        QTest::newRow("GP 8.26 r3029") << "gp" << "Quavon QV3-1" << 826 << 3029 << "" << true;
        QTest::newRow("SMS 8.20 r2880") << "sms" << "Quavon QV3-1" << 820 << 2880 << "" << false;
        QTest::newRow("SMS 8.20 r2881") << "sms" << "Quavon QV3-1" << 820 << 2881 << "" << true;
        QTest::newRow("Wi-Fi security Kyrex") << "wifi" << "Kyrex" << -1 << -1 << "" << false;
        QTest::newRow("Wi-Fi security XMTR") << "wifi" << "Quavon QV3-XMTR" << -1 << -1 << "" << true;
    }

    void supportRules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, type);
        QFETCH(int, number);
        QFETCH(int, revision);
        QFETCH(QString, version);
        QFETCH(bool, expected);
        const auto i = in(type, number, revision, version);
        using P = TKYQV3OtherSetup;
        // Every rule is worked out for the inputs of the row and the row's short name picks the
        // one to compare. A new rule needs an entry here before a row can name it.
        const QMap<QString, bool> rules{{"log", P::supportsCustomLogDownloadFormatFor(i)},
                                        {"timesync", P::supportsCellTimeSyncFor(i)},
                                        {"sd", P::supportsSdCardSettingsFor(i)},
                                        {"carrier", P::supportsCellCarrierFor(i)},
                                        {"esim", P::supportsCellESimFor(i)},
                                        {"cell", P::supportsCellModemCardFor(i)},
                                        {"iridium", P::supportsIridiumModemCardFor(i)},
                                        {"pref", P::supportsPrefFor(i)},
                                        {"gp", P::supportsGpVariablesFor(i)},
                                        {"sms", P::supportsRefactoredSmsListeningOnlyFor(i)},
                                        {"wifi", P::supportsWiFiSecurityFor(i)}};
        // value() answers false for a name that isn't in the map, so without this check a misspelt
        // rule in a row that expects false would pass.
        QVERIFY(rules.contains(rule));
        QCOMPARE(rules.value(rule), expected);
    }

    void downloadLocationBeforeSdCardFirmware()
    {
        Bench bench(QStringLiteral("Quavon QV3-1"));
        // Older than 8.33 revision 3265, so the stored "SD Card" can't apply and the page reads as
        // the onboard log, index 0.
        bench.qv3->firmware = TFirmwareVersion(832, 3000);
        bench.store->setValue(QStringLiteral("USB DRIVE GETS LOG FROM"), QStringLiteral("SD Card"));
        TKYQV3OtherSetup page;
        QCOMPARE(page.downloadLocation(), QStringLiteral("Onboard log"));
        QCOMPARE(page.getDownloadLocationIndex(page.downloadLocation()), 0);
        // The page and the stored value stay as they are. The firmware is looked at on each call,
        // so the same "SD Card" now counts and gives index 1.
        bench.qv3->firmware = TFirmwareVersion(833, 3265);
        QCOMPARE(page.getDownloadLocationIndex(page.downloadLocation()), 1);
        // A text that names no location gives -1, not the index of a default.
        QCOMPARE(page.getDownloadLocationIndex(QStringLiteral("Cloud")), -1);
    }

    // --- Codecs -----------------------------------------------------------------------------------------------

    void readsLocalTimeOffsets_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Divided with the sign left out: 300 minutes are 5 hours and 0 minutes, and the sign is
        // put in front.
        QTest::newRow("-300") << "-300" << "-05:00";
        QTest::newRow("330") << "330" << "+05:30";
        // The hours are 0 here, so the minus must be written from the whole value; the hour number
        // would lose it.
        QTest::newRow("-30") << "-30" << "-00:30";
        QTest::newRow("-570") << "-570" << "-09:30";
        QTest::newRow("0") << "0" << "+00:00";
        // A stored text that is no number is shown as no offset, so the list still has an entry to
        // select.
        QTest::newRow("no number") << "x" << "+00:00";
    }

    void readsLocalTimeOffsets()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(TKYQV3OtherSetup::formatLocalTimeOffset(stored), shown);
        // Every offset the page offers goes back to the minutes it came from.
        QString minutes;
        QVERIFY(TKYQV3OtherSetup::parseLocalTimeOffset(shown, minutes));
        // Compared as shown and not as stored, because the row with "x" can't come back as "x": it
        // is shown as +00:00 and returns as a number of minutes.
        QCOMPARE(TKYQV3OtherSetup::formatLocalTimeOffset(minutes), shown);
    }

    void logDownloadFormats()
    {
        Bench bench(QStringLiteral("Kyrex 500"));
        TKYQV3OtherSetup page;
        QCOMPARE(page.logDownloadFormat(), QStringLiteral("Standard CSV"));
        QSignalSpy setupSpy(&page, SIGNAL(setupChanged(bool)));
        // The choice itself isn't one setting. It fills the header, descriptor and measurement
        // formats, which is why setupChanged is counted three times below and not at all when
        // Custom is chosen again.
        page.setLogDownloadFormat(QStringLiteral("Custom"));
        QCOMPARE(page.logHeaderFormat(), TKYQV3OtherSetup::kCustomHeaderFormat);
        QCOMPARE(page.logDescriptorFormat(), TKYQV3OtherSetup::kCustomDescriptorFormat);
        QCOMPARE(page.logMeasurementFormat(), TKYQV3OtherSetup::kCustomMeasurementFormat);
        // The escapes are stored as two characters each, never as real line ends.
        QVERIFY(bench.store->value(QStringLiteral("LOG HEADER FORMAT")).contains(QLatin1String("\\r\\n")));
        QVERIFY(!bench.store->value(QStringLiteral("LOG HEADER FORMAT")).contains(QLatin1Char('\n')));
        QCOMPARE(setupSpy.count(), 3);
        setupSpy.clear();
        page.setLogDownloadFormat(QStringLiteral("Custom"));
        QCOMPARE(setupSpy.count(), 0);
        page.setLogDownloadFormat(QStringLiteral("Legacy CSV"));
        // The legacy layout has no header, so changing over must empty the one Custom has put
        // there and not leave it behind.
        QVERIFY(page.logHeaderFormat().isEmpty());
        QCOMPARE(page.logMeasurementFormat(), TKYQV3OtherSetup::kLegacyMeasurementFormat);
        // Loading makes the page work out the choice again from the stored formats, so the name
        // must be found from the texts alone.
        page.onSetupLoaded();
        QCOMPARE(page.logDownloadFormat(), QStringLiteral("Legacy CSV"));
        // One character off the legacy layout is a layout of the user's own.
        QString almost = TKYQV3OtherSetup::kLegacyMeasurementFormat;
        // One added space keeps the format close to the legacy one. The comparison must be exact,
        // or the user's own layout would be listed under the wrong name.
        almost.replace(QLatin1String("<Q>"), QLatin1String("<Q >"));
        page.setLogMeasurementFormat(almost);
        page.onSetupLoaded();
        QCOMPARE(page.logDownloadFormat(), QStringLiteral("Custom"));
    }

    void logFormatEditorRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultCursor");
        // A line end becomes the four characters of \r\n written out. The cursor stood at 3, just
        // behind the line end, and must stay behind it: 2 + 4 = 6.
        QTest::newRow("typed line end") << "ab\ncd" << 3 << 127 << "ab\\r\\ncd" << 6;
        // A CR LF pair is one line end and gives one escape, not two. The cursor at the end moves
        // from 4 to 1 + 4 + 1 = 6.
        QTest::newRow("pasted CR LF") << "a\r\nb" << 4 << 127 << "a\\r\\nb" << 6;
        // A tab takes two characters, so the cursor behind it moves from 2 to 3.
        QTest::newRow("tab") << "a\tb" << 2 << 127 << "a\\tb" << 3;
        // What is replaced behind the cursor doesn't move it.
        QTest::newRow("cursor before") << "a\nb" << 0 << 127 << "a\\r\\nb" << 0;
        // 127 characters with 20 pasted at 50 make 147. The 20 too many are taken out just in
        // front of the cursor at 70, which removes the paste, leaves the old text whole and puts
        // the cursor back to 50.
        QTest::newRow("paste over the limit") << QString(127, 'x').insert(50, QString(20, 'y')) << 70 << 127
                                              << QString(127, 'x') << 50;
        // Three characters are too many but just one stands in front of the cursor, so the text is
        // cut at its end instead and the cursor goes there.
        QTest::newRow("cursor near the start") << QString(130, 'x') << 1 << 127 << QString(127, 'x') << 127;
        // The limit is an argument because the formats differ in length; the header may have 511
        // characters. The one too many goes from in front of the cursor, which moves from 512 to
        // 511.
        QTest::newRow("header limit") << QString(512, 'h') << 512 << 511 << QString(511, 'h') << 511;
    }

    void logFormatEditorRules()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, limit);
        QFETCH(QString, result);
        QFETCH(int, resultCursor);
        const TLogFormatText::Edit edit = TLogFormatText::apply({text, cursor}, limit);
        QCOMPARE(edit.text, result);
        QCOMPARE(edit.cursor, resultCursor);
    }

    void largerEditorRoundTrip()
    {
        // The custom header brings line ends, and the added \t brings a tab, so both kinds of
        // escape make the way there and back.
        const QString stored = TKYQV3OtherSetup::kCustomHeaderFormat + QStringLiteral("A\\tB");
        const QString shown = TLogFormatText::toMultiLine(stored);
        QVERIFY(shown.contains(QLatin1Char('\n')));
        QVERIFY(shown.contains(QLatin1Char('\t')));
        // Must match to the character: any difference would change the stored format merely by
        // opening the larger editor and accepting it.
        QCOMPARE(TLogFormatText::fromMultiLine(shown), stored);
    }

    void helpTextIsLatin1()
    {
        Bench bench(QStringLiteral("Kyrex 500"));
        TKYQV3OtherSetup page;
        QVERIFY(page.logFormatHelpText().contains(QLatin1String("<STATION>")));
        // The header limit, the same 511 that logFormatEditorRules() uses; the help must name it
        // as the editor applies it.
        QVERIFY(page.logFormatHelpText().contains(QLatin1String("511")));
        QFile de(QStringLiteral(":/Help/CustomLogFormattingHelp_de.txt"));
        QVERIFY(de.open(QIODevice::ReadOnly));
        // In Latin-1 the u umlaut is the single byte FC, which is not valid UTF-8. A help file
        // saved in another encoding would not give this word.
        QVERIFY(QString::fromLatin1(de.readAll()).contains(QStringLiteral("f\u00FCr")));
    }

    // --- Station commands (fake station) -------------------------------------------------------------------

    void sdCardStatusAndEject()
    {
        Bench bench(QStringLiteral("Quavon QV3-1"));
        // The replies have to be in place before the page exists, because it asks for the card
        // status as soon as it is built on a link that is up.
        bench.rig.station.addReply("!FILE INFO SD", TFakeStation::etx("DRIVE IS READY\r\n"));
        bench.rig.station.addReply("!FILE DISMOUNT SD", TFakeStation::etx("Drive \"sd\" has been dismounted\r\n"));
        QVERIFY(bench.rig.connectLink());
        TKYQV3OtherSetup page; // the link is up and the firmware not known to be old: the status is asked at once
        QTRY_VERIFY_WITH_TIMEOUT(page.sdCardReady(), 10000);
        QCOMPARE(page.sdCardStatus(), QStringLiteral("DRIVE IS READY"));

        // From here on the status question gets another answer, so the change below can come just
        // from the page asking again after the eject.
        bench.rig.station.addReply("!FILE INFO SD", TFakeStation::etx("No drive\r\n"));
        // The answer is scripted before the command is sent, so it is ready whenever the dialog
        // comes up.
        bench.dlg.script({TScriptedMessageDlg::Accept});
        page.initiateSdCardDismountCommand();
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        QCOMPARE(bench.dlg.shown().first().text, QStringLiteral("SD card may be safely removed."));
        // Accepting reads the status again.
        QTRY_VERIFY_WITH_TIMEOUT(!page.sdCardReady() && page.sdCardStatus() == QLatin1String("No drive"), 10000);
    }

    void outputReplies()
    {
        Bench bench(QStringLiteral("Quavon QV3-1"));
        // The blanks and the line end around the text are there on purpose: the status is shown
        // without them.
        bench.rig.station.addReply("!OUTPUT1", TFakeStation::etx(" Output1 is ACTIVE \r\n"));
        // The reply to a command for output 1 names output 2. It must not be shown as the status
        // of output 1, which becomes unknown instead.
        bench.rig.station.addReply("!OUTPUT1 ON", TFakeStation::etx("Output2 is ACTIVE\r\n"));
        QVERIFY(bench.rig.connectLink());
        TKYQV3OtherSetup page;
        QCOMPARE(page.output1Status(), QStringLiteral("Status unknown"));
        page.onRefreshOutput1Status();
        // A known status is reached first; otherwise the wait for "Status unknown" below would be
        // met by the starting value before any reply had come.
        QTRY_COMPARE_WITH_TIMEOUT(page.output1Status(), QStringLiteral("Output1 is ACTIVE"), 10000);
        page.onTurnOutput1On();
        QTRY_COMPARE_WITH_TIMEOUT(page.output1Status(), QStringLiteral("Status unknown"), 10000);
        QVERIFY(bench.rig.station.commands().contains("!OUTPUT1 ON"));

        // The status is made known once more, so that its loss with the link can be seen.
        page.onRefreshOutput1Status();
        QTRY_COMPARE_WITH_TIMEOUT(page.output1Status(), QStringLiteral("Output1 is ACTIVE"), 10000);
        QVERIFY(bench.rig.disconnectLink());
        QTRY_COMPARE_WITH_TIMEOUT(page.output1Status(), QStringLiteral("Status unknown"), 10000);
        QCOMPARE(page.output2Status(), QStringLiteral("Status unknown"));
    }

    // An output command the station turns down is told in its words; the status is unknown, not the refusal.
    void refusedOutputCommandIsTold_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("words");
        // The refusal contains "Output1 is", as a real status does, so the name of the output
        // alone must not make it one.
        QTest::newRow("error naming the output")
            << QByteArray("ERROR: Output1 is under alarm control\r\n") << "ERROR: Output1 is under alarm control";
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << "Unknown command";
    }

    void refusedOutputCommandIsTold()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, words);
        Bench bench(QStringLiteral("Quavon QV3-1"));
        bench.rig.station.addReply("!OUTPUT1 ON", TFakeStation::etx(reply));
        bench.rig.station.addReply("!FILE INFO SD", TFakeStation::etx("Drive is ready\r\n"));
        QVERIFY(bench.rig.connectLink());
        TKYQV3OtherSetup page;
        // Waits until the page's own first question has been answered, so the output command is
        // sent with nothing else under way.
        QTRY_VERIFY_WITH_TIMEOUT(page.sdCardReady(), 10000);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        page.onTurnOutput1On();
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        QCOMPARE(bench.dlg.shown().first().text, words);
        QCOMPARE(page.output1Status(), QStringLiteral("Status unknown"));
    }

    void linkTest_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("words"); // the station's words the message carries
        // A reply fails on "fail" in capitals or as "Fail", also inside a longer text, on an
        // error, on an unknown command and on silence. The last row is the one that succeeds.
        QTest::newRow("FAIL") << QByteArray("FAIL\r\n") << false << "FAIL";
        QTest::newRow("Fail") << QByteArray("Link Fail\r\n") << false << "Link Fail";
        QTest::newRow("empty") << QByteArray("") << false << "";
        QTest::newRow("ERROR") << QByteArray("ERROR\r\n") << false << "ERROR";
        QTest::newRow("unknown command, as an error")
            << QByteArray("ERROR: Unknown command\r\n") << false << "ERROR: Unknown command";
        // The reply repeats the command before the answer. The message must carry the answer
        // without that echo.
        QTest::newRow("unknown command") << QByteArray("!QV2TEST\r\nUnknown command\r\n") << false
                                         << "Unknown command";
        QTest::newRow("OK") << QByteArray("OK\r\n") << true << "OK";
    }

    void linkTest()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, success);
        QFETCH(QString, words);
        Bench bench(QStringLiteral("GPRSVane"));
        bench.rig.station.addReply("!QV2TEST", TFakeStation::etx(reply));
        QVERIFY(bench.rig.connectLink());
        TKYQV3OtherSetup page;
        bench.dlg.script({TScriptedMessageDlg::Accept});
        page.initiateTestDCPCommand();
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 10000);
        const auto shown = bench.dlg.shown().first();
        const QString verdict = success
            ? QStringLiteral("Success! The connection between Kyrex and Quavon is working correctly.")
            : QStringLiteral("Connection between Kyrex and Quavon FAILED!");
        // The station's words follow the verdict after an empty line. With an empty reply the
        // verdict stands alone, with no blank lines after it.
        QCOMPARE(shown.text, words.isEmpty() ? verdict : verdict + QStringLiteral("\n\n") + words);
        // The result slot let go of the command client.
        QSignalSpy late(&page, &TKYQV3OtherSetup::detailChanged);
        // The client is shared, so a completion that belongs to some other command can arrive
        // later; it must not bring up a second test result.
        emit bench.rig.cmdClient->complete(QStringLiteral("stray"));
        QCOMPARE(bench.dlg.shown().size(), 1);
    }

    void modemOffGuard_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<bool>("pendingOther");
        QTest::addColumn<bool>("refused");
        // Over TCP/IP or the relay the modem may be what carries the link, so switching it off
        // would lock the user out. Wi-Fi and BLE reach the station without it, and there switching
        // off goes through.
        QTest::newRow("TCP/IP in sync") << "TCP/IP" << false << true;
        QTest::newRow("TCP/IP change pending") << "TCP/IP" << true << true;
        QTest::newRow("relay") << "Rirovazide" << false << true;
        QTest::newRow("Wi-Fi") << "Station Wi-Fi" << false << false;
        QTest::newRow("BLE") << "BLE" << false << false;
    }

    void modemOffGuard()
    {
        QFETCH(QString, connectType);
        QFETCH(bool, pendingOther);
        QFETCH(bool, refused);
        Bench bench(QStringLiteral("Quavon QV3-1"), connectType);
        // The station's text and the program's are the same, so nothing is pending at the start
        // and both modems are on.
        bench.store->setStationSetupText("!IRIDIUM ENABLE=ON\r!CELL ENABLE=ON\r");
        bench.store->setSetupText("!IRIDIUM ENABLE=ON\r!CELL ENABLE=ON\r");
        if (pendingOther)
            bench.store->setValue(QStringLiteral("WIFI ENABLE"), QStringLiteral("OFF"));
        TKYQV3OtherSetup page;
        bench.dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        page.onCheckIridiumEnable(false);
        // The setting is still on exactly when the request was refused, so the one flag gives the
        // expected state for both modems.
        QCOMPARE(bench.store->isOn(QStringLiteral("IRIDIUM ENABLE")), refused);
        page.onCheckCellEnable(false);
        QCOMPARE(bench.store->isOn(QStringLiteral("CELL ENABLE")), refused);
        if (refused) {
            QTRY_COMPARE(bench.dlg.shown().size(), 1); // the second waits behind the first
            QCOMPARE(bench.dlg.shown().first().text,
                     QStringLiteral("Iridium cannot be disabled remotely, to ensure station remains accessible"));
        }
        // Switching on is never refused.
        page.onCheckCellEnable(true);
        QVERIFY(bench.store->isOn(QStringLiteral("CELL ENABLE")));
    }

    // Unticking the second of the two accept boxes takes listening off; while one is still ticked it stays on.
    void listeningNeedsAnAccept_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("otherKey");
        QTest::addColumn<bool>("otherOn");
        QTest::addColumn<bool>("listening");
        QTest::newRow("TCP/IP off, SMS off") << "acceptTcpipConnects" << "ACCEPT SMS" << false << false;
        QTest::newRow("SMS off, TCP/IP off") << "acceptSms" << "ACCEPT TCPIP CONNECTS" << false << false;
        QTest::newRow("TCP/IP off, SMS on") << "acceptTcpipConnects" << "ACCEPT SMS" << true << true;
    }

    void listeningNeedsAnAccept()
    {
        QFETCH(QString, property);
        QFETCH(QString, otherKey);
        QFETCH(bool, otherOn);
        QFETCH(bool, listening);
        Bench bench(QStringLiteral("Quavon QV3-1"));
        // Both accept settings and listening start out on, so listening can go off through the
        // page's rule alone.
        bench.store->setSetupText("!ACCEPT TCPIP CONNECTS=ON\r!ACCEPT SMS=ON\r!CELL LISTENING=ON\r");
        // Goes straight into the store, past the page, so the page's setter below is the step that
        // weighs both accept settings together.
        bench.store->setOnOff(otherKey, otherOn);
        TKYQV3OtherSetup page;
        QVERIFY(page.setProperty(property.toLatin1().constData(), false));
        QCOMPARE(bench.store->isOn(QStringLiteral("CELL LISTENING")), listening);
    }

    void quavonBackupQuestion()
    {
        Bench bench(QStringLiteral("GPRSVane"));
        TKYQV3OtherSetup page;
        // Two answers for three calls: the question comes when switching on, refused the first
        // time and accepted the second, and switching off asks nothing.
        bench.dlg.script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Accept});
        QSignalSpy detail(&page, &TKYQV3OtherSetup::detailChanged);
        page.checkToggleQuavonBackup();
        QTRY_COMPARE(bench.dlg.shown().size(), 1);
        QTRY_VERIFY(detail.count() >= 1); // answered No: the box shows the stored value again
        QVERIFY(!page.quavonBackup());
        page.checkToggleQuavonBackup();
        // The value changes once the question has been answered, which happens later in the event
        // loop, so this waits. Switching off below takes effect within the call.
        QTRY_VERIFY(page.quavonBackup());
        QCOMPARE(bench.store->value(QStringLiteral("QUAVON BACKUP")), QStringLiteral("ON"));
        page.checkToggleQuavonBackup(); // off without a question
        QVERIFY(!page.quavonBackup());
        QCOMPARE(bench.dlg.shown().size(), 2);
    }

    void olderKyrexEditsOutputOne()
    {
        Bench bench(QStringLiteral("GPRSVane"));
        TKYQV3OtherSetup page;
        // This type offers its own short list of four baud rates.
        QCOMPARE(page.modbusSerialBaudRates().size(), 4);
        page.setOutput1Control(QStringLiteral("alarm in only"));
        QCOMPARE(bench.store->value(QStringLiteral("OUTPUT1 CONTROL")), QStringLiteral("Alarm In Only"));
        // The older setup has no key for a second output, so editing output 1 must not bring one
        // in.
        QVERIFY(!bench.store->isKnownKey(QStringLiteral("OUTPUT2 CONTROL")));
    }

    void passphraseOutOfBoundsIsNotStored()
    {
        Bench bench(QStringLiteral("Quavon QV3-1"));
        TKYQV3OtherSetup page;
        bench.dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        // Eight characters, the shortest that is allowed; the seven of the next attempt are
        // refused and leave this one stored.
        page.checkSetWiFiPassphrase(QStringLiteral("secret12"));
        QCOMPARE(bench.store->value(QStringLiteral("WIFI PASSPHRASE")), QStringLiteral("secret12"));
        page.checkSetWiFiPassphrase(QStringLiteral("short77"));
        QTRY_COMPARE(bench.dlg.shown().size(), 1);
        QCOMPARE(bench.dlg.shown().first().text,
                 QStringLiteral("The WiFi passphrase must be between 8 and 48 characters in length"));
        QCOMPARE(bench.store->value(QStringLiteral("WIFI PASSPHRASE")), QStringLiteral("secret12"));
        // 49 is one over the upper limit and 48, checked last, is just inside. The text with the
        // dollar sign has a valid length and fails on that character.
        QVERIFY(!TKYQV3OtherSetup::isValidWiFiPassphrase(QString(49, 'a')));
        QVERIFY(!TKYQV3OtherSetup::isValidWiFiPassphrase(QStringLiteral("has $ sign")));
        QVERIFY(TKYQV3OtherSetup::isValidWiFiPassphrase(QString(48, 'a')));
    }
};

QUILLMAR_TEST_MAIN(TestTKYQV3OtherSetup)
#include "tst_tkyqv3othersetup.moc"
