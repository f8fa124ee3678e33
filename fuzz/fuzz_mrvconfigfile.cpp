// The MRV logger's binary configuration file as a logger or a stored file may hand it over: arbitrary bytes,
// half of the inputs with the header's size, device type, device name and CRC made right so the fuzzer gets
// past the checks into the parameter list and values. A file that validates is read, every entry through every
// typed reader and through the module its function code names, and those modules are written into a new file.
// Also a secret text scrambled with any seed and descrambled again.
// Invariants: nothing crashes and nothing is read outside the bytes (AddressSanitizer); a file the codec
// writes validates; a scrambled text descrambles to itself.
#include "checksums.h"
#include "fuzzsupport.h"
#include "tfolders.h"
#include "tmrvconfigfile.h"
#include "tmrvmodule.h"
#include "tmrvsetup.h"

#include <QtEndian>

#include <cstdint>
#include <memory>
#include <vector>

using fuzz::check;

namespace {
// The header fields made right for the bytes: the total size (the bytes padded with 0xFF to the next 128),
// the device type and name, and the CRC over the whole file with its own field as 0xFF.
QByteArray repaired(QByteArray bytes)
{
    const int minimum = TMrvConfigFile::HeaderSize + TMrvConfigFile::EntrySize;
    if (bytes.size() < minimum)
        bytes.append(QByteArray(minimum - bytes.size(), '\xFF'));
    bytes.append(QByteArray((128 - bytes.size() % 128) % 128, '\xFF'));
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + 12);
    qToLittleEndian<quint32>(TMrvConfigFile::DeviceType, bytes.data() + 16);
    bytes.replace(20, 8, QByteArray("QMB27R\0\0", 8));
    bytes.replace(TMrvConfigFile::CrcOffset, 4, QByteArray(4, '\xFF'));
    qToLittleEndian<quint32>(crc32(bytes), bytes.data() + TMrvConfigFile::CrcOffset);
    return bytes;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::startApplication("fuzz_mrvconfigfile");
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, int(size) - 1);

    if (data[0] % 3 == 2) {
        const QByteArray plain = input.left(200);
        check(TMrvConfigFile::descramble(TMrvConfigFile::scramble(plain, data[0] / 3 % 10)) == plain);
        TMrvConfigFile::descramble(input);
        return 0;
    }

    const QByteArray bytes = data[0] % 3 == 1 ? repaired(input) : input;
    QString why;
    if (!TMrvConfigFile::validate(bytes, why))
        return 0;
    TMrvConfigFile codec;
    codec.read(bytes);
    QDateTime configChange;
    QDateTime paramChange;
    codec.changeTimes(configChange, paramChange);

    std::vector<std::unique_ptr<TMrvModule>> modules;
    for (int i = 0; i < codec.entryCount() && i < 2000; ++i) {
        qint32 i32 = 0;
        quint32 u32 = 0;
        float f = 0;
        QVector<quint32> array;
        QString text;
        QStringList items;
        QByteArray blob;
        codec.readInt32(i, i32);
        codec.readUInt32(i, u32);
        codec.readFloat(i, f);
        codec.readUInt32Array(i, array, 4);
        codec.readString(i, text);
        codec.readString(i, text, true);
        codec.readStringList(i, items, -1);
        codec.readStringList(i, items, 3);
        codec.readByteArray(i, blob);

        const TMrvParamEntry entry = codec.entry(i);
        // A module instance begins at its parameter 1 or where the function code changes.
        if (modules.empty() || entry.paramNumber == 1 || modules.back()->functionCode != entry.functionCode) {
            std::unique_ptr<TMrvModule> module(TMrvSetup::createModule(entry.functionCode));
            if (!module || modules.size() >= 256)
                continue;
            modules.push_back(std::move(module));
        }
        modules.back()->readParameter(entry.paramNumber, i, codec);
    }

    // What was read writes out into a file that validates.
    TMrvConfigFile out;
    for (const auto &module : modules)
        module->serialize(out);
    out.setChangeTimes(configChange, paramChange);
    check(TMrvConfigFile::validate(out.build(), why));
    return 0;
}
