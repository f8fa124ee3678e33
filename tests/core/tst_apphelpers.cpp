/*
 * Tests the helpers for numbers, times, lists, file names and dates as text. Most tests are
 * tables: a _data slot fills the rows, and the slot of the same name runs once for each row. The
 * default locale is process-wide state that some tests change, so it is put back after each run.
 * Tests that touch files work in temporary directories of their own.
 */
#include "apphelpers.h"
#include "tappsettings.h"
#include "ttestenv.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QtTest>

#include <cfloat>
#include <climits>
#include <cmath>

class TestAppHelpers : public QObject
{
    Q_OBJECT

private:
    // A failing QVERIFY returns from this helper alone: the test is marked as failed, but the
    // calling slot runs on.
    static void touch(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private slots:
    // QtTest calls this after each data row, also after a failed one, so the locale of one row
    // does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void decimalPoint_data()
    {
        QTest::addColumn<QString>("locale");
        // Picks the helper for the row: locd runs localizeDecimalPoint, delocd runs
        // delocalizeDecimalPoint.
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The last zero must survive, which a plain trip through a double would lose by printing
        // 1234,5.
        QTest::newRow("de locd decimals kept") << "de_DE" << "locd" << "1234.50" << "1234,50";
        QTest::newRow("de locd integer") << "de_DE" << "locd" << "7" << "7";
        // Text that is no number becomes 0 and is not passed through.
        QTest::newRow("de locd not a number") << "de_DE" << "locd" << "abc" << "0";
        QTest::newRow("de locd negative") << "de_DE" << "locd" << "-0.125" << "-0,125";
        QTest::newRow("de delocd comma") << "de_DE" << "delocd" << "1234,50" << "1234.50";
        // The point is accepted under a German locale too, although the comma is the separator
        // there.
        QTest::newRow("de delocd dot") << "de_DE" << "delocd" << "1234.5" << "1234.5";
        QTest::newRow("de delocd integer") << "de_DE" << "delocd" << "12" << "12";
        QTest::newRow("en locd") << "en_US" << "locd" << "1234.50" << "1234.50";
        QTest::newRow("en delocd") << "en_US" << "delocd" << "98765.4321" << "98765.4321";
        // A script engine writes small and large numbers with an exponent; every digit stays.
        QTest::newRow("de locd exponent") << "de_DE" << "locd" << "1e-7" << "0,0000001";
        // The exponent is written out as 21 zeros after the 1.
        QTest::newRow("en locd large exponent") << "en_US" << "locd" << "1e+21" << "1000000000000000000000";
        // The separator moves seven places to the left, which puts six zeros between the point and
        // 25.
        QTest::newRow("de delocd exponent") << "de_DE" << "delocd" << "2,5e-7" << "0.00000025";
    }
    void decimalPoint()
    {
        QFETCH(QString, locale);
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // As start-up sets it: the locale without group separators.
        QLocale l(locale);
        // With grouping left on, a German locale writes 1234.50 as 1.234,50, which the rows do not
        // expect.
        l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
        QLocale::setDefault(l);
        QCOMPARE(function == QLatin1String("locd") ? localizeDecimalPoint(input) : delocalizeDecimalPoint(input), expected);
    }

    void fuzzy_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<bool>("equal");
        // Floats one rounding step apart, about 1.2e-7 at 1.0, count as equal; 1.001 in the next
        // row is thousands of steps away and does not.
        QTest::newRow("next float") << 1.0f << std::nextafter(1.0f, 2.0f) << true;
        QTest::newRow("1.001") << 1.0f << 1.001f << false;
        QTest::newRow("zeros") << 0.0f << 0.0f << true;
        // FLT_MIN is the smallest normal positive float. An absolute tolerance would take it for
        // zero and fail this row.
        QTest::newRow("zero vs tiny") << 0.0f << FLT_MIN << false;
        QTest::newRow("large neighbours") << 1.0e30f << std::nextafter(1.0e30f, 0.0f) << true;
        // With == a NaN differs even from itself, so the helper has to treat a pair of them as a
        // case of its own.
        QTest::newRow("nan") << std::nanf("") << std::nanf("") << true;
        // An erased field reads as all ones: a NaN of another payload is still the same "not a number".
        QTest::newRow("nan payloads") << std::nanf("") << -std::nanf("1") << true;
        QTest::newRow("nan vs number") << std::nanf("") << 1.0f << false;
        // Infinity minus infinity is NaN, so a comparison by difference alone would call these two
        // unequal.
        QTest::newRow("infinities") << INFINITY << INFINITY << true;
        QTest::newRow("infinity vs largest") << INFINITY << FLT_MAX << false;
        QTest::newRow("opposite infinities") << INFINITY << -INFINITY << false;
    }
    void fuzzy()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(bool, equal);
        QCOMPARE(fuzzyEqual(a, b), equal);
    }

    void commaLists()
    {
        // Empty entries are dropped in the middle and at the end, so a list with empty entries
        // does not survive joining and splitting.
        QCOMPARE(splitByComma(QStringLiteral("a,,b,")), (QStringList{"a", "b"}));
        QCOMPARE(splitByComma(QString()), QStringList());
        QCOMPARE(joinWithComma({"a", "b"}), QStringLiteral("a,b"));
        QCOMPARE(joinWithComma({}), QString());
    }

    void timeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        // The parts are hours, minutes, seconds and milliseconds from the left, and missing ones
        // count as zero: 01:30 is 3600000 + 1800000 = 5400000.
        QTest::newRow("hours and minutes") << "01:30" << 5400000;
        QTest::newRow("all four parts") << "0:0:5:250" << 5250;
        QTest::newRow("hours alone") << "2" << 7200000;
        // An empty part counts as zero but keeps its place, so the 7 is still seconds. The next
        // row does the same with a part that is no number: x:1 is one minute.
        QTest::newRow("empty parts") << "::7" << 7000;
        QTest::newRow("not a number") << "x:1" << 60000;
        QTest::newRow("empty") << "" << 0;
        // 596 hours are 2145600000 ms, still below INT_MAX at 2147483647; 597 hours would be
        // 2149200000.
        QTest::newRow("596 hours fits") << "596" << 596 * 3600000;
        // From 597 hours on the product leaves the int range: it saturates instead of going negative.
        QTest::newRow("597 hours clamps") << "597" << INT_MAX;
        QTest::newRow("huge clamps") << "2000000000:59:59:999" << INT_MAX;
        // A part too large for an int must still saturate and not count as zero like the
        // unreadable x above.
        QTest::newRow("hours beyond int") << "99999999999" << INT_MAX;
        QTest::newRow("ms beyond int") << "0:0:0:99999999999" << INT_MAX;
        // The sum is exactly INT_MAX: 2145600000 + 1860000 + 23000 + 647 = 2147483647. The next
        // row is one millisecond more and gives the same number by clamping.
        QTest::newRow("just below limit") << "596:31:23:647" << INT_MAX;
        QTest::newRow("just above limit") << "596:31:23:648" << INT_MAX;
        QTest::newRow("large negative clamps") << "-2000000000" << INT_MIN;
    }
    void timeText()
    {
        QFETCH(QString, text);
        QFETCH(int, ms);
        QCOMPARE(timeTextToMs(text), ms);
    }

    void msText_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00";
        // Hours are not wrapped into days, so one day reads as 24 hours.
        QTest::newRow("one day") << 86400000 << "24:00:00";
        QTest::newRow("h m s") << 3723000 << "01:02:03";
        // The fourth part appears only when there are milliseconds left over, and then with three
        // digits: 5 ms becomes 005.
        QTest::newRow("with ms") << (25 * 3600000 + 61000 + 5) << "25:01:01:005";
        QTest::newRow("max int") << INT_MAX << "596:31:23:647";
    }
    void msText()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(msToTimeText(ms), text);
    }

    void clamps()
    {
        QCOMPARE(clampIntText(QStringLiteral("150"), 0, 100), QStringLiteral("100"));
        QCOMPARE(clampIntText(QStringLiteral("-3"), 0, 100), QStringLiteral("0"));
        // Unreadable text ends at the minimum. Reading it as 0 and then clamping would give the
        // same 5.
        QCOMPARE(clampIntText(QStringLiteral("abc"), 5, 10), QStringLiteral("5"));
        QCOMPARE(clampIntText(QStringLiteral("7"), 5, 10), QStringLiteral("7"));
        // min > max: below min gives min, anything else max.
        QCOMPARE(clampIntText(QStringLiteral("1"), 10, 5), QStringLiteral("10"));
        QCOMPARE(clampIntText(QStringLiteral("12"), 10, 5), QStringLiteral("5"));
        // Both numbers lie above the signed int range, so this fails if the text is read as an
        // int.
        QCOMPARE(clampUIntText(QStringLiteral("4294967295"), 0u, 4000000000u), QStringLiteral("4000000000"));
        QCOMPARE(clampUIntText(QStringLiteral("-1"), 3u, 9u), QStringLiteral("3"));
        // A limit is written with as many decimals as were typed: 3.14159 has five, so 3 becomes
        // 3.00000, and -1.5 in the next check has one, so 0 becomes 0.0.
        QCOMPARE(clampRealText(QStringLiteral("3.14159"), 0, 3), QStringLiteral("3.00000"));
        QCOMPARE(clampRealText(QStringLiteral("-1.5"), 0, 3), QStringLiteral("0.0"));
        QCOMPARE(clampRealText(QStringLiteral("2.25"), 0, 3), QStringLiteral("2.25"));
        // The limits are time texts as well, so the bare 24 means 24 hours, and the result comes
        // back in the full form.
        QCOMPARE(clampTimeText(QStringLiteral("30:00:00"), QStringLiteral("00:00:01"), QStringLiteral("24")),
                 QStringLiteral("24:00:00"));
        QCOMPARE(clampTimeText(QStringLiteral("0"), QStringLiteral("00:00:01"), QStringLiteral("24")),
                 QStringLiteral("00:00:01"));
        // A value within the limits is rewritten in the full form too: 500 becomes 500:00:00.
        QCOMPARE(clampTimeText(QStringLiteral("500"), QStringLiteral("0"), QStringLiteral("1000")),
                 QStringLiteral("500:00:00"));
        // 700 hours saturates at the int limit rather than wrapping to a negative value (which would clamp
        // to the minimum).
        QCOMPARE(clampTimeText(QStringLiteral("700"), QStringLiteral("0"), QStringLiteral("1000")),
                 QStringLiteral("596:31:23:647"));
    }

    void sanitize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // Each forbidden character becomes one underscore, so the length of the name stays the
        // same.
        QTest::newRow("nine characters") << "a<b>c:d\"e/f\\g|h?i*j" << "a_b_c_d_e_f_g_h_i_j";
        QTest::newRow("ordinary") << "Station 12 (north).v2" << "Station 12 (north).v2";
        // Both dots of a pair and the slash are replaced, so each ../ gives three underscores and
        // the two together give six. Single dots stay, as in the row before last.
        QTest::newRow("climb up") << "../../etc/passwd" << "______etc_passwd";
        QTest::newRow("dots alone") << ".." << "__";
        // The literal is split after \x01 because a hex escape takes in every hex digit that
        // follows, and d is one.
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x01" "d\x7f") << "a_b_c_d_";
        QTest::newRow("unicode kept") << QStringLiteral("Zürich Süd") << QStringLiteral("Zürich Süd");
    }
    void sanitize()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // The name is changed in place, so the checks below look at the argument itself.
        sanitizeFileName(name);
        QCOMPARE(name, expected);
        QVERIFY(!name.contains(QLatin1String("..")));
    }

    void uniquePathNumbering()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        touch(d + "/a_b.csv");
        touch(d + "/a_b_01.csv");
        QString base = QStringLiteral("a:b");
        // The name is cleaned first: a:b becomes a_b. That file and a_b_01 exist, so a_b_02 is the
        // first one free, and base comes back holding the name chosen.
        QCOMPARE(uniqueFilePath(d, base, QStringLiteral(".csv")), d + "/a_b_02.csv");
        QCOMPARE(base, QStringLiteral("a_b_02"));

        QString fresh = QStringLiteral("new");
        QCOMPARE(uniqueFilePath(d, fresh, QStringLiteral(".csv")), d + "/new.csv");
        QCOMPARE(fresh, QStringLiteral("new"));

        // Plain name and _01 .. _99 taken: _100 is the last candidate; with that taken too, no path.
        touch(d + "/x.txt");
        for (int i = 1; i <= 99; ++i)
            touch(d + QStringLiteral("/x_%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        QString x = QStringLiteral("x");
        QCOMPARE(uniqueFilePath(d, x, QStringLiteral(".txt")), d + "/x_100.txt");
        QCOMPARE(x, QStringLiteral("x_100"));
        touch(d + "/x_100.txt");
        // The call above left x_100 in x. Without this the search would start from that name and
        // not from x.
        x = QStringLiteral("x");
        QCOMPARE(uniqueFilePath(d, x, QStringLiteral(".txt")), QString());
    }

    void uniquePathStaysInFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "..";
        QTest::newRow("climb") << "../../outside";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("windows") << "..\\..\\x";
        QTest::newRow("newline") << "a\n../b";
    }
    void uniquePathStaysInFolder()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The target folder lies one level below the temporary directory, so a name that climbs
        // one level would land where the last check looks.
        const QString sub = dir.path() + "/inner";
        QVERIFY(QDir().mkpath(sub));
        const QString path = uniqueFilePath(sub, name, QStringLiteral(".csv"));
        QVERIFY(!path.isEmpty());
        // This catches a path that leaves the folder at all, also by more than one level.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(sub).absoluteFilePath());
        QFile f(path);
        // Creating the file shows that the file system accepts the name too, for example the one
        // made from a line break.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The filter lists files alone, so the folder inner itself does not count.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void daysInMonth_data()
    {
        QTest::addColumn<QDateTime>("dt");
        QTest::addColumn<int>("days");
        QTest::newRow("Feb 2024 leap") << QDateTime(QDate(2024, 2, 10), QTime(12, 0)) << 29;
        // A year divisible by 100 is a leap year only if 400 divides it too: 2100 is not, 2000 in
        // the next row is.
        QTest::newRow("Feb 2100 not leap") << QDateTime(QDate(2100, 2, 1), QTime(0, 0)) << 28;
        QTest::newRow("Feb 2000 leap") << QDateTime(QDate(2000, 2, 1), QTime(0, 0)) << 29;
        QTest::newRow("April") << QDateTime(QDate(2023, 4, 30), QTime(0, 0)) << 30;
        QTest::newRow("December") << QDateTime(QDate(2023, 12, 1), QTime(0, 0)) << 31;
        // An invalid date gives 31, so a caller still gets a usable number of days.
        QTest::newRow("invalid") << QDateTime() << 31;
    }
    void daysInMonth()
    {
        QFETCH(QDateTime, dt);
        QFETCH(int, days);
        // The :: is needed: inside the class the plain name finds this slot, which takes no
        // argument.
        QCOMPARE(::daysInMonth(dt), days);
    }

    void uuid()
    {
        // White space goes from the middle of the text as well as from its ends.
        QCOMPARE(::normalizeUuid(QStringLiteral(" 12 \t34\t 56\n")), QStringLiteral("123456"));
        // Longer text is cut to 64 characters.
        QCOMPARE(::normalizeUuid(QString(70, QLatin1Char('a'))).size(), 64);
    }

    // Dates follow the program's language: the system's own form while it speaks that language, else the
    // language's own form, so no English month name shows on a German page.
    void dateFormats_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // The German and C formats are asked of Qt, while the shown texts are spelled out, so the
        // two checks do not rest on one source.
        const QString de = QLocale(QStringLiteral("de")).dateFormat(QLocale::ShortFormat);
        const QString cFormat = QLocale::c().dateFormat(QLocale::ShortFormat);
        // English on a US system gives yyyy/MM/dd, not the short format of the en_US locale.
        QTest::newRow("US English") << "en_US" << "en" << "yyyy/MM/dd" << "2026/12/18 13:05:00";
        // The text has just two digits for the year, yet reading it back must give 2026 and not
        // 1926.
        QTest::newRow("German system, German") << "de_DE" << "de" << de << "18.12.26 13:05:00";
        QTest::newRow("German system, English") << "de_DE" << "en" << "yyyy/MM/dd" << "2026/12/18 13:05:00";
        // With English the C locale keeps its own format, month name included; with German in the
        // next row it does not.
        QTest::newRow("C system, English") << "C" << "en" << cFormat << "18 Dec 2026 13:05:00";
        QTest::newRow("C system, German") << "C" << "de" << de << "18.12.26 13:05:00";
    }

    void dateFormats()
    {
        QFETCH(QString, system);
        QFETCH(QString, language);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(system));
        TAppSettings::setCurrentLanguageCode(language);
        // A failing QCOMPARE returns at once, so a guard resets the language on each way out. The
        // locale is left to cleanup.
        const auto back = qScopeGuard([] { TAppSettings::setCurrentLanguageCode(QString()); });
        QCOMPARE(appDateFormat(), format);
        QCOMPARE(appDateTimeFormat(), format + QStringLiteral(" hh:mm:ss"));
        const QDateTime time(QDate(2026, 12, 18), QTime(13, 5), Qt::UTC);
        QCOMPARE(appDateTimeText(time), shown);
        // What is shown reads back.
        QCOMPARE(appDateTimeFromText(shown).date(), time.date());
        QCOMPARE(appDateFromText(appDateText(time.date())), time.date());
    }

    // The direct reading of station dates and times gives what the format parser gives, for every form.
    void stationDatesAsFormatParser_data()
    {
        // The three columns are separate inputs. No column holds an expected value, because Qt's
        // format parser supplies it in the test.
        QTest::addColumn<QString>("mdy");
        QTest::addColumn<QString>("ymd");
        QTest::addColumn<QString>("hms");
        QTest::newRow("plain") << "03/01/2024" << "2024/03/01" << "12:00:00";
        QTest::newRow("leap day") << "02/29/2024" << "2024/02/29" << "23:59:59";
        QTest::newRow("no such day") << "02/30/2023" << "2023/02/30" << "24:00:00";
        QTest::newRow("month 13") << "13/01/2024" << "2024/13/01" << "12:60:00";
        QTest::newRow("zeros") << "00/00/0000" << "0000/00/00" << "00:00:00";
        // The formats ask for two digits in each of these fields, so rows like this one compare
        // how strict the two readers are.
        QTest::newRow("short fields") << "3/1/2024" << "2024/3/1" << "1:2:3";
        QTest::newRow("other separators") << "03-01-2024" << "2024-03-01" << "12.00.00";
        QTest::newRow("blank") << " 3/01/2024" << "2024/03/ 1" << "12:00: 0";
        QTest::newRow("letters") << "0a/01/2024" << "2024/0b/01" << "1x:00:00";
        // U+0663 is the Arabic-Indic digit three, which QChar::isDigit accepts; the direct reader
        // must treat it as the format parser does.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("0\u0663/01/2024") << "2024/03/01" << "12:00:00";
        QTest::newRow("empty") << "" << "" << "";
    }
    void stationDatesAsFormatParser()
    {
        QFETCH(QString, mdy);
        QFETCH(QString, ymd);
        QFETCH(QString, hms);
        // Two invalid dates, like two invalid times, compare equal, so a text refused by both
        // readers passes, and one refused by only one of them fails.
        QCOMPARE(readDateMdy(mdy), QDate::fromString(mdy, QStringLiteral("MM/dd/yyyy")));
        QCOMPARE(readDateYmd(ymd), QDate::fromString(ymd, QStringLiteral("yyyy/MM/dd")));
        QCOMPARE(readTimeHms(hms), QTime::fromString(hms, QStringLiteral("hh:mm:ss")));
    }
};

QUILLMAR_TEST_MAIN(TestAppHelpers)
#include "tst_apphelpers.moc"
