/*
 * Compares the built-in table with figures and entries written out here, then exercises the
 * lookups between country, entry and code. Some slots walk the whole table for size, order and
 * code format, while countries() supplies country() with one data row per country through
 * country_data(). The later slots ask for single codes, carriers and locations, including ones the
 * table does not have. The slots read the built-in table and edit nothing but local copies, so
 * none depends on another having run. Adding an entry changes several expected numbers at once:
 * the country's count, the overall total and the total for its code length.
 */
#include "tcarriertable.h"

#include <QSet>
#include <QtTest>

// The built-in country-to-operator table and the rules by which the modem settings read it.
class TestCarrierTable : public QObject
{
    Q_OBJECT

    struct Country
    {
        // Has to match the table's spelling exactly, since country() compares it with the location
        // at the same row.
        const char *name;
        int count;
        const char *mccs; // the MCCs its codes begin with, in order of first occurrence
    };

    // The position in this list is the expected row in the table, so a country inserted in the
    // middle must stand at the same place in both and shifts each one after it. "Unknown" is row
    // 0, Afghanistan row 1 and Zimbabwe row 215. An MCC may occur under several countries: 425 is
    // listed for both Israel and Palestine.
    static QVector<Country> countries()
    {
        return {
        {"Unknown", 1, ""},
        {"Afghanistan", 4, "412"},
        {"Albania", 4, "276"},
        {"Algeria", 3, "603"},
        {"American Samoa", 1, "544"},
        {"Andorra", 1, "213"},
        {"Angola", 2, "631"},
        {"Anguilla", 2, "365"},
        {"Antigua and Barbuda", 3, "344"},
        {"Argentina", 10, "722"},
        {"Armenia", 3, "283"},
        {"Aruba", 3, "363"},
        {"Australia", 17, "505"},
        {"Austria", 11, "232"},
        {"Azerbaijan", 4, "400"},
        {"Bahamas", 1, "364"},
        {"Bahrain", 3, "426"},
        {"Bangladesh", 6, "470"},
        {"Barbados", 2, "342"},
        {"Belarus", 4, "257"},
        {"Belgium", 4, "206"},
        {"Belize", 2, "702"},
        {"Benin", 6, "616"},
        {"Bermuda", 3, "310 350"},
        {"Bhutan", 2, "402"},
        {"Bolivia", 3, "736"},
        {"Bosnia and Herzegovina", 3, "218"},
        {"Botswana", 3, "652"},
        {"Brazil", 17, "724"},
        {"British Virgin Islands", 3, "348"},
        {"Brunei", 3, "528"},
        {"Bulgaria", 4, "284"},
        {"Burkina Faso", 3, "613"},
        {"Burundi", 5, "642"},
        {"Cambodia", 10, "456"},
        {"Cameroon", 2, "624"},
        {"Canada", 21, "302"},
        {"Cape Verde", 2, "625"},
        {"Cayman Islands", 2, "346"},
        {"Central African Republic", 4, "623"},
        {"Chile", 7, "730"},
        {"China", 4, "460"},
        {"Colombia", 6, "732"},
        {"Comoros", 1, "654"},
        {"Cook Islands", 1, "548"},
        {"Costa Rica", 4, "712"},
        {"Cote d'Ivoire", 5, "612"},
        {"Croatia", 3, "219"},
        {"Cuba", 1, "368"},
        {"Cyprus", 2, "280"},
        {"Czad", 4, "622"},
        {"Czech Republic", 7, "230"},
        {"Democratic Republic of Congo", 7, "630"},
        {"Denmark", 12, "238"},
        {"Djibouti", 1, "638"},
        {"Dominica", 2, "366"},
        {"Dominican Republic", 4, "370"},
        {"East Timor", 1, "514"},
        {"Ecuador", 3, "740"},
        {"Egypt", 3, "602"},
        {"El Salvador", 6, "706"},
        {"Equatorial Guinea", 2, "627"},
        {"Eritrea", 1, "657"},
        {"Estonia", 4, "248"},
        {"Ethiopia", 1, "636"},
        {"Faroe Islands", 2, "288"},
        {"Fiji", 2, "542"},
        {"Finland", 10, "244"},
        {"France", 15, "208"},
        {"French Polynesia", 1, "547"},
        {"Gabon", 4, "628"},
        {"Gambia", 4, "607"},
        {"Georgia", 7, "289 282"},
        {"Germany", 18, "262"},
        {"Ghana", 5, "620"},
        {"Gibraltar", 1, "266"},
        {"Greece", 4, "202"},
        {"Greenland", 1, "290"},
        {"Grenada", 2, "352"},
        {"Guadeloupe", 5, "340"},
        {"Guam", 6, "310 311"},
        {"Guatemala", 3, "704"},
        {"Guiana", 7, "738 611"},
        {"Guinea-Bissau", 2, "632"},
        {"Haiti", 3, "372"},
        {"Holland", 28, "204"},
        {"Honduras", 4, "708"},
        {"Hong Kong", 17, "454"},
        {"Hungary", 3, "216"},
        {"Iceland", 7, "274"},
        {"India", 159, "404 405"},
        {"Indonesia", 8, "510"},
        {"Iran", 7, "432"},
        {"Iraq", 8, "418"},
        {"Ireland", 9, "272"},
        {"Israel", 4, "425"},
        {"Italy", 5, "222"},
        {"Jamaica", 2, "338"},
        {"Japan", 96, "440"},
        {"Jordan", 3, "416"},
        {"Kazakhstan", 5, "401"},
        {"Kenya", 3, "639"},
        {"Kiribati", 1, "545"},
        {"Kuwait", 3, "419"},
        {"Kyrgyzstan", 4, "437"},
        {"Laos", 4, "457"},
        {"Latvia", 6, "247"},
        {"Lebanon", 2, "415"},
        {"Lesotho", 2, "651"},
        {"Libya", 5, "606"},
        {"Liechtenstein", 4, "295"},
        {"Lithuania", 5, "246"},
        {"Livery", 4, "618"},
        {"Luksemburg", 3, "270"},
        {"Macao", 6, "455"},
        {"Madagascar", 3, "646"},
        {"Malawi", 2, "650"},
        {"Malaysia", 12, "502"},
        {"Maldives", 2, "472"},
        {"Mali", 2, "610"},
        {"Malta", 3, "278"},
        {"Mauretania", 3, "609"},
        {"Mauritius", 3, "617"},
        {"Mexico", 7, "334"},
        {"Micronesia", 1, "550"},
        {"Moldova", 5, "259"},
        {"Monaco", 1, "212"},
        {"Mongolia", 4, "428"},
        {"Montenegro", 4, "297"},
        {"Morocco", 3, "604"},
        {"Mozambique", 2, "643"},
        {"Myanmar", 1, "414"},
        {"Namibia", 3, "649"},
        {"Nauru", 1, "536"},
        {"Nepal", 4, "429"},
        {"Netherlands", 4, "362"},
        {"New Caledonia", 1, "546"},
        {"New Zealand", 4, "530"},
        {"Nicaragua", 3, "710"},
        {"Niger", 4, "614"},
        {"Nigeria", 5, "621"},
        {"Niue", 1, "555"},
        {"North Korea", 1, "467"},
        {"Norway", 8, "242"},
        {"Oman", 2, "422"},
        {"Osetia", 1, "250"},
        {"Pakistan", 6, "410"},
        {"Palau", 1, "552"},
        {"Palestine", 2, "425"},
        {"Panama", 4, "714"},
        {"Papua New Guinea", 2, "537"},
        {"Paraguay", 5, "744"},
        {"Peru", 3, "716"},
        {"Philippines", 5, "515"},
        {"Poland", 13, "260"},
        {"Portugal", 3, "268"},
        {"Puerto Rico", 3, "330"},
        {"Qatar", 3, "427"},
        {"Republic of Congo", 3, "629"},
        {"Republic of Macedonia", 3, "294"},
        {"Reunion", 3, "647"},
        {"Romania", 6, "226"},
        {"Russian Federation", 17, "250"},
        {"Rwanda", 3, "635"},
        {"Saint Kitts and Nevis", 3, "356"},
        {"Saint Lucia", 2, "358"},
        {"Saint Vincent and the Grenadines", 4, "360"},
        {"Saint-Pierre and Miquelon", 1, "308"},
        {"Samoa", 2, "549"},
        {"San Marino", 1, "292"},
        {"Sao Tome and Principe", 1, "626"},
        {"Saudi Arabia", 4, "420"},
        {"Senegal", 3, "608"},
        {"Serbia", 3, "220"},
        {"Seychelles", 3, "633"},
        {"Sierra Leone", 5, "619"},
        {"Singapore", 4, "525"},
        {"Slovakia", 7, "231"},
        {"Slovenia", 4, "293"},
        {"Solomon Islands", 2, "540"},
        {"Somalia", 7, "637"},
        {"South Africa", 12, "655"},
        {"South Korea", 5, "450"},
        {"Spain", 15, "214"},
        {"Sri Lanka", 5, "413"},
        {"Sudan", 4, "634"},
        {"Suriname", 2, "746"},
        {"Swaziland", 1, "653"},
        {"Sweden", 23, "240"},
        {"Switzerland", 6, "228"},
        {"Syria", 2, "417"},
        {"Taiwan", 9, "466"},
        {"Tajikistan", 6, "436"},
        {"Tanzania", 8, "640"},
        {"Thailand", 4, "520"},
        {"Togo", 3, "615"},
        {"Tonga", 3, "539"},
        {"Trinidad and Tobago", 3, "374"},
        {"Tunisia", 3, "605"},
        {"Turkey", 3, "286"},
        {"Turkmenistan", 2, "438"},
        {"Tuvalu", 1, "553"},
        {"Uganda", 5, "641"},
        {"Ukraine", 6, "255"},
        {"United Arab Emirates", 2, "424"},
        {"United Kingdom", 22, "234"},
        {"United States", 97, "310 311 316"},
        {"Uruguay", 4, "748"},
        {"Uzbekistan", 4, "434"},
        {"Vanuatu", 1, "541"},
        {"Venezuela", 4, "734"},
        {"Vietnam", 5, "452"},
        {"Wyspy Turks i Caicos", 3, "376 338"},
        {"Yemen", 4, "421"},
        {"Zambia", 3, "645"},
        {"Zimbabwe", 3, "648"},
        };
    }

    // Includes the single "Unknown" entry, which is why the expected 1322 is one more than the
    // 1321 codes counted in codes() (242 of six digits and 1079 of five).
    static int entryCount(const TCarrierTable &t)
    {
        int n = 0;
        for (const QStringList &l : t.lists())
            n += l.size();
        return n;
    }

    // The country has to be in the table with exactly this spelling: for another name indexOf()
    // gives -1, which at() does not accept. Callers that rearrange the entries, as
    // entriesInOrder() does for Sweden and the United States, take a copy first.
    static const QStringList &entriesOf(const QString &country)
    {
        const TCarrierTable &t = TCarrierTable::builtIn();
        return t.lists().at(t.locations().indexOf(country));
    }

    // Equal neighbours pass, as do lists with fewer than two entries. The comparison goes by
    // character value with case ignored, not by the rules of a language, so "movistar" comes
    // before "Móbil": o is 0x6F and ó is 0xF3. The code is part of the compared text and orders
    // entries of the same name, such as "Unité (25905)" before "Unité (25999)".
    static bool ascending(const QStringList &entries)
    {
        for (int i = 1; i < entries.size(); ++i) {
            if (QString::compare(entries.at(i - 1), entries.at(i), Qt::CaseInsensitive) > 0)
                return false;
        }
        return true;
    }

private slots:
    // Built once, copied as often as modules are reset: the copies share the rows and nothing is appended twice.
    void builtOncePerProcess()
    {
        const TCarrierTable first = TCarrierTable::builtIn();
        const TCarrierTable second = TCarrierTable::builtIn();
        // Both copies are counted, because rows appended again by the second call would show as
        // 432 locations instead of 216.
        for (const TCarrierTable *t : {&first, &second}) {
            QCOMPARE(t->locations().size(), 216);
            QCOMPARE(t->lists().size(), 216);
            QCOMPARE(entryCount(*t), 1322);
        }
        // Equal contents would not be enough: isSharedWith() is true only while both lists point
        // to the same data block. The copies are const so that reading them does not detach a
        // list.
        QVERIFY(first.locations().isSharedWith(second.locations()));
        QVERIFY(first.lists().isSharedWith(second.lists()));

        QCOMPARE(first.locations().first(), QStringLiteral("Unknown"));
        QCOMPARE(first.lists().first(), QStringList{QStringLiteral("Unknown")});
        QCOMPARE(first.locations().at(1), QStringLiteral("Afghanistan"));
        QCOMPARE(first.lists().at(1).first(), QStringLiteral("AWCC (41201)"));
        QCOMPARE(first.locations().last(), QStringLiteral("Zimbabwe"));
        QCOMPARE(first.lists().last().last(), QStringLiteral("Telecel (64803)"));
    }

    void country_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("mccs");
        const QVector<Country> all = countries();
        for (int i = 0; i < all.size(); ++i) {
            // The index goes into the row so that country() can check the position as well as the
            // name. "310 311 316" becomes three strings. Skipping empty parts gives an empty list
            // for a row without MCCs; a plain split would leave one empty string in it, and the
            // last comparison in country() would fail.
            QTest::newRow(all.at(i).name) << i << QString::fromUtf8(all.at(i).name) << all.at(i).count
                                          << QString::fromLatin1(all.at(i).mccs).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
    }

    // Each country at its row, with its number of entries, every code under the country's MCCs.
    void country()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QStringList, mccs);
        const TCarrierTable &t = TCarrierTable::builtIn();
        QCOMPARE(t.locations().at(row), name);
        const QStringList &entries = t.lists().at(row);
        QCOMPARE(entries.size(), count);
        // Collects the MCCs in the order they first turn up. The check in the loop catches a code
        // under a foreign MCC; the comparison after it catches an MCC that is listed but unused,
        // or in another order. Guiana's entries begin with 73801 and 73802 and go on with 61105,
        // so seen ends as 738, 611.
        QStringList seen;
        for (const QString &e : entries) {
            const QString code = TCarrierTable::codeOf(e);
            if (row == 0) {
                QVERIFY(code.isEmpty());
                continue;
            }
            QVERIFY2(mccs.contains(code.left(3)), qPrintable(e));
            if (!seen.contains(code.left(3)))
                seen << code.left(3);
        }
        QCOMPARE(seen, mccs);
    }

    // The set spans all countries, so it also finds a code repeated under two countries that share
    // an MCC. The walk starts at row 1 because "Unknown" has no code and would fail the digit
    // check.
    void codes()
    {
        int five = 0;
        int six = 0;
        QSet<QString> unique;
        QStringList repeated;
        const TCarrierTable &t = TCarrierTable::builtIn();
        for (int row = 1; row < t.lists().size(); ++row) {
            for (const QString &e : t.lists().at(row)) {
                const QString code = TCarrierTable::codeOf(e);
                bool digits = false;
                code.toInt(&digits);
                QVERIFY2(digits && (code.size() == 5 || code.size() == 6), qPrintable(e));
                (code.size() == 6 ? six : five)++;
                // The lookup comes before the insert, so the first entry with a code passes and
                // the later one is reported. For 310013, "MobileTel" is met first and "Verizon"
                // lands in the list.
                if (unique.contains(code))
                    repeated << e;
                unique.insert(code);
            }
        }
        QCOMPARE(six, 242);
        QCOMPARE(five, 1079);
        QCOMPARE(repeated, QStringList{QStringLiteral("Verizon (310013)")});
    }

    // mid(1) drops "Unknown", which leads the table out of alphabetical order. The comparison is
    // strict, so a country listed twice fails too. It goes by character value: "Saint Vincent and
    // the Grenadines" precedes "Saint-Pierre and Miquelon" because the blank is 0x20 and the
    // hyphen 0x2D.
    void countriesInOrder()
    {
        const QStringList names = TCarrierTable::builtIn().locations().mid(1);
        for (int i = 1; i < names.size(); ++i)
            QVERIFY2(names.at(i - 1) < names.at(i), qPrintable(names.at(i)));
        for (const QString &n : names) {
            for (const QChar c : n)
                QVERIFY2(c.unicode() < 128, qPrintable(n));
        }
    }

    // Entries by their text, case alike, except four countries whose leading entries were chosen.
    void entriesInOrder()
    {
        const TCarrierTable &t = TCarrierTable::builtIn();
        // These four would fail ascending(), so the loop skips them. Afghanistan and Guiana are
        // compared entry by entry below; for Sweden and the United States the deviation is undone
        // in a copy and the rest must be in order.
        const QStringList exceptions = {"Afghanistan", "Guiana", "Sweden", "United States"};
        for (int row = 0; row < t.locations().size(); ++row) {
            if (!exceptions.contains(t.locations().at(row)))
                QVERIFY2(ascending(t.lists().at(row)), qPrintable(t.locations().at(row)));
        }
        QCOMPARE(entriesOf("Afghanistan"),
                 QStringList({"AWCC (41201)", "Areeba (41240)", "Etisalat (41250)", "Roshan (41220)"}));
        // Two alphabetical runs, one for each MCC: 738 first, then 611. Sorted as one list,
        // Cellcom would lead.
        QCOMPARE(entriesOf("Guiana"), QStringList({"Digicel (73801)", "GT&T Cellink Plus (73802)", "Cellcom (61105)",
                                                   "Lagui (61102)", "MTN (61104)", "Spacetel (61101)",
                                                   "Telecel Guinee (61103)"}));
        QStringList sweden = entriesOf("Sweden");
        const int spring = sweden.indexOf("SpringMobil (24010)");
        QCOMPARE(sweden.mid(spring, 4),
                 QStringList({"SpringMobil (24010)", "2G (24024)", "3G (24005)", "TDC Mobil (24014)"}));
        // "2G" and "3G" stand after SpringMobil although digits sort before letters. With both
        // taken out, SpringMobil and TDC Mobil become neighbours and the list is ordered.
        sweden.removeAll("2G (24024)");
        sweden.removeAll("3G (24005)");
        QVERIFY(ascending(sweden));
        QStringList us = entriesOf("United States");
        const int unionAt = us.indexOf("Union Wireless (310020)");
        QCOMPARE(us.at(unionAt + 1), QStringLiteral("U.S. Cellular (310066)"));
        // The full stop sorts before n, so by text "U.S. Cellular" belongs ahead of "Union
        // Wireless". Swapping the two in the copy has to give an ordered list.
        us.swapItemsAt(unionAt, unionAt + 1);
        QVERIFY(ascending(us));
        QCOMPARE(us.first(), QStringLiteral("Advantage (310880)"));
        QCOMPARE(us.last(), QStringLiteral("XIT Wireless (310950)"));
        QCOMPARE(entriesOf("Holland").first(), QStringLiteral("6Gmobile (20414)"));
        QCOMPARE(entriesOf("Holland").last(), QStringLiteral("Voiceworks B.V. (20403)"));
        QCOMPARE(entriesOf("India").first(), QStringLiteral("AIRCEL (40417)"));
        QCOMPARE(entriesOf("India").last(), QStringLiteral("Vodafone IN (405756)"));
        QCOMPARE(entriesOf("Japan").first(), QStringLiteral("DoCoMo (44001)"));
        QCOMPARE(entriesOf("Japan").last(), QStringLiteral("Vodafone (44098)"));
        QCOMPARE(entriesOf("Slovakia").last(), QString::fromUtf8("ŽSR (23199)"));
    }

    // An entry whose accented letters were garbled or replaced by plain ones fails here. The codes
    // are part of the compared text, which is why "Unité" is expected twice.
    void nonAsciiEntries()
    {
        QStringList found;
        for (const QStringList &l : TCarrierTable::builtIn().lists()) {
            for (const QString &e : l) {
                for (const QChar c : e) {
                    if (c.unicode() >= 128) {
                        found << e;
                        break;
                    }
                }
            }
        }
        // The entries are found in table order and expected in another, so both lists are sorted
        // before the comparison.
        found.sort();
        QStringList expected;
        for (const char *e : {"VTR Móvil (73008)", "SŽDC s.o. (23098)", "ŽSR (23199)", "Bayòs (36294)", "Méditel (60400)",
                              "Unité (25905)", "Unité (25999)", "BARABLU MÓVIL ESPANA (21423)", "Móbil R (21417)"})
            expected << QString::fromUtf8(e);
        expected.sort();
        QCOMPARE(found, expected);
        const QStringList spain = entriesOf("Spain");
        QVERIFY(spain.indexOf("movistar (21407)") < spain.indexOf(QString::fromUtf8("Móbil R (21417)")));
    }

    // Together the rows describe how the code is cut out: it is the text between the last opening
    // parenthesis and the closing one after it. Starting at the first opening parenthesis would
    // give "Telecel" for the Moov entry, and stopping at the first closing one would fail on
    // "life:)", where it comes before the opening one. The length is not checked, so "X (7)" gives
    // 7.
    void codeOf_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::newRow("plain") << "AWCC (41201)" << "41201";
        QTest::newRow("no blank, parentheses in the name") << "Moov (Telecel)(62802)" << "62802";
        QTest::newRow("name ends in a parenthesis") << "life:) (25704)" << "25704";
        QTest::newRow("parentheses in the name") << "Hutchinson (PORT HABLE) (722350)" << "722350";
        QTest::newRow("no parentheses") << "Unknown" << "";
        QTest::newRow("parenthesis first") << "(41201)" << "";
        QTest::newRow("empty parentheses") << "X ()" << "";
        QTest::newRow("one character") << "X (7)" << "7";
        QTest::newRow("closing before opening") << "X 1) (" << "";
    }

    void codeOf()
    {
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QCOMPARE(TCarrierTable::codeOf(entry), code);
    }

    // The text must equal a whole entry, case included. "Nowhere Mobile (99999)" has a well-formed
    // code and "awcc (41201)" differs only in case, yet neither is expected to give the number it
    // carries.
    void chooseCarrier_data()
    {
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("code");
        QTest::newRow("Moov") << "Moov (Telecel)(62802)" << "62802";
        QTest::newRow("life") << "life:) (25704)" << "25704";
        QTest::newRow("Hutchinson") << "Hutchinson (PORT HABLE) (722350)" << "722350";
        QTest::newRow("Unknown") << "Unknown" << "";
        QTest::newRow("not an entry") << "Nowhere Mobile (99999)" << "";
        QTest::newRow("case differs") << "awcc (41201)" << "";
    }

    void chooseCarrier()
    {
        QFETCH(QString, carrier);
        QFETCH(QString, code);
        QCOMPARE(TCarrierTable::builtIn().codeOfCarrier(carrier), code);
    }

    // A code is looked up as a whole, not by its MCC: 33805 begins with 338, which Jamaica has at
    // an earlier row, but it belongs to Wyspy Turks i Caicos. If two entries share a code, the
    // first in the table is shown. A code without an entry gives "Unknown" for both location and
    // carrier.
    void codeShownAs_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("carrier");
        QTest::newRow("Japan") << "44030" << "Japan" << "DoCoMo (44030)";
        QTest::newRow("shared MCC") << "33805" << "Wyspy Turks i Caicos" << "Digicel (33805)";
        QTest::newRow("first of two entries") << "310013" << "United States" << "MobileTel (310013)";
        QTest::newRow("empty") << "" << "Unknown" << "Unknown";
        QTest::newRow("no such code") << "99999" << "Unknown" << "Unknown";
    }

    void codeShownAs()
    {
        QFETCH(QString, code);
        QFETCH(QString, location);
        QFETCH(QString, carrier);
        const TCarrierTable &t = TCarrierTable::builtIn();
        QCOMPARE(t.locationOfCode(code), location);
        QCOMPARE(t.carrierOfCode(code), carrier);
    }

    // Choosing an entry and showing its code again is not always a round trip. Verizon gives
    // 310013, and the lookup of 310013 answers with MobileTel, which stands earlier in the table;
    // the code alone cannot tell the two apart.
    void verizonShownAsMobileTel()
    {
        const TCarrierTable &t = TCarrierTable::builtIn();
        const QString code = t.codeOfCarrier(QStringLiteral("Verizon (310013)"));
        QCOMPARE(code, QStringLiteral("310013"));
        QCOMPARE(t.carrierOfCode(code), QStringLiteral("MobileTel (310013)"));
    }

    // A location in the table sets the code to that of its first entry: Holland begins with
    // "6Gmobile (20414)", so 41201 becomes 20414. "Unknown" is accepted too and clears the code.
    // Another name, even one that differs only in case, gives false and leaves the caller's code
    // alone.
    void chooseLocation()
    {
        const TCarrierTable &t = TCarrierTable::builtIn();
        QString code = QStringLiteral("41201");
        QVERIFY(t.chooseLocation(QStringLiteral("Holland"), &code));
        QCOMPARE(code, QStringLiteral("20414"));
        QVERIFY(t.chooseLocation(QStringLiteral("Unknown"), &code));
        QCOMPARE(code, QString());
        // Filled again because "Unknown" has just cleared it; from an empty value, a failing call
        // that clears the code would go unnoticed.
        code = QStringLiteral("41201");
        QVERIFY(!t.chooseLocation(QStringLiteral("Atlantis"), &code));
        QVERIFY(!t.chooseLocation(QStringLiteral("holland"), &code));
        QCOMPARE(code, QStringLiteral("41201"));
        // A location that is not in the table is answered with the "Unknown" list rather than an
        // empty one.
        QCOMPARE(t.carriersOf(QStringLiteral("Atlantis")), QStringList{QStringLiteral("Unknown")});
        QCOMPARE(t.carriersOf(QStringLiteral("Osetia")), QStringList{QStringLiteral("Megafon (25030)")});
    }

    // A module's own copy is read by the same rules.
    void readsAModulesCopy()
    {
        // The two lists are parallel: the entries at index i belong to the location at index i. No
        // built-in country has the MCC 123, so finding "Here" for 12301 shows that the lookup
        // reads this object's rows.
        const TCarrierTable t(QStringList{"Unknown", "Here"}, QList<QStringList>{{"Unknown"}, {"One (12301)"}});
        QCOMPARE(t.locationOfCode(QStringLiteral("12301")), QStringLiteral("Here"));
        QCOMPARE(t.carrierOfCode(QString()), QStringLiteral("Unknown"));
        QString code;
        QVERIFY(t.chooseLocation(QStringLiteral("Here"), &code));
        QCOMPARE(code, QStringLiteral("12301"));
    }
};

// Runs the slots under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCarrierTable)
#include "tst_carriertable.moc"
