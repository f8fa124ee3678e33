#include "ttestenv.h"

#include "treplyassembler.h"

#include <QtTest>

using Completion = TReplyAssembler::Completion;
Q_DECLARE_METATYPE(TReplyAssembler::Completion)

// Reply assembly without a link: chunks in, completion and buffer out.
class TestTReplyAssembler : public QObject
{
    Q_OBJECT

private slots:
    // Telnet offers at the start go, however many arrive together; an offer's option byte 0x03 never ends
    // a reply as the ETX would.
    void telnetOffers_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<Completion>>("completions");
        QTest::addColumn<QByteArray>("buffer");
        const QByteArray echo("\xFF\xFB\x01", 3);
        const QByteArray sga("\xFF\xFB\x03", 3);
        QTest::newRow("two offers, one chunk") << QList<QByteArray>{echo + sga + "hello\x03"}
                                               << QList<Completion>{Completion::Terminator} << QByteArray("hello");
        QTest::newRow("two offers alone") << QList<QByteArray>{echo + sga} << QList<Completion>{Completion::None}
                                          << QByteArray();
        QTest::newRow("sga then echo") << QList<QByteArray>{sga + echo, QByteArray("ok\x03")}
                                       << QList<Completion>{Completion::None, Completion::Terminator}
                                       << QByteArray("ok");
        QTest::newRow("second offer split") << QList<QByteArray>{echo + QByteArray("\xFF\xFB", 2), "\x03hi\x03"}
                                            << QList<Completion>{Completion::None, Completion::Terminator}
                                            << QByteArray("hi");
        QTest::newRow("offer further in kept") << QList<QByteArray>{"ab" + sga}
                                               << QList<Completion>{Completion::Terminator}
                                               << QByteArray("ab\xFF\xFB", 4);
    }

    void telnetOffers()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<Completion>, completions);
        QFETCH(QByteArray, buffer);
        TReplyAssembler assembler;
        for (int i = 0; i < chunks.size(); ++i) {
            assembler.append(chunks.at(i));
            QCOMPARE(assembler.check(), completions.at(i));
        }
        QCOMPARE(assembler.buffer(), buffer);
    }

    // A pattern whose bytes a terminator took with it no longer completes later arrivals.
    void patternCutByTerminatorNoLongerCounts()
    {
        TReplyAssembler assembler;
        assembler.addTerminator("B\x03");
        assembler.addResponsePattern("AB");
        assembler.append("xAB");
        QCOMPARE(assembler.check(), Completion::Pattern);
        assembler.append("\x03");
        QCOMPARE(assembler.check(), Completion::Terminator);
        QCOMPARE(assembler.buffer(), QByteArray("xA"));
        assembler.append("y");
        QCOMPARE(assembler.check(), Completion::None);
        // A pattern still whole after a chop keeps counting.
        assembler.append("AB\x03");
        QCOMPARE(assembler.check(), Completion::Terminator);
        assembler.append("zAB");
        QCOMPARE(assembler.check(), Completion::Pattern);
        assembler.append("q");
        QCOMPARE(assembler.check(), Completion::Pattern);
    }

    // Two patterns in one buffer: when a terminator takes the bytes of the one found, the other, still in the
    // buffer, completes the next arrival, wherever it stands.
    void secondPatternAfterTheFirstWasCut()
    {
        TReplyAssembler assembler;
        assembler.addTerminator("B\x03");
        assembler.addResponsePattern("AB");
        assembler.addResponsePattern("Q");
        assembler.append("Q-AB");
        QCOMPARE(assembler.check(), Completion::Pattern);
        assembler.append("\x03");
        QCOMPARE(assembler.check(), Completion::Terminator);
        QCOMPARE(assembler.buffer(), QByteArray("Q-A"));
        assembler.append("y");
        QCOMPARE(assembler.check(), Completion::Pattern);
    }

    // A pattern split over arrivals is found when its last byte comes, and only the new bytes are searched.
    void patternSplitOverArrivals()
    {
        TReplyAssembler assembler;
        assembler.addResponsePattern("Access granted\r\n\r\r\n>");
        const QByteArray reply("Logging in...Access granted\r\n\r\r\n>");
        for (int i = 0; i < reply.size() - 1; ++i) {
            assembler.append(reply.mid(i, 1));
            QCOMPARE(assembler.check(), Completion::None);
        }
        assembler.append(reply.right(1));
        QCOMPARE(assembler.check(), Completion::Pattern);
        QCOMPARE(assembler.take(), reply);
        QCOMPARE(assembler.buffer(), QByteArray());
    }

    // A modem that said NO CARRIER does not complete through a pattern.
    void skipPatterns()
    {
        TReplyAssembler assembler;
        assembler.addResponsePattern("NO CARRIER");
        assembler.append("\r\nNO CARRIER\r\n");
        QCOMPARE(assembler.check(true), Completion::None);
        QCOMPARE(assembler.check(false), Completion::Pattern);
    }
};

QTEST_GUILESS_MAIN(TestTReplyAssembler)
#include "tst_treplyassembler.moc"
