/*
 * Compresses zeros piece by piece, so that memory use follows the packed size and not the unpacked
 * one.
 */
#include "tteststationsfiles.h"

#include <QtEndian>

#include <zlib.h>

QByteArray TTestStationsFiles::unpackingBomb(qint64 inflatedBytes)
{
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray chunk(1024 * 1024, Qt::Uninitialized);
    QByteArray file(4, '\0');
    // The announced size has 32 bits, so inflatedBytes must stay below 4 GiB.
    qToBigEndian<quint32>(quint32(inflatedBytes), reinterpret_cast<uchar *>(file.data()));
    z_stream zs{};
    deflateInit(&zs, Z_BEST_SPEED); // zeros shrink about 200:1 even so, and the file is made fast
    for (qint64 done = 0; done < inflatedBytes; done += zeros.size()) {
        const int take = int(qMin<qint64>(zeros.size(), inflatedBytes - done));
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        zs.avail_in = uInt(take);
        // For 2.5 MiB the pieces are 1, 1 and 0.5 MiB, and only the third ends the stream with
        // Z_FINISH.
        const bool last = done + take >= inflatedBytes;
        // A full output chunk may mean that more is pending, so deflate runs again until it leaves
        // room.
        do {
            zs.next_out = reinterpret_cast<Bytef *>(chunk.data());
            zs.avail_out = uInt(chunk.size());
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            file.append(chunk.constData(), chunk.size() - int(zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    return file;
}
