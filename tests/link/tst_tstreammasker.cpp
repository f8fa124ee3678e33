#include "ttestenv.h"

#include "tstreammasker.h"

#include <QtTest>

// Secrets masked on the stream: a secret split over chunks is masked as a whole, and nothing of it is
// handed out before it is known whether it is one.
class TestTStreamMasker : public QObject
{
    Q_OBJECT

private slots:
    void feed_data()
    {
        QTest::addColumn<QList<QByteArray>>("secrets");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QByteArray>("shown");
        const QList<QByteArray> login{"!LOGIN=correcthorse1234"};
        const QByteArray echo("!LOGIN=correcthorse1234\r\nLogged In\r\n\x03");
        QList<QByteArray> ble; // 20-byte notifications
        for (int i = 0; i < echo.size(); i += 20)
            ble << echo.mid(i, 20);
        QTest::newRow("whole") << login << QList<QByteArray>{echo} << QByteArray("<hidden>\r\nLogged In\r\n\x03");
        QTest::newRow("20-byte pieces") << login << ble << QByteArray("<hidden>\r\nLogged In\r\n\x03");
        QList<QByteArray> bytes;
        for (char c : echo)
            bytes << QByteArray(1, c);
        QTest::newRow("byte by byte") << login << bytes << QByteArray("<hidden>\r\nLogged In\r\n\x03");
        QTest::newRow("no secrets") << QList<QByteArray>() << ble << echo;
        QTest::newRow("near miss released") << login << QList<QByteArray>{"!LOGIN=corr", "ect\r\n"}
                                            << QByteArray("!LOGIN=correct\r\n");
        QTest::newRow("repeated start") << QList<QByteArray>{"aab"} << QList<QByteArray>{"xaa", "aab", "y"}
                                        << QByteArray("xaa<hidden>y");
        QTest::newRow("two secrets") << QList<QByteArray>{"user", "pw"} << QList<QByteArray>{"us", "er\rp", "w\r"}
                                     << QByteArray("<hidden>\r<hidden>\r");
    }

    void feed()
    {
        QFETCH(QList<QByteArray>, secrets);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QByteArray, shown);
        TStreamMasker masker;
        masker.setSecrets(secrets);
        QByteArray out;
        for (const QByteArray &chunk : chunks)
            out += masker.feed(chunk);
        out += masker.flush();
        QCOMPARE(out, shown);
    }

    // A stream that ends inside a secret gives "<hidden>" for the part held back, never the part itself.
    void flushHidesAHeldSecretStart()
    {
        TStreamMasker masker;
        masker.setSecrets({"!LOGIN=correcthorse1234"});
        QCOMPARE(masker.feed("ok\r\n!LOGIN=correct"), QByteArray("ok\r\n"));
        QVERIFY(masker.isHolding());
        QCOMPARE(masker.flush(), QByteArray("<hidden>"));
        QVERIFY(!masker.isHolding());
        QCOMPARE(masker.flush(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestTStreamMasker)
#include "tst_tstreammasker.moc"
