#pragma once

#include <QByteArray>

// Hides secret setting values in received station text on its way to the I/O history. A setup the station
// sends ("!WIFI PASSPHRASE=...", one setting a line, possibly behind a prompt such as ">") arrives in chunks of
// any size; the stream judges each line by one rule, whatever the chunks:
//   - a line is split from the next at CR or LF; every byte value, NUL included, is part of its line;
//   - the text before the line's first "=" is its key (TSecretMask::settingKey); when that key is secret the
//     value (everything after the "=" up to the line end) is shown as TSecretMask::maskedText(), an empty
//     value as nothing; every other byte is shown unchanged;
//   - a key part longer than MaxKeyBytes is no setting key: such a line is shown unchanged.
// What is shown is thus the same however the bytes were cut: all that feed() returned plus flush() equals
// mask() of the whole text. Only a secret value is ever held back (as the fact that it is not empty, never
// its bytes); the rest of a line shows as soon as it arrives, so a prompt without a line end shows at once.
// Uses the current station's secret keys (TSecretMask); main thread.
class TSecretLineStream
{
public:
    // What of chunk can be shown now.
    QByteArray feed(const QByteArray &chunk);
    // Ends the current line (the next command was sent, or the link went down): the mask of a secret value
    // that has not reached its line end; empty otherwise.
    QByteArray flush();
    void clear();

    // The whole text as the stream shows it: feed(text) followed by flush() on a new stream.
    static QByteArray mask(const QByteArray &text);

    static constexpr int MaxKeyBytes = 1024;

private:
    enum class State { Key, PlainValue, SecretValue, NoSetting };
    void endLine(QByteArray &out);

    State m_state = State::Key;
    QByteArray m_key;        // the line's bytes before its first "=", while in State::Key
    bool m_hasValue = false; // a secret value has bytes
};
