/*
 * Drives the BLE serial scanner without depending on a radio, in two ways. Some tests hand made-up
 * device infos to addDevice and read foundDevices at once; others call startScan with a script or
 * a loopback address set and wait in the event loop for error, scanCompleted or scanCanceled. The
 * mobile emulation override, the adapter probe and the loopback variable belong to the whole
 * process rather than to one scanner, so each is put back before the next test can see it.
 */
#include "ttestenv.h"

#include "tbleserialscanner.h"
#include "tplatforminfo.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QBluetoothUuid kSerial(quint16(0xFEFB));

// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
QStringList g_messages;
void recordMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The category goes in front of the text so that a message whose wording never names Bluetooth
    // is still recognised by a category such as "qt.bluetooth".
    g_messages << QString::fromLatin1(context.category) + QLatin1Char(' ') + message;
}

QBluetoothDeviceInfo device(const QString &name, const QList<QBluetoothUuid> &services,
                            const QString &address = QStringLiteral("00:11:22:33:44:55"))
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setServiceUuids(services.toVector());
    return info;
}
}

class TestTBleSerialScanner : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also after a failed check,
    // so an override cannot leak into the next one.
    void cleanup() { TPlatformInfo::clearMobileEmulationOverride(); }

    // The connection screen makes a scanner at start: that alone must not wake the Bluetooth stack (whose
    // complaints about a missing adapter would greet every start); the first scan does.
    void noBluetoothUntilTheFirstScan()
    {
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        {
            // The inner scope destroys the scanner while the recorder is still installed, so
            // messages from its destructor are checked as well.
            TBleSerialScanner scanner;
            // Runs whatever the constructor may have queued; a deferred start of the stack would
            // otherwise go unnoticed.
            QCoreApplication::processEvents();
            scanner.stopScan();
            QVERIFY(!scanner.isScanning());
        }
        qInstallMessageHandler(previous);
        // "luetooth" without its first letter matches both "Bluetooth" and "bluetooth".
        for (const QString &m : qAsConst(g_messages))
            QVERIFY2(!m.contains(QLatin1String("luetooth")) && !m.contains(QLatin1String("Bluez")), qPrintable(m));
    }

    void keepsOnlyLoggersWithTheSerialService_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("advertises");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("dash inserted") << "MV2X1234" << true << QStringList({"00:11:22:33:44:55;MV2X-1234"});
        QTest::newRow("dash kept") << "MV2X-77" << true << QStringList({"00:11:22:33:44:55;MV2X-77"});
        // Differs from the first row only in case and must give no entry: the name is matched
        // case-sensitively.
        QTest::newRow("lower case") << "mv2x1234" << true << QStringList();
        QTest::newRow("no service") << "MV2X1234" << false << QStringList();
        QTest::newRow("other name") << "Thermo" << true << QStringList();
    }

    void keepsOnlyLoggersWithTheSerialService()
    {
        QFETCH(QString, name);
        QFETCH(bool, advertises);
        QFETCH(QStringList, entries);
        // Set explicitly so that entries begin with the address, as the rows expect; with the
        // override on they begin with the device UUID.
        TPlatformInfo::setMobileEmulationOverride(false);
        TBleSerialScanner scanner;
        // An unrelated service is present in every row, so "no service" tests for the missing
        // serial UUID and not merely for an empty list.
        QList<QBluetoothUuid> services = {QBluetoothUuid(quint16(0x180F))};
        if (advertises)
            services << kSerial;
        scanner.addDevice(device(name, services));
        QCOMPARE(scanner.foundDevices(), entries);
    }

    void appleStyleEntriesUseTheDeviceUuid()
    {
        TPlatformInfo::setMobileEmulationOverride(true);
        TBleSerialScanner scanner;
        // toString() keeps the braces, so the expected entry is
        // "{6f1c2a3b-0000-4000-8000-00000000abcd};MV2X-1234".
        const QBluetoothUuid id(QStringLiteral("{6f1c2a3b-0000-4000-8000-00000000abcd}"));
        QBluetoothDeviceInfo info(id, QStringLiteral("MV2X1234"), 0);
        info.setServiceUuids({kSerial});
        scanner.addDevice(info);
        QCOMPARE(scanner.foundDevices(), QStringList({id.toString() + QStringLiteral(";MV2X-1234")}));
    }

    // A failed scan reports its kind; on a desktop without any Bluetooth adapter it reports that instead,
    // whatever the stack's error (a phone always has its radio and reports the stack's error).
    void scanEnds_data()
    {
        // The enum travels as an int, which QTest can store without a metatype registration, and
        // is cast back when the script is built.
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("adapter");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<int>("code");
        QTest::newRow("powered off") << int(QBluetoothDeviceDiscoveryAgent::PoweredOffError) << true << false << 1;
        QTest::newRow("input output") << int(QBluetoothDeviceDiscoveryAgent::InputOutputError) << true << false << 2;
        QTest::newRow("other") << int(QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError) << true << false
                               << 3;
        // The same error as in the "input output" row: with an adapter it gives 2, without one 4,
        // and on a phone without one 2 again.
        QTest::newRow("desktop without adapter")
            << int(QBluetoothDeviceDiscoveryAgent::InputOutputError) << false << false << 4;
        QTest::newRow("phone, radio not listed")
            << int(QBluetoothDeviceDiscoveryAgent::InputOutputError) << false << true << 2;
    }

    void scanEnds()
    {
        QFETCH(int, error);
        QFETCH(bool, adapter);
        QFETCH(bool, phone);
        QFETCH(int, code);
        TBleSerialScanner::setAdapterProbe([adapter] { return adapter; });
        TPlatformInfo::setMobileEmulationOverride(phone);
        TBleSerialScanner scanner;
        scanner.setScript({{10, {}, QBluetoothDeviceDiscoveryAgent::Error(error)}});
        QSignalSpy errors(&scanner, &TBleSerialScanner::error);
        QSignalSpy completed(&scanner, &TBleSerialScanner::scanCompleted);
        scanner.startScan();
        // Holds right after startScan because even a scripted scan ends later, from the event
        // loop.
        QVERIFY(scanner.isScanning());
        QTRY_COMPARE(errors.size(), 1);
        // Cleared before the checks below: a failing one returns at once and would leave this
        // row's probe to later tests.
        TBleSerialScanner::setAdapterProbe({});
        QCOMPARE(errors.first().first().toInt(), code);
        QVERIFY(!scanner.isScanning());
        // A failed scan emits error only, never a completion as well.
        QCOMPARE(completed.size(), 0);
    }

    // Without a radio a script says what each scan finds and when it ends; scans beyond it repeat its last step,
    // and a stop ends a scripted scan as the radio's would.
    void scriptedScans()
    {
        TBleSerialScanner scanner;
        // These devices advertise no service yet are expected in the list, unlike a device passed
        // to addDevice.
        scanner.setScript({{10, {device(QStringLiteral("MV2X-1"), {})}}, {10, {device(QStringLiteral("MV2X-2"), {})}}});
        QSignalSpy completed(&scanner, &TBleSerialScanner::scanCompleted);
        QSignalSpy canceled(&scanner, &TBleSerialScanner::scanCanceled);
        QStringList found;
        // Three scans over two steps: the first finds MV2X-1, the second MV2X-2, and the third
        // MV2X-2 again.
        for (int scan = 0; scan < 3; ++scan) {
            scanner.startScan();
            QVERIFY(scanner.isScanning());
            QVERIFY(scanner.foundDevices().isEmpty());
            // The spy is never cleared, so its count grows by one with each scan.
            QTRY_COMPARE(completed.size(), scan + 1);
            found << scanner.foundDevices();
        }
        QCOMPARE(found, QStringList({"00:11:22:33:44:55;MV2X-1", "00:11:22:33:44:55;MV2X-2",
                                     "00:11:22:33:44:55;MV2X-2"}));
        scanner.startScan();
        scanner.stopScan();
        QVERIFY(!scanner.isScanning());
        QCOMPARE(canceled.size(), 1);
        // Waits well past the scripted step, so a completion still pending after the stop would
        // show up as a fourth one.
        QTest::qWait(50);
        QCOMPARE(completed.size(), 3);
    }

    // Without a radio the loopback logger is the one found; the README and the fake station's help name it as
    // the list shows it.
    void theLoopbackIsListedAsItsHelpSays()
    {
        qputenv("QUILLMAR_BLE_LOOPBACK", "127.0.0.1:1");
        // Unsets the variable on every way out, including the early return of a failed check.
        auto restore = qScopeGuard([] { qunsetenv("QUILLMAR_BLE_LOOPBACK"); });
        TBleSerialScanner scanner;
        QSignalSpy completed(&scanner, &TBleSerialScanner::scanCompleted);
        scanner.startScan();
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(scanner.foundDevices().size(), 1);
        // Takes everything after the first semicolon, the name without its address, and puts it in
        // quotes as the texts do.
        const QString shown = QLatin1Char('"') + scanner.foundDevices().first().section(QLatin1Char(';'), 1)
            + QLatin1Char('"');
        for (const char *path : {"/README.md", "/tests/demo/fakestation.cpp"}) {
            QFile file(QStringLiteral(QUILLMAR_SOURCE_DIR) + QLatin1String(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // In the C++ source the quotes stand escaped inside a string literal; turning \" into
            // " lets one search text serve both files.
            const QString text = QString::fromUtf8(file.readAll()).replace(QLatin1String("\\\""), QLatin1String("\""));
            QVERIFY2(text.contains(shown), qPrintable(QStringLiteral("%1 does not name %2").arg(QLatin1String(path), shown)));
        }
    }

    void aNewScanEmptiesTheList()
    {
        TBleSerialScanner scanner;
        scanner.addDevice(device(QStringLiteral("MV2X1"), {kSerial}));
        QCOMPARE(scanner.foundDevices().size(), 1);
        // No adapter exists here: the scan starts and ends with an error, but the list is emptied first.
        QSignalSpy errors(&scanner, &TBleSerialScanner::error);
        scanner.startScan();
        // Checked before the event loop runs again, so it is startScan itself that must empty the
        // list.
        QCOMPARE(scanner.foundDevices().size(), 0);
        // Either outcome will do, an ended scan or a reported error; the real stack may need
        // longer than the default wait.
        QTRY_VERIFY_WITH_TIMEOUT(!scanner.isScanning() || !errors.isEmpty(), 15000);
        scanner.stopScan();
    }
};

QUILLMAR_TEST_MAIN(TestTBleSerialScanner)
#include "tst_tbleserialscanner.moc"
