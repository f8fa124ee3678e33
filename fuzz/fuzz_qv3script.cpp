// A QV3 station script as a station or a file hands it over: the first byte picks the reading, the rest is the
// script (any bytes). Invariants: the functions the setup may name are the same whether the script's lines end
// in LF or CR LF; each has a non-empty one-line name without a parenthesis and one of the three types, and its
// code begins with its decorator and definition lines; the script pane's text, written back as script bytes,
// gives the bytes it was shown from; a "!SCRIPT DIR" reply of fewer than three fields leaves no name, size
// or CRC.
#include "fuzzsetup.h"
#include "tqv3.h"
#include "tqv3scripts.h"
#include "tteststationrecord.h"

#include <cstdint>

using fuzz::check;

namespace {
TQV3 *station()
{
    static TQV3 *s = [] {
        fuzz::memoryStationRecord("fuzz_qv3script", 1, QStringLiteral("Quavon QV3-1"));
        return new TQV3();
    }();
    return s;
}

QStringList functions(TQV3 *qv3, const QByteArray &script)
{
    qv3->setScript(script);
    QStringList out;
    for (const TScriptFunctionInfo &f : qAsConst(qv3->scriptFunctions)) {
        check(!f.name.isEmpty() && !f.name.contains(QLatin1Char('(')) && !TNonDefaultsSetup::hasLineBreak(f.name));
        check(f.type == QLatin1String("Measurement") || f.type == QLatin1String("Task")
              || f.type == QLatin1String("TxFormat"));
        check(f.code.count(QLatin1Char('\n')) >= 2);
        out << f.type + QLatin1Char('|') + f.declaration;
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TQV3 *qv3 = station();
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    switch (data[0] % 3) {
    case 0: {
        QByteArray lf = bytes;
        lf.replace('\r', QByteArray());
        QByteArray crlf = lf;
        crlf.replace("\n", "\r\n");
        check(functions(qv3, lf) == functions(qv3, crlf));
        break;
    }
    case 1: {
        if (!TQV3Scripts::isEditableText(bytes))
            break;
        // What the pane shows and the user leaves as it is goes back as the very bytes it came from.
        const QString text = QString::fromUtf8(bytes);
        check(TQV3Scripts::scriptBytesFromText(text) == bytes);
        break;
    }
    default: {
        const QString reply = QString::fromUtf8(bytes);
        qv3->parseScriptDir(reply);
        if (reply.trimmed().split(QLatin1Char(',')).size() < 3)
            check(qv3->scriptName.isEmpty() && qv3->scriptSize == 0 && qv3->stationScriptCrc == 0);
        break;
    }
    }
    return 0;
}
