/*
 * Checks how typed text becomes a number: which spellings are read, how limits apply, and what
 * text or refusal comes out. The first test varies the default locale, the second sets the
 * desktop's locale and the program's language apart from each other. Both settings are
 * process-wide, so cleanup resets them after each row.
 */
#include "tappsettings.h"
#include "tnumberinput.h"
#include "ttestenv.h"

#include <QLocale>
#include <QtTest>

// A typed number read in the C or the locale's form, limited, and written back in plain decimals; everything
// else refused with a message naming what was typed.
class TestTNumberInput : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        TAppSettings::setCurrentLanguageCode(QString());
    }

    void reads_data()
    {
        QTest::addColumn<QString>("locale");
        // Chooses between TNumberInput::whole and TNumberInput::real for the row.
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("ok");
        // Stays empty in refused rows, where reads() does not compare it.
        QTest::addColumn<QString>("text");
        // Wide enough not to limit the rows that use it, 1.5E21 included.
        const double big = 1e30;
        // Reals: the typed decimals kept, "." in the result whatever the locale.
        QTest::newRow("C decimals kept") << "C" << false << "12.50" << -big << big << true << "12.50";
        QTest::newRow("blanks around") << "C" << false << "  -3 " << -big << big << true << "-3";
        QTest::newRow("de comma") << "de_DE" << false << "1234,5" << -big << big << true << "1234.5";
        // The point is the group separator in German, yet 1.500 is read as one and a half, not as
        // fifteen hundred.
        QTest::newRow("de point is C") << "de_DE" << false << "1.500" << -big << big << true << "1.500";
        QTest::newRow("small exponent") << "C" << false << "1e-7" << -big << big << true << "0.0000001";
        QTest::newRow("large exponent") << "C" << false << "1.5E21" << -big << big << true
                                        << "1500000000000000000000";
        QTest::newRow("de exponent") << "de_DE" << false << "2,5e-7" << -big << big << true << "0.00000025";
        // The limit takes as many decimals as were typed: 2000000.5 has one, so the result is
        // 1000000.0.
        QTest::newRow("limited above") << "C" << false << "2000000.5" << -1e6 << 1e6 << true << "1000000.0";
        // No decimals were typed, but the limit keeps the one it needs: 0.1 rounded to 0 would lie
        // below the minimum.
        QTest::newRow("limited below") << "C" << false << "-7" << 0.1 << 5.0 << true << "0.1";
        QTest::newRow("no minus zero") << "C" << false << "-0" << -big << big << true << "0";
        // Refused: no number, not finite, group separators, two numbers.
        QTest::newRow("letters") << "C" << false << "abc" << -big << big << false << "";
        QTest::newRow("empty") << "C" << false << "" << -big << big << false << "";
        QTest::newRow("trailing letters") << "C" << false << "5.2x" << -big << big << false << "";
        // Qt's own conversion to double accepts inf and nan, so these two rows need a refusal
        // beyond a failed conversion.
        QTest::newRow("infinity") << "C" << false << "inf" << -big << big << false << "";
        QTest::newRow("not a number") << "C" << false << "nan" << -big << big << false << "";
        // QLocale accepts group separators by default and would read this as 1000.
        QTest::newRow("en group separator") << "en_US" << false << "1,000" << -big << big << false << "";
        QTest::newRow("de groups and comma") << "de_DE" << false << "1.000,5" << -big << big << false << "";
        QTest::newRow("comma in C") << "C" << false << "1,5" << -big << big << false << "";
        QTest::newRow("hexadecimal") << "C" << false << "0x10" << -big << big << false << "";
        QTest::newRow("two numbers") << "C" << false << "1 2" << -big << big << false << "";
        // Whole numbers: a fraction is refused, an exponent or ".0" is a whole number too.
        QTest::newRow("whole") << "C" << true << "42" << 0.0 << 100.0 << true << "42";
        // 4294967296 is 2 to the power of 32. Cut to 32 bits it would be 0, which lies within the
        // limits, so the row shows that limiting works on the full value.
        QTest::newRow("whole limited") << "C" << true << "4294967296" << 0.0 << 4026531840.0 << true << "4026531840";
        QTest::newRow("whole negative to floor") << "C" << true << "-5" << 0.0 << 9.0 << true << "0";
        // The decimals are dropped from the result here, while a real keeps them.
        QTest::newRow("whole with point zero") << "C" << true << "12.0" << 0.0 << 100.0 << true << "12";
        QTest::newRow("whole exponent") << "C" << true << "1e3" << 0.0 << 5000.0 << true << "1000";
        // A fraction is refused, not rounded to 12 or 13.
        QTest::newRow("whole with fraction") << "C" << true << "12.5" << 0.0 << 100.0 << false << "";
        QTest::newRow("whole letters") << "C" << true << "x" << 0.0 << 100.0 << false << "";
    }

    void reads()
    {
        QFETCH(QString, locale);
        QFETCH(bool, whole);
        QFETCH(QString, typed);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        const TNumberInput n = whole ? TNumberInput::whole(typed, min, max) : TNumberInput::real(typed, min, max);
        QCOMPARE(n.ok(), ok);
        // The message and the result go together: accepted input has an empty refusal, refused
        // input has a text.
        QCOMPARE(n.refusal().isEmpty(), ok);
        // The message must quote the typed text without its outer blanks. Empty input has nothing
        // to quote, so for it the check above, that there is a message, is enough.
        if (ok)
            QCOMPARE(n.text(), text);
        else if (!typed.trimmed().isEmpty())
            QVERIFY2(n.refusal().contains(QLatin1Char('"') + typed.trimmed() + QLatin1Char('"')),
                     qPrintable(n.refusal()));
    }

    // The decimal separator of the language the program speaks is read whatever the desktop's number format
    // says, and the point always; a comma of no language the program speaks stays refused.
    void readsTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        // The desktop's separator is the point and the language's is the comma: 1,5 is read by the
        // language and written back as 1.5.
        QTest::newRow("German on a point desktop") << "C" << "de" << "1,5" << true << "1.5";
        QTest::newRow("German density") << "C" << "de" << "1,02" << true << "1.02";
        QTest::newRow("German, the point") << "C" << "de" << "1.5" << true << "1.5";
        // The comma groups digits on this desktop, but the French decimal comma decides.
        QTest::newRow("French comma") << "en_US" << "fr" << "-0,25" << true << "-0.25";
        // The exponent moves the separator three places to the left: 2,5e-3 becomes 0.0025.
        QTest::newRow("Spanish comma") << "C" << "es" << "2,5e-3" << true << "0.0025";
        QTest::newRow("German groups refused") << "C" << "de" << "1.000,5" << false << "";
        // The same text as in the first row; only the language differs, and with it the answer.
        QTest::newRow("English comma refused") << "C" << "en" << "1,5" << false << "";
        QTest::newRow("English word refused") << "C" << "en" << "zwei" << false << "";
    }

    void readsTheProgramsLanguage()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(desktop));
        TAppSettings::setCurrentLanguageCode(language);
        const TNumberInput real = TNumberInput::real(typed, -1e9, 1e9);
        QCOMPARE(real.ok(), ok);
        // Unlike in reads(), the text is compared for refused input as well, so it must be empty
        // then.
        QCOMPARE(real.text(), text);
        // A whole number reads the same separators: "3,0" is three in German.
        const TNumberInput whole = TNumberInput::whole(QStringLiteral("3") + QLocale(language).decimalPoint() + "0",
                                                       0, 10);
        // This input is built from the language's separator and not from the typed column, so it
        // must be accepted even in rows whose typed text is refused.
        QVERIFY(whole.ok());
        QCOMPARE(whole.text(), QStringLiteral("3"));
    }
};

QUILLMAR_TEST_MAIN(TestTNumberInput)
#include "tst_tnumberinput.moc"
