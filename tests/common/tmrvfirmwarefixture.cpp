/*
 * Runs python3 as a child process for both jobs, writing firmware files and inflating zlib
 * streams, and judges each by how the process ended. A requested fault becomes extra arguments for
 * the firmware script.
 */
#include "tmrvfirmwarefixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// Reads its input to the end before inflating. A bad stream raises an exception, so python exits
// non-zero and runPython reports failure.
const char kInflateScript[] = R"PY(
import sys, zlib
sys.stdout.buffer.write(zlib.decompress(sys.stdin.buffer.read()))
)PY";

QStringList faultArguments(TMrvFirmwareFixture::Fault fault, int imageBytes)
{
    switch (fault) {
    case TMrvFirmwareFixture::Fault::None:
        break;
    case TMrvFirmwareFixture::Fault::SwappedSignatures:
        return {QStringLiteral("--swap-signatures")};
    case TMrvFirmwareFixture::Fault::LengthPlusOne:
        return {QStringLiteral("--length-delta"), QStringLiteral("1")};
    case TMrvFirmwareFixture::Fault::ImageByteChanged:
        // Picks the middle byte of the image, past the 640-byte header: with 1000 image bytes the
        // offset is 640 + 500 = 1140.
        return {QStringLiteral("--flip"), QString::number(640 + imageBytes / 2)};
    case TMrvFirmwareFixture::Fault::Truncated:
        // One byte short of a whole header.
        return {QStringLiteral("--truncate"), QStringLiteral("639")};
    }
    return {};
}

// Runs python3 with the arguments and the input; the standard output, ok false on any failure.
QByteArray runPython(const QStringList &arguments, const QByteArray &input, bool *ok)
{
    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    if (!input.isEmpty())
        python.write(input);
    // Sends end of file; without it a script reading all its input would wait until the 60 s
    // limit.
    python.closeWriteChannel();
    *ok = python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    return *ok ? python.readAllStandardOutput() : QByteArray();
}

} // namespace

bool TMrvFirmwareFixture::hasPython()
{
    // Only looks python3 up on the search path; nothing is run.
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

bool TMrvFirmwareFixture::write(const QString &path, const QString &version, int imageBytes, Fault fault)
{
    bool ok = false;
    runPython(QStringList{QStringLiteral(QUILLMAR_SOURCE_DIR "/tests/files/mrv/makefirmware.py"), path,
                          QStringLiteral("--version"), version, QStringLiteral("--image-bytes"),
                          QString::number(imageBytes)}
                  + faultArguments(fault, imageBytes),
              QByteArray(), &ok);
    return ok;
}

TMrvUpgrade::Timings TMrvFirmwareFixture::fastUpgradeTimings()
{
    TMrvUpgrade::Timings t;
    t.tickMs = 20;
    t.reconnectDelayMs = 30;
    // Twenty ticks of 20 ms.
    t.versionTimeoutMs = 400;
    t.stepDelayMs = 30;
    t.noVersionRetryMs = 20;
    return t;
}

QByteArray TMrvFirmwareFixture::zlibDecompress(const QByteArray &stream, bool *ok)
{
    // An empty stream fails too: python then reads zero bytes, which zlib.decompress rejects as
    // incomplete. The flag is written on every call, so ok must not be null.
    return runPython({QStringLiteral("-c"), QString::fromLatin1(kInflateScript)}, stream, ok);
}
