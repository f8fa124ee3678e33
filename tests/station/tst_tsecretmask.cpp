#include "tsecretmask.h"
#include "ttestenv.h"

#include <QtTest>

// Masking of secret setup values in texts shown to people.
class TestTSecretMask : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TSecretMask::installKeySource({}); }

    void maskCommandText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        const QString m = TSecretMask::maskedText();
        QTest::newRow("password by name") << "!MODEM PASSWORD=hunter2" << "!MODEM PASSWORD=" + m;
        QTest::newRow("pin by name, lower case") << "!tx1 sim pin=1234\r" << "!tx1 sim pin=" + m + "\r";
        QTest::newRow("schema secret") << "!ACCESS TOKEN=abc\r\n!M1 LABEL=Stage\r\n"
                                       << "!ACCESS TOKEN=" + m + "\r\n!M1 LABEL=Stage\r\n";
        QTest::newRow("empty secret stays empty") << "!MODEM PASSWORD=\r" << "!MODEM PASSWORD=\r";
        QTest::newRow("value with =") << "!WIFI PASSPHRASE=a=b" << "!WIFI PASSPHRASE=" + m;
        QTest::newRow("word inside a word is no secret") << "!PINGS=3\r!SPIN RATE=2" << "!PINGS=3\r!SPIN RATE=2";
        QTest::newRow("no key") << "Setup follows\r\n=x" << "Setup follows\r\n=x";
    }
    void maskCommandText()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        TSecretMask::installKeySource([](const QString &key) { return key == QLatin1String("ACCESS TOKEN"); });
        QCOMPARE(TSecretMask::maskCommandText(text), masked);
    }

    void withoutSourceOnlyNamesCount()
    {
        QVERIFY(!TSecretMask::isSecretKey("ACCESS TOKEN"));
        QVERIFY(TSecretMask::isSecretKey("modem password"));
    }
};

QUILLMAR_TEST_MAIN(TestTSecretMask)
#include "tst_tsecretmask.moc"
