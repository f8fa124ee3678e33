#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// The MRV logger's firmware file (".bin"): a 640-byte header, then the firmware image. The program only checks
// the file and reads its version; the file goes to the logger as it is. Numbers are unsigned 32-bit
// little-endian:
//
//   offset  size  content
//        0   428  first header block, covered by the header checksum at 500
//      428    68  not checked
//      496     4  length of the file from offset 596 to its end
//      500     4  CRC-32 of bytes 0 to 427
//      504     4  CRC-32 of the bytes from offset 596 to the end of the file
//      508    56  not checked
//      564    28  version text "a.b.c", ASCII, ended by a NUL byte inside the field
//      592     4  first signature, 0xDEADBEEF
//      596     4  second signature, 0x4B1D4B1D; the length and the image checksum start here
//      600    40  rest of the header, covered by the image checksum
//      640     -  firmware image
//
// CRC-32 is the standard one (crc32() of core: reflected polynomial 0xEDB88320, initial 0xFFFFFFFF, final
// complement; check value 0xCBF43926).
//
// Each failure is logged once, under quillmar.mrv, with the step that failed; nothing is shown to the user
// here (the upgrade workflow words its own questions). Stateless; any thread.
class TMrvFirmwareFile
{
public:
    static constexpr int HeaderSize = 640;
    static constexpr int HeaderBlockSize = 428;
    static constexpr int LengthOffset = 496;
    static constexpr int HeaderCrcOffset = 500;
    static constexpr int ImageCrcOffset = 504;
    static constexpr int VersionOffset = 564;
    static constexpr int VersionFieldSize = 28;
    static constexpr int Signature1Offset = 592;
    static constexpr int Signature2Offset = 596;
    static constexpr quint32 Signature1 = 0xDEADBEEF;
    static constexpr quint32 Signature2 = 0x4B1D4B1D;

    enum class Depth
    {
        Version, // header size, signatures and version text
        Full,    // also the length field and both checksums
    };

    // Checks the file at path to the depth. version is -1 unless the version text was read; it stays set when a
    // later step fails. False on the first failing step. A file that does not open logs "Failed opening
    // selected MRV upgrade file for read-only".
    static bool check(const QString &path, Depth depth, int &version);
    // The same on an open, readable device read from its start (a file, or bytes in a buffer).
    static bool check(QIODevice &device, Depth depth, int &version);
};
