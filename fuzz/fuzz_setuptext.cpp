// Setup text as a station sends it: arbitrary bytes read into a setup, the setup written out again and read
// back. Invariants: no key or value holds CR, LF or NUL (each would become a second line or a second
// station command); keys are upper case; writing and reading back keeps every value.
#include "tfolders.h"
#include "ttestschema.h"
#include "tteststationrecord.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
TTestSchema *schema()
{
    static TTestSchema *s = [] {
        static int argc = 1;
        static char name[] = "fuzz_setuptext";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("quillmar.*=false"));
        static QTemporaryDir root;
        TFolders::setRootOverride(root.path());
        new TTestStationRecord(1, QStringLiteral("Quavon QV3-1"));
        return new TTestSchema(4, 2);
    }();
    return s;
}

bool clean(const QString &text)
{
    return !TNonDefaultsSetup::hasLineBreak(text);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TTestSchema *setup = schema();
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    TNonDefaultsSetup::Map map;
    setup->parseSetupText(map, text);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!clean(it.key()) || !clean(it.value()))
            std::abort();
        if (it.key() != it.key().toUpper())
            std::abort();
    }
    // Written out and read back, the program setup keeps its values.
    setup->programSetup = map;
    const QByteArray written = setup->nonDefaultsText();
    TNonDefaultsSetup::Map again;
    setup->parseSetupText(again, written);
    for (auto it = again.constBegin(); it != again.constEnd(); ++it) {
        if (map.contains(it.key()) && map.value(it.key()) != it.value()
            && !setup->valuesEqual(it.key(), map.value(it.key()), it.value()))
            std::abort();
    }
    return 0;
}
