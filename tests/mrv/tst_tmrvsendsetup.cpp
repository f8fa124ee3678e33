#include "ttestenv.h"

#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmrvgetsetup.h"
#include "tmrvsendsetup.h"
#include "tmrvsetup.h"

#include <QtTest>

namespace {

const TCmdHandler::MessageShower AcceptAtOnce = [](const QString &, const std::function<void()> &onAccept) {
    QTimer::singleShot(0, onAccept);
    return true;
};

} // namespace

class TestTMrvSendSetup : public QObject
{
    Q_OBJECT

private slots:
    void send_data()
    {
        QTest::addColumn<QByteArray>("upstreamReply");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<int>("reportDelayMs");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<int>("expectedCode");

        const QByteArray active = TFakeMrvDialect::loggerActiveReport();
        QTest::newRow("report right after the last byte") << QByteArray("OK\r\n") << active << 0 << true
                                                          << int(TLCResult::Complete);
        QTest::newRow("report after a while") << QByteArray("OK\r\n") << active << 300 << true
                                              << int(TLCResult::Complete);
        QTest::newRow("refused") << QByteArray("busy\r\n>") << QByteArray() << 0 << false << int(TLCResult::Error);
        QTest::newRow("ERROR report") << QByteArray("OK\r\n") << QByteArray("config ERROR\r\n>") << 0 << true
                                      << int(TLCResult::Error);
        QTest::newRow("prompt only") << QByteArray("OK\r\n") << QByteArray("\r\n>") << 0 << true
                                     << int(TLCResult::Error);
        QTest::newRow("silence") << QByteArray("OK\r\n") << QByteArray() << 0 << true << int(TLCResult::Timeout);
    }

    void send()
    {
        QFETCH(QByteArray, upstreamReply);
        QFETCH(QByteArray, report);
        QFETCH(int, reportDelayMs);
        QFETCH(bool, streamed);
        QFETCH(int, expectedCode);

        TLinkRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TFakeMrvDialect dialect;
        dialect.upstreamReply = upstreamReply;
        dialect.report = report;
        dialect.reportDelayMs = reportDelayMs;
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
        const QList<QByteArray> terminators = rig.io->terminators();
        QVERIFY(rig.connectLink());

        TMrvSetup setup;
        const QByteArray file = setup.serialize();
        QList<TLCResult> results;
        QStringList boxes;
        TMrvSendSetup op(nullptr, rig.cmdClient);
        op.setStartDelayMs(50);
        op.setLoggerWaitMs(800);
        op.setMessageShower([&boxes](const QString &text, const std::function<void()> &onAccept) {
            boxes << text;
            return AcceptAtOnce(text, onAccept);
        });
        op.send(file, false, [&results](const TLCResult &r) { results << r; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
        QTest::qWait(700);
        QCOMPARE(results.size(), 1);

        const TLCResult result = results.first();
        QCOMPARE(result.code, expectedCode);
        QVERIFY(!result.text.isEmpty());
        QCOMPARE(dialect.upstreamCommands,
                 QList<QByteArray>{"configuration upstream param " + QByteArray::number(file.size())});
        QCOMPARE(dialect.uploaded, streamed ? file : QByteArray());
        if (!streamed)
            QVERIFY(!rig.station.received().contains(file.left(16)));
        if (expectedCode == TLCResult::Complete)
            QVERIFY(result.text.contains(QLatin1String("DONE")));
        QCOMPARE(rig.io->terminators(), terminators);
    }

    void fullWordAndRoundTrip()
    {
        TLinkRig rig(QStringLiteral("Plovex lumeDax 1000"));
        TFakeMrvDialect dialect;
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
        QVERIFY(rig.connectLink());

        TMrvSetup setup;
        setup.setDefaults();
        const QByteArray file = setup.serialize();
        QList<TLCResult> results;
        TMrvSendSetup send(nullptr, rig.cmdClient);
        send.setStartDelayMs(50);
        send.setMessageShower(AcceptAtOnce);
        send.send(file, true, [&results](const TLCResult &r) { results << r; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
        QCOMPARE(results.first().code, int(TLCResult::Complete));
        QCOMPARE(dialect.upstreamCommands.value(0), "configuration upstream full " + QByteArray::number(file.size()));

        TMrvGetSetup get(nullptr, rig.cmdClient);
        get.setMessageShower(AcceptAtOnce);
        get.receive([&results](const TLCResult &r) { results << r; });
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 10000);
        QCOMPARE(results.last().code, int(TLCResult::Complete));
        QCOMPARE(get.data, file);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvSendSetup)
#include "tst_tmrvsendsetup.moc"
