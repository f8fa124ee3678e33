#pragma once

#include <QByteArray>

// Stations files made for tests and benchmarks.
class TTestStationsFiles
{
public:
    // A small stations file of zeros that unpacks to inflatedBytes, in the stations-file framing (4-byte
    // big-endian announced size, then the zlib stream). The announcement is truthful.
    static QByteArray unpackingBomb(qint64 inflatedBytes);
};
