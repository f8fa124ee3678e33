#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstring>

// The bytes of a key and value setup text ("!KEY=value" lines ended by CR or LF), read and written one line at
// a time, so that one stray byte changes nothing beyond its own line.
//
// Written: each line in Latin-1, the character set the stations keep their setup in, wherever those bytes read
// back as the same text; otherwise in UTF-8 (a character Latin-1 cannot hold, or Latin-1 bytes that would read
// as UTF-8). Never a "?" in place of a character. Read: each line as UTF-8 where its bytes are UTF-8 that reads
// back as written, else as Latin-1. A label a station holds in UTF-8 ("Weir €1") thus goes back to it in the
// same bytes. Plain functions; any thread.
class TSetupTextCodec
{
public:
    // Up to the first NUL, a leading byte-order mark skipped.
    static QString decode(const QByteArray &bytes);
    static QString decodeLine(const QByteArray &bytes);
    static QString decodeLine(const char *data, int size);
    static QByteArray encode(const QString &text);

    // Calls visit(start, end) for each line of a text of the given size, each CR and each LF ending one (a CR LF
    // pair leaves an empty line between them); end is the place of the character that ends the line, the size
    // for the last. find(c, from) is the place of the first c at or after from, or the size.
    template <typename Find, typename Visit>
    static void forEachLineSpan(int size, Find find, Visit visit)
    {
        // The next CR and the next LF, each looked for again only once passed, so a text with only one kind is
        // not scanned to its end for the other at every line.
        int cr = -1;
        int lf = -1;
        for (int start = 0; start <= size;) {
            if (cr < start)
                cr = find('\r', start);
            if (lf < start)
                lf = find('\n', start);
            const int end = qMin(cr, lf);
            visit(start, end);
            start = end + 1;
        }
    }
    // The same over bytes: visit(start, end).
    template <typename Visit>
    static void forEachLine(const char *data, int size, Visit visit)
    {
        const auto find = [data, size](char c, int from) {
            const auto found = static_cast<const char *>(std::memchr(data + from, c, size_t(size - from)));
            return found ? int(found - data) : size;
        };
        forEachLineSpan(size, find, visit);
    }
    // The same over a text: visit(line, end).
    template <typename Visit>
    static void forEachLine(QStringView text, Visit visit)
    {
        const int size = int(text.size());
        const auto find = [text, size](char c, int from) {
            const int at = int(text.indexOf(QLatin1Char(c), from));
            return at < 0 ? size : at;
        };
        forEachLineSpan(size, find, [&](int start, int end) { visit(text.mid(start, end - start), end); });
    }
};
