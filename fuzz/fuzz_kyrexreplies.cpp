// Kyrex station replies and names as a station or a user may send them: the first byte picks the reader, the
// rest is its input. Readers: the status reply, the "!LAST" reply, the version reply, an upgrade file name, and
// a setup text read into the Kyrex schema and written out as setup commands. Invariants: nothing crashes; the
// 16 current readings stay 16; a setup read in and written out holds no key or value with CR, LF or NUL, and
// every line written reads back to the value it was written from.
#include "tfolders.h"
#include "tkyrex.h"
#include "tteststationrecord.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
TKyrex *station()
{
    static TKyrex *s = [] {
        static int argc = 1;
        static char name[] = "fuzz_kyrexreplies";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.*=false"));
        static QTemporaryDir root;
        TFolders::setRootOverride(root.path());
        new TTestStationRecord(1, QStringLiteral("GPRSVane"));
        return new TKyrex();
    }();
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
    switch (data[0] % 5) {
    case 0:
        kyrex->setStatus(text);
        break;
    case 1:
        kyrex->setCurrentData(text);
        if (kyrex->currentData.size() != TKyrex::kMeasurementCount)
            std::abort();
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
    default: {
        TNonDefaultsSetup *setup = kyrex->setup;
        setup->parseSetupText(setup->programSetup, bytes);
        for (auto it = setup->programSetup.constBegin(); it != setup->programSetup.constEnd(); ++it) {
            if (TNonDefaultsSetup::hasLineBreak(it.key()) || TNonDefaultsSetup::hasLineBreak(it.value()))
                std::abort();
        }
        const QByteArray commands = setup->getSetupCommands();
        TNonDefaultsSetup::Map again;
        setup->parseSetupText(again, commands);
        for (auto it = again.constBegin(); it != again.constEnd(); ++it) {
            if (setup->programSetup.value(it.key()) != it.value())
                std::abort();
        }
        break;
    }
    }
    return 0;
}
