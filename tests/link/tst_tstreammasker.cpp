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

    // The same bytes show the same way however they arrive: whole, byte by byte, and cut in two at every place.
    // A secret that is the start of a longer one (a password holding the user name) waits for the longer one.
    void sameHoweverCut_data()
    {
        QTest::addColumn<QList<QByteArray>>("secrets");
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QByteArray>("shown");
        const QList<QByteArray> field{"field", "field2025"};
        QTest::newRow("password starts with the user name")
            << field << QByteArray("field\r\nfield2025\r\nOK\r\n") << QByteArray("<hidden>\r\n<hidden>\r\nOK\r\n");
        QTest::newRow("password holds the user name")
            << QList<QByteArray>{"tech", "mytech1"} << QByteArray("tech\rmytech1\r") << QByteArray("<hidden>\r<hidden>\r");
        QTest::newRow("longer one not completed")
            << field << QByteArray("field2026\r\n") << QByteArray("<hidden>2026\r\n");
        QTest::newRow("stream ends inside the longer one") << field << QByteArray("ok field20")
                                                           << QByteArray("ok <hidden>");
        QTest::newRow("overlapping starts")
            << QList<QByteArray>{"abab", "babc"} << QByteArray("xababc ababab ok") << QByteArray("x<hidden>c <hidden>ab ok");
    }

    void sameHoweverCut()
    {
        QFETCH(QList<QByteArray>, secrets);
        QFETCH(QByteArray, stream);
        QFETCH(QByteArray, shown);
        const auto run = [&](const QList<QByteArray> &chunks) {
            TStreamMasker masker;
            masker.setSecrets(secrets);
            QByteArray out;
            for (const QByteArray &chunk : chunks)
                out += masker.feed(chunk);
            return out + masker.flush();
        };
        QCOMPARE(run({stream}), shown);
        QList<QByteArray> bytes;
        for (char c : stream)
            bytes << QByteArray(1, c);
        QCOMPARE(run(bytes), shown);
        for (int cut = 1; cut < stream.size(); ++cut) {
            QVERIFY2(run({stream.left(cut), stream.mid(cut)}) == shown, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        }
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
