#include "ttestenv.h"

#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvgetsetup.h"
#include "tmrvsendsetup.h"
#include "tteststationrecord.h"

#include <QtTest>

#include <memory>

namespace {

const TCmdHandler::MessageShower AcceptAtOnce = [](const QString &, const std::function<void()> &onAccept) {
    QTimer::singleShot(0, onAccept);
    return true;
};

// The MRV logger on the fake station with the link up, and the results of every operation in order.
struct Bench
{
    Bench()
        : rig(QStringLiteral("Plovex lumeDax 1000"))
        , record(1, QStringLiteral("Plovex lumeDax 1000"))
    {
        TMrvSetup logger;
        logger.setDefaults();
        logger.system.name = QStringLiteral("Weir 7");
        dialect.setup = logger.serialize();
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
    }

    // One fetch of the logger's file; empty when it did not complete with exactly one result.
    QByteArray fetch()
    {
        TMrvGetSetup get(nullptr, rig.cmdClient);
        get.setMessageShower(AcceptAtOnce);
        const int before = results.size();
        get.receive([this](const TLCResult &r) { results << r; });
        if (!waitForOneResult(before))
            return QByteArray();
        return results.last().code == TLCResult::Complete ? get.data : QByteArray();
    }

    // One send of the file; true when it completed with exactly one result.
    bool send(const QByteArray &file)
    {
        TMrvSendSetup send(nullptr, rig.cmdClient);
        send.setStartDelayMs(50);
        send.setLoggerWaitMs(2000);
        send.setMessageShower(AcceptAtOnce);
        const int before = results.size();
        send.send(file, true, [this](const TLCResult &r) { results << r; });
        return waitForOneResult(before) && results.last().code == TLCResult::Complete;
    }

    // A result came, and no second one follows a while later.
    bool waitForOneResult(int before)
    {
        if (!QTest::qWaitFor([&] { return results.size() > before; }, 10000))
            return false;
        QTest::qWait(300);
        return results.size() == before + 1;
    }

    TLinkRig rig;
    TTestStationRecord record;
    TFakeMrvDialect dialect;
    QList<TLCResult> results;
};

TMrvChannelModule *channelModule(TMrvSetup &setup, int index)
{
    return static_cast<TMrvChannelModule *>(TMrvSetup::findModule(*setup.channels.at(index), 304));
}

} // namespace

// A whole exchange with the logger as the device page runs it: fetch the setup, edit it, check it, send it and
// fetch it again; afterwards the program and the logger agree.
class TestMrvSetupSync : public QObject
{
    Q_OBJECT

private slots:
    void fetchEditSendFetch()
    {
        Bench bench;
        QVERIFY(bench.rig.connectLink());

        const QByteArray first = bench.fetch();
        QCOMPARE(first, bench.dialect.setup);
        TMrv mrv;
        QVERIFY2(mrv.setSetup(first), qPrintable(mrv.lastLoadError()));
        QCOMPARE(mrv.getStationName(), QStringLiteral("Weir 7"));
        QVERIFY(!mrv.isSetupChanged());

        TMrvChannelModule *channel = channelModule(mrv.workingSetup(), 0);
        QVERIFY(channel);
        channel->name = QStringLiteral("Gauge Level");
        mrv.checkSetupChanged();
        QVERIFY(mrv.isSetupChanged());
        QCOMPARE(mrv.workingSetup().validateSetupErrors(), QStringList());

        const QByteArray edited = mrv.getSetupText();
        QVERIFY(edited != first);
        QVERIFY(bench.send(edited));
        QCOMPARE(bench.dialect.uploaded, edited);

        const QByteArray second = bench.fetch();
        QCOMPARE(second, edited);
        TMrv fresh;
        QVERIFY2(fresh.setSetup(second), qPrintable(fresh.lastLoadError()));
        QCOMPARE(TMrvSetup::channelName(*fresh.workingSetup().channels.at(0)), QStringLiteral("Gauge Level"));
        QCOMPARE(fresh.getStationName(), QStringLiteral("Weir 7"));

        QVERIFY(mrv.setReferenceSetup(second));
        QVERIFY(!mrv.isSetupChanged());
        QCOMPARE(bench.record.storedSetup, second);
        QCOMPARE(bench.results.size(), 3);
    }
};

QUILLMAR_TEST_MAIN(TestMrvSetupSync)
#include "tst_mrvsetupsync.moc"
