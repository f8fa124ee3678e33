/*
 * Runs the name shortening and the backup format lookup over tables of inputs, with rows on both
 * sides of each limit. A shortened name has to fill the permitted length exactly, dots included,
 * while a text that fits comes back whole. The format names are also read once with a translator
 * installed and must still be the plain English ones.
 */
#include "ttestenv.h"

#include "mrvtexts.h"
#include "tmrvmoduletestfile.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <climits>

namespace {

using TMrvModuleTestFile::TMarkingTranslator;

} // namespace

// Eliding of names in difference texts and transmission lists, and the configuration-backup format names.
class TestMrvTexts : public QObject
{
    Q_OBJECT

private slots:
    void elideText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("maxLength");
        QTest::addColumn<QString>("expected");
        const QString ten = QStringLiteral("abcdefghij");
        const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
        // The dots count towards the maximum, so maxLength - 3 characters are kept: 5 keeps "ab"
        // and 4 keeps "a". At 3 or less no letter would remain, so the text stays whole although
        // it is too long.
        QTest::newRow("10 to 5") << ten << 5u << QStringLiteral("ab...");
        QTest::newRow("10 to 4") << ten << 4u << QStringLiteral("a...");
        QTest::newRow("10 to 3 stays whole") << ten << 3u << ten;
        QTest::newRow("10 to 0 stays whole") << ten << 0u << ten;
        QTest::newRow("10 to 9") << ten << 9u << QStringLiteral("abcdef...");
        QTest::newRow("10 to 10 stays whole") << ten << 10u << ten;
        QTest::newRow("20 to 20 stays whole") << twenty << 20u << twenty;
        QTest::newRow("21 to 20") << twenty + QStringLiteral("u") << 20u << QStringLiteral("abcdefghijklmnopq...");
        QTest::newRow("21 to 18") << twenty + QStringLiteral("u") << 18u << QStringLiteral("abcdefghijklmno...");
        QTest::newRow("empty") << QString() << 20u << QString();
        // A sum such as maxLength + 3 would wrap round to 2 here and cut a text that fits.
        QTest::newRow("largest maximum") << ten << uint(UINT_MAX) << ten;
        QTest::newRow("non-ASCII") << QStringLiteral("Überwachung Süd-Ost") << 10u << QStringLiteral("Überwac...");
    }
    void elideText()
    {
        QFETCH(QString, text);
        QFETCH(uint, maxLength);
        QFETCH(QString, expected);
        const QString elided = mrvElideText(text, maxLength);
        QCOMPARE(elided, expected);
        // Rows that stay whole are left out, because "10 to 3" is longer than its maximum.
        if (elided != text)
            QCOMPARE(uint(elided.size()), maxLength);
    }

    // The logger's format names, whatever language the program runs in.
    void backupFormatsStayEnglish()
    {
        // Both results are fetched under the translator and compared after its removal, since a
        // failing QCOMPARE returns at once.
        TMarkingTranslator translator(nullptr);
        QCoreApplication::installTranslator(&translator);
        const QStringList formats = mrvBackupFormats();
        const QString both = mrvBackupFormatText(2);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(formats, (QStringList{QStringLiteral("XML"), QStringLiteral("BIN"), QStringLiteral("Both")}));
        QCOMPARE(both, QStringLiteral("Both"));
    }

    void backupFormatText_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << QStringLiteral("XML");
        QTest::newRow("1") << 1 << QStringLiteral("BIN");
        QTest::newRow("2") << 2 << QStringLiteral("Both");
        // Numbers outside 0 to 2 come back as decimal text, negative ones included.
        QTest::newRow("3") << 3 << QStringLiteral("3");
        QTest::newRow("-1") << -1 << QStringLiteral("-1");
        QTest::newRow("INT_MIN") << INT_MIN << QStringLiteral("-2147483648");
        QTest::newRow("INT_MAX") << INT_MAX << QStringLiteral("2147483647");
    }
    void backupFormatText()
    {
        QFETCH(int, format);
        QFETCH(QString, expected);
        QCOMPARE(mrvBackupFormatText(format), expected);
    }
};

QUILLMAR_TEST_MAIN(TestMrvTexts)
#include "tst_mrvtexts.moc"
