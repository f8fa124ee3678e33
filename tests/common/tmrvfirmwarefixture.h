#pragma once

#include <QByteArray>
#include <QString>

// MRV firmware files (".bin": a 640-byte header, then the image) and zlib streams made by Python's struct and
// zlib modules, sharing no code with the program's reader or compressor: a misreading of the format cannot
// hide in both sides. Needs python3 (hasPython()).
class TMrvFirmwareFixture
{
public:
    // What is wrong with a made file.
    enum class Fault { None, SwappedSignatures, LengthPlusOne, ImageByteChanged, Truncated };

    static bool hasPython();

    // A file announcing version (text a.b.c) with imageBytes bytes of image after the header, filled from seed.
    // Empty when python failed.
    static QByteArray make(const QString &version, int imageBytes, Fault fault = Fault::None, int seed = 1);
    // Writes make() to path; false when it could not.
    static bool write(const QString &path, const QString &version, int imageBytes, Fault fault = Fault::None,
                      int seed = 1);

    // zlib.decompress of the bytes (an RFC 1950 stream); ok false when python refused them.
    static QByteArray zlibDecompress(const QByteArray &stream, bool *ok);
};
