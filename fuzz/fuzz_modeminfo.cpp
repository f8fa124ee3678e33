// The MRV logger's diagnosis reply as the diagnostics page and the modem settings cut its modem block out:
// arbitrary reply text, taken as UTF-8. Invariants: the text to the end is the reply from its first modem header
// on (empty exactly when there is none); the block begins with that header whole, is the start of the text to
// the end, holds no further section header, and ends where one begins or at the end of the reply.
#include "fuzzsupport.h"
#include "mrvmodeminfo.h"

#include <cstdint>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString marker = mrvModemInfoMarker();
    const QString toEnd = mrvModemInfoToEnd(reply);
    const QString block = mrvModemInfoSection(reply);
    const int at = reply.indexOf(marker);
    check(toEnd == (at < 0 ? QString() : reply.mid(at)));
    if (at < 0) {
        check(block.isEmpty());
        return 0;
    }
    check(block.startsWith(marker) && toEnd.startsWith(block));
    const QLatin1String stars("*****");
    check(block.indexOf(stars, marker.size()) < 0);
    check(block.size() == toEnd.size() || toEnd.midRef(block.size()).startsWith(stars));
    return 0;
}
