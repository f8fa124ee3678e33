/*
 * Builds and takes apart X/YModem blocks, keeping no state between calls. For sending, a data part
 * is first brought to its full length and then framed, because the frame's header byte is chosen
 * from that length alone. For receiving, the header byte gives the data length, block 0 is split
 * into name and size text, and the name still has to be reduced before it can serve as a file
 * name.
 */
#include "txymodemblock.h"

#include "checksums.h"

#include <QFileInfo>

quint16 TXYModemBlock::crc(const QByteArray &data)
{
    return quint16(crc16Xmodem(data));
}

int TXYModemBlock::dataLengthFor(char header)
{
    if (header == SOH)
        return SmallSize;
    if (header == STX)
        return OneKSize;
    // Any byte other than SOH and STX lands here, so the caller must check that it really holds a
    // block header.
    return BigSize;
}

QByteArray TXYModemBlock::frame(quint8 number, const QByteArray &data)
{
    const int n = data.size();
    QByteArray block;
    block.reserve(n + Overhead);
    block.append(n == OneKSize ? STX : (n == SmallSize ? SOH : BigBlock));
    block.append(char(number));
    block.append(char(quint8(~number)));
    block.append(data);
    const quint16 c = crc(data);
    block.append(char(c >> 8));
    block.append(char(c & 0xFF));
    return block;
}

QByteArray TXYModemBlock::dataPart(const QByteArray &all, int number, int blockSize, int *unpadded)
{
    // Computed in 64 bits, since a high block number times 32768 overflows an int.
    const qint64 offset = qint64(number - 1) * blockSize;
    if (unpadded)
        *unpadded = 0;
    if (number < 1 || offset >= all.size())
        return QByteArray();
    QByteArray part = all.mid(int(offset), blockSize);
    if (unpadded)
        *unpadded = part.size();
    // With 1200 bytes and a block size of 1024, block 2 starts at offset 1024, holds 176 bytes and
    // is padded to 1024; a rest of 100 bytes would go out as 128.
    const int padTo = part.size() <= SmallSize ? SmallSize : (part.size() <= OneKSize ? OneKSize : blockSize);
    part.append(QByteArray(padTo - part.size(), SUB));
    return part;
}

QByteArray TXYModemBlock::headerData(const QString &name, qint64 size, const QDateTime &modified)
{
    QByteArray tail;
    tail.append('\0');
    tail.append(QByteArray::number(size));
    tail.append(' ');
    const qint64 secs = modified.isValid() ? qMax<qint64>(0, modified.toSecsSinceEpoch()) : 0;
    tail.append(QByteArray::number(secs, 8));

    // Keep at least one trailing NUL so the time field ends inside the block.
    const int room = SmallSize - 1 - tail.size();
    QString n = name;
    QByteArray nameBytes = n.toUtf8();
    if (nameBytes.size() > room) {
        // Shorten the stem, not the extension, one character at a time (never splitting a UTF-8 sequence).
        const QString suffix = QFileInfo(n).suffix();
        QString ext = suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix;
        // An extension that would fill over half the room is given up, and the whole name is then
        // cut from its end.
        if (ext.toUtf8().size() > room / 2)
            ext.clear();
        QString stem = n.left(n.size() - ext.size());
        while (!stem.isEmpty() && (stem + ext).toUtf8().size() > room)
            stem.chop(1);
        // chop() removes one UTF-16 unit, so half of a surrogate pair can be left over, which has
        // no valid UTF-8 form.
        if (stem.size() > 0 && stem.at(stem.size() - 1).isHighSurrogate())
            stem.chop(1);
        nameBytes = (stem + ext).toUtf8();
    }
    QByteArray data = nameBytes + tail;
    data.append(QByteArray(SmallSize - data.size(), '\0'));
    return data;
}

QByteArray TXYModemBlock::endOfBatch()
{
    return frame(0, QByteArray(SmallSize, '\0'));
}

TXYModemBlock::Header TXYModemBlock::parseHeader(const QByteArray &data)
{
    Header h;
    const int nul = data.indexOf('\0');
    h.name = QString::fromUtf8(data.left(nul < 0 ? data.size() : nul));
    if (nul < 0)
        return h;
    const int end = data.indexOf('\0', nul + 1);
    // Without a second NUL the length is -1, which takes everything to the end of the data.
    QByteArray size = data.mid(nul + 1, end < 0 ? -1 : end - nul - 1);
    const int blank = size.indexOf(' ');
    if (blank >= 0)
        size.truncate(blank);
    h.sizeText = QString::fromLatin1(size);
    return h;
}

QString TXYModemBlock::bareName(const QString &name)
{
    // Separators would place the file elsewhere; control characters (a line break, an escape sequence)
    // would make a name that misleads in a file list or a log line. Both become '_'.
    QString n = name;
    for (QChar &c : n) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Tested after the replacement, so "../x" has already become ".._x" and passes as an ordinary
    // name.
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return QString();
    return n;
}
