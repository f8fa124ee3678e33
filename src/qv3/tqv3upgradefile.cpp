/*
 * Finds and checks firmware upgrade files by their headers, without looking at the image behind
 * them. The station type selects both the file name filter and the signature expected at the start
 * of the file. Folder searches go through readFile(), which hands a file's first kHeaderSize bytes
 * to readHeader(), so both routes apply the same checks. A file that fails a check yields a
 * default-constructed TFirmwareVersion, with the reason written to the debug log. Nothing is
 * cached between calls.
 */
#include "tqv3upgradefile.h"

#include "tqv3.h"

#include <QDir>
#include <QFile>
#include <QStringList>

Q_LOGGING_CATEGORY(lcQv3Upgrade, "quillmar.qv3.upgrade")

namespace {

// The text of a header field: from offset up to its first zero byte, never past the header's end.
QString headerText(const QByteArray &header, int offset)
{
    // The caller may pass more than the header, so the length is capped here; a field without a
    // zero byte then ends with the header instead of running into image data.
    QByteArray field = header.mid(offset, TQV3UpgradeFile::kHeaderSize - offset);
    const int zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    return QString::fromUtf8(field);
}

} // namespace

QByteArray TQV3UpgradeFile::signatureFor(const QString &stationType)
{
    // Any type that isQv3Type() rejects gets the second signature, even an unknown one;
    // nameFilterFor() must split the types the same way.
    return TQV3::isQv3Type(stationType) ? QByteArrayLiteral("QV3U") : QByteArrayLiteral("KY2U");
}

QString TQV3UpgradeFile::nameFilterFor(const QString &stationType)
{
    return TQV3::isQv3Type(stationType) ? QStringLiteral("*.qv3u") : QStringLiteral("*.ky2u");
}

TFirmwareVersion TQV3UpgradeFile::readHeader(const QByteArray &bytes, const QString &stationType)
{
    if (bytes.size() < kHeaderSize) {
        qCDebug(lcQv3Upgrade) << "Failed reading selected upgrade file after open";
        return TFirmwareVersion();
    }
    if (!bytes.startsWith(signatureFor(stationType))) {
        qCDebug(lcQv3Upgrade) << "Upgrade file header signature fails to match";
        return TFirmwareVersion();
    }
    const QString versionText = headerText(bytes, kVersionOffset);
    const QString revisionText = headerText(bytes, kRevisionOffset);
    // Exactly one dot is required: "8.28" splits into two parts and passes, while "828" gives one
    // and "8.2.8" three, and both are refused.
    if (versionText.split(QLatin1Char('.')).size() != 2) {
        qCDebug(lcQv3Upgrade) << "Failed to find \".\" in build version field of QV3 upgrade file";
        return TFirmwareVersion();
    }
    // A garbled field must not read as 0 and pass for an old firmware: the file would then be offered as a
    // downgrade, or sent, when it is most likely no image for this station at all.
    int number = 0;
    int revision = 0;
    if (!TFirmwareVersion::numberFromText(versionText, number)
        || !TFirmwareVersion::revisionFromText(revisionText, revision)) {
        qCDebug(lcQv3Upgrade) << "Upgrade file header version or revision is not a number:" << versionText
                              << revisionText;
        return TFirmwareVersion();
    }
    return TFirmwareVersion(number, revision);
}

TFirmwareVersion TQV3UpgradeFile::readFile(const QString &path, const QString &stationType)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcQv3Upgrade) << "Failed opening selected upgrade file for read-only";
        return TFirmwareVersion();
    }
    // A file shorter than the header gives a short read, which the size check in readHeader()
    // turns away.
    return readHeader(file.read(kHeaderSize), stationType);
}

TQV3UpgradeFile::Newest TQV3UpgradeFile::findNewest(const QString &folder, const QString &stationType)
{
    Newest newest;
    TFirmwareVersion best(0, 0);
    const QDir dir(folder);
    const QStringList names
        = dir.entryList({nameFilterFor(stationType)}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        const TFirmwareVersion version = readFile(dir.filePath(name), stationType);
        // Only a strictly newer version replaces the best so far, so of two files with equal
        // versions the first in name order stays. If none beats 0, 0, the result is returned as
        // constructed.
        if (version.compare(best) == TFirmwareVersion::Order::Newer) {
            best = version;
            newest.path = dir.absolutePath() + QLatin1Char('/') + name;
            newest.version = version;
        }
    }
    return newest;
}
