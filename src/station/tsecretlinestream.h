#pragma once

#include <QByteArray>

// Hides secret setting values in received station text on its way to the I/O history. A setup the station
// sends ("!WIFI PASSPHRASE=...", one setting a line, possibly behind a prompt such as ">") arrives in chunks of
// any size; the stream judges each line by one rule, whatever the chunks:
//   - a line is split from the next at CR or LF; every byte value, NUL included, is part of its line;
//   - the text before the line's first "=" is its key (TSecretMask::settingKey); when that key is secret the
//     value (everything after the "=" up to the line end) is shown as TSecretMask::maskedText(), an empty
//     value as nothing; every other byte is shown unchanged;
//   - only the key part counts: from the line's first "!" on when it has one (a prompt or other text in front
//     is no part of it), else all before the "="; a key part longer than MaxKeyBytes cannot be judged without
//     keeping all of it, and its value is masked like a secret's, so no text in front hides a secret.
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
    enum class State { Key, PlainValue, SecretValue };
    void endLine(QByteArray &out);
    // Whether the value of the line whose key part was read is to be masked.
    bool isSecretKeyPart() const;

    State m_state = State::Key;
    QByteArray m_key;          // the key part so far (see above), while in State::Key; at most MaxKeyBytes
    bool m_sawBang = false;    // the key part began at a "!"
    bool m_keyTooLong = false; // the key part has passed MaxKeyBytes
    bool m_hasValue = false;   // a secret value has bytes
};
