/*
 * Plays a firmware upgrade through two hooks on the fake station: a command handler for "!UPG" and
 * "!VER", and a raw handler for the image. An accepted "!UPG" resets the transfer state and enters
 * raw mode; onRaw() collects the image, then returns the station to commands and queues the
 * closing output.
 */
#include "tfakeqv3upgrade.h"

#include <QFile>


TFakeQV3Upgrade::TFakeQV3Upgrade(TFakeStation &station, QObject *parent)
    : QObject(parent)
    , m_station(station)
{
    // The handler captures this, so the object must live as long as the station can receive
    // commands.
    station.setCommandHandler([this](const QByteArray &command) { return onCommand(command); });
}

QByteArray TFakeQV3Upgrade::newVersionText()
{
    return QByteArray("Quavon 3 Version 8.30 revision 3117");
}

QByteArray TFakeQV3Upgrade::upgradeFile(const QByteArray &signature, const QByteArray &version,
                                        const QByteArray &revision, int size)
{
    // The buffer has at least 112 bytes while the fields are written, and the final resize() cuts
    // it down when a shorter file is asked for.
    QByteArray bytes(std::max(size, 112), '\0');
    for (int i = 112; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) & 0xff);
    // Each replace() removes as many bytes as it inserts, so the later offsets stay put. A
    // signature of 20 bytes loses its last four to a version of four bytes or more.
    bytes.replace(0, signature.size(), signature);
    bytes.replace(16, version.size(), version);
    bytes.replace(32, revision.size(), revision);
    bytes.resize(size);
    return bytes;
}

bool TFakeQV3Upgrade::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool TFakeQV3Upgrade::onCommand(const QByteArray &command)
{
    if (command == "!UPG") {
        m_station.send(upgReply);
        if (acceptUpgrade) {
            m_image.clear();
            m_progressSent = 0;
            m_failed = false;
            m_station.setRawHandler([this](const QByteArray &bytes) { onRaw(bytes); });
        }
        return true;
    }
    if (command == "!VER" && m_flashed && !versionReplies.isEmpty()) {
        ++m_versionRequests;
        // The last reply is never taken out: with replies A and B, three requests get A, B, B.
        const TFakeStation::Reply reply = versionReplies.size() > 1 ? versionReplies.takeFirst()
                                                                      : versionReplies.first();
        m_station.send(reply);
        return true;
    }
    return false;
}

void TFakeQV3Upgrade::onRaw(const QByteArray &bytes)
{
    if (m_failed)
        return;
    // Bytes past imageSize are dropped: with 10 bytes missing, a chunk of 12 adds 10.
    m_image.append(bytes.left(imageSize - m_image.size()));
    if (failAfterBytes >= 0 && m_image.size() >= failAfterBytes) {
        // The raw handler stays in place, so whatever the client still sends is swallowed here and
        // not read as commands.
        m_failed = true;
        m_station.send(TFakeStation::Reply(failureLine));
        return;
    }
    const bool whole = m_image.size() >= imageSize;
    if (progressEvery > 0) {
        // Every threshold short of the end gets its own line; the end's line comes with the prepared one.
        while (m_progressSent + progressEvery <= m_image.size() && m_progressSent + progressEvery < imageSize) {
            // With progressEvery 4096 and imageSize 10000, a chunk that brings the image to 9000
            // bytes sends the lines for 4096 and 8192.
            m_progressSent += progressEvery;
            m_station.send(TFakeStation::Reply(QByteArray("received ") + QByteArray::number(m_progressSent)
                                               + " bytes\r\n"));
        }
    }
    if (!whole)
        return;

    m_station.setRawHandler({});
    emit imageReceived();
    const QByteArray last = progressEvery > 0 ? QByteArray("received ") + QByteArray::number(m_image.size())
                                                    + " bytes\r\n"
                                              : QByteArray();
    if (!preparedLine.isEmpty()) {
        TFakeStation::Reply reply(last + preparedLine);
        if (!coalesceLast && !last.isEmpty())
            reply.splitAt = {int(last.size())};
        m_station.send(reply);
    } else if (!last.isEmpty()) {
        m_station.send(TFakeStation::Reply(last));
        return; // a station that never prepares: the client times out
    } else {
        return;
    }
    // Set when the output is queued, not when it has gone out; a "!VER" during the flashing gets
    // its reply queued behind the remaining chunks.
    m_flashed = true;
    for (const QByteArray &chunk : qAsConst(flashChunks)) {
        TFakeStation::Reply flash(chunk);
        flash.delayMs = flashDelayMs;
        m_station.send(flash);
    }
}
