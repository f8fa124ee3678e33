// MRV setup file: loading and writing a maximal setup (12 channels, every processing kind, 2 + 2 transmissions,
// 4 servers, 8 maintenance windows, many actions and groups), its growth with the number of actions, and the
// peak memory of reading a hostile file whose 200 entries all point at one 1 MiB value, and the import of crafted
// files of about 490 KB (one large text under thousands of entries, as a hostile file had it; and files the loader
// takes: the largest texts, the most actions and channel modules with their entries repeated, a list of empty items).
// Targets: set + serialize <= 20 ms; 4 x the actions <= 5 x the time; hostile file peak growth <= 4 x its size;
// each crafted file checked, loaded, compared and written again in <= 250 ms.
#include "benchsupport.h"
#include "benchtiming.h"
#include "checksums.h"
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

// Writes entries of any module code, instance and parameter number, each with its own value (no two share
// bytes), into a file that passes the file check.
class TCraftedFile
{
public:
    TCraftedFile() : m_entry(m_writer.beginModule(257)) { m_writer.addModuleRecord(TMrvModuleRecord()); }
    TMrvParamEntry &at(quint32 code, quint32 instance, quint32 param)
    {
        m_entry.functionCode = code;
        m_entry.instance = instance;
        m_entry.paramNumber = param;
        m_entry.moduleRecord = 0;
        return m_entry;
    }
    void uint32(quint32 code, quint32 instance, quint32 param, quint32 value)
    {
        m_writer.writeUInt32(value, at(code, instance, param));
    }
    void text(quint32 code, quint32 instance, quint32 param, const QByteArray &latin1)
    {
        m_writer.writeString(QString::fromLatin1(latin1), -1, at(code, instance, param));
    }
    QByteArray build() { return m_writer.build(); }

private:
    TMrvConfigFile m_writer;
    TMrvParamEntry m_entry;
};

// The file's CRC made good again after its bytes were changed.
void sealFile(QByteArray &file)
{
    qToLittleEndian<quint32>(0xFFFFFFFF, file.data() + TMrvConfigFile::CrcOffset);
    qToLittleEndian<quint32>(crc32(file), file.data() + TMrvConfigFile::CrcOffset);
}

constexpr int kCraftedBytes = 490 * 1024;

// A 400 KB station name and thousands of name entries, all pointing at that one value: each entry would read
// the large text again.
QByteArray sharedValueFile()
{
    TCraftedFile crafted;
    crafted.text(257, 1, 3, QByteArray(400 * 1024, 'N'));
    const int entries = (kCraftedBytes - 400 * 1024) / (TMrvConfigFile::EntrySize + 12);
    for (int i = 1; i < entries; ++i)
        crafted.text(257, 1, 3, QByteArray());
    QByteArray file = crafted.build();
    const int first = TMrvConfigFile::HeaderSize + 16;
    const quint32 shared = qFromLittleEndian<quint32>(file.constData() + first);
    for (int i = 1; i < entries; ++i)
        qToLittleEndian<quint32>(shared, file.data() + first + TMrvConfigFile::EntrySize * i);
    sealFile(file);
    return file;
}

// Every text of the system module and of one action as large as the file allows.
QByteArray largeTextsFile()
{
    TCraftedFile crafted;
    const QByteArray text(kCraftedBytes / 8, 'T');
    crafted.text(257, 1, 2, text);
    crafted.text(257, 1, 3, text);
    crafted.text(257, 1, 10, text);
    crafted.uint32(259, 1, 1, 1);
    for (quint32 param : {2u, 5u, 6u, 14u})
        crafted.text(259, 1, param, text);
    return crafted.build();
}

// As many actions as an instance number can count (256), each named again and again.
QByteArray manyActionsFile()
{
    TCraftedFile crafted;
    const int count = kCraftedBytes / (TMrvConfigFile::EntrySize + 12);
    for (int i = 0; i < count; ++i) {
        const quint32 n = quint32(i % 256 + 1);
        if (i < 256)
            crafted.uint32(259, n, 1, 1);
        else
            crafted.text(259, n, 2, "A");
    }
    return crafted.build();
}

// One channel with as many mean modules as an instance number can count, each set again and again.
QByteArray manyModulesFile()
{
    TCraftedFile crafted;
    crafted.uint32(304, 1, 1, 1);
    for (quint32 n = 1; n <= 256; ++n)
        crafted.uint32(417, n, 1, 1);
    const int count = kCraftedBytes / (TMrvConfigFile::EntrySize + 8);
    for (int i = 0; i < count; ++i)
        crafted.uint32(417, 256, quint32(i % 8 + 1), 1);
    return crafted.build();
}

// The system's UUID list as one text of carriage returns.
QByteArray emptyItemsFile()
{
    TCraftedFile crafted;
    crafted.text(257, 1, 11, QByteArray(kCraftedBytes - 512, '\r'));
    return crafted.build();
}

// What importing a file costs: the file check, the trial load the check makes, the load into the working setup,
// its differences from the setup Quillmar had, and the file written back.
double importMs(const QByteArray &file, bool &accepted)
{
    return medianMs(3, [&] {
        QString error;
        accepted = TMrvConfigFile::validate(file, error);
        if (!accepted)
            return;
        TMrvSetup trial;
        accepted = trial.set(file, &error);
        if (!accepted)
            return;
        TMrvSetup working;
        working.set(file);
        TMrvSetup before;
        before.setDefaults();
        working.differences(before);
        working.serialize();
    });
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

    struct Crafted
    {
        const char *name;
        QByteArray file;
        bool accept;
    };
    const Crafted crafted[] = {{"one value under every entry", sharedValueFile(), false},
                               {"largest texts", largeTextsFile(), true},
                               {"256 actions named again and again", manyActionsFile(), true},
                               {"256 means in a channel, set again and again", manyModulesFile(), true},
                               {"a list of empty items", emptyItemsFile(), true}};
    for (const Crafted &c : crafted) {
        bool accepted = false;
        const double importTime = importMs(c.file, accepted);
        const bool ok = importTime <= 250 && accepted == c.accept;
        std::printf("crafted file, %s (%d bytes): %s in %.1f ms (target: %s, <= 250 ms: %s)\n", c.name,
                    int(c.file.size()), accepted ? "imported" : "refused", importTime,
                    c.accept ? "imported" : "refused", ok ? "met" : "MISSED");
        met = met && ok;
    }
    return met ? 0 : 1;
}
