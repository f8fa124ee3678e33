/*
 * Checks how a TReading decides that it is good, how it turns value, units and quality into one
 * text, and what clear() leaves behind. The text depends on the default QLocale, which is state of
 * the whole process, so it is set to C before the first test and again after each one.
 */
#include "treading.h"
#include "ttestenv.h"

#include <QLocale>
#include <QtTest>

// How a reading shows its value and judges its quality.
class TestTReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Also after a failed check: a locale a test set must not reach the next one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Good needs both a quality of "G" or "good", in either case, and a valid timestamp. "Goodish"
    // shows that the whole word must match, not its beginning.
    void isGood_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<bool>("validTime");
        QTest::addColumn<bool>("good");
        QTest::newRow("G") << "G" << true << true;
        QTest::newRow("good lower case") << "good" << true << true;
        QTest::newRow("G without time") << "G" << false << false;
        QTest::newRow("questionable") << "?" << true << false;
        QTest::newRow("Goodish") << "Goodish" << true << false;
    }
    void isGood()
    {
        QFETCH(QString, quality);
        QFETCH(bool, validTime);
        QFETCH(bool, good);
        TReading r;
        r.quality = quality;
        if (validTime)
            r.timestamp = QDateTime(QDate(2024, 1, 31), QTime(13, 5), Qt::UTC);
        QCOMPARE(r.isGood(), good);
    }

    void valueText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rightDigits");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("stationType");
        QTest::addColumn<QString>("text");
        QTest::newRow("rounded") << "12.345" << 2 << "G" << "Kyrex" << "12.35 m G";
        QTest::newRow("questionable") << "12.345" << 2 << "?" << "Kyrex" << "12.35 m ?";
        // With -1 digits the text is not parsed and formatted again, so the zeros at both ends
        // survive.
        QTest::newRow("as received") << "007.10" << -1 << "G" << "Kyrex" << "007.10 m G";
        // Text that is no number ignores the wanted digits and still gets units and quality.
        QTest::newRow("not a number shown as received") << "Err" << 1 << "G" << "Kyrex" << "Err m G";
        // For this station type a good value leaves out the quality letter, and a bad one is
        // replaced by dashes without units.
        QTest::newRow("MRV good") << "12.345" << 2 << "G" << "Plovex lumeDax 1000" << "12.35 m";
        QTest::newRow("MRV bad") << "12.345" << 2 << "B" << "Plovex lumeDax 1000" << "---";
    }
    void valueText()
    {
        QFETCH(QString, value);
        QFETCH(int, rightDigits);
        QFETCH(QString, quality);
        QFETCH(QString, stationType);
        QFETCH(QString, text);
        TReading r;
        r.value = value;
        r.rightDigits = rightDigits;
        r.units = "m";
        r.quality = quality;
        // Every row gets a valid time, so that a missing one cannot spoil the quality under test.
        r.timestamp = QDateTime(QDate(2024, 1, 31), QTime(13, 5), Qt::UTC);
        QCOMPARE(r.valueTextFor(stationType), text);
    }

    // The received value has a decimal point whatever the locale; only the output follows it, so
    // 12.345 with one digit becomes "12,3". With no quality set, a question mark is shown.
    void valueTextFollowsLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        TReading r;
        r.value = "12.345";
        r.rightDigits = 1;
        QCOMPARE(r.valueTextFor("Kyrex"), QStringLiteral("12,3 ?"));
    }

    // Everything checked here returns to its default, including -1 for the digits, but the reading
    // still belongs to its station.
    void clearKeepsStationId()
    {
        TReading r;
        r.stationId = "0000000001";
        r.value = "1";
        r.isEvent = true;
        r.timestamp = QDateTime::currentDateTimeUtc();
        r.clear();
        QCOMPARE(r.stationId, QStringLiteral("0000000001"));
        QVERIFY(r.value.isEmpty());
        QVERIFY(!r.isEvent);
        QCOMPARE(r.rightDigits, -1);
        QVERIFY(r.timestampText().isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTReading)
#include "tst_treading.moc"
