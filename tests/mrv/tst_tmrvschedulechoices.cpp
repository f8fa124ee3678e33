#include "ttestenv.h"

#include "tmrvschedulechoices.h"
#include "tmrvmoduletestfile.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using TMrvModuleTestFile::TMarkingTranslator;

} // namespace

// The schedule choice table of the transmissions: its keys are stored in the setup, its texts are shown and
// chosen, and its lifetime is start-up to the end of the application instance.
class TestTMrvScheduleChoices : public QObject
{
    Q_OBJECT

private slots:
    void contentsInTheUserLanguage()
    {
        TMarkingTranslator translator("QObject");
        QCoreApplication::installTranslator(&translator);
        const TMrvScheduleChoices table;
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(table.size(), 27);
        QCOMPARE(table.text(0), QStringLiteral("xx:Disabled"));
        QCOMPARE(table.text(604803), QStringLiteral("xx:Wednesday"));
        const char *const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        for (int day = 1; day <= 7; ++day) {
            QCOMPARE(TMrvScheduleChoices::weekdayKey(day), quint32(604800 + day));
            const QString text = QStringLiteral("xx:") + QString::fromLatin1(days[day - 1]);
            QCOMPARE(table.text(604800 + day), text);
            QCOMPARE(table.seconds(text), quint32(604800 + day));
        }
        // The intervals are the limit intervals with the same, never translated, texts.
        for (auto it = mrvLimitIntervals().entries().cbegin(); it != mrvLimitIntervals().entries().cend(); ++it)
            QCOMPARE(table.text(it.key()), it.value());
        QCOMPARE(table.text(900), QStringLiteral("00:15:00"));
        QCOMPARE(table.text(86400), QStringLiteral("24:00:00"));

        // The order the pages offer: "Disabled", the intervals, Monday to Sunday.
        const QStringList texts = table.texts();
        QCOMPARE(texts.first(), QStringLiteral("xx:Disabled"));
        QCOMPARE(texts.at(1), QStringLiteral("00:01:00"));
        QCOMPARE(texts.at(19), QStringLiteral("24:00:00"));
        QCOMPARE(texts.at(20), QStringLiteral("xx:Monday"));
        QCOMPARE(texts.last(), QStringLiteral("xx:Sunday"));

        // "Disabled" is key 0, like every text the table does not know.
        QCOMPARE(table.seconds(QStringLiteral("xx:Disabled")), 0u);
        QCOMPARE(table.seconds(QStringLiteral("Wednesday")), 0u);
        QCOMPARE(table.seconds(QStringLiteral("00:07:00")), 0u);
        for (quint32 seconds : {1u, 5u, 30u, 45u, 604800u, 604808u, 0xFFFFFFFFu})
            QVERIFY2(table.text(seconds).isEmpty(), qPrintable(QString::number(seconds)));
    }

    // The texts are fixed when the table is built: a translator installed later changes nothing.
    void languageFixedWhenBuilt()
    {
        const TMrvScheduleChoices table;
        TMarkingTranslator translator("QObject");
        QCoreApplication::installTranslator(&translator);
        const QString disabled = table.text(0);
        const QString monday = table.text(TMrvScheduleChoices::weekdayKey(1));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(disabled, QStringLiteral("Disabled"));
        QCOMPARE(monday, QStringLiteral("Monday"));
    }

    // The program-wide table is the one start-up made, and nothing dangles before or after it.
    void programWideTable()
    {
        QCOMPARE(mrvScheduleChoices().size(), 0);
        QVERIFY(mrvScheduleChoices().text(86400).isEmpty());
        QCOMPARE(mrvScheduleChoices().seconds(QStringLiteral("24:00:00")), 0u);

        auto table = std::make_unique<TMrvScheduleChoices>();
        QCOMPARE(&mrvScheduleChoices(), table.get());
        QCOMPARE(mrvScheduleChoices().text(86400), QStringLiteral("24:00:00"));
        QCOMPARE(mrvScheduleChoices().seconds(QStringLiteral("Friday")), 604805u);

        // A table that is not the current one goes without taking the current one along.
        {
            auto older = std::make_unique<TMrvScheduleChoices>();
            auto newer = std::make_unique<TMrvScheduleChoices>();
            older.reset();
            QCOMPARE(&mrvScheduleChoices(), newer.get());
        }

        table = std::make_unique<TMrvScheduleChoices>();
        table.reset();
        QCOMPARE(mrvScheduleChoices().size(), 0);
        QVERIFY(mrvScheduleChoices().texts().isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvScheduleChoices)
#include "tst_tmrvschedulechoices.moc"
