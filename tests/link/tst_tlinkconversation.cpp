#include "ttestenv.h"

#include "tcmdclient.h"
#include "tcmdrecorder.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "ttransfersend.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

// The one conversation on a link, against the fake station on loopback: queued reads and the direct sends of other
// command clients on the same link wait for a login prompt, a transfer, another client's command and the rest of
// an ended reply, and every command gets its one result, its own.
class TestTLinkConversation : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<TCmdClient> m_client;
    // A page's dialog with a command client of its own, on the same link.
    std::unique_ptr<TCmdClient> m_second;
    TStationSettings m_record;

    static TCmdClient::Timings fastTimings()
    {
        TCmdClient::Timings t;
        t.responseLong = 4000;
        t.responseShort = 4000;
        t.connectDelay = 20;
        t.wakeAfterConnect = 20;
        t.commandAfterConnect = 20;
        t.statusRefresh = 50;
        t.cancelAfterClose = 20;
        // Well beyond a pause of a station on a loaded machine (it runs in the test's own thread), so that the
        // rest of an ended log is never taken as over while the station is still sending it.
        t.lateReplyQuiet = 500;
        return t;
    }

    void connectLink()
    {
        TCmdRecorder recorder;
        recorder.attach(m_client.get());
        m_client->sendCommand(QString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.results, QStringList{"complete:Connected"}, 8000);
        QTRY_VERIFY(m_io->isConnected());
        m_client->disconnectReceivers();
    }

private slots:
    void init()
    {
        m_station.reset(new TFakeStation);
        QVERIFY(m_station->listen());
        m_station->addReply("!", TFakeStation::etx("\r\n"));
        m_io.reset(new TIOClient);
        m_client.reset(new TCmdClient);
        m_client->setIOClient(m_io.get());
        m_client->setTimings(fastTimings());
        m_record = TStationSettings();
        m_record.stationType = QStringLiteral("Quavon QV3-1");
        m_record.connectSettings.connectType = TConnectSettings::TCPIP;
        m_record.connectSettings.tcpipHost = TFakeStation::host();
        m_record.connectSettings.tcpipPort = m_station->port();
        m_client->setRecordSource([this] { return m_record; });
        m_second.reset(new TCmdClient);
        m_second->setIOClient(m_io.get());
        m_second->setTimings(fastTimings());
        m_second->setRecordSource([this] { return m_record; });
    }

    void cleanup()
    {
        m_second.reset();
        m_client.reset();
        m_io.reset();
        m_station.reset();
    }

    // A read queued while the password dialog waits goes out only after the interrupted command has been sent
    // again after "Logged In" and has its result.
    void loginPromptHoldsQueuedRead()
    {
        m_station->setLoginPassword("pw");
        m_station->addReply("!SV", TFakeStation::etx("QV3 1.2.3"));
        m_station->addReply("!ST", TFakeStation::etx("status"));
        m_station->addPatternReply(QRegularExpression("^!LOGIN="), TFakeStation::etx("Logged In\r\n"));
        connectLink();
        TCmdRecorder page;
        TCmdRecorder reader;
        QStringList order;
        connect(m_client.get(), &TCmdClient::passwordRequired, this, [&] {
            QCOMPARE(m_client->linkState(), TCmdClient::LinkState::LoginWait);
            m_client->whenIdle(&reader, [&] {
                order << QStringLiteral("read");
                reader.attach(m_client.get());
                m_client->sendCommand(QStringLiteral("!ST"), QString());
            });
            // The user takes a while to type.
            QTimer::singleShot(300, m_client.get(), [this] {
                m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::PasswordRequired);
            });
        });
        page.attach(m_client.get());
        m_client->sendCommand(QStringLiteral("!SV"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(page.results, QStringList{"complete:QV3 1.2.3"}, 8000);
        QTRY_COMPARE_WITH_TIMEOUT(reader.results, QStringList{"complete:status"}, 8000);
        QCOMPARE(m_station->commands().count("!SV"), 2);
        QCOMPARE(m_station->commands().count("!ST"), 1);
        QVERIFY(m_station->commands().lastIndexOf("!SV") < m_station->commands().indexOf("!ST"));
        QCOMPARE(order, QStringList{"read"});
    }

    // The command that announces a transfer holds the link for its holder: with the station's reply, a queued
    // read waits until the holder lets go at the transfer's end; an announce that ends in a time-out or a cancel
    // lets go by itself, and the read then runs without the holder doing anything.
    void announceHoldsTheLink_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("reply") << "complete";
        QTest::newRow("time-out") << "timeout";
        QTest::newRow("cancel") << "cancel";
        // Another caller of the same client sends before the announce's reply: the holder hears a cancel.
        QTest::newRow("replaced") << "replaced";
    }

    void announceHoldsTheLink()
    {
        QFETCH(QString, ending);
        TCmdClient::Timings t = fastTimings();
        t.responseLong = 600;
        m_client->setTimings(t);
        connectLink();
        TFakeStation::Reply ready(TFakeStation::etx("READY"));
        ready.silent = ending != QLatin1String("complete");
        m_station->addReply("!UPG", ready);
        m_station->addReply("!ST", TFakeStation::etx("status"));
        m_station->addReply("!OTHER", TFakeStation::etx("other"));
        QObject holder;
        TCmdRecorder announce;
        TCmdRecorder reader;
        TCmdRecorder other;
        announce.attach(m_client.get());
        m_client->sendAnnounce(&holder, QStringLiteral("!UPG"), QString(),
                               [&announce] { announce.onCommandCancel(); });
        m_client->whenIdle(&reader, [&] {
            reader.attach(m_client.get());
            m_client->sendCommand(QStringLiteral("!ST"));
        });
        if (ending == QLatin1String("cancel")) {
            QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!UPG"), 8000);
            m_client->setUserCanceled(true);
        }
        if (ending == QLatin1String("replaced")) {
            QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!UPG"), 8000);
            other.attach(m_client.get());
            m_client->sendCommand(QStringLiteral("!OTHER"));
            QTRY_COMPARE_WITH_TIMEOUT(other.results, QStringList{"complete:other"}, 8000);
            ending = QStringLiteral("cancel");
        }
        QTRY_COMPARE_WITH_TIMEOUT(announce.results.size(), 1, 8000);
        QVERIFY2(announce.results.first().startsWith(ending), qPrintable(announce.results.first()));
        if (ending == QLatin1String("complete")) {
            // The transfer would run now: the link stays the holder's.
            QTest::qWait(100);
            QCOMPARE(m_client->linkState(), TCmdClient::LinkState::Transfer);
            QVERIFY(!m_station->commands().contains("!ST"));
            m_client->releaseLink(&holder);
        }
        QTRY_COMPARE_WITH_TIMEOUT(reader.results, QStringList{"complete:status"}, 8000);
        QVERIFY(!m_client->conversation()->isHeldBy(&holder));
    }

    // A station that stays silent for longer than the quiet time before it answers (a slow measurement): the
    // command ends without its reply (canceled, or timed out), and the reply that still comes is never taken by the
    // next command, which gets its own.
    void lateReplyIsNotTheNextCommands_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("time-out") << "timeout";
    }

    void lateReplyIsNotTheNextCommands()
    {
        QFETCH(QString, ending);
        connectLink();
        TFakeStation::Reply measured(TFakeStation::etx("M1 12.345 mm"));
        // Silent for longer than the quiet time before the command ends, and answering soon after.
        measured.delayMs = 1100;
        m_station->addReply("!M1 MEAS", measured);
        m_station->addReply("!STATUS", TFakeStation::etx("status"));
        TCmdRecorder measure;
        measure.attach(m_client.get());
        m_client->setCommandTimeout(800); // this command only
        m_client->sendCommand(QStringLiteral("!M1 MEAS"));
        if (ending == QLatin1String("cancel")) {
            QTest::qWait(800);
            m_client->setUserCanceled(true);
        }
        QTRY_COMPARE_WITH_TIMEOUT(measure.results.size(), 1, 8000);
        QVERIFY2(measure.results.first().startsWith(ending), qPrintable(measure.results.first()));
        TCmdRecorder status;
        status.attach(m_client.get());
        m_client->sendCommand(QStringLiteral("!STATUS"));
        QTRY_COMPARE_WITH_TIMEOUT(status.results, QStringList{"complete:status"}, 8000);
    }

    // A page's dialog with a command client of its own sends while the link is someone else's: during a transfer
    // (the block reaches the station unchanged), a login prompt waiting for its password, and another client's
    // command. Its command waits its turn, and each gets its own reply.
    void secondClientWaitsItsTurn_data()
    {
        QTest::addColumn<QString>("during");
        QTest::newRow("transfer") << "transfer";
        QTest::newRow("login wait") << "login";
        QTest::newRow("another command") << "command";
    }

    void secondClientWaitsItsTurn()
    {
        QFETCH(QString, during);
        connectLink();
        m_station->addReply("!STATUS", TFakeStation::etx("status"));
        const int blockSize = 4000;
        QByteArray block;
        for (int i = 0; i < blockSize; ++i)
            block.append(char('a' + i % 26));
        QByteArray taken;
        bool inBlock = false;
        m_station->setCommandHandler([&](const QByteArray &command) {
            if (command == "!BLK") {
                inBlock = true;
                m_station->setRawHandler([&](const QByteArray &bytes) {
                    const int n = qMin(blockSize - taken.size(), bytes.size());
                    taken += bytes.left(n);
                    if (taken.size() >= blockSize) {
                        inBlock = false;
                        m_station->endRawMode(bytes.mid(n));
                    }
                });
                m_station->send(TFakeStation::etx("READY"));
                return true;
            }
            if (command == "!SLOW") {
                TFakeStation::Reply slow(TFakeStation::etx("slow"));
                slow.delayMs = 300;
                m_station->send(slow);
                return true;
            }
            return false;
        });
        if (during == QLatin1String("login")) {
            m_station->setLoginPassword("pw");
            m_station->addReply("!SV", TFakeStation::etx("QV3 1.2.3"));
            connect(m_client.get(), &TCmdClient::passwordRequired, this, [this] {
                QTimer::singleShot(300, m_client.get(), [this] {
                    m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::PasswordRequired);
                });
            });
        }

        QObject holder;
        TTransferSend transfer;
        TCmdRecorder first;
        TCmdRecorder second;
        first.attach(m_client.get());
        second.attach(m_second.get());
        const auto sendSecond = [&] { m_second->sendCommand(QStringLiteral("!STATUS")); };
        if (during == QLatin1String("transfer")) {
            transfer.setIoClient(m_io.get());
            transfer.setData(block);
            connect(&transfer, &TTransferSend::complete, &holder, [&] { m_client->releaseLink(&holder); });
            connect(m_client.get(), &TCmdClient::complete, &holder, [&](const QString &reply) {
                if (reply != QLatin1String("READY"))
                    return;
                // The pause a sender takes before it streams: the other page sends in it.
                sendSecond();
                QTimer::singleShot(100, &transfer, &TTransferSend::initiateTransfer);
            });
            m_client->sendAnnounce(&holder, QStringLiteral("!BLK"));
            QTRY_COMPARE_WITH_TIMEOUT(first.results, QStringList{"complete:READY"}, 8000);
            QTRY_COMPARE_WITH_TIMEOUT(second.results, QStringList{"complete:status"}, 8000);
            QCOMPARE(taken, block);
            QCOMPARE(transfer.count(), transfer.total());
        } else if (during == QLatin1String("login")) {
            connect(m_client.get(), &TCmdClient::passwordRequired, this, sendSecond);
            m_client->sendCommand(QStringLiteral("!SV"));
            QTRY_COMPARE_WITH_TIMEOUT(first.results, QStringList{"complete:QV3 1.2.3"}, 8000);
            QTRY_COMPARE_WITH_TIMEOUT(second.results, QStringList{"complete:status"}, 8000);
            QVERIFY(m_station->commands().indexOf("!LOGIN=pw") < m_station->commands().indexOf("!STATUS"));
        } else {
            m_client->sendCommand(QStringLiteral("!SLOW"));
            QTRY_VERIFY_WITH_TIMEOUT(m_station->commands().contains("!SLOW"), 8000);
            sendSecond();
            QTRY_COMPARE_WITH_TIMEOUT(first.results, QStringList{"complete:slow"}, 8000);
            QTRY_COMPARE_WITH_TIMEOUT(second.results, QStringList{"complete:status"}, 8000);
        }
        QVERIFY(!inBlock);
        QTest::qWait(100);
        QCOMPARE(first.results.size(), 1);
        QCOMPARE(second.results.size(), 1);
    }

    // A random schedule of commands, cancels, login prompts, block transfers, aborted logs and queued reads over
    // the fake station: no command ever reaches the station inside another conversation, and every command gets
    // exactly one result.
    void randomSchedules_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 2024u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void randomSchedules()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        connectLink();

        // What the station is in the middle of: a block it takes raw, a log it is still sending, a prompt.
        int blockLeft = 0;
        bool streaming = false;
        bool prompted = false;
        QStringList violations;
        QSet<QByteArray> promptedOnce;
        m_station->setCommandHandler([&](const QByteArray &command) {
            // The log runs until its last piece has gone out.
            streaming = streaming && m_station->isSending();
            if (streaming || blockLeft > 0 || (prompted && !command.startsWith("!LOGIN=")))
                violations << QString::fromLatin1(command) + (streaming ? " in a log" : blockLeft > 0 ? " in a block" : " in a login wait");
            if (command.startsWith("!LOGIN=")) {
                prompted = false;
                m_station->send(TFakeStation::etx("Logged In\r\n"));
                return true;
            }
            if (command.startsWith("!L") && !promptedOnce.contains(command)) {
                promptedOnce.insert(command);
                prompted = true;
                m_station->send(TFakeStation::etx("Password Required\r\n"));
                return true;
            }
            if (command.startsWith("!BLK ")) {
                blockLeft = command.mid(5).toInt();
                m_station->setRawHandler([&](const QByteArray &bytes) {
                    const int taken = qMin(blockLeft, bytes.size());
                    if (bytes.left(taken).count('b') != taken)
                        violations << QStringLiteral("in block: ") + QString::fromLatin1(bytes);
                    blockLeft -= taken;
                    // A command may follow the block's last bytes in the same chunk: it is a command again.
                    if (blockLeft <= 0)
                        m_station->endRawMode(bytes.mid(taken));
                });
                m_station->send(TFakeStation::etx("READY"));
                return true;
            }
            if (command == "!STREAM") {
                // A log of pieces that happen to end in ETX, going on after the command has ended.
                streaming = true;
                const int pieces = 8 + int(random.bounded(8));
                for (int i = 0; i < pieces; ++i) {
                    TFakeStation::Reply piece(QByteArray(40, 'x') + '\x03');
                    piece.delayMs = 10;
                    m_station->send(piece);
                }
                return true;
            }
            if (command.startsWith("!SLOW")) {
                TFakeStation::Reply late(TFakeStation::etx("late"));
                // Some answer soon, some stay silent for longer than the quiet time (a slow measurement).
                late.delayMs = command.endsWith('s') ? 120 : 700;
                m_station->send(late);
                return true;
            }
            m_station->send(TFakeStation::etx("r:" + command));
            return true;
        });
        connect(m_client.get(), &TCmdClient::passwordRequired, this, [this] {
            QTimer::singleShot(60, m_client.get(), [this] {
                m_client->onLoginProvided(QStringLiteral("pw"), TCmdClient::PasswordRequired);
            });
        });

        // Every command has its own recorder; each operation is queued as a page queues its read.
        std::vector<std::unique_ptr<TCmdRecorder>> recorders;
        std::vector<std::unique_ptr<TTransferSend>> transfers;
        QObject holder;
        int done = 0;
        const int operations = 14;
        auto command = [&](const QString &text) {
            recorders.emplace_back(new TCmdRecorder);
            TCmdRecorder *r = recorders.back().get();
            r->attach(m_client.get());
            r->setProperty("command", text);
            m_client->sendCommand(text, QString());
            return r;
        };
        for (int k = 0; k < operations; ++k) {
            const int kind = int(random.bounded(6));
            const QString id = QString::number(k);
            auto op = [&, kind, id] {
                switch (kind) {
                case 0: // a plain command
                case 5: // a read queued from inside a running one, as a page refreshes
                    command(QStringLiteral("!C") + id);
                    if (kind == 5)
                        m_client->whenIdle(this, [&, id] { command(QStringLiteral("!Q") + id); });
                    break;
                case 1: { // canceled while its reply is on its way, soon or after a long silence
                    const bool soon = random.bounded(2) == 0;
                    command(QStringLiteral("!SLOW") + id + (soon ? QStringLiteral("s") : QStringLiteral("l")));
                    QTimer::singleShot(soon ? 40 : 600, m_client.get(), [this] { m_client->setUserCanceled(true); });
                    break;
                }
                case 2: // interrupted by a login prompt
                    command(QStringLiteral("!L") + id);
                    break;
                case 3: { // a block transfer held from its announce to its end
                    const int size = 2000 + int(random.bounded(3000));
                    recorders.emplace_back(new TCmdRecorder);
                    TCmdRecorder *r = recorders.back().get();
                    r->attach(m_client.get());
                    // An announce that fails ends the transfer's hold before it began, by itself.
                    m_client->sendAnnounce(&holder, QStringLiteral("!BLK %1").arg(size));
                    QObject::connect(m_client.get(), &TCmdClient::complete, r, [&, r, size] {
                        m_client->disconnectReceivers();
                        transfers.emplace_back(new TTransferSend);
                        TTransferSend *t = transfers.back().get();
                        t->setIoClient(m_io.get());
                        t->setData(QByteArray(size, 'b'));
                        auto end = [&] { m_client->releaseLink(&holder); };
                        QObject::connect(t, &TTransferSend::complete, t, end);
                        QObject::connect(t, &TTransferSend::error, t, end);
                        QObject::connect(t, &TTransferSend::canceled, t, end);
                        // The pause a sender takes before it streams.
                        QTimer::singleShot(int(random.bounded(80)), t, &TTransferSend::initiateTransfer);
                    });
                    break;
                }
                case 4: { // a log, ended while the station still sends it
                    recorders.emplace_back(new TCmdRecorder);
                    TCmdRecorder *r = recorders.back().get();
                    r->attach(m_client.get());
                    m_client->sendCommand(QStringLiteral("!STREAM"), QString(), true, false, false);
                    QTimer::singleShot(60, m_client.get(), [this, r] {
                        m_client->endCommand(false, false);
                        m_client->disconnectReceivers();
                        m_client->oweRestOfReply();
                        r->results << QStringLiteral("ended");
                    });
                    break;
                }
                }
                ++done;
            };
            // Queued at random moments: some at once, some while earlier operations run.
            QTimer::singleShot(int(random.bounded(400)), this, [this, op] { m_client->whenIdle(this, op); });
        }
        // Meanwhile a page's dialog with its own command client polls directly, each poll from the result of the
        // last one, as the polls of the pages do: every poll gets its own reply.
        QStringList polls;
        int pollsLeft = 12;
        TCmdRecorder poller;
        std::function<void()> poll = [&] {
            if (pollsLeft-- <= 0)
                return;
            poller.results.clear();
            m_second->sendCommand(QStringLiteral("!P%1").arg(pollsLeft));
        };
        const auto pollEnded = [&] {
            polls << poller.results;
            QTimer::singleShot(int(random.bounded(60)), this, poll);
        };
        poller.attach(m_second.get());
        connect(m_second.get(), &TCmdClient::complete, &poller, pollEnded, Qt::QueuedConnection);
        QTimer::singleShot(int(random.bounded(100)), this, poll);

        QTRY_VERIFY2_WITH_TIMEOUT(done == operations, qPrintable(violations.join(QLatin1String(" | "))), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(pollsLeft <= 0 && polls.size() == 12, 30000);
        for (int i = 0; i < polls.size(); ++i)
            QCOMPARE(polls.at(i), QStringLiteral("complete:r:!P%1").arg(11 - i));
        QTRY_VERIFY_WITH_TIMEOUT(m_client->isLinkIdle() && !m_station->isSending(), 30000);
        QTest::qWait(300);
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1String(" | "))));
        for (const auto &r : recorders) {
            QVERIFY2(r->results.size() == 1, qPrintable(r->results.join(QLatin1String(" | "))));
            // A plain command's reply is its own, never the late one of a canceled command.
            const QString sent = r->property("command").toString();
            if (sent.startsWith(QLatin1String("!C")) || sent.startsWith(QLatin1String("!Q")))
                QCOMPARE(r->results.first(), QStringLiteral("complete:r:") + sent);
        }
        for (const auto &t : transfers)
            QCOMPARE(t->count(), t->total());
    }
};

QUILLMAR_TEST_MAIN(TestTLinkConversation)
#include "tst_tlinkconversation.moc"
