#pragma once

#include <QString>

// The rules of the log-format editors of the Other Setup page. The station's format language writes line ends
// and tabs as the escape sequences "\r\n" and "\t" (a backslash and a letter each), never as real characters,
// and takes at most 511 characters of header and 127 of descriptor or measurement format. The editors keep the
// escapes as text; the larger editor shows them as real line breaks and tabs. Plain functions, any thread.
class TLogFormatText
{
public:
    static constexpr int kHeaderLimit = 511;
    static constexpr int kDescriptorLimit = 127;
    static constexpr int kMeasurementLimit = 127;

    // A text and the editor's cursor position in it.
    struct Edit
    {
        QString text;
        int cursor = 0;
    };

    // Every real line break (CR LF, LF or CR) becomes the four characters \r\n, then every real tab the two
    // characters \t. A replacement before or at the cursor moves the cursor behind it.
    static Edit escape(const Edit &edit);

    // Holds the text to limit characters. The characters over the limit are taken as the newest insertion, just
    // before the cursor, and removed there (the cursor stays where they began); when the cursor stands too near
    // the start for that, the text is cut at the limit and the cursor goes to its end.
    static Edit limit(const Edit &edit, int limit);

    // What an editor does with each change: escape, then limit.
    static Edit apply(const Edit &edit, int limit);

    // For the larger editor: the escapes \r\n and \t shown as a real line break and a real tab.
    static QString toMultiLine(const QString &text);
    // Back from the larger editor: each line break (CR LF, LF or CR) becomes \r\n and each tab \t.
    static QString fromMultiLine(const QString &text);
};
