/*
 * Checks the pending-change list against a real SQLite file, from storing lines to the order in
 * which they are handed out for sending. Before each test a new database is opened under the
 * connection name "Stations", the current station is set to 1 and the table is created, in that
 * order. Lines inserted through a list object belong to that current station, while the static
 * calls name their station. Results are read back with the tests' own SQL, so a wrong write cannot
 * be hidden by an equally wrong read.
 */
#include "ttestenv.h"
#include "tfolders.h"
#include "tchangelist.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// The pending-change list over table Changes of a stations connection in a fresh database per test.
class TestTChangeList : public QObject
{
    Q_OBJECT

private:
    int m_currentId = 1;
    // Goes on counting through the whole run, so each opening gets its own file: changes_1.sqlite,
    // then changes_2.sqlite.
    int m_dbCount = 0;

    QSqlDatabase openFresh()
    {
        {
            // The inner block ends this handle's life before removeDatabase(), which warns of a
            // connection still in use while a copy of it exists. The false keeps the lookup from
            // opening the database.
            QSqlDatabase old = QSqlDatabase::database(QStringLiteral("Stations"), false);
            if (old.isValid())
                old.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("Stations"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Stations"));
        db.setDatabaseName(QDir(TFolders::rootOverride()).filePath(QStringLiteral("changes_%1.sqlite").arg(++m_dbCount)));
        // A file of the same name may remain from an earlier run, and its rows would spoil the
        // comparisons.
        QFile::remove(db.databaseName());
        // QVERIFY cannot be used in a function that returns a value, so a failed open ends the
        // whole run.
        if (!db.open())
            qFatal("cannot open test database");
        return db;
    }

    // Ids grow with each insert here, so ordering by id gives the order of insertion. A failed
    // query gives an empty list, just like a station without rows.
    static QStringList rowsOf(int stationId)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        q.exec(QStringLiteral("SELECT change FROM Changes WHERE station_id = %1 ORDER BY id").arg(stationId));
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    // A failing statement marks the test as failed but returns only from this helper; the calling
    // test goes on.
    static void exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

private slots:
    void init()
    {
        openFresh();
        m_currentId = 1;
        // The lambda reads the member at each call and holds this object's pointer, which is why
        // cleanup() takes the source away again.
        TChangeList::setCurrentStationIdSource([this] { return m_currentId; });
        TChangeList::createTable();
    }

    void cleanup()
    {
        TChangeList::setCurrentStationIdSource({});
        QSqlDatabase::database(QStringLiteral("Stations")).close();
    }

    void sendOrder_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("sent");
        // Both enabling lines move behind the settings and keep their order among themselves. Of
        // the two recording lines only the later, ON, is sent, and it comes last: six stored lines
        // give five sent.
        QTest::newRow("enables after settings, last recording only")
            << QStringList{"!M1 ACTIVE=ON", "!M1 LABEL=Stage", "!RECORDING=OFF", "!TX1 ENABLE=ON", "!STATION NAME=A", "!RECORDING=ON"}
            << QStringList{"!M1 LABEL=Stage", "!STATION NAME=A", "!M1 ACTIVE=ON", "!TX1 ENABLE=ON", "!RECORDING=ON"};
        QTest::newRow("unnumbered TX ENABLE exact only")
            << QStringList{"!TX ENABLE=ON", "!TX ENABLE X=1", "!A=1"}
            << QStringList{"!TX ENABLE X=1", "!A=1", "!TX ENABLE=ON"};
        // The key "ALARM3 ACTIVE" contains "M3 ACTIVE", which is enough to send it late.
        QTest::newRow("match anywhere in key")
            << QStringList{"!ALARM3 ACTIVE=1", "!B=2"}
            << QStringList{"!B=2", "!ALARM3 ACTIVE=1"};
        QTest::newRow("lower case classified, text kept")
            << QStringList{"!m2 active=on", "!c=3"}
            << QStringList{"!c=3", "!m2 active=on"};
        // The last three lines have their equals sign at index 1, nowhere and at index 0. They
        // count as plain settings, so only the ACTIVE line moves.
        QTest::newRow("no or early equals keeps place")
            << QStringList{"!M1 ACTIVE=ON", "M=1", "NOEQUALS", "=x"}
            << QStringList{"M=1", "NOEQUALS", "=x", "!M1 ACTIVE=ON"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }

    void sendOrder()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, sent);
        TChangeList list;
        for (const QString &line : qAsConst(stored))
            list.insert(line);
        // A row of another station must neither make the list non-empty in the "empty" case nor
        // turn up among the lines taken.
        TChangeList::insertForStation(2, QStringLiteral("!OTHER=1"));
        QCOMPARE(list.isEmpty(), stored.isEmpty());
        list.initList();
        QStringList taken;
        // An empty text marks the end of the list.
        for (QString line = list.takeNext(); !line.isEmpty(); line = list.takeNext())
            taken << line;
        QCOMPARE(taken, sent);
        QCOMPARE(list.takeNext(), QString());
        // Calls past the end must not advance the index: in the first data row takeNext() has run
        // seven times by now, yet the index is 5.
        QCOMPARE(list.readIndex(), sent.size());
        QCOMPARE(rowsOf(1), stored);  // ordering touches the list, not the table
    }

    void removeChangesLike_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("left");
        // The equals sign before the wildcard keeps "!M10 ACTIVE=ON" out of the match. "!m1
        // active=on" does go, since SQLite's LIKE ignores ASCII case.
        QTest::newRow("one measurement key") << "!M1 ACTIVE=%" << QStringList{"!M10 ACTIVE=ON", "!M1 LABEL=x"};
        // Matches no line, so all four stay. Were the quote to end the SQL literal, the rest would
        // run as a statement.
        QTest::newRow("quote and SQL in pattern") << "!'; DROP TABLE Changes; --=%" << QStringList{"!M1 ACTIVE=ON", "!M10 ACTIVE=ON", "!m1 active=on", "!M1 LABEL=x"};
    }

    void removeChangesLike()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, left);
        TChangeList list;
        for (const char *l : {"!M1 ACTIVE=ON", "!M10 ACTIVE=ON", "!m1 active=on", "!M1 LABEL=x"})
            list.insert(QString::fromLatin1(l));
        // The same line under station 2 must survive, as the removal covers the current station
        // only.
        TChangeList::insertForStation(2, QStringLiteral("!M1 ACTIVE=ON"));
        list.removeChangesLike(pattern);
        QCOMPARE(rowsOf(1), left);
        QCOMPARE(rowsOf(2), QStringList{"!M1 ACTIVE=ON"});
    }

    void lineWithQuotesStoredAsTyped()
    {
        TChangeList list;
        const QString line = QStringLiteral("!STATION NAME=O'Brien\"; DELETE FROM Changes; --\nx");
        list.insert(line);
        list.initList();
        QCOMPARE(list.takeNext(), line);
    }

    // Many lines go in as statements of several rows each: every line, in order, at and around a statement's size.
    void insertAllKeepsEveryLineInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("one statement") << 200;
        QTest::newRow("one more") << 201;
        // At 200 rows a statement this makes 18 full statements and a last one of 192 rows.
        QTest::newRow("a whole setup") << 3792;
    }
    void insertAllKeepsEveryLineInOrder()
    {
        QFETCH(int, count);
        TChangeList::insertForStation(2, QStringLiteral("!OTHER=1"));
        QStringList lines;
        // arg() fills both places, so 7 gives "!KEY 7='7'; --", and the quotes test the escaping
        // in every row.
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("!KEY %1='%1'; --").arg(i);
        QVERIFY(TChangeList::insertAllForStation(1, lines));
        QCOMPARE(rowsOf(1), lines);
        QCOMPARE(rowsOf(2), QStringList{QStringLiteral("!OTHER=1")});
    }

    void copyKeepsSourceAndTarget()
    {
        TChangeList::insertForStation(1, QStringLiteral("!A=1"));
        TChangeList::insertForStation(1, QStringLiteral("!B=2"));
        TChangeList::insertForStation(2, QStringLiteral("!C=3"));
        TChangeList::copyStation(1, 2);
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // argument separators.
        QCOMPARE(rowsOf(1), (QStringList{"!A=1", "!B=2"}));
        QCOMPARE(rowsOf(2), (QStringList{"!C=3", "!A=1", "!B=2"}));
        TChangeList::copyStation(2, 2);  // onto itself: doubles once, never loops
        // Station 2 held three rows after the first copy, so a single pass over them makes six.
        QCOMPARE(rowsOf(2).size(), 6);
    }

    void swapAndMove_data()
    {
        QTest::addColumn<int>("idA");
        QTest::addColumn<int>("idB");
        QTest::newRow("5/7") << 5 << 7;
        // After the swap station 9999 holds "!B=1", so the check that kExchangeId is left empty
        // also demands that this id is not 9999.
        QTest::newRow("station holding 9999") << 9999 << 7;
        QTest::newRow("same station") << 5 << 5;
    }

    void swapAndMove()
    {
        QFETCH(int, idA);
        QFETCH(int, idB);
        TChangeList::insertForStation(idA, QStringLiteral("!A=1"));
        TChangeList::insertForStation(idB, QStringLiteral("!B=1"));
        TChangeList::insertForStation(3, QStringLiteral("!OTHER=1"));
        // Read before the swap, so the test also holds for equal ids: both lists are then the same
        // two lines, which must stay as they are.
        const QStringList beforeA = rowsOf(idA);
        const QStringList beforeB = rowsOf(idB);
        TChangeList::swapStations(idA, idB);
        QCOMPARE(rowsOf(idA), beforeB);
        QCOMPARE(rowsOf(idB), beforeA);
        QCOMPARE(rowsOf(3), QStringList{"!OTHER=1"});
        QCOMPARE(rowsOf(TChangeList::kExchangeId), QStringList{});

        TChangeList::moveStation(3, 42);
        QCOMPARE(rowsOf(3), QStringList{});
        QCOMPARE(rowsOf(42), QStringList{"!OTHER=1"});
        TChangeList::removeStation(42);
        QCOMPARE(rowsOf(42), QStringList{});
    }

    void oldTableBroughtForward_data()
    {
        QTest::addColumn<bool>("haveNewTable");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("only KyrexChanges") << false << QStringList{"!OLD=1"};
        // When both tables exist the new one wins: the old row is dropped, not merged.
        QTest::newRow("both tables") << true << QStringList{"!NEW=1"};
    }

    void oldTableBroughtForward()
    {
        // init() has already created Changes in its database; the old layout needs one without it.
        openFresh();
        exec(QStringLiteral("create table KyrexChanges (id integer primary key, station_id integer, change text)"));
        exec(QStringLiteral("insert into KyrexChanges (station_id, change) values (1, '!OLD=1')"));
        QFETCH(bool, haveNewTable);
        if (haveNewTable) {
            exec(QStringLiteral("create table Changes (id integer primary key, station_id integer, change text)"));
            exec(QStringLiteral("insert into Changes (station_id, change) values (1, '!NEW=1')"));
        }
        TChangeList::createTable();
        const QStringList tables = QSqlDatabase::database(QStringLiteral("Stations")).tables();
        QVERIFY(!tables.contains(QStringLiteral("KyrexChanges")));
        QFETCH(QStringList, expected);
        QCOMPARE(rowsOf(1), expected);
    }
};

QUILLMAR_TEST_MAIN(TestTChangeList)
#include "tst_tchangelist.moc"
