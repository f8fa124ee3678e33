/*
 * Checks what TCorvane3 puts in its exchange record when a setup is sent, with the station data
 * supplied by callbacks. installSource() replaces the class-wide source with lambdas that read the
 * m_ fields; a test fills these before sendSetup() and then reads stationInfo() and setup(). Since
 * the source is static and the lambdas point to this test object, cleanup() puts the default
 * source back.
 */
#include "ttestenv.h"

#include "tcorvane3.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

class TestTCorvane3 : public QObject
{
    Q_OBJECT

private:
    QString m_type;
    QString m_name;
    QByteArray m_setup;
    int m_numberReads = 0;

    // The lambdas read the fields when they are called, not when they are installed, so a test may
    // fill the fields afterwards.
    void installSource()
    {
        TCorvane3Source s;
        s.currentSetup = [this] { return m_setup; };
        s.currentStationType = [this] { return m_type; };
        s.currentStationName = [this] { return m_name; };
        s.mrvStationNumber = [this](const QByteArray &setup) {
            ++m_numberReads;
            // The first four bytes of the setup become the number: "0042 setup bytes" gives
            // MRV-0042.
            return setup.isEmpty() ? QString() : QStringLiteral("MRV-") + QString::fromLatin1(setup.left(4));
        };
        TCorvane3::setSource(s);
    }

private slots:
    // Qt Test runs this after every test function and after each data row, also when one has
    // failed.
    void cleanup()
    {
        TCorvane3::setSource(TCorvane3::defaultSource());
    }

    void exchangeRecordDescribesCurrentStation_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("expectedType");
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<int>("numberReads");
        QTest::newRow("QV3") << "Quavon QV3-1" << true << "Quavon QV3-1" << "River gauge" << 0;
        // The type is replaced in the record, while the identity still is the station's name.
        QTest::newRow("Kyrex 100 as 500") << "Kyrex 100" << false << "Kyrex 500" << "River gauge" << 0;
        QTest::newRow("MRV number from setup") << "Plovex lumeDax 1000" << true << "Plovex lumeDax 1000"
                                               << "MRV-0042" << 1;
    }

    void exchangeRecordDescribesCurrentStation()
    {
        QFETCH(QString, type);
        QFETCH(bool, flag);
        QFETCH(QString, expectedType);
        QFETCH(QString, expectedId);
        QFETCH(int, numberReads);
        installSource();
        // One test object serves all data rows, so the count left by the row before has to be
        // dropped.
        m_numberReads = 0;
        m_type = type;
        m_name = QStringLiteral("River gauge");
        m_setup = QByteArray("0042 setup bytes");
        TCorvane3 cv3;
        QVERIFY(!cv3.isDetected());
        cv3.sendSetup(flag);
        QCOMPARE(cv3.stationInfo().stationType, expectedType);
        QCOMPARE(cv3.stationInfo().stationId, expectedId);
        QCOMPARE(cv3.stationInfo().updateFlag, flag ? QStringLiteral("true") : QStringLiteral("false"));
        QCOMPARE(cv3.setup(), m_setup);
        QVERIFY(cv3.stationInfo().extraText1.isEmpty());
        // Only an MRV logger's identity is read from its setup; the others go by the station's name.
        QCOMPARE(m_numberReads, numberReads);
    }

    void withoutStationEverythingIsEmpty()
    {
        TCorvane3::setSource(TCorvane3::defaultSource()); // no application object, no stations model
        TCorvane3 cv3;
        cv3.sendSetup(false);
        QVERIFY(cv3.setup().isEmpty());
        QVERIFY(cv3.stationInfo().stationType.isEmpty());
        QVERIFY(!cv3.pending());
        // False tells Qt to go on handling the event; the null message must not be read.
        QVERIFY(!cv3.nativeEventFilter(QByteArray("xcb_generic_event_t"), nullptr, nullptr));
    }
};

QUILLMAR_TEST_MAIN(TestTCorvane3)
#include "tst_tcorvane3.moc"
