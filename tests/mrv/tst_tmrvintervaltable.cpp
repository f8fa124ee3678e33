#include "ttestenv.h"

#include "tmrvintervaltable.h"

#include <QtTest>

// The fixed interval tables: their keys and texts are what the logger and the stored setups hold, so a wrong or
// missing entry would show a stored interval as blank or store the wrong number of seconds.
class TestTMrvIntervalTable : public QObject
{
    Q_OBJECT

private:
    struct Entry
    {
        quint32 seconds;
        const char *text;
    };
    // Written out, not computed, so one misreading cannot hide in both the table and the test.
    static QVector<Entry> samplingEntries()
    {
        return {{5, "00:00:05"},     {6, "00:00:06"},     {10, "00:00:10"},    {12, "00:00:12"},
                {15, "00:00:15"},    {20, "00:00:20"},    {30, "00:00:30"},    {60, "00:01:00"},
                {120, "00:02:00"},   {180, "00:03:00"},   {240, "00:04:00"},   {300, "00:05:00"},
                {360, "00:06:00"},   {600, "00:10:00"},   {720, "00:12:00"},   {900, "00:15:00"},
                {1200, "00:20:00"},  {1800, "00:30:00"},  {3600, "01:00:00"},  {7200, "02:00:00"},
                {10800, "03:00:00"}, {14400, "04:00:00"}, {21600, "06:00:00"}, {28800, "08:00:00"},
                {43200, "12:00:00"}, {86400, "24:00:00"}};
    }
    static QVector<Entry> entriesFrom(quint32 firstSeconds)
    {
        QVector<Entry> entries;
        for (const Entry &e : samplingEntries()) {
            if (e.seconds >= firstSeconds)
                entries.append(e);
        }
        return entries;
    }

private slots:
    void tableContents_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("count");
        QTest::addColumn<quint32>("firstSeconds");
        QTest::newRow("sampling") << 0 << 26 << 0u;
        QTest::newRow("limit") << 1 << 19 << 60u;
        QTest::newRow("listening") << 2 << 11 << 900u;
    }
    void tableContents()
    {
        QFETCH(int, which);
        QFETCH(int, count);
        QFETCH(quint32, firstSeconds);
        const TMrvIntervalTable &table =
            which == 0 ? mrvSamplingIntervals() : which == 1 ? mrvLimitIntervals() : mrvListeningIntervals();
        const QVector<Entry> expected = entriesFrom(firstSeconds);
        QCOMPARE(expected.size(), count);
        QCOMPARE(table.size(), count);
        QStringList texts;
        for (const Entry &e : expected) {
            QCOMPARE(table.text(e.seconds), QString::fromLatin1(e.text));
            QCOMPARE(table.seconds(QString::fromLatin1(e.text)), e.seconds);
            texts << QString::fromLatin1(e.text);
        }
        // Ascending order of the keys, which is also the order the pages offer.
        QCOMPARE(table.texts(), texts);
    }

    // Keys and texts outside a table: a blank text and 0 seconds, never a neighbouring entry.
    void outOfRange_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("sampling") << 0;
        QTest::newRow("limit") << 1;
        QTest::newRow("listening") << 2;
    }
    void outOfRange()
    {
        QFETCH(int, which);
        const TMrvIntervalTable &table =
            which == 0 ? mrvSamplingIntervals() : which == 1 ? mrvLimitIntervals() : mrvListeningIntervals();
        QCOMPARE(table.text(900), QStringLiteral("00:15:00"));
        for (quint32 seconds : {0u, 1u, 4u, 45u, 899u, 901u, 86399u, 86401u, 604801u, 0xFFFFFFFFu}) {
            QVERIFY2(table.text(seconds).isEmpty(), qPrintable(QString::number(seconds)));
            QVERIFY(!table.contains(seconds));
        }
        for (const char *text : {"00:07:00", "", "0:15:00", "00:15", "00:15:00 ", "Disabled", "Monday"})
            QCOMPARE(table.seconds(QString::fromLatin1(text)), 0u);
    }

    void shorterTablesLeaveOutShortIntervals()
    {
        QVERIFY(mrvSamplingIntervals().contains(30));
        QVERIFY(!mrvLimitIntervals().contains(30));
        QVERIFY(mrvLimitIntervals().contains(600));
        QVERIFY(!mrvListeningIntervals().contains(600));
        QCOMPARE(mrvLimitIntervals().seconds(QStringLiteral("00:00:30")), 0u);
        QCOMPARE(mrvListeningIntervals().seconds(QStringLiteral("00:10:00")), 0u);
    }

    // A text that several keys share reads as the smallest of them.
    void textLooksUpSmallestKey()
    {
        const TMrvIntervalTable table(QMap<quint32, QString>{
            {300, QStringLiteral("b")}, {7, QStringLiteral("a")}, {20, QStringLiteral("b")}});
        QCOMPARE(table.seconds(QStringLiteral("b")), 20u);
        QCOMPARE(table.seconds(QStringLiteral("a")), 7u);
        QCOMPARE(table.texts(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")}));
        const TMrvIntervalTable empty;
        QCOMPARE(empty.text(0), QString());
        QCOMPARE(empty.seconds(QString()), 0u);
        QVERIFY(empty.texts().isEmpty());
    }

    void intervalChoices()
    {
        const QStringList all = mrvIntervalChoices(mrvSamplingIntervals(), true);
        QCOMPARE(all.size(), 26);
        QCOMPARE(all.first(), QStringLiteral("00:00:05"));
        QCOMPARE(all.last(), QStringLiteral("24:00:00"));

        const QStringList longer = mrvIntervalChoices(mrvSamplingIntervals(), false);
        QCOMPARE(longer.size(), 11);
        QCOMPARE(longer.first(), QStringLiteral("00:15:00"));
        QCOMPARE(longer.last(), QStringLiteral("24:00:00"));
        QCOMPARE(longer, mrvListeningIntervals().texts());

        // A table without "00:15:00" has no longer intervals to offer; it does not fall back to all of them.
        const TMrvIntervalTable shortOnly(QMap<quint32, QString>{{5, QStringLiteral("00:00:05")},
                                                                 {60, QStringLiteral("00:01:00")}});
        QVERIFY(mrvIntervalChoices(shortOnly, false).isEmpty());
        QCOMPARE(mrvIntervalChoices(shortOnly, true).size(), 2);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvIntervalTable)
#include "tst_tmrvintervaltable.moc"
