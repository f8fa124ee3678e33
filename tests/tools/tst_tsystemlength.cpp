#include "ttestenv.h"

#include "tsystemlength.h"

#include <QtTest>

// The system length's readings, clamps and command values, in both units and two locales.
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
        QVERIFY(TSystemLength::parseReply(reply, metres));
        QCOMPARE(TSystemLength::displayText(metres, unit, QLocale(locale)), shown);
    }

    // A reply without a number in its fourth word holds no length.
    void replyRefused_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("ERROR") << "ERROR";
        QTest::newRow("three words") << "System length 10";
        QTest::newRow("not a number") << "System length is abc m";
    }
    void replyRefused()
    {
        QFETCH(QString, reply);
        double metres = 42;
        QVERIFY(!TSystemLength::parseReply(reply, metres));
        QCOMPARE(metres, 42.0);
    }

    void commandValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("sent");
        QTest::newRow("feet to metres") << "32.81" << "ft" << "en_US" << true << "10.000";
        QTest::newRow("German comma") << "12,5" << "m" << "de_DE" << true << "12.5";
        QTest::newRow("comma in English") << "12,5" << "m" << "en_US" << true << "12.5";
        QTest::newRow("below range") << "0.5" << "m" << "en_US" << true << "1.00";
        QTest::newRow("above range") << "900" << "m" << "en_US" << true << "850.00";
        QTest::newRow("feet above range") << "3000" << "ft" << "en_US" << true << "849.999";
        QTest::newRow("letters") << "abc" << "m" << "en_US" << false << "";
        QTest::newRow("empty") << "" << "ft" << "en_US" << false << "";
        QTest::newRow("line break") << "10\r!db erase" << "m" << "en_US" << false << "";
    }
    void commandValue()
    {
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(QString, locale);
        QFETCH(bool, ok);
        QFETCH(QString, sent);
        QString out;
        QCOMPARE(TSystemLength::commandValue(typed, unit, QLocale(locale), out), ok);
        if (ok)
            QCOMPARE(out, sent);
    }

    void clampedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("metres low") << "0.5" << "m" << "1.00";
        QTest::newRow("metres high") << "851" << "m" << "850.00";
        QTest::newRow("feet low") << "1" << "ft" << "3.29";
        QTest::newRow("feet high") << "3000" << "ft" << "2788.71";
        QTest::newRow("inside") << "12.345" << "m" << "12.35";
        QTest::newRow("no number") << "x" << "m" << "";
    }
    void clampedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(QString, shown);
        QCOMPARE(TSystemLength::clampedText(typed, unit, QLocale(QStringLiteral("en_US"))), shown);
    }
};

QUILLMAR_TEST_MAIN(TestTSystemLength)
#include "tst_tsystemlength.moc"
