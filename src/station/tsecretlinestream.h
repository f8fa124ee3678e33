#pragma once

#include <QByteArray>

// Hides secret setting values in received station text on its way to the I/O history. A setup the station
// sends ("!WIFI PASSPHRASE=...", one setting a line) arrives in chunks of any size, so a setting line is only
// judged once its line end is in: an unfinished line that starts with "!" is held back until the next chunk,
// and flush() hands it out (masked) when nothing more belongs to it. Lines that are no settings pass at once and
// unchanged, byte for byte. Uses the current station's secret keys (TSecretMask); main thread.
class TSecretLineStream
{
public:
    // The part of what is held and chunk that can be shown now.
    QByteArray feed(const QByteArray &chunk);
    // What is held back, masked; empty when nothing is held.
    QByteArray flush();
    void clear() { m_held.clear(); }

    // A longer unfinished line is shown without waiting for its end (a station that sends no line ends).
    static constexpr int MaxHeldBytes = 1024;

private:
    static QByteArray maskLines(const QByteArray &text);

    QByteArray m_held;
};
