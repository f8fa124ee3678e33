// Setup text as a station sends it: arbitrary bytes read into a setup, the setup written out again and read
// back; and the same text with one line changed. Invariants: no key or value holds CR, LF or NUL (each would
// become a second line or a second station command); keys are upper case in their ASCII letters only; writing
// and reading back gives every value exactly as it was read (no "?", no character turned into two); each line is
// read on its own, so changing one line changes no other line's setting.
#include "fuzzsetup.h"
#include "ttestschema.h"
#include "tteststationrecord.h"

#include <cstdint>

using fuzz::check;

namespace {
TTestSchema *schema()
{
    static TTestSchema *s = [] {
        fuzz::memoryStationRecord("fuzz_setuptext", 1, QStringLiteral("Quavon QV3-1"));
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
        check(clean(it.key()) && clean(it.value()));
        check(it.key() == TNonDefaultsSetup::upperKey(it.key()));
    }
    // Written out and read back, the program setup keeps its values exactly; what equals its default may be
    // left out and reads back as the default.
    setup->programSetup = map;
    const QByteArray written = setup->nonDefaultsText();
    TNonDefaultsSetup::Map again;
    setup->parseSetupText(again, written);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString back = again.value(it.key());
        const QString fallback = setup->defaultSetup.value(it.key());
        check(back == it.value() || (back == fallback && setup->valuesEqual(it.key(), it.value(), fallback)));
    }

    // One line replaced by a byte that is no UTF-8: every other setting reads as before. The text is taken up to
    // a NUL, and lines are cut at CR and LF.
    const int nul = text.indexOf('\0');
    const QByteArray readable = nul < 0 ? text : text.left(nul);
    const int firstEnd = readable.indexOf('\n');
    if (firstEnd < 0)
        return 0;
    const QByteArray tail = readable.mid(firstEnd + 1);
    if (tail.startsWith("\xEF\xBB\xBF")) // a byte-order mark counts only at the very start
        return 0;
    TNonDefaultsSetup::Map rest;
    setup->parseSetupText(rest, "!ZZZ STRAY=\xFF\n" + tail);
    TNonDefaultsSetup::Map restAlone;
    setup->parseSetupText(restAlone, tail);
    if (!restAlone.contains(QStringLiteral("ZZZ STRAY")))
        restAlone.insert(QStringLiteral("ZZZ STRAY"), QStringLiteral("\u00FF"));
    for (auto it = restAlone.constBegin(); it != restAlone.constEnd(); ++it)
        check(rest.value(it.key()) == it.value());
    return 0;
}
