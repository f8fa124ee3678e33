/*
 * Checks which connect type, station type and name a new settings object or station record starts
 * with, and how stored values are read back. Static hooks steer these choices: a connect type
 * source, a language code source, a mobile flag and the credential store. The constructors take
 * their start values from these hooks, so a test sets the hook first and builds the object
 * afterwards. The hooks outlive a test function, which is why init() puts them back to a known
 * state each time.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tconnectsettings.h"
#include "tcredentialstore.h"
#include "tmemorycredentialstore.h"
#include "tstationsettings.h"

#include <QApplication>
#include <QSettings>
#include <QtTest>

#include <memory>

class TestTConnectSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and, for a data-driven one, before each of its
    // rows.
    void init()
    {
        std::unique_ptr<QSettings> s(TAppSettings::settings());
        // Stored settings persist between tests; without the clear, the port text written by one
        // test would be read by the next.
        s->clear();
        TConnectSettings::setDefaultConnectTypeSource(nullptr);
        TStationSettings::setLanguageCodeSource(nullptr);
        TStationSettings::setMobilePlatform(true);
        // The store is handed over by address and stays a member of this object, so
        // cleanupTestCase() has to unhook it before the object goes away.
        TCredentialStore::setInstance(&m_store);
    }

    void cleanupTestCase() { TCredentialStore::setInstance(nullptr); }

    void startsAsSerialBeforeTheModelExists()
    {
        TConnectSettings cs;
        QCOMPARE(cs.connectType, TConnectSettings::Serial);
        QCOMPARE(cs.tcpipPort, 3001);
        // A station record then overrides it with its own start type, one that opens a link here.
        TStationSettings st;
        QCOMPARE(st.connectSettings.connectType, TConnectSettings::StationWiFi);
    }

    void followsTheCurrentStationsDefaultType()
    {
        TStationSettings pexar;
        pexar.stationType = QStringLiteral("4620B");
        // The lambda holds its own copy of the record, because the source stays installed after
        // this function returns, until the next init() removes it.
        TConnectSettings::setDefaultConnectTypeSource([pexar] { return pexar.defaultConnectType(); });
        TConnectSettings cs;
        QCOMPARE(cs.connectType, TConnectSettings::TCPIP);
        TStationSettings fresh;
        // The source returns TCP/IP here, but a station record sets the type from its own station
        // type and platform, so it ignores the source.
        QCOMPARE(fresh.connectSettings.connectType, TConnectSettings::StationWiFi);
    }

    void readsSettingsAndKeepsPasswordOutOfThem()
    {
        std::unique_ptr<QSettings> s(TAppSettings::settings());
        s->setValue(TConnectSettings::KeyTcpipHost, QStringLiteral("127.0.0.1"));
        // A port text that is no number reads as 0 and not as the start value 3001, which holds
        // only while the key is absent.
        s->setValue(TConnectSettings::KeyTcpipPort, QStringLiteral("not a number"));
        s->setValue(TConnectSettings::KeyRirovazideUserName, QStringLiteral("field"));
        s->sync();
        m_store.write(TConnectSettings::KeyRirovazideUserPassword, QStringLiteral("s3cret"));
        TConnectSettings cs;
        QCOMPARE(cs.tcpipHost, QStringLiteral("127.0.0.1"));
        QCOMPARE(cs.tcpipPort, 0);
        QCOMPARE(cs.redirUserName, QStringLiteral("field"));
        QCOMPARE(cs.redirPassword, QStringLiteral("s3cret"));
        // Looks through all stored keys, so a password written under an unexpected key would be
        // found too.
        for (const QString &key : s->allKeys())
            QVERIFY2(!s->value(key).toString().contains(QStringLiteral("s3cret")), qPrintable(key));
        // init() clears the settings but not m_store, so the password would otherwise still be
        // there for the tests that follow.
        m_store.remove(TConnectSettings::KeyRirovazideUserPassword);
    }

    void crossesAQueuedSignal()
    {
        // A queued connection copies its arguments by way of the meta type system, which needs the
        // type registered under this name; the QVariant round trip below then checks the copy.
        QVERIFY(QMetaType::type("TConnectSettings") != QMetaType::UnknownType);
        TConnectSettings cs;
        cs.redirStationName = QStringLiteral("North");
        const QVariant v = QVariant::fromValue(cs);
        QCOMPARE(v.value<TConnectSettings>().redirStationName, QStringLiteral("North"));
    }

    void titleAddendum_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("serial, no port") << TConnectSettings::Serial << QString();
        QTest::newRow("tcp") << TConnectSettings::TCPIP << QStringLiteral("host.example:4001");
        QTest::newRow("modem") << TConnectSettings::Modem << QStringLiteral("+15551234");
        QTest::newRow("wifi") << TConnectSettings::StationWiFi << QStringLiteral("Station Wi-Fi");
        QTest::newRow("relay") << TConnectSettings::Rirovazide << QStringLiteral("Rirovazide");
        QTest::newRow("ble") << TConnectSettings::BLE << QStringLiteral("BLE");
    }

    // Host, port and phone number are filled in for each row, so the expected text shows which of
    // them a type uses: TCP/IP joins host and port to "host.example:4001", Modem shows the number
    // alone.
    void titleAddendum()
    {
        QFETCH(QString, type);
        QFETCH(QString, expected);
        TConnectSettings cs;
        cs.connectType = type;
        cs.tcpipHost = QStringLiteral("host.example");
        cs.tcpipPort = 4001;
        cs.phoneNumber = QStringLiteral("+15551234");
        QCOMPARE(cs.titleAddendum(), expected);
    }

    void languageSelectsTheStartType_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("connect");
        QTest::newRow("de") << "de" << "Plovex lumeDax 1000" << "BLE";
        // The code is compared whole and with its case: "de" selects the BLE station, while
        // "de-CH", "DE" and an empty code fall back to Quavon QV3-1.
        QTest::newRow("de-CH") << "de-CH" << "Quavon QV3-1" << "Station Wi-Fi";
        QTest::newRow("DE") << "DE" << "Quavon QV3-1" << "Station Wi-Fi";
        QTest::newRow("empty") << "" << "Quavon QV3-1" << "Station Wi-Fi";
    }

    void languageSelectsTheStartType()
    {
        QFETCH(QString, code);
        QFETCH(QString, type);
        QFETCH(QString, connect);
        TStationSettings::setLanguageCodeSource([code] { return code; });
        TStationSettings st;
        QCOMPARE(st.stationType, type);
        QCOMPARE(st.connectSettings.connectType, connect);
        QCOMPARE(st.name, TStationSettings::defaultNameForType(type));
    }

    // A new record starts on a link the platform can open: never USB (no USB transport exists).
    void freshRecordOpensALink_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("desktop") << false << "TCP/IP";
        QTest::newRow("mobile") << true << "Station Wi-Fi";
    }

    void freshRecordOpensALink()
    {
        QFETCH(bool, mobile);
        QFETCH(QString, expected);
        TStationSettings::setMobilePlatform(mobile);
        TStationSettings st;
        // Set back before the checks, since a failing QCOMPARE leaves the function at once. The
        // record already took its connect type when it was built, so this no longer affects it.
        TStationSettings::setMobilePlatform(true);
        QCOMPARE(st.stationType, QStringLiteral("Quavon QV3-1"));
        QCOMPARE(st.connectSettings.connectType, expected);
    }

    void defaultConnectType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("qv3 mobile") << "Quavon QV3-1" << true << "Station Wi-Fi";
        QTest::newRow("qv3 desktop") << "Quavon QV3-1" << false << "TCP/IP";
        // A type name in the wrong case is not an error; it gets the platform's general choice,
        // Station Wi-Fi on mobile and TCP/IP on desktop.
        QTest::newRow("wrong case") << "quavon qv3-1" << true << "Station Wi-Fi";
        QTest::newRow("wrong case desktop") << "quavon qv3-1" << false << "TCP/IP";
        QTest::newRow("pexar") << "2850" << false << "TCP/IP";
        QTest::newRow("mrv") << "Plovex lumeDax 1000" << true << "BLE";
        QTest::newRow("kyrex mobile") << "HSPAVane" << true << "Station Wi-Fi";
        QTest::newRow("kyrex desktop") << "HSPAVane" << false << "TCP/IP";
    }

    void defaultConnectType()
    {
        QFETCH(QString, type);
        QFETCH(bool, mobile);
        QFETCH(QString, expected);
        TStationSettings::setMobilePlatform(mobile);
        TStationSettings st;
        // Changing the type after construction is enough, because defaultConnectType() works from
        // the present type and platform flag and not from the stored connect type.
        st.stationType = type;
        QCOMPARE(st.defaultConnectType(), expected);
    }

    void stationTypes()
    {
        const QStringList sorted = TStationSettings::stationTypes();
        QCOMPARE(sorted.size(), 16);
        QCOMPARE(sorted.first(), QStringLiteral("2850"));
        QCOMPARE(sorted.last(), QStringLiteral("Quavon QV3-XMTR"));
        TStationSettings st;
        st.stationType = QStringLiteral("Plovex lumeDax 1000");
        // The index does not follow the sorted list: this type has index 15, while the last of the
        // 16 sorted names is a Quavon one.
        QCOMPARE(st.stationTypeIndex(), 15);
        st.stationType = QStringLiteral("QUAVON QV3-1");
        // The lookup respects case, and -1 stands for a type that is not in the list.
        QCOMPARE(st.stationTypeIndex(), -1);
    }

    void isDefaultName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("english") << "New Station" << true;
        QTest::newRow("upper") << "NEW STATION" << true;
        QTest::newRow("spanish lower") << QString::fromUtf8("nueva estación") << true;
        QTest::newRow("french") << "Nouvelle Station" << true;
        QTest::newRow("number added") << "New Station 2" << false;
        QTest::newRow("leading blank") << " New Station" << false;
    }

    // A name counts as default in several languages and in upper or lower case, but only as a
    // whole: an added number or a leading blank makes it the user's own name.
    void isDefaultName()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(TStationSettings::isDefaultName(name), expected);
    }

    void removePicRemovesOnlyTheFirst()
    {
        TStationSettings st;
        st.addPic(QStringLiteral("a.jpg"));
        st.addPic(QStringLiteral("b.jpg"));
        st.addPic(QStringLiteral("a.jpg"));
        // From a, b, a the first match goes and b, a remains, in the old order. The later "A.jpg"
        // matches nothing, so two entries stay.
        st.removePic(QStringLiteral("a.jpg"));
        QCOMPARE(st.pics, QStringList({QStringLiteral("b.jpg"), QStringLiteral("a.jpg")}));
        st.removePic(QStringLiteral("A.jpg"));
        QCOMPARE(st.pics.size(), 2);
    }

    void assigningAFreshRecordResetsRowAndId()
    {
        TStationSettings st;
        st.row = 4;
        st.id = 17;
        st.connectSettings.redirStationName = QStringLiteral("North");
        // Assignment replaces the whole record, nested connect settings included; -1 is the start
        // value of both row and id.
        st = TStationSettings();
        QCOMPARE(st.row, -1);
        QCOMPARE(st.id, -1);
        QVERIFY(st.connectSettings.redirStationName.isEmpty());
    }

private:
    TMemoryCredentialStore m_store;
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QUILLMAR_TEST_MAIN(TestTConnectSettings)
#include "tst_tconnectsettings.moc"
