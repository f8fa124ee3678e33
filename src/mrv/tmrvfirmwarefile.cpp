/*
 * Checks a firmware file step by step and stops at the first failure: header size, signatures and
 * version text, then for Depth::Full the length and both checksums. The path overload only opens
 * the file; the device overload does the checking. Since version is set before the Full steps,
 * callers must judge by the return value and not by version alone.
 */
#include "tmrvfirmwarefile.h"

#include "checksums.h"
#include "tmrv.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcMrvFirmwareFile, "quillmar.mrv")

namespace {

quint32 u32At(const QByteArray &bytes, int offset)
{
    // Needs no alignment of offset, but the caller must make sure that four bytes are there.
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

bool TMrvFirmwareFile::check(const QString &path, Depth depth, int &version)
{
    version = -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMrvFirmwareFile) << "Failed opening selected MRV upgrade file for read-only";
        return false;
    }
    return check(file, depth, version); // QFile closes on every path when it goes
}

bool TMrvFirmwareFile::check(QIODevice &device, Depth depth, int &version)
{
    version = -1;
    if (!device.seek(0)) {
        qCWarning(lcMrvFirmwareFile) << "Failed reading selected MRV upgrade file after open";
        return false;
    }
    const QByteArray header = device.read(HeaderSize);
    // The reads below use fixed offsets into these 640 bytes, so a short header must end here.
    if (header.size() < HeaderSize) {
        qCWarning(lcMrvFirmwareFile) << "Failed reading selected MRV upgrade file after open";
        return false;
    }
    if (u32At(header, Signature1Offset) != Signature1 || u32At(header, Signature2Offset) != Signature2) {
        qCWarning(lcMrvFirmwareFile) << "MRV upgrade file header signature fails to match";
        return false;
    }

    // The text ends at the first NUL; a field without one is read to its end and never beyond.
    QByteArray field = header.mid(VersionOffset, VersionFieldSize);
    const int nul = field.indexOf('\0');
    if (nul >= 0)
        field.truncate(nul);
    version = TMrv::parseVersion(QString::fromLatin1(field));
    if (version == -1) {
        if (depth == Depth::Full)
            qCWarning(lcMrvFirmwareFile) << "MRV update file header failed reading version";
        return false;
    }
    if (depth == Depth::Version)
        return true;

    // The checked region is read in one piece: both checksums are then computed over memory.
    if (!device.seek(Signature2Offset)) {
        qCWarning(lcMrvFirmwareFile) << "Failed reading selected MRV upgrade file after open";
        return false;
    }
    const QByteArray image = device.readAll();
    const quint32 length = u32At(header, LengthOffset);
    // The region starts inside the header, so it counts 640 - 596 = 44 header bytes plus the
    // image: a file of 1000 bytes must state 404. Comparing in 64 bits keeps a larger size from
    // wrapping into a match.
    if (quint64(length) != quint64(image.size())) {
        qCWarning(lcMrvFirmwareFile) << "Header file size does not match:" << length << image.size();
        return false;
    }
    return crc32(header.left(HeaderBlockSize)) == u32At(header, HeaderCrcOffset)
           && crc32(image) == u32At(header, ImageCrcOffset);
}
