// Replies of the Kyrex family (Kyrex and Pexar stations) and names as a station or a user may send them: the
// first byte picks the reader, the rest is its input. Readers: the Kyrex status reply, the "!LAST" reply, the
// version reply, an upgrade file name, the transmission-status and script-task lists, a downloaded log line; the
// Pexar status, version and log line, and its name file. (A Kyrex setup text, read in and written out as setup
// commands, is fuzz_setupimport's: each such input walks the whole schema, and would hold these readers to its
// pace.) Invariants: nothing crashes; the 16 current readings stay 16; a log line read has a valid time; a name
// taken from a Pexar name file is 1 to 47 characters with no control character.
#include "fuzzsetup.h"
#include "tfolders.h"
#include "tkyrex.h"
#include "tpexar.h"
#include "tteststationrecord.h"

#include <cstdint>

using fuzz::check;

namespace {
TKyrex *station()
{
    static TKyrex *s = [] {
        fuzz::memoryStationRecord("fuzz_kyrexreplies", 1, QStringLiteral("GPRSVane"));
        return new TKyrex();
    }();
    return s;
}

TPexar *pexar()
{
    station();
    static TPexar *s = new TPexar();
    return s;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    TKyrex *kyrex = station();
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    const QString text = QString::fromUtf8(bytes);
    switch (data[0] % 8) {
    case 0:
        kyrex->setStatus(text);
        break;
    case 1:
        kyrex->setCurrentData(text);
        check(kyrex->currentData.size() == TKyrex::kMeasurementCount);
        break;
    case 2:
        kyrex->setVersion(text);
        break;
    case 3: {
        bool bad = false;
        bool down = false;
        TKyrex::upgradeFileVersion(text);
        kyrex->checkUpgradeFileName(text, bad, down);
        break;
    }
    case 4:
        kyrex->setTxStatus(text);
        kyrex->setScriptTaskStatus(text);
        break;
    case 5: {
        TReading reading;
        if (kyrex->parseDataLine(text, reading, 0, 0))
            check(reading.timestamp.isValid());
        break;
    }
    case 6: {
        TPexar *p = pexar();
        p->setStatus(text);
        p->setVersion(text);
        TStation::modelNameFromVersion(text);
        TReading reading;
        if (p->parseDataLine(text, reading, 0, 0))
            check(reading.timestamp.isValid());
        break;
    }
    default: {
        const QString name = TPexar::nameFromStationFile(text);
        if (!name.isEmpty()) {
            check(name.size() <= 47);
            for (const QChar c : name)
                check(c.category() != QChar::Other_Control);
        }
        TPexar::setupCommandRefusal(QStringLiteral("Pexar2"), text);
        break;
    }
    }
    return 0;
}
