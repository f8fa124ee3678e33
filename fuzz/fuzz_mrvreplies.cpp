// MRV logger replies and firmware files as they may arrive: the first byte picks the reader, the rest is its
// input. Readers: the status reply (with its transmission lines and battery warning), the system information
// with the device information text taken back, a version text, and the header and checksums of a ".bin" file.
// Invariants: nothing crashes; a version number is -1 or not negative, and a known one survives its own text
// form; the device information text has its fourteen lines; a file that passes the whole check passes the
// header check with the same version, and a version once read is the header's whatever a later step says.
#include "fuzzsupport.h"
#include "tmrv.h"
#include "tmrvfirmwarefile.h"

#include <QBuffer>

#include <cstdint>

using fuzz::check;

namespace {
TMrv *station()
{
    static TMrv *s = [] {
        fuzz::startApplication("fuzz_mrvreplies");
        return new TMrv();
    }();
    return s;
}

void checkVersion(int version)
{
    check(version >= -1);
    if (version >= 0)
        check(TMrv::parseVersion(TMrv::formatVersion(version).mid(1)) == version);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    TMrv *mrv = station();
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    const QString text = QString::fromUtf8(bytes);
    switch (data[0] % 4) {
    case 0:
        mrv->setStatus(text);
        mrv->getStatusWarning();
        for (const TTxStatus &entry : qAsConst(mrv->txStatusList))
            check(!entry.moniker.contains(QLatin1Char('=')));
        break;
    case 1: {
        mrv->setVersion(text);
        checkVersion(mrv->versionNumber());
        const QString info = mrv->getVersion();
        check(info.split(QStringLiteral("\r\n")).size() == 14);
        // The text the station record keeps is read back as the page does at start.
        mrv->setVersion(info);
        checkVersion(mrv->versionNumber());
        break;
    }
    case 2:
        checkVersion(TMrv::parseVersion(text));
        break;
    default: {
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        int headerVersion = 0;
        const bool header = TMrvFirmwareFile::check(file, TMrvFirmwareFile::Depth::Version, headerVersion);
        int fullVersion = 0;
        const bool full = TMrvFirmwareFile::check(file, TMrvFirmwareFile::Depth::Full, fullVersion);
        checkVersion(headerVersion);
        check(header == (headerVersion != -1));
        check(fullVersion == headerVersion);
        check(!full || header);
        break;
    }
    }
    return 0;
}
