// MRV setup file: loading and writing a maximal setup (12 channels, every processing kind, 2 + 2 transmissions,
// 4 servers, 8 maintenance windows, many actions and groups), its growth with the number of actions, and the
// peak memory of reading a hostile file whose 200 entries all point at one 1 MiB value.
// Targets: set + serialize <= 20 ms; 4 x the actions <= 5 x the time; hostile file peak growth <= 4 x its size.
#include "benchsupport.h"
#include "benchtiming.h"
#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvconfigfile.h"
#include "tmrvlimitmodule.h"
#include "tmrvmaintenancewindowmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvsetup.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvstoragedeltamodule.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstdio>

namespace {

QByteArray maximalFile(int actionCount)
{
    TMrvSetup setup;
    setup.setDefaults();
    setup.channels.append(setup.createProcessedValueChannel(6));
    for (quint32 n = 7; n <= 12; ++n)
        setup.channels.append(setup.createLoggerHumidityChannel(n));
    for (TMrvChannel *channel : qAsConst(setup.channels)) {
        const quint32 number = quint32(setup.channels.indexOf(channel) + 1);
        for (TMrvModule *module : QList<TMrvModule *>{new TMrvMeanModule, new TMrvStorageDeltaModule,
                                                      new TMrvLimitModule, new TMrvLimitModule,
                                                      new TMrvLimitModule}) {
            module->variant = number;
            channel->append(module);
        }
    }
    setup.createTransmission();
    setup.createTransmission();
    setup.createServer(0, 1);
    setup.createServer(1, 1);
    setup.createSmsTransmission();
    setup.createSmsTransmission();
    for (int i = 0; i < TMrvSetup::MaxMaintenanceWindows; ++i)
        setup.maintenanceWindows.append(new TMrvMaintenanceWindowModule);
    for (int i = 0; i < actionCount; ++i) {
        auto *action = new TMrvActionModule;
        action->index = quint32(i + 1);
        setup.actions.append(action);
        if (i % 4 == 0)
            setup.actionGroups.append(new TMrvActionGroupModule);
    }
    setup.smsCommandQuery = new TMrvSmsCommandQueryModule;
    return setup.serialize();
}

double setAndSerializeMs(const QByteArray &file)
{
    return medianMs(15, [&] {
        TMrvSetup setup;
        if (!setup.set(file))
            std::printf("load failed\n");
        setup.serialize();
    });
}

// 200 entries, every one pointing at the one 1 MiB value of the first.
QByteArray hostileFile()
{
    TMrvConfigFile writer;
    TMrvParamEntry entry = writer.beginModule(257);
    writer.writeByteArray(QByteArray(1024 * 1024, 'x'), entry);
    for (int i = 1; i < 200; ++i)
        writer.writeUInt32(1, entry);
    QByteArray file = writer.build();
    const quint32 first = qFromLittleEndian<quint32>(file.constData() + 256 + 16);
    for (int i = 1; i < 200; ++i)
        qToLittleEndian<quint32>(first, file.data() + 256 + 20 * i + 16);
    return file;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TBenchRoot root;
    TMrvConfigFile::setScrambleSeedSource([] { return 1; });
    bool met = true;

    const QByteArray maximal = maximalFile(50);
    const double ms = setAndSerializeMs(maximal);
    std::printf("maximal setup (%d bytes): set + serialize %.2f ms (target <= 20 ms: %s)\n", int(maximal.size()), ms,
                ms <= 20 ? "met" : "MISSED");
    met = met && ms <= 20;

    const double quadruple = setAndSerializeMs(maximalFile(200));
    const double ratio = quadruple / ms;
    std::printf("4 x the actions: %.2f ms, %.2f x the time (target <= 5: %s)\n", quadruple, ratio,
                ratio <= 5 ? "met" : "MISSED");
    met = met && ratio <= 5;

    const QByteArray hostile = hostileFile();
    const qint64 baseKb = benchmemory::statusKb("VmRSS:");
    benchmemory::resetPeak();
    {
        TMrvConfigFile reader;
        reader.read(hostile);
        QByteArray value;
        for (int i = 0; i < reader.entryCount(); ++i)
            reader.readByteArray(i, value);
    }
    const qint64 peakKb = benchmemory::statusKb("VmHWM:") - baseKb;
    const double factor = peakKb * 1024.0 / hostile.size();
    std::printf("hostile file (%d bytes, 200 entries on one value): peak growth %.1f MB, %.1f x its size "
                "(target <= 4: %s)\n",
                int(hostile.size()), peakKb / 1024.0, factor, factor <= 4 ? "met" : "MISSED");
    met = met && factor <= 4;
    return met ? 0 : 1;
}
