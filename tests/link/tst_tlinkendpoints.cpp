/*
 * Checks how link endpoints are chosen and which hosts are let through. An address comes from a
 * code override, the environment, a user setting or a fixed default, and the tests set these
 * sources in turn and read the result back through TLinkEndpoints. Overrides and environment
 * variables belong to the whole process, so the tests share them and cleanup() has to undo them.
 * The data-driven tests feed one value per row and compare the resulting host, port or permission.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tlinkendpoints.h"

#include <QApplication>
#include <QtTest>

class TestTLinkEndpoints : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also after a failed one, so a
    // value set in one row can't decide the next.
    void cleanup()
    {
        TLinkEndpoints::clearOverrides();
        qunsetenv("QUILLMAR_STATION_WIFI");
        qunsetenv("QUILLMAR_RELAY");
        qunsetenv("QUILLMAR_BLE_LOOPBACK");
    }

    void fixedValuesUnlessOverridden()
    {
        QCOMPARE(TLinkEndpoints::stationWiFi().host, QStringLiteral("192.168.88.1"));
        QCOMPARE(TLinkEndpoints::stationWiFi().port, quint16(3001));
        QCOMPARE(TLinkEndpoints::relay().port, quint16(80));
        // The defaults were already read above, so this passes only if the environment is looked
        // up again on later calls.
        qputenv("QUILLMAR_STATION_WIFI", "127.0.0.1:4555");
        QCOMPARE(TLinkEndpoints::stationWiFi().port, quint16(4555));
        TLinkEndpoints::setStationWiFiOverride(QStringLiteral("127.0.0.1"), 4666);
        QCOMPARE(TLinkEndpoints::stationWiFi().port, quint16(4666)); // code before environment
    }

    // Until the user sets a relay host, the relay is the reserved name that never resolves, and a relay
    // connection is known not to be set up.
    void relayHostIsTheUsersToSet()
    {
        QCOMPARE(TLinkEndpoints::relay().host, QStringLiteral("rirovazide.invalid"));
        QVERIFY(!TLinkEndpoints::isRelayConfigured());
        TAppSettings::scopedSettings()->setValue(QStringLiteral("Connect/RirovazideHost"), QStringLiteral("relay.example.org"));
        QCOMPARE(TLinkEndpoints::relay().host, QStringLiteral("relay.example.org"));
        QVERIFY(TLinkEndpoints::isRelayConfigured());
        // With the setting gone, the last check can only pass through the override. cleanup()
        // doesn't touch settings, so the removal also keeps the host out of later tests.
        TAppSettings::scopedSettings()->remove(QStringLiteral("Connect/RirovazideHost"));
        TLinkEndpoints::setRelayOverride(QStringLiteral("127.0.0.1"), 4777);
        QVERIFY(TLinkEndpoints::isRelayConfigured());
    }

    void malformedEnvironmentIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("no port") << QByteArray("127.0.0.1");
        QTest::newRow("port 0") << QByteArray("127.0.0.1:0");
        // Above the 16-bit limit of 65535; cut to 16 bits it would become 4464, and the comparison
        // with the default 80 would fail.
        QTest::newRow("too big") << QByteArray("127.0.0.1:70000");
        QTest::newRow("text") << QByteArray("127.0.0.1:http");
    }

    void malformedEnvironmentIsIgnored()
    {
        QFETCH(QByteArray, value);
        qputenv("QUILLMAR_RELAY", value);
        QCOMPARE(TLinkEndpoints::relay().port, quint16(80));
    }

    // The Bluetooth LE stand-in of demo runs never leaves this machine.
    void bleLoopbackOnlyOnLoopback_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("host");
        QTest::newRow("unset") << QByteArray() << QString();
        QTest::newRow("loopback") << QByteArray("127.0.0.1:4888") << QStringLiteral("127.0.0.1");
        // The host itself contains colons, so the port has to be split off at the last one.
        QTest::newRow("loopback v6") << QByteArray("::1:4888") << QStringLiteral("::1");
        QTest::newRow("other host") << QByteArray("192.168.88.1:3001") << QString();
        QTest::newRow("name") << QByteArray("station.example.org:3001") << QString();
        QTest::newRow("no port") << QByteArray("127.0.0.1") << QString();
    }

    void bleLoopbackOnlyOnLoopback()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, host);
        // The "unset" row leaves the variable absent instead of setting it to an empty value.
        if (!value.isEmpty())
            qputenv("QUILLMAR_BLE_LOOPBACK", value);
        QCOMPARE(TLinkEndpoints::bleLoopback().host, host);
    }

    void onlyLoopbackInTestMode_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("v4 loopback") << "127.0.0.1" << true;
        QTest::newRow("v6 loopback") << "::1" << true;
        QTest::newRow("localhost") << "localhost" << true;
        QTest::newRow("station wifi") << "192.168.88.1" << false;
        QTest::newRow("host name") << "rirovazide.tavrin.com" << false;
    }

    void onlyLoopbackInTestMode()
    {
        QFETCH(QString, host);
        QFETCH(bool, allowed);
        QCOMPARE(TLinkEndpoints::isAllowed(host), allowed);
    }
};

QUILLMAR_TEST_MAIN(TestTLinkEndpoints)
#include "tst_tlinkendpoints.moc"
