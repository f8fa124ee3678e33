/*
 * Tests TBleSerial, and TIOClient running over it, against a fake GATT peripheral. init() installs
 * a factory that hands out TFakeGattController objects; a test shapes them beforehand through
 * m_connectErrors and m_script, opens the link, then plays the peripheral's side through serial().
 * The factory and the timing are static state of TBleSerial, so init() sets them again before each
 * test. A check placed directly after a call requires the effect to have happened inside that
 * call, while the QTRY macros let the event loop run until the effect shows up.
 */
#include "ttestenv.h"

#include "tbleserial.h"
#include "tfakegattcontroller.h"
#include "tfakegattservice.h"
#include "tioclient.h"
#include "tioclientprobe.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Upper limit for the QTRY waits, which end as soon as their condition holds, so a generous value
// costs time only when a test fails.
constexpr int kWaitMs = 8000;
// Replaces the transport's connect, retry and failure delays, so that a retry sequence takes a
// fraction of a second.
constexpr int kShortMs = 50;
}

class TestBleSerial : public QObject
{
    Q_OBJECT

private:
    // Controllers in the order the factory made them. A retry makes a further one, so last() is
    // the current attempt. QPointer turns null when a controller is destroyed, so the list holds
    // no dangling pointers.
    QList<QPointer<TFakeGattController>> m_controllers;
    QStringList m_connectErrors; // one per connect attempt, taken in order ("" connects)
    // Runs on each new controller before the transport receives it; empty means an unmodified
    // peripheral.
    std::function<void(TFakeGattController *)> m_script;

    // Returns null as long as no controller was made, or once the latest one is destroyed. Fetch
    // it after opening, since a reconnect brings a new controller.
    TFakeGattService *serial() const
    {
        return m_controllers.isEmpty() || !m_controllers.last() ? nullptr : m_controllers.last()->serialService();
    }

    // Opens a transport on the fake peripheral and waits for connected().
    void openConnected(TBleSerial &ble)
    {
        // The spy has to exist before the open starts, or a signal could be missed. The device
        // string is the address, a semicolon and a name; the part before the semicolon becomes the
        // controller's device id.
        QSignalSpy connected(&ble, &TBleSerial::connected);
        ble.setDevice(QStringLiteral("00:11:22:33:44:55;MV2X-1234"));
        QVERIFY(ble.doOpenInSlot());
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, kWaitMs);
        QVERIFY(ble.isConnected());
    }

    // Opens the I/O client's BLE link to the fake peripheral and waits until it is up.
    static void connectOverBle(TIOClient &client, TIOClientProbe &probe)
    {
        TConnectSettings cs;
        cs.connectType = TConnectSettings::BLE;
        cs.bleDevice = QStringLiteral("00:11:22:33:44:55;MV2X-1234");
        // Requests to the client are signals that the caller emits. The settings go first because
        // the connect request carries no arguments of its own.
        emit client.setConnectSettings(cs);
        emit client.connect();
        QTRY_COMPARE_WITH_TIMEOUT(probe.connectedCount, 1, kWaitMs);
    }

private slots:
    void init()
    {
        // The test object lives through the whole run, so leftovers from the previous test have to
        // go before the next one opens a link.
        m_controllers.clear();
        m_connectErrors.clear();
        m_script = nullptr;
        TBleSerial::Timing timing;
        timing.connectedDelayMs = kShortMs;
        timing.retryDelayMs = kShortMs;
        timing.failedDelayMs = kShortMs;
        TBleSerial::setTiming(timing);
        TBleSerial::setControllerFactory([this](const QString &id) {
            auto *c = new TFakeGattController(id);
            // One entry is used up per controller. With a single queued error the first attempt
            // fails, and the second finds the list empty and connects.
            if (!m_connectErrors.isEmpty())
                c->connectError = m_connectErrors.takeFirst();
            if (m_script)
                m_script(c);
            m_controllers << c;
            return c;
        });
    }

    // The factory lambda captures this test object, so it must not stay installed in the static
    // slot after the object is gone.
    void cleanupTestCase() { TBleSerial::setControllerFactory(nullptr); }

    void connectsAfterTheFirstGrantIsAcknowledged()
    {
        TBleSerial ble;
        // Writing without a link reports -1, which differs from the 0 that an empty write returns
        // on an open link further down.
        QCOMPARE(ble.write("early"), qint64(-1));
        openConnected(ble);
        QCOMPARE(m_controllers.first()->deviceId, QStringLiteral("00:11:22:33:44:55"));
        TFakeGattService *s = serial();
        QVERIFY(s);
        // Subscriptions in order, then one grant of 240 receive credits.
        QCOMPARE(s->writes.size(), 4);
        QCOMPARE(s->writes.at(0).characteristic, TBleSerial::CreditsFromStationUuid);
        // The two bytes are the little-endian descriptor value from the Bluetooth standard: 0200
        // asks for indications, used for credits, and 0100 asks for notifications, used for data.
        QCOMPARE(s->writes.at(0).value, QByteArray::fromHex("0200"));
        QCOMPARE(s->writes.at(1).characteristic, TBleSerial::DataFromStationUuid);
        QCOMPARE(s->writes.at(1).value, QByteArray::fromHex("0100"));
        QCOMPARE(s->writes.at(2).characteristic, TBleSerial::MtuUuid);
        // A grant is a single byte holding the number of credits, and rxCredits() has to match
        // what was granted.
        QCOMPARE(s->creditGrants(), QList<QByteArray>({QByteArray(1, char(240))}));
        QCOMPARE(ble.rxCredits(), 240);
        QCOMPARE(ble.write(QByteArray()), qint64(0));
    }

    void writesPaceWithCredits()
    {
        TBleSerial ble;
        openConnected(ble);
        TFakeGattService *s = serial();
        QSignalSpy written(&ble, &TBleSerial::bytesWritten);
        // One credit pays for one chunk of up to 20 bytes, the size in force before an MTU
        // indication. Three credits therefore carry 60 of the 100 bytes.
        s->indicateCredits(3);
        QByteArray data;
        // The repeating alphabet makes a lost, doubled or swapped chunk visible when the chunks
        // are joined and compared at the end.
        for (int i = 0; i < 100; ++i)
            data.append(char('A' + i % 26));
        // The return value counts the bytes accepted into the queue; bytesWritten reports what
        // really went out.
        QCOMPARE(ble.write(data), qint64(100));
        QCOMPARE(s->dataChunks().size(), 1); // the first chunk goes out at once
        QCOMPARE(written.first().first().toLongLong(), qlonglong(20));
        QTRY_COMPARE_WITH_TIMEOUT(s->dataChunks().size(), 3, kWaitMs);
        QTest::qWait(100);
        QCOMPARE(s->dataChunks().size(), 3); // no credits left: 40 bytes wait
        QCOMPARE(ble.pendingTxBytes(), 40);
        qlonglong total = 0;
        for (const auto &args : written)
            total += args.first().toLongLong();
        QCOMPARE(total, qlonglong(60));
        s->indicateCredits(5); // credits while none were left resume sending
        QTRY_COMPARE_WITH_TIMEOUT(s->dataChunks().size(), 5, kWaitMs);
        QCOMPARE(s->dataChunks().join(), data);
        // The remaining 40 bytes need two chunks, so 3 of the 5 new credits are left.
        QCOMPARE(ble.txCredits(), 3);
    }

    void chunkSizeFollowsTheMtu_data()
    {
        // The indication is one unsigned byte: 0xF4 gives 244. A zero or an empty value must leave
        // the size at 20, since a chunk size of zero could not move any data.
        QTest::addColumn<QByteArray>("indication");
        QTest::addColumn<int>("mtu");
        QTest::newRow("zero keeps") << QByteArray(1, '\0') << 20;
        QTest::newRow("empty keeps") << QByteArray() << 20;
        QTest::newRow("244") << QByteArray(1, char(0xF4)) << 244;
    }

    void chunkSizeFollowsTheMtu()
    {
        QFETCH(QByteArray, indication);
        QFETCH(int, mtu);
        TBleSerial ble;
        openConnected(ble);
        serial()->indicateMtu(indication);
        QCOMPARE(ble.mtu(), mtu);
        serial()->indicateCredits(1);
        // 300 bytes exceed the largest size in the table, so the first chunk is always a full one
        // and its length shows the limit in use.
        ble.write(QByteArray(300, 'x'));
        QCOMPARE(serial()->dataChunks().first().size(), mtu);
    }

    void receiveCreditsAreToppedUp()
    {
        TBleSerial ble;
        openConnected(ble);
        QSignalSpy ready(&ble, &TBleSerial::readyRead);
        // Credits are counted per notification, not per byte. After 224 of them 240 - 224 = 16
        // remain, which does not yet trigger a grant.
        for (int i = 0; i < 224; ++i)
            serial()->notifyData("p");
        QCOMPARE(ble.rxCredits(), 16);
        QCOMPARE(serial()->creditGrants().size(), 1);
        serial()->notifyData("p");
        // The 225th notification leaves 15, which triggers another grant of 240. 15 + 240 = 255 is
        // also the largest count that fits in one byte, so granting any earlier would exceed it.
        QCOMPARE(ble.rxCredits(), 255);
        QCOMPARE(serial()->creditGrants().size(), 2);
        QCOMPARE(ready.size(), 1); // once for the batch that found the buffer empty
        QCOMPARE(ble.readAll().size(), 225);
        serial()->notifyData(QByteArray()); // an empty value changes nothing
        QCOMPARE(ble.rxCredits(), 255);
        // readAll() emptied the buffer, so the next data announces itself again.
        serial()->notifyData("q");
        QCOMPARE(ready.size(), 2);
    }

    void firstErrorRetriesSecondFails()
    {
        // Two errors are needed to see a failure, because the first one is answered with a retry
        // on a new controller. restartTimer is emitted for that retry, not for the final failure.
        m_connectErrors = QStringList({QStringLiteral("radio busy"), QStringLiteral("radio busy")});
        TBleSerial ble;
        QSignalSpy restart(&ble, &TBleSerial::restartTimer);
        QSignalSpy failed(&ble, &TBleSerial::connectFailed);
        QSignalSpy connected(&ble, &TBleSerial::connected);
        ble.setDevice(QStringLiteral("00:11:22:33:44:55"));
        ble.doOpenInSlot();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
        QCOMPARE(restart.size(), 1);
        QCOMPARE(m_controllers.size(), 2);
        QCOMPARE(connected.size(), 0);
    }

    void firstErrorRetriesAndConnects()
    {
        m_connectErrors = QStringList({QStringLiteral("radio busy")});
        TBleSerial ble;
        QSignalSpy restart(&ble, &TBleSerial::restartTimer);
        openConnected(ble);
        QCOMPARE(restart.size(), 1);
    }

    void deviceWithoutTheSerialService()
    {
        // The service list is replaced, so discovery succeeds but finds no serial service. This is
        // reported through error with its own text.
        m_script = [](TFakeGattController *c) { c->services = {QBluetoothUuid(quint16(0x180F))}; };
        TBleSerial ble;
        QSignalSpy error(&ble, &TBleSerial::error);
        ble.doOpenInSlot();
        QTRY_COMPARE_WITH_TIMEOUT(error.size(), 1, kWaitMs);
        QCOMPARE(error.first().first().toString(), QStringLiteral("Failed finding Plovex BLE service"));
    }

    void missingDescriptorFailsTheConnect()
    {
        m_script = [](TFakeGattController *c) {
            // The hook is needed because the service does not exist yet when the script runs. The
            // MTU subscription is the last of the three, so the first two can succeed, yet no
            // credits may be granted.
            c->onServiceCreated = [](TFakeGattService *s) { s->removeDescriptorOf(TBleSerial::MtuUuid); };
        };
        TBleSerial ble;
        QSignalSpy failed(&ble, &TBleSerial::connectFailed);
        QSignalSpy connected(&ble, &TBleSerial::connected);
        ble.doOpenInSlot();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
        QCOMPARE(connected.size(), 0);
        QVERIFY(serial()->creditGrants().isEmpty());
    }

    // A chunk the stack refuses is not reported as sent, and the failure is reported at once.
    void refusedChunkIsAnError()
    {
        TBleSerial ble;
        openConnected(ble);
        QSignalSpy written(&ble, &TBleSerial::bytesWritten);
        QSignalSpy error(&ble, &TBleSerial::error);
        serial()->indicateCredits(2);
        serial()->setRefuseDataWrites(true);
        // write() still accepts all 40 bytes, since the refusal hits the chunk and not the
        // queueing. The error arrives before write() returns, and the queue is dropped, so the
        // second credit sends nothing.
        QCOMPARE(ble.write(QByteArray(40, 'x')), qint64(40));
        QCOMPARE(error.size(), 1);
        QCOMPARE(error.first().first().toString(), TBleSerial::WriteFailedError);
        QTest::qWait(100);
        QVERIFY(written.isEmpty());
        QCOMPARE(ble.pendingTxBytes(), 0);
    }

    // Through the I/O client: the user text at once, and the link closed.
    void ioClientReportsARefusedWrite()
    {
        m_script = [](TFakeGattController *c) {
            c->onServiceCreated = [](TFakeGattService *s) {
                s->setAutoCredits(8);
                s->setRefuseDataWrites(true);
            };
        };
        TIOClient client;
        TIOClientProbe probe(&client);
        connectOverBle(client, probe);
        client.writeText(QStringLiteral("VER\r"));
        // The limit here is one second rather than kWaitMs, so an error that came out of some long
        // timeout would fail the test.
        QTRY_COMPARE_WITH_TIMEOUT(probe.errors.size(), 1, 1000);
        QCOMPARE(probe.errors.first(), QStringLiteral("Failed sending data to station. Is the device still in range?"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.disconnectedCount, 1, kWaitMs);
        QCOMPARE(probe.bytesWritten, qlonglong(0));
    }

    // A serial service without the characteristic the program writes commands to fails the connect.
    void missingDataCharacteristicFailsTheConnect_data()
    {
        QTest::addColumn<QBluetoothUuid>("missing");
        QTest::newRow("data to station") << TBleSerial::DataToStationUuid;
        QTest::newRow("credits to station") << TBleSerial::CreditsToStationUuid;
    }

    void missingDataCharacteristicFailsTheConnect()
    {
        QFETCH(QBluetoothUuid, missing);
        m_script = [missing](TFakeGattController *c) {
            c->onServiceCreated = [missing](TFakeGattService *s) { s->removeCharacteristic(missing); };
        };
        TBleSerial ble;
        QSignalSpy failed(&ble, &TBleSerial::connectFailed);
        QSignalSpy connected(&ble, &TBleSerial::connected);
        ble.doOpenInSlot();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
        // Waits three times the shortened connected delay, so that a connected() still scheduled
        // after the failure would be caught.
        QTest::qWait(3 * kShortMs);
        QCOMPARE(connected.size(), 0);
    }

    void disconnectionIsAnError()
    {
        TBleSerial ble;
        openConnected(ble);
        QSignalSpy error(&ble, &TBleSerial::error);
        // dropLink() acts as the peripheral going away; the error has to be emitted during the
        // call.
        m_controllers.last()->dropLink();
        QCOMPARE(error.size(), 1);
        QCOMPARE(error.first().first().toString(), QStringLiteral("BLE device disconnected."));
        ble.close();
        QVERIFY(!ble.isConnected());
        QCOMPARE(ble.write("x"), qint64(-1));
    }

    void ioClientTalksOverBle()
    {
        m_script = [](TFakeGattController *c) {
            c->onServiceCreated = [](TFakeGattService *s) {
                s->setAutoCredits(8);
                // The responder sees the command without its carriage return. The 0x03 byte ends a
                // reply and is removed before the probe gets the text.
                s->setResponder([](const QByteArray &line) {
                    return line == "VER" ? QByteArray("\r\nMRV lumeDax 1000 v4.1 over a radio link\r\n\x03")
                                         : QByteArray("?\x03");
                });
            };
        };
        TIOClient client;
        TIOClientProbe probe(&client);
        connectOverBle(client, probe);
        client.writeText(QStringLiteral("VER\r"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.readyCount, 1, kWaitMs);
        QCOMPARE(probe.replies.first(), QByteArray("\r\nMRV lumeDax 1000 v4.1 over a radio link\r\n"));
        // Counts the carriage return too: "VER\r" is 4 bytes.
        QCOMPARE(probe.bytesWritten, qlonglong(4));
        emit client.disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(probe.disconnectedCount, 1, kWaitMs);
    }

    void ioClientReportsAFailedBleConnect()
    {
        // Both attempts must fail before the client reports anything. It then shows its own advice
        // in place of the "no radio" text, and passes the retry on as a restartTimer event.
        m_connectErrors = QStringList({QStringLiteral("no radio"), QStringLiteral("no radio")});
        TIOClient client;
        TIOClientProbe probe(&client);
        TConnectSettings cs;
        cs.connectType = TConnectSettings::BLE;
        cs.bleDevice = QStringLiteral("00:11:22:33:44:55");
        emit client.setConnectSettings(cs);
        emit client.connect();
        QTRY_COMPARE_WITH_TIMEOUT(probe.errors.size(), 1, kWaitMs);
        QCOMPARE(probe.errors.first(), QStringLiteral("Please verify Bluetooth is enabled and device is in-range."));
        QVERIFY(probe.events.contains(QStringLiteral("restartTimer")));
        QCOMPARE(probe.connectedCount, 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class.
QUILLMAR_TEST_MAIN(TestBleSerial)
#include "tst_bleserial.moc"
