#pragma once

#include "tmrvupgrade.h"

#include <QByteArray>
#include <QString>

// MRV firmware files (".bin") written by tests/files/mrv/makefirmware.py, and zlib streams read by Python's zlib
// module: neither shares code with the program's reader or compressor, so a misreading of the format cannot
// hide in both sides. Needs python3 (hasPython()).
class TMrvFirmwareFixture
{
public:
    // What is wrong with a written file.
    enum class Fault { None, SwappedSignatures, LengthPlusOne, ImageByteChanged, Truncated };

    static bool hasPython();

    // Writes a file announcing version (text a.b.c) with imageBytes bytes of image after the 640-byte header;
    // false when it could not.
    static bool write(const QString &path, const QString &version, int imageBytes, Fault fault = Fault::None);

    // The upgrade's waits shortened to test speed.
    static TMrvUpgrade::Timings fastUpgradeTimings();

    // zlib.decompress of the bytes (an RFC 1950 stream); ok false when python refused them.
    static QByteArray zlibDecompress(const QByteArray &stream, bool *ok);
};
