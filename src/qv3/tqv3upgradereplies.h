#pragma once

#include <QByteArray>
#include <QString>

// What a QV3-family station says during a firmware upgrade, read without any link or page.
//
// While the image goes out the station writes text lines ended by CR LF: progress reports ("received 4096
// bytes": the word "received" first and "bytes" last, both with this case), "Upgrade is prepared" (anywhere in
// the line) once the whole image has arrived and checked out, and any other non-empty line as the reason it
// gives up. Lines are read as UTF-8 up to a zero byte and trimmed; an empty line (a bare CR LF) says nothing.
// Every complete line of a chunk is read, in order, until one decides, so a progress line and "Upgrade is
// prepared" arriving together are both seen; an incomplete line waits for the next chunk.
//
// While it flashes the image the station may send the ETX byte 0x03 (it is restarting: the wait shortens) or
// its prompt ">" (it is ready); a chunk holding both counts as ETX.
//
// A plain value; one per upgrade, main thread.
class TQV3UpgradeReplies
{
public:
    enum class Transfer { Pending, Prepared, Failed };
    enum class Flash { Other, EndOfText, Prompt };

    // Seconds by which an ETX from the station shortens the flash wait.
    static constexpr int kEndOfTextSeconds = 60;

    // Appends a received chunk and reads its complete lines; Pending until a line decides. After Failed,
    // failureReason() holds the station's line.
    Transfer readTransferChunk(const QByteArray &chunk);
    QString failureReason() const { return m_failureReason; }
    // The bytes after the deciding line (or of an incomplete line), handed over and forgotten: what the station
    // sent after "Upgrade is prepared" in the same chunk belongs to the flash wait.
    QByteArray takeRest();

    static Flash readFlashChunk(const QByteArray &chunk);

    // The longest the station may take to flash an image of this many bytes, in whole seconds (integer
    // divisions throughout): (S/250 + 2*(S/263) + 1000*((S-1)/131072) + 1550)/1000 + 65. 131072 bytes give 68,
    // 131073 give 69, 1000000 give 85.
    static int flashWaitSeconds(qint64 imageBytes);

private:
    QByteArray m_buffer;
    int m_searchFrom = 0; // the buffer before this offset holds no CR LF
    QString m_failureReason;
};
