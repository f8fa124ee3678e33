// The reply to an SDI-12 bus scan, cut into arbitrary chunks. Invariants: the text shown never holds a line
// feed or a zero byte; for a reply of 7-bit characters the scan completes exactly at the first chunk end where
// the reply so far (zero bytes left out) ends with "\r\n\r\n>", and the password prompt is reported exactly
// at the chunk ends before it where the reply so far (line feeds and zero bytes left out) ends with "Enter
// Password" in any case, however the reply is cut.
#include "tsdi12findreader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t cutSeed = data[0];
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));
    bool ascii = true;
    for (const char c : stream)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;

    TSdi12FindReader reader;
    QByteArray soFar;        // zero bytes left out
    QByteArray soFarNoLf;    // line feeds left out too
    uint32_t state = cutSeed * 2654435761u + 1;
    for (int at = 0; at < stream.size();) {
        state = state * 1103515245u + 12345u;
        const QByteArray chunk = stream.mid(at, 1 + int((state >> 16) % 7));
        at += chunk.size();
        const TSdi12FindReader::Chunk read = reader.feed(chunk, QStringLiteral("FIND COMPLETE"));
        if (read.text.contains(QLatin1Char('\n')) || read.text.contains(QChar(0)))
            std::abort();
        if (!ascii)
            continue;
        for (const char c : chunk) {
            if (c == '\0')
                continue;
            soFar += c;
            if (c != '\n')
                soFarNoLf += c;
        }
        const bool complete = soFar.endsWith("\r\n\r\n>");
        if (read.complete != complete)
            std::abort();
        if (complete)
            return 0; // the scan ends here
        const bool prompt = soFarNoLf.right(14).toLower() == "enter password";
        if (read.passwordPrompt != prompt)
            std::abort();
    }
    return 0;
}
