#pragma once

#include "tfirmwareversion.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcQv3Upgrade)

// The firmware files of the QV3 family: one image for one group of station types, sent to the station whole,
// header included. The file opens with a 112-byte header:
//
//   offset  width  content
//        0      4  signature, ASCII: "QV3U" for the four QV3 types, "KY2U" for the Kyrex 500 and Kyrex 100
//        4     12  not read
//       16     16  version text ended by a zero byte: major and minor joined by one full stop ("8.30")
//       32     80  revision text ended by a zero byte: decimal digits ("3117"); what follows the zero is not read
//      112      -  the image
//
// Files carry the extension ".qv3u" (QV3 types) or ".ky2u" (Kyrex 500 and 100). A header is usable only when
// the signature matches the station type and both texts are numbers (TFirmwareVersion::numberFromText and
// revisionFromText); an unusable one reads as an unknown version, and the reason is logged once, here, under
// quillmar.qv3.upgrade (the event log only; the user is told by the caller). The station type is always given
// by the caller, who reads it from the current station record.
//
// Stateless; any thread.
class TQV3UpgradeFile
{
public:
    static constexpr int kHeaderSize = 112;
    static constexpr int kVersionOffset = 16;
    static constexpr int kRevisionOffset = 32;

    // "QV3U" for the four QV3 types, "KY2U" for every other type.
    static QByteArray signatureFor(const QString &stationType);
    // "*.qv3u" for the four QV3 types, "*.ky2u" for every other type.
    static QString nameFilterFor(const QString &stationType);

    // The version in the header at the start of bytes (only the first 112 bytes are looked at); unknown when
    // the header is short, its signature is not the type's or a text is not a number.
    static TFirmwareVersion readHeader(const QByteArray &bytes, const QString &stationType);
    // The same for the first 112 bytes of a file; unknown also when the file cannot be opened or read.
    static TFirmwareVersion readFile(const QString &path, const QString &stationType);

    // The newest usable file of the type's name pattern (letter case ignored) among the regular, non-hidden
    // files of folder, looked at in name order ignoring case: greater version, or the same version with a
    // greater revision, wins; among equal ones the first by name. A header of 0.00 r0 never qualifies. Each
    // unusable file is logged; an unreadable folder lists nothing. path is absolute, empty when none qualified.
    struct Newest
    {
        QString path;
        TFirmwareVersion version;
    };
    static Newest findNewest(const QString &folder, const QString &stationType);
};
