// A setup file imported on a device page: the first byte picks the station (a QV3, a Kyrex 500 whose files of
// the older Kyrex key form are converted first, or an older Kyrex) and whether the station's own setup is
// known (the file's differences become pending changes) or not (the file becomes the setup); the rest is the
// file. Invariants: nothing crashes; converting a converted file changes nothing; after the import no key or
// value of the program's setup holds CR, LF or NUL, and the setup commands to send are whole lines that read
// back to the program's values.
#include "fuzzsetup.h"
#include "tfolders.h"
#include "tkyrex.h"
#include "tqv3.h"
#include "tqv3setup.h"
#include "tteststationrecord.h"

#include <cstdint>

using fuzz::check;

namespace {
TTestStationRecord *record()
{
    static TTestStationRecord *r = fuzz::memoryStationRecord("fuzz_setupimport", 1, QStringLiteral("Quavon QV3-1"));
    return r;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    TTestStationRecord *rec = record();
    QByteArray file(reinterpret_cast<const char *>(data) + 1, int(size) - 1);

    // Each station is made under a record of its own family, as a device page makes it.
    TNonDefaultsStation *station = nullptr;
    switch (data[0] % 3) {
    case 0:
        rec->type = QStringLiteral("Quavon QV3-1");
        break;
    case 1: {
        rec->type = QStringLiteral("Kyrex 500");
        TQV3Setup::convertLegacySetup(file);
        QByteArray again = file;
        TQV3Setup::convertLegacySetup(again);
        check(again == file);
        break;
    }
    default: {
        rec->type = QStringLiteral("GPRSVane");
        static TKyrex *kyrex = new TKyrex();
        station = kyrex;
        break;
    }
    }
    if (!station) {
        // One station of each type, as each device page has its own: its defaults are those of its type.
        static TQV3 *byType[2] = {};
        TQV3 *&own = byType[data[0] % 3];
        if (!own)
            own = new TQV3();
        station = own;
    }

    if (data[0] / 3 % 2) {
        // The station's setup at its defaults; what else an empty text would set, the import sets anew.
        station->setup->setDefaults(station->setup->stationSetup);
        station->importSetupText(file);
    } else {
        station->setSetupText(file); // both setups from the file, nothing pending: no earlier input shows
    }

    const QByteArray commands = station->getSetupCommands();
    check(!commands.contains('\0'));
    fuzz::checkProgramSetup(station->setup, commands);
    return 0;
}
