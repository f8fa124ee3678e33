/*
 * Checks TFirmwareVersion, which holds a version number, packed as major times 100 plus minor, and
 * a revision; a value of -1 for either one makes the whole version unknown. Data tables drive
 * numberFromText(), isAfter() and compare(), while text() is checked directly. The rows with -1
 * matter most, because the gate and the comparison treat an unknown version in different ways.
 */
#include "tfirmwareversion.h"

#include <QtTest>

Q_DECLARE_METATYPE(TFirmwareVersion)

// The firmware version every family compares: reading version texts, the "later than" gates that let an
// unknown version pass, and the comparison that keeps an unknown version unknown.
class TestTFirmwareVersion : public QObject
{
    Q_OBJECT

private slots:
    void numberFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("number");
        QTest::newRow("8.28") << "8.28" << true << 828;
        // The minor part is a number: 8.1 is 8 * 100 + 1 = 801 and therefore older than 8.10,
        // which is 810.
        QTest::newRow("8.1 is 801") << "8.1" << true << 801;
        QTest::newRow("8.10") << "8.10" << true << 810;
        QTest::newRow("no dot") << "8" << false << -5;
        QTest::newRow("two dots") << "8.2.1" << false << -5;
        QTest::newRow("empty minor") << "8." << false << -5;
        QTest::newRow("letter") << "8.2a" << false << -5;
        QTest::newRow("sign") << "-8.2" << false << -5;
        // The packed value 1234567801 would still fit a 32-bit int, so it is the length of the
        // text that is refused.
        QTest::newRow("too long") << "12345678.1" << false << -5;
    }
    void numberFromText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, number);
        // No accepted text gives -5, so the failing rows also show that the output is left
        // untouched on refusal.
        int n = -5;
        QCOMPARE(TFirmwareVersion::numberFromText(text, n), ok);
        QCOMPARE(n, number);
    }

    void isAfter_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("after");
        // Gate: later than 8.10 r2473.
        QTest::newRow("unknown") << -1 << -1 << true;
        // 800 alone would be below 810, yet the missing revision makes the version unknown and the
        // gate opens.
        QTest::newRow("unknown revision") << 800 << -1 << true;
        QTest::newRow("unknown number") << -1 << 10 << true;
        QTest::newRow("same") << 810 << 2473 << false;
        QTest::newRow("next revision") << 810 << 2474 << true;
        QTest::newRow("older revision") << 810 << 100 << false;
        QTest::newRow("newer number, old revision") << 811 << 0 << true;
        QTest::newRow("older number, new revision") << 809 << 9999 << false;
    }
    void isAfter()
    {
        QFETCH(int, number);
        QFETCH(int, revision);
        QFETCH(bool, after);
        QCOMPARE(TFirmwareVersion(number, revision).isAfter(810, 2473), after);
    }

    void compare_data()
    {
        using O = TFirmwareVersion::Order;
        QTest::addColumn<TFirmwareVersion>("a");
        QTest::addColumn<TFirmwareVersion>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("unknown station") << TFirmwareVersion() << TFirmwareVersion(828, 3432) << int(O::Unknown);
        // Equal numbers with no revision on one side are not taken as the same or as older.
        QTest::newRow("unknown revision") << TFirmwareVersion(828, -1) << TFirmwareVersion(828, 3432)
                                          << int(O::Unknown);
        QTest::newRow("unknown file") << TFirmwareVersion(828, 3432) << TFirmwareVersion() << int(O::Unknown);
        QTest::newRow("older") << TFirmwareVersion(824, 3432) << TFirmwareVersion(828, 1) << int(O::Older);
        QTest::newRow("older revision") << TFirmwareVersion(828, 3431) << TFirmwareVersion(828, 3432)
                                        << int(O::Older);
        QTest::newRow("same") << TFirmwareVersion(828, 3432) << TFirmwareVersion(828, 3432) << int(O::Same);
        QTest::newRow("newer") << TFirmwareVersion(900, 1) << TFirmwareVersion(828, 3432) << int(O::Newer);
    }
    void compare()
    {
        QFETCH(TFirmwareVersion, a);
        QFETCH(TFirmwareVersion, b);
        QFETCH(int, order);
        QCOMPARE(int(a.compare(b)), order);
    }

    void text()
    {
        // The number is split back into 8 and 05, the minor part padded to two digits.
        QCOMPARE(TFirmwareVersion(805, 3432).text(), QStringLiteral("v8.05, r3432"));
        QCOMPARE(TFirmwareVersion(1028, 1).text(), QStringLiteral("v10.28, r1"));
        QVERIFY(TFirmwareVersion().text().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTFirmwareVersion)
#include "tst_tfirmwareversion.moc"
