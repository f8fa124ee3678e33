#include "ttestenv.h"

#include "tmrvchannelmap.h"

#include <QtTest>

// The channel ticks of a transmission or an alarm action and the sensors text written from them.
class TestTMrvChannelMap : public QObject
{
    Q_OBJECT

    const QStringList m_channels{"0001", "0002", "0003", "UBAT"};

private slots:
    // Which channels a stored text ticks, and what the text becomes once any tick is changed (here: a channel
    // ticked and ticked off again, which leaves the ticks as loaded).
    void load_data()
    {
        QTest::addColumn<QString>("sensors");
        QTest::addColumn<bool>("allowAll");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("three of four") << "00010003UBAT" << false << QStringList{"0001", "0003", "UBAT"}
                                       << "00010003UBAT";
        QTest::newRow("unknown number dropped") << "0001XYZ9" << false << QStringList{"0001"} << "0001";
        QTest::newRow("stored out of order") << "UBAT0002" << false << QStringList{"0002", "UBAT"} << "0002UBAT";
        QTest::newRow("short last piece") << "0001000" << false << QStringList{"0001"} << "0001";
        QTest::newRow("all, action") << "0000" << true << m_channels << "000100020003UBAT";
        QTest::newRow("all, transmission") << "0000" << false << QStringList() << "";
        QTest::newRow("0000 among others") << "00000001" << true << QStringList{"0001"} << "0001";
        QTest::newRow("empty") << "" << true << QStringList() << "";
    }

    void load()
    {
        QFETCH(QString, sensors);
        QFETCH(bool, allowAll);
        QFETCH(QStringList, ticked);
        QFETCH(QString, rewritten);
        TMrvChannelMap map;
        map.load(sensors, m_channels, allowAll);
        for (const QString &number : m_channels)
            QCOMPARE(map.isTicked(number), ticked.contains(number));
        QVERIFY(map.setTicked(QStringLiteral("0002"), !ticked.contains(QStringLiteral("0002"))));
        QVERIFY(map.setTicked(QStringLiteral("0002"), ticked.contains(QStringLiteral("0002"))));
        QCOMPARE(map.sensorsText(), rewritten);
    }

    // A number the page never asked about cannot be ticked; once asked about, it can. Ticks are written in
    // text order, not in the order the user clicked.
    void tickOnlyKnownNumbers()
    {
        TMrvChannelMap map;
        map.load(QString(), m_channels);
        QVERIFY(!map.setTicked(QStringLiteral("UBAT"), true));
        QCOMPARE(map.sensorsText(), QString());
        QVERIFY(!map.isTicked(QStringLiteral("UBAT")));
        QVERIFY(!map.isTicked(QStringLiteral("0002")));
        QVERIFY(map.setTicked(QStringLiteral("UBAT"), true));
        QVERIFY(map.setTicked(QStringLiteral("0002"), true));
        QVERIFY(!map.setTicked(QStringLiteral("0002"), true));
        QCOMPARE(map.sensorsText(), QStringLiteral("0002UBAT"));
    }

    // "0000" ticks every channel; ticking one off writes the others in ascending order, and ticking it on again
    // writes every number, never "0000".
    void allChannelsThenOneOff()
    {
        TMrvChannelMap map;
        map.load(TMrvChannelMap::allChannelsText(), {"0003", "0001", "0002"}, true);
        QVERIFY(map.setTicked(QStringLiteral("0002"), false));
        QCOMPARE(map.sensorsText(), QStringLiteral("00010003"));
        QVERIFY(map.setTicked(QStringLiteral("0002"), true));
        QCOMPARE(map.sensorsText(), QStringLiteral("000100020003"));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvChannelMap)
#include "tst_tmrvchannelmap.moc"
