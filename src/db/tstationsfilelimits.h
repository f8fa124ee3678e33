#pragma once

#include <QtGlobal>

// What a stations file (".kvz") may hold. Chosen from real use: a station list of a few hundred stations with
// notes, setups and scripts of a few kilobytes, and site photographs from phone cameras (a few megabytes each).
// The import refuses anything beyond them before it takes the memory, and the export never writes a file the
// import would refuse.
struct TStationsFileLimits
{
    // The inflated document: the JSON text with every picture in Base64.
    static constexpr qint64 kMaxDocumentBytes = 256 * 1024 * 1024;
    // A document may announce more than kCompressionRatio times the compressed bytes only while it stays
    // below kSmallDocumentBytes: text compresses well, pictures hardly at all, and a file that claims more is
    // a file made to fill memory.
    static constexpr qint64 kSmallDocumentBytes = 16 * 1024 * 1024;
    static constexpr qint64 kCompressionRatio = 64;
    // Any one text of a record (name, notes, host, ...), in characters.
    static constexpr int kMaxTextChars = 64 * 1024;
    // A station's stored setup or script, decoded.
    static constexpr qint64 kMaxBlobBytes = 4 * 1024 * 1024;
    // One picture, decoded.
    static constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;

    // Whether an inflated size is one a file of compressedBytes may announce.
    static constexpr bool plausible(qint64 inflatedBytes, qint64 compressedBytes)
    {
        return inflatedBytes > 0 && inflatedBytes <= kMaxDocumentBytes
            && (inflatedBytes <= kSmallDocumentBytes || inflatedBytes <= compressedBytes * kCompressionRatio);
    }
};
