#pragma once

#include "tfakestation.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// The firmware-upgrade side of a QV3-family station, on a fake station (which keeps answering its other
// commands from its table):
//
// 1. "!UPG" is answered with upgReply (ETX alone by default: the acknowledgement). When acceptUpgrade is set
//    the station then takes raw bytes: imageSize of them are the image.
// 2. While the image arrives it writes "received <n> bytes" after every progressEvery bytes (0: never). When
//    failAfterBytes >= 0 it writes failureLine once that many bytes are in and takes nothing more.
// 3. With the whole image in (and preparedLine not empty) it writes preparedLine; with coalesceLast the last
//    progress line and preparedLine go out in one write, as one segment. Then it leaves raw mode.
// 4. It "flashes": flashChunks go out one by one, flashDelayMs apart, the first flashDelayMs after the
//    prepared line (">" alone by default: its prompt).
// 5. From then on "!VER" is answered from versionReplies in order, the last one repeating; a silent reply
//    makes the client time out.
class TFakeQV3Upgrade : public QObject
{
    Q_OBJECT

public:
    explicit TFakeQV3Upgrade(TFakeStation &station, QObject *parent = nullptr);

    // "Quavon 3 Version 8.30 revision 3117": the firmware of the test files made newer than the station's.
    static QByteArray newVersionText();

    // An upgrade file of size bytes (at least the header's 112 unless shorter on purpose): the signature at 0,
    // the version text at 16 and the revision text at 32, each followed by a zero byte when it leaves room,
    // the rest a byte pattern. Fields longer than their width run on, as a damaged header would.
    static QByteArray upgradeFile(const QByteArray &signature, const QByteArray &version,
                                  const QByteArray &revision, int size);
    // Writes bytes to path; false when it could not.
    static bool writeFile(const QString &path, const QByteArray &bytes);

    TFakeStation::Reply upgReply = TFakeStation::etx(QByteArray());
    bool acceptUpgrade = true;
    int imageSize = 0;
    int progressEvery = 4096;
    bool coalesceLast = false;
    QByteArray preparedLine = "Upgrade is prepared\r\n";
    int failAfterBytes = -1;
    QByteArray failureLine;
    QList<QByteArray> flashChunks{QByteArray(">")};
    int flashDelayMs = 20;
    QList<TFakeStation::Reply> versionReplies{TFakeStation::etx(newVersionText() + "\r\n")};

    QByteArray image() const { return m_image; }
    bool flashed() const { return m_flashed; }
    int versionRequests() const { return m_versionRequests; }

signals:
    void imageReceived();

private:
    bool onCommand(const QByteArray &command);
    void onRaw(const QByteArray &bytes);

    TFakeStation &m_station;
    QByteArray m_image;
    int m_progressSent = 0;
    bool m_failed = false;
    bool m_flashed = false;
    int m_versionRequests = 0;
};
