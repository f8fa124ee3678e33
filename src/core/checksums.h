#pragma once

#include <QByteArray>
#include <QtGlobal>

// Checksums carried by the station protocols and file formats. Stateless; any thread.

// CRC-16/XMODEM: width 16, polynomial 0x1021, initial value 0, no reflection, no final xor.
// Check value for "123456789": 0x31C3. Result in the low 16 bits; 0 for an empty array.
quint32 crc16Xmodem(const QByteArray &data);

// The station's script checksum: CRC-32 (reflected polynomial 0xEDB88320, initial 0xFFFFFFFF, final
// complement) but with every byte sign-extended to 32 bits before it is xored into the register, as the
// station computes it. Equals crc32() for 7-bit data; check value for "123456789": 0xCBF43926.
// 0 for an empty array.
quint32 crc32SignExtended(const QByteArray &data);

// Standard CRC-32 (as zlib): reflected polynomial 0xEDB88320, initial 0xFFFFFFFF, reflected in and out,
// final complement. Check value for "123456789": 0xCBF43926. 0 for an empty array.
quint32 crc32(const QByteArray &data);
