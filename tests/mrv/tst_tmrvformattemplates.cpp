#include "ttestenv.h"

#include "tmrvformattemplates.h"

#include <QtTest>

// The date and time format names of the CSV output and the templates the logger keeps for them.
class TestTMrvFormatTemplates : public QObject
{
    Q_OBJECT

private slots:
    // What a chosen or typed text stores, and what the stored field then reads as.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("isDate");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reads");
        QTest::newRow("default name, other case") << true << "YYYYMMDD" << "" << "yyyyMMdd";
        QTest::newRow("default name") << true << "yyyyMMdd" << "" << "yyyyMMdd";
        QTest::newRow("no name: kept as typed") << true << "MM/DD/YYYY" << "MM/DD/YYYY" << "MM/DD/YYYY";
        QTest::newRow("dotted date") << true << "dd.MM.yyyy" << "<date(7,2)>.<date(5,2)>.<date(1,4)>"
                                     << "dd.MM.yyyy";
        QTest::newRow("hh:mm") << false << "hh:mm" << "<time(1,2)>:<time(3,2)>" << "hh:mm";
        QTest::newRow("time default") << false << "HHMMSS" << "" << "hhmmss";
        QTest::newRow("own time template") << false << "<time(1,2)>h" << "<time(1,2)>h" << "<time(1,2)>h";
    }

    void roundTrip()
    {
        QFETCH(bool, isDate);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, reads);
        const TMrvFormatTemplates &table = isDate ? TMrvFormatTemplates::date() : TMrvFormatTemplates::time();
        QCOMPARE(table.templateOf(typed), stored);
        QCOMPARE(table.nameOf(table.templateOf(typed)), reads);
    }

    // A stored full-length template reads as its name, as does an empty field.
    void storedTemplates()
    {
        QCOMPARE(TMrvFormatTemplates::date().nameOf(QStringLiteral("<date>")), QStringLiteral("yyyyMMdd"));
        QCOMPARE(TMrvFormatTemplates::time().nameOf(QStringLiteral("<time>")), QStringLiteral("hhmmss"));
        QCOMPARE(TMrvFormatTemplates::time().nameOf(QString()), QStringLiteral("hhmmss"));
        QCOMPARE(TMrvFormatTemplates::date().names().first(), QStringLiteral("MM-dd-yyyy"));
        QCOMPARE(TMrvFormatTemplates::time().names(),
                 QStringList({"hh.mm", "hh.mm.ss", "hh:mm", "hh:mm:ss", "hhmm", "hhmmss"}));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvFormatTemplates)
#include "tst_tmrvformattemplates.moc"
