#include "tmrvfirmwarefixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// argv: version, image length, fault, seed. Writes the file to stdout.
const char kMakeScript[] = R"PY(
import struct, sys, zlib, random
version, length, fault, seed = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
rnd = random.Random(seed)
header = bytearray(640)
for i in range(428):
    header[i] = rnd.randrange(256)
text = version.encode('ascii')
header[564:564 + len(text)] = text
sig1, sig2 = 0xDEADBEEF, 0x4B1D4B1D
if fault == 'SwappedSignatures':
    sig1, sig2 = sig2, sig1
struct.pack_into('<I', header, 592, sig1)
struct.pack_into('<I', header, 596, sig2)
for i in range(600, 640):
    header[i] = rnd.randrange(256)
image = bytes(rnd.randrange(256) for _ in range(length))
tail = bytes(header[596:]) + image
size = len(tail) + (1 if fault == 'LengthPlusOne' else 0)
struct.pack_into('<I', header, 496, size)
struct.pack_into('<I', header, 500, zlib.crc32(bytes(header[0:428])) & 0xFFFFFFFF)
struct.pack_into('<I', header, 504, zlib.crc32(tail) & 0xFFFFFFFF)
data = bytearray(header) + image
if fault == 'ImageByteChanged':
    data[640 + length // 2] ^= 0x01
if fault == 'Truncated':
    data = data[:639]
sys.stdout.buffer.write(bytes(data))
)PY";

const char kInflateScript[] = R"PY(
import sys, zlib
sys.stdout.buffer.write(zlib.decompress(sys.stdin.buffer.read()))
)PY";

QString faultName(TMrvFirmwareFixture::Fault fault)
{
    switch (fault) {
    case TMrvFirmwareFixture::Fault::None:
        return QStringLiteral("None");
    case TMrvFirmwareFixture::Fault::SwappedSignatures:
        return QStringLiteral("SwappedSignatures");
    case TMrvFirmwareFixture::Fault::LengthPlusOne:
        return QStringLiteral("LengthPlusOne");
    case TMrvFirmwareFixture::Fault::ImageByteChanged:
        return QStringLiteral("ImageByteChanged");
    case TMrvFirmwareFixture::Fault::Truncated:
        return QStringLiteral("Truncated");
    }
    return QString();
}

// Runs a python script with the arguments and the input; the standard output, ok false on any failure.
QByteArray runPython(const char *script, const QStringList &arguments, const QByteArray &input, bool *ok)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + arguments);
    if (!input.isEmpty())
        python.write(input);
    python.closeWriteChannel();
    *ok = python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    return *ok ? python.readAllStandardOutput() : QByteArray();
}

} // namespace

bool TMrvFirmwareFixture::hasPython()
{
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

QByteArray TMrvFirmwareFixture::make(const QString &version, int imageBytes, Fault fault, int seed)
{
    bool ok = false;
    return runPython(kMakeScript,
                     {version, QString::number(imageBytes), faultName(fault), QString::number(seed)}, QByteArray(),
                     &ok);
}

bool TMrvFirmwareFixture::write(const QString &path, const QString &version, int imageBytes, Fault fault, int seed)
{
    const QByteArray bytes = make(version, imageBytes, fault, seed);
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TMrvFirmwareFixture::zlibDecompress(const QByteArray &stream, bool *ok)
{
    return runPython(kInflateScript, {}, stream, ok);
}
