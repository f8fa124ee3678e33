/*
 * Feeds setup commands and received bytes through the masking and checks that secret values are
 * replaced while the text around them stays as it was. A key is secret either by a word in its
 * name or because an installed key source says so. TSecretMask works on complete text, and
 * TSecretLineStream applies the masking to bytes that arrive in pieces, holding some back until
 * flush(). The key source is shared static state, so it is removed after every test.
 */
#include "tsecretlinestream.h"
#include "tsecretmask.h"
#include "ttestenv.h"

#include <QtTest>

// Masking of secret setup values in texts shown to people.
class TestTSecretMask : public QObject
{
    Q_OBJECT

private slots:
    // An empty function takes the source away. Left installed, it would make ACCESS TOKEN secret
    // in withoutSourceOnlyNamesCount().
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
        // An empty value gets no mask, so a reader can still see that no password is set.
        QTest::newRow("empty secret stays empty") << "!MODEM PASSWORD=\r" << "!MODEM PASSWORD=\r";
        // The first = ends the key, so the second belongs to the value and is hidden with it.
        QTest::newRow("value with =") << "!WIFI PASSPHRASE=a=b" << "!WIFI PASSPHRASE=" + m;
        // PIN counts only as a word of its own. PINGS and SPIN contain the letters, but their
        // values stay readable.
        QTest::newRow("word inside a word is no secret") << "!PINGS=3\r!SPIN RATE=2" << "!PINGS=3\r!SPIN RATE=2";
        QTest::newRow("no key") << "Setup follows\r\n=x" << "Setup follows\r\n=x";
        // The key starts behind the !, so a prompt in front neither hides the secret nor gets
        // lost.
        QTest::newRow("prompt before a schema secret") << "QV3>!ACCESS TOKEN=abc\r" << "QV3>!ACCESS TOKEN=" + m + "\r";
        QTest::newRow("prompt before a secret by name") << ">!tx1 sim pin=1234" << ">!tx1 sim pin=" + m;
    }
    void maskCommandText()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        TSecretMask::installKeySource([](const QString &key) { return key == QLatin1String("ACCESS TOKEN"); });
        QCOMPARE(TSecretMask::maskCommandText(text), masked);
    }

    // Received text on its way to the I/O history: one rule per line, whatever the chunks and wherever NUL
    // bytes stand. Each text is fed whole, byte by byte and cut in two at every position.
    void secretLineStream_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QByteArray>("shown");
        const QByteArray m = TSecretMask::maskedText().toLatin1();
        QTest::newRow("setting lines") << QByteArray("!STATION NAME=Creek\r\n!WIFI PASSPHRASE=hunter2\r\n!M1 LABEL=x\r\n")
                                       << "!STATION NAME=Creek\r\n!WIFI PASSPHRASE=" + m + "\r\n!M1 LABEL=x\r\n";
        QTest::newRow("schema secret, CR only") << QByteArray("!ACCESS TOKEN=abc\r!M1 LABEL=b\r")
                                                << "!ACCESS TOKEN=" + m + "\r!M1 LABEL=b\r";
        // Texts with a NUL need their length given, or they would end there. The 31 bytes are 5
        // for the first line and 26 for the second; the expected 22 are those 5 and the 17 up to
        // and including the =.
        QTest::newRow("NUL in an earlier line") << QByteArray("OK\0\r\n!WIFI PASSPHRASE=hunter2\r\n", 31)
                                                << QByteArray("OK\0\r\n!WIFI PASSPHRASE=", 22) + m + "\r\n";
        QTest::newRow("NUL before the key") << QByteArray("\0!MODEM PASSWORD=abc\r", 21)
                                            << QByteArray("\0!MODEM PASSWORD=", 17) + m + "\r";
        // A NUL does not end the value, so "cd" behind it is hidden too.
        QTest::newRow("NUL in the value") << QByteArray("!CELL PASSWORD=ab\0cd\r\n", 22)
                                          << "!CELL PASSWORD=" + m + "\r\n";
        QTest::newRow("text after a NUL after a secret") << QByteArray("!SIM PIN=1234\r\n\0OK\r\n>", 21)
                                                         << "!SIM PIN=" + m + QByteArray("\r\n\0OK\r\n>", 8);
        QTest::newRow("prompt-prefixed echo") << QByteArray(">!WIFI PASSPHRASE=hunter2\r\n")
                                              << ">!WIFI PASSPHRASE=" + m + "\r\n";
        QTest::newRow("prompt before a schema secret") << QByteArray("QV3>!ACCESS TOKEN=abc\r\nQV3>")
                                                       << "QV3>!ACCESS TOKEN=" + m + "\r\nQV3>";
        QTest::newRow("secret without a line end") << QByteArray("!MODEM PASSWORD=abc") << "!MODEM PASSWORD=" + m;
        QTest::newRow("empty secret") << QByteArray("!MODEM PASSWORD=\r\n") << QByteArray("!MODEM PASSWORD=\r\n");
        // Ten bytes longer than the longest key part the stream will judge.
        const QByteArray noise(TSecretLineStream::MaxKeyBytes + 10, 'x');
        // Text in front of the ! does not count towards the key length, so the secret is still
        // found.
        QTest::newRow("long text before the key") << noise + "!WIFI PASSPHRASE=hunter2\r\n"
                                                  << noise + "!WIFI PASSPHRASE=" + m + "\r\n";
        // Once the key part is too long to judge, the value is masked. The next line starts afresh
        // and is shown.
        QTest::newRow("key part too long to judge") << "!" + noise + " PASSWORD=abc\r!M1 LABEL=x\r"
                                                    << "!" + noise + " PASSWORD=" + m + "\r!M1 LABEL=x\r";
        // The ! counts as well: with MaxKeyBytes - 1 letters the part is exactly at the limit, is
        // still judged, and is found not to be secret.
        QTest::newRow("longest key part judged") << "!" + noise.left(TSecretLineStream::MaxKeyBytes - 1) + "=x\r"
                                                 << "!" + noise.left(TSecretLineStream::MaxKeyBytes - 1) + "=x\r";
        // Lines without a setting pass byte for byte, even where they cannot be decoded as text.
        QTest::newRow("no settings, not UTF-8") << QByteArray("\xFF\xFEOK\r\n!STATUS\r\n>")
                                                << QByteArray("\xFF\xFEOK\r\n!STATUS\r\n>");
    }
    void secretLineStream()
    {
        QFETCH(QByteArray, received);
        QFETCH(QByteArray, shown);
        TSecretMask::installKeySource([](const QString &key) { return key == QLatin1String("ACCESS TOKEN"); });
        QCOMPARE(TSecretLineStream::mask(received), shown);
        TSecretLineStream bytes;
        QByteArray byByte;
        for (const char c : received)
            byByte += bytes.feed(QByteArray(1, c));
        // The stream may hold back bytes it cannot judge yet, so the output is complete only with
        // flush().
        QCOMPARE(byByte + bytes.flush(), shown);
        // Runs from 0 to the size inclusive, so the first or the second piece is empty at the
        // ends. Each cut needs a new stream, because a used one remembers its place in the line.
        for (int cut = 0; cut <= received.size(); ++cut) {
            TSecretLineStream stream;
            QByteArray two = stream.feed(received.left(cut));
            two += stream.feed(received.mid(cut));
            two += stream.flush();
            QVERIFY2(two == shown, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        }
    }

    // Without a source, only the words in the name decide, again in either case.
    void withoutSourceOnlyNamesCount()
    {
        QVERIFY(!TSecretMask::isSecretKey("ACCESS TOKEN"));
        QVERIFY(TSecretMask::isSecretKey("modem password"));
    }
};

QUILLMAR_TEST_MAIN(TestTSecretMask)
#include "tst_tsecretmask.moc"
