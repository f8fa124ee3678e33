// A measurement template's setup text applied to one Kyrex measurement, as the measurement editor applies it:
// the first byte picks the measurement n (1 to 16), the rest is the template text, split at line feeds; each
// line goes through TMeasurementTemplate::lineForMeasurement and, when it is a line of a measurement, into the
// Kyrex setup store with updateKnownFromChange. The store starts from a setup with values and pending changes of
// every measurement, of station-wide keys and of another station.
// Invariants: nothing crashes; a line either gives nothing or "!M<n> " followed by the rest of the line after
// its measurement prefix; only keys of measurement n ("M<n> ...") change in the program, station and default
// setups, and no key appears that the setup did not hold (no calibration "!M5 = 1" or made-up key reaches the
// station); every pending change row added or removed is one of measurement n of the current station; no key,
// value or row holds CR, LF or NUL.
#include "fuzzsetup.h"
#include "tdbtransaction.h"
#include "tkyrexsetup.h"
#include "tmeasurementtemplate.h"
#include "tteststationrecord.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kStationId = 1;
constexpr int kOtherStationId = 2;

struct Rig
{
    TKyrexSetup *setup = nullptr;
    TNonDefaultsSetup::Map program;
    TNonDefaultsSetup::Map station;
    TNonDefaultsSetup::Map defaults;
    QStringList rows;
};

QSqlDatabase stations()
{
    return QSqlDatabase::database(QStringLiteral("Stations"));
}

// Every pending change row of every station, as "<station id>|<line>", in row order.
QStringList allRows()
{
    QSqlQuery q(stations());
    q.exec(QStringLiteral("SELECT station_id, change FROM Changes ORDER BY id"));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    return rows;
}

Rig &rig()
{
    static Rig *r = [] {
        fuzz::memoryStationRecord("fuzz_templateapply", kStationId, QStringLiteral("GPRSVane"));
        auto *rig = new Rig;
        rig->setup = new TKyrexSetup;
        TKyrexSetup &s = *rig->setup;
        // What the station holds, and the user's edits not sent yet: of every measurement and station-wide.
        s.setStationValue(QStringLiteral("STATION NAME"), QStringLiteral("Creek 4"));
        for (int n = 1; n <= TKyrexSetup::kMeasurementCount; ++n) {
            s.setStationValue(QStringLiteral("M%1 LABEL").arg(n), QStringLiteral("Stage%1").arg(n));
            s.setValue(QStringLiteral("M%1 UNITS").arg(n), QStringLiteral("ft"));
            s.setValue(QStringLiteral("M%1 SLOPE").arg(n), QStringLiteral("1.5"));
        }
        s.setValue(QStringLiteral("STATION NAME"), QStringLiteral("Creek 5"));
        s.setValue(QStringLiteral("TX1 ENABLE"), QStringLiteral("ON"));
        s.setValue(QStringLiteral("RECORDING"), QStringLiteral("ON"));
        TTestStationRecord::insertRow(kOtherStationId, QStringLiteral("!M3 LABEL=Elsewhere"));
        rig->program = s.programSetup;
        rig->station = s.stationSetup;
        rig->defaults = s.defaultSetup;
        rig->rows = allRows();
        return rig;
    }();
    return *r;
}

bool clean(const QString &text)
{
    return !TNonDefaultsSetup::hasLineBreak(text);
}

// Every key whose presence or value differs between the maps belongs to measurement n, and what differs holds
// no line break. Over the same defaults only the keys either map wrote can differ; other maps are walked in key
// order together.
bool onlyMeasurementChanged(const TNonDefaultsSetup::Map &before, const TNonDefaultsSetup::Map &after,
                            const QString &prefix)
{
    QStringList written;
    if (before.differingKeys(after, written)) {
        for (const QString &key : qAsConst(written)) {
            const bool was = before.contains(key);
            const bool is = after.contains(key);
            if (was == is && (!is || before.value(key) == after.value(key)))
                continue;
            if (!key.startsWith(prefix) || (is && (!clean(key) || !clean(after.value(key)))))
                return false;
        }
        return true;
    }
    auto was = before.constBegin();
    auto is = after.constBegin();
    while (was != before.constEnd() || is != after.constEnd()) {
        if (is == after.constEnd() || (was != before.constEnd() && was.key() < is.key())) {
            if (!was.key().startsWith(prefix)) // removed
                return false;
            ++was;
            continue;
        }
        const bool added = was == before.constEnd() || is.key() < was.key();
        if ((added || was.value() != is.value())
            && (!is.key().startsWith(prefix) || !clean(is.key()) || !clean(is.value())))
            return false;
        if (!added)
            ++was;
        ++is;
    }
    return true;
}

// The same keys in both maps, walked together (no list of some 1800 keys made twice an input).
bool sameKeys(const TNonDefaultsSetup::Map &a, const TNonDefaultsSetup::Map &b)
{
    if (a.size() != b.size())
        return false;
    QStringList written;
    if (a.differingKeys(b, written)) {
        return std::all_of(written.cbegin(), written.cend(),
                           [&](const QString &key) { return a.contains(key) == b.contains(key); });
    }
    for (auto x = a.constBegin(), y = b.constBegin(); x != a.constEnd(); ++x, ++y) {
        if (x.key() != y.key())
            return false;
    }
    return true;
}

// Rows added or removed (as multisets) are pending changes of measurement n of the current station.
bool onlyMeasurementRows(QStringList before, const QStringList &after, const QString &prefix)
{
    const QString own = QString::number(kStationId) + QStringLiteral("|!") + prefix;
    for (const QString &row : after) {
        if (!clean(row))
            return false;
        if (!before.removeOne(row) && !row.startsWith(own))
            return false;
    }
    for (const QString &gone : qAsConst(before)) {
        if (!gone.startsWith(own))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    Rig &r = rig();
    TKyrexSetup &setup = *r.setup;
    const int n = data[0] % TKyrexSetup::kMeasurementCount + 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    const QString prefix = QStringLiteral("M%1 ").arg(n);
    static const QRegularExpression measurementLine(QStringLiteral("^!M[0-9x]+ "));

    // Rolled back at the end: every input starts from the same pending rows.
    TDbTransaction scratch(stations());
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        const QString own = TMeasurementTemplate::lineForMeasurement(line, n);
        const QRegularExpressionMatch m = measurementLine.match(line);
        if (own.isEmpty()) {
            if (m.hasMatch())
                std::abort();
            continue;
        }
        if (!m.hasMatch() || own != QLatin1Char('!') + prefix + line.mid(m.capturedLength()))
            std::abort();
        setup.updateKnownFromChange(own);
    }

    if (!sameKeys(setup.programSetup, r.program))
        std::abort();
    if (!onlyMeasurementChanged(r.program, setup.programSetup, prefix)
        || !onlyMeasurementChanged(r.station, setup.stationSetup, prefix)
        || !onlyMeasurementChanged(r.defaults, setup.defaultSetup, prefix)
        || !onlyMeasurementRows(r.rows, allRows(), prefix))
        std::abort();

    scratch.rollback();
    setup.programSetup = r.program;
    setup.stationSetup = r.station;
    return 0;
}
