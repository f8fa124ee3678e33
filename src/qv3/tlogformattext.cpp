/*
 * Turns real line breaks and tabs in a text into visible backslash escapes and back, carrying a
 * cursor position along and cutting the text to a maximum length.
 */
#include "tlogformattext.h"

namespace {

// Four literal characters, backslash r backslash n, not control characters.
const QString kLineEscape = QStringLiteral("\\r\\n");
const QString kTabEscape = QStringLiteral("\\t");

} // namespace

TLogFormatText::Edit TLogFormatText::escape(const Edit &edit)
{
    Edit out;
    out.text.reserve(edit.text.size() + 8);
    out.cursor = edit.cursor;
    const QString &in = edit.text;
    for (int i = 0; i < in.size(); ++i) {
        const QChar c = in.at(i);
        int consumed = 1;
        QString replacement;
        // The pair is tested first; otherwise one CR LF would give two line escapes.
        if (c == QLatin1Char('\r') && i + 1 < in.size() && in.at(i + 1) == QLatin1Char('\n')) {
            consumed = 2;
            replacement = kLineEscape;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            replacement = kLineEscape;
        } else if (c == QLatin1Char('\t')) {
            replacement = kTabEscape;
        } else {
            out.text.append(c);
            continue;
        }
        // With the cursor at 2, between CR and LF of "a", CR, LF, "b", it becomes 2 + 4 - 2 + 1 =
        // 5, just behind the escape.
        out.text.append(replacement);
        // Positions are counted in the input; the cursor moves by what the replacement added, and lands behind
        // a replacement it stood inside of.
        if (edit.cursor > i)
            out.cursor += replacement.size() - consumed + (edit.cursor < i + consumed ? i + consumed - edit.cursor : 0);
        i += consumed - 1;
    }
    out.cursor = qBound(0, out.cursor, int(out.text.size()));
    return out;
}

TLogFormatText::Edit TLogFormatText::limit(const Edit &edit, int limit)
{
    Edit out = edit;
    out.cursor = qBound(0, out.cursor, int(out.text.size()));
    const int delta = int(out.text.size()) - limit;
    if (delta <= 0)
        return out;
    // The excess goes from just before the cursor: "abcdefg" with cursor 4 and limit 5 becomes
    // "abefg" with cursor 2.
    if (out.cursor >= delta) {
        out.text.remove(out.cursor - delta, delta);
        out.cursor -= delta;
    } else {
        out.text.truncate(limit);
        out.cursor = int(out.text.size());
    }
    return out;
}

TLogFormatText::Edit TLogFormatText::apply(const Edit &edit, int limitChars)
{
    // Escaping comes first because it lengthens the text, and the limit counts escaped characters.
    return limit(escape(edit), limitChars);
}

QString TLogFormatText::toMultiLine(const QString &text)
{
    QString out = text;
    out.replace(kLineEscape, QStringLiteral("\n"));
    out.replace(kTabEscape, QStringLiteral("\t"));
    return out;
}

QString TLogFormatText::fromMultiLine(const QString &text)
{
    // The cursor is a dummy; only the text is used.
    return escape(Edit{text, 0}).text;
}
