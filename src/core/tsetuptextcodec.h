#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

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

    // Calls visit(line, end) for each line of the text, each CR and each LF ending one (a CR LF pair leaves an
    // empty line between them); end is the place of the character that ends the line, the size for the last.
    template <typename Visit>
    static void forEachLine(QStringView text, Visit visit)
    {
        // The next CR and the next LF, each looked for again only once passed (the end when there is none), so
        // a text with only one kind is not scanned to its end for the other at every line.
        const int size = int(text.size());
        int cr = -1;
        int lf = -1;
        for (int start = 0; start <= size;) {
            if (cr < start) {
                cr = int(text.indexOf(QLatin1Char('\r'), start));
                cr = cr < 0 ? size : cr;
            }
            if (lf < start) {
                lf = int(text.indexOf(QLatin1Char('\n'), start));
                lf = lf < 0 ? size : lf;
            }
            const int end = qMin(cr, lf);
            visit(text.mid(start, end - start), end);
            start = end + 1;
        }
    }
};
