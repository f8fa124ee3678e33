/*
 * Checks the static functions of TSystemLength with data tables: parsing a reply into metres,
 * showing metres in a unit and locale, turning typed text into a command value, and naming the
 * range bounds. Each test slot runs once per row of the slot with the same name plus _data, and
 * fetches its columns by name. The rows share no state, since the functions take unit and locale
 * as arguments and hand results back through a reference or return value.
 */
#include "ttestenv.h"

#include "tsystemlength.h"

#include <QtTest>

// Lets a Verdict travel through the QVariant storage behind addColumn and QFETCH. It has to stand
// at global scope, ahead of the first use as a column type.
Q_DECLARE_METATYPE(TSystemLength::Verdict)

// The system length's readings, range and command values, in both units and two locales.
class TestTSystemLength : public QObject
{
    Q_OBJECT

private slots:
    void display_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("metres") << "System length is 10 m" << "m" << "en_US" << "10.00";
        // 10 m / 0.3048 = 32.808 ft, shown with two decimals as 32.81.
        QTest::newRow("feet") << "System length is 10 m" << "ft" << "en_US" << "32.81";
        QTest::newRow("German") << "System length is 10 m" << "m" << "de_DE" << "10,00";
    }
    void display()
    {
        QFETCH(QString, reply);
        QFETCH(QString, unit);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        double metres = 0;
        // QVERIFY leaves the test on failure, so the starting 0 is never shown as if it had been
        // parsed.
        QVERIFY(TSystemLength::parseReply(reply, metres));
        QCOMPARE(TSystemLength::displayText(metres, unit, QLocale(locale)), shown);
    }

    // A reply without a number in its fourth word holds no length.
    void replyRefused_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("ERROR") << "ERROR";
        // The number is there, but as the third word; the fourth is missing.
        QTest::newRow("three words") << "System length 10";
        QTest::newRow("not a number") << "System length is abc m";
    }
    void replyRefused()
    {
        QFETCH(QString, reply);
        // A starting value no row contains, to prove that a refused reply leaves the caller's
        // variable untouched.
        double metres = 42;
        QVERIFY(!TSystemLength::parseReply(reply, metres));
        QCOMPARE(metres, 42.0);
    }

    // A typed length goes as typed (in metres) or converted (from feet), or not at all: a length outside 1 m to
    // 850 m is refused, never moved to the nearest bound, and "1e9" is a number that is too long.
    void commandValue_data()
    {
        using V = TSystemLength::Verdict;
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<V>("verdict");
        QTest::addColumn<QString>("sent");
        // 32.81 ft * 0.3048 = 10.0005 m, sent with three decimals.
        QTest::newRow("feet to metres") << "32.81" << "ft" << "en_US" << V::Taken << "10.000";
        QTest::newRow("German comma") << "12,5" << "m" << "de_DE" << V::Taken << "12.5";
        // The comma counts as a decimal sign even where the locale groups thousands with it, and
        // the value goes out with a point.
        QTest::newRow("comma in English") << "12,5" << "m" << "en_US" << V::Taken << "12.5";
        QTest::newRow("lowest") << "1" << "m" << "en_US" << V::Taken << "1";
        QTest::newRow("highest") << "850" << "m" << "en_US" << V::Taken << "850";
        // 3.29 ft is 1.0028 m, just inside the range; 3.28 ft would be 0.9997 m and refused.
        QTest::newRow("feet lowest shown") << "3.29" << "ft" << "en_US" << V::Taken << "1.003";
        QTest::newRow("feet highest shown") << "2788.71" << "ft" << "en_US" << V::Taken << "849.999";
        QTest::newRow("exponent") << "1.5e2" << "m" << "en_US" << V::Taken << "150";
        QTest::newRow("below range") << "0.5" << "m" << "en_US" << V::OutOfRange << "";
        QTest::newRow("negative") << "-5" << "m" << "de_DE" << V::OutOfRange << "";
        QTest::newRow("above range") << "2000" << "m" << "en_US" << V::OutOfRange << "";
        QTest::newRow("99999") << "99999" << "m" << "en_US" << V::OutOfRange << "";
        QTest::newRow("1e9") << "1e9" << "m" << "en_US" << V::OutOfRange << "";
        // Too large for a double, yet still reported as out of range rather than as no number.
        QTest::newRow("beyond a double") << "1e999" << "m" << "en_US" << V::OutOfRange << "";
        QTest::newRow("feet above range") << "3000" << "ft" << "en_US" << V::OutOfRange << "";
        QTest::newRow("feet below range") << "3" << "ft" << "en_US" << V::OutOfRange << "";
        QTest::newRow("letters") << "abc" << "m" << "en_US" << V::NotANumber << "";
        QTest::newRow("empty") << "" << "ft" << "en_US" << V::NotANumber << "";
        // The leading 10 is not taken on its own: text after it makes the whole input no number.
        QTest::newRow("line break") << "10\r!db erase" << "m" << "en_US" << V::NotANumber << "";
    }
    void commandValue()
    {
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(QString, locale);
        QFETCH(TSystemLength::Verdict, verdict);
        QFETCH(QString, sent);
        QString out = QStringLiteral("held");
        QCOMPARE(TSystemLength::commandValue(typed, unit, QLocale(locale), out), verdict);
        // Refused rows ignore the sent column and expect the output to keep its earlier text.
        QCOMPARE(out, verdict == TSystemLength::Verdict::Taken ? sent : QStringLiteral("held"));
    }

    // The bounds a refusal names lie within the range, in the unit and the locale shown.
    void rangeTexts_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::newRow("metres") << "m" << "en_US" << "1.00" << "850.00";
        // The lower bound rounds up (3.2808 to 3.29) and the upper one down (2788.714 to 2788.71),
        // so typing either shown bound is accepted by commandValue.
        QTest::newRow("feet") << "ft" << "en_US" << "3.29" << "2788.71";
        QTest::newRow("German feet") << "ft" << "de_DE" << "3,29" << "2788,71";
    }
    void rangeTexts()
    {
        QFETCH(QString, unit);
        QFETCH(QString, locale);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QCOMPARE(TSystemLength::lowestText(unit, QLocale(locale)), lowest);
        QCOMPARE(TSystemLength::highestText(unit, QLocale(locale)), highest);
    }
};

QUILLMAR_TEST_MAIN(TestTSystemLength)
#include "tst_tsystemlength.moc"
