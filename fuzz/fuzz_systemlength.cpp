// The MRV logger's system-length reply and a typed length, as the diagnostics page reads them: arbitrary text.
// Invariants: a reply read as a length gives a finite number; a typed value taken for sending gives a text of
// digits with at most one point (and a sign), never a line break, and a length within 1 m to 850 m.
#include "tsystemlength.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
void checkSend(const QString &typed, const QString &unit, const QLocale &locale)
{
    QString out;
    if (TSystemLength::commandValue(typed, unit, locale, out) != TSystemLength::Verdict::Taken)
        return;
    bool ok = false;
    const double metres = QLocale::c().toDouble(out, &ok);
    if (!ok || !std::isfinite(metres) || metres < 0.999 || metres > 850.0 + 1e-9)
        std::abort();
    for (const QChar c : out) {
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('+'))
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    double metres = 0;
    if (TSystemLength::parseReply(text, metres) && !std::isfinite(metres))
        std::abort();
    for (const char *name : {"C", "de_DE"}) {
        const QLocale locale{QString::fromLatin1(name)};
        checkSend(text, QStringLiteral("m"), locale);
        checkSend(text, QStringLiteral("ft"), locale);
    }
    return 0;
}
