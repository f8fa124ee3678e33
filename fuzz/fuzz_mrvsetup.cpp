// MRV configuration file as a logger or an imported file hands it over: arbitrary bytes loaded into a setup,
// written out and loaded again. Invariants: loading never crashes and never exceeds the logger's list limits;
// what one round of loading and writing gives loads without a failure, and from then on loading and writing
// is a fixed point (the same bytes again).
#include "fuzzsupport.h"
#include "tmrvconfigfile.h"
#include "tmrvsetup.h"

#include <cstdint>
#include <cstdlib>

namespace {
void setUp()
{
    static bool done = [] {
        fuzz::startApplication("fuzz_mrvsetup");
        // Secret texts are scrambled with a random seed; whole files compare only with a fixed one.
        TMrvConfigFile::setScrambleSeedSource([] { return 7; });
        return true;
    }();
    (void)done;
}

void checkLimits(const TMrvSetup &setup)
{
    if (setup.channels.size() > TMrvSetup::MaxChannels || setup.ipServers.size() > TMrvSetup::MaxIpServers
        || setup.transmissions.size() > TMrvSetup::MaxTransmissions
        || setup.smsTransmissions.size() > TMrvSetup::MaxSmsTransmissions
        || setup.maintenanceWindows.size() > TMrvSetup::MaxMaintenanceWindows)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUp();
    TMrvSetup first;
    first.set(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    checkLimits(first);
    const QByteArray once = first.serialize();

    // Writing cuts over-long texts, which may leave trailing blanks that the next load trims: stable from the
    // second round on.
    TMrvSetup second;
    if (!second.set(once))
        std::abort();
    const QByteArray twice = second.serialize();
    TMrvSetup third;
    if (!third.set(twice))
        std::abort();
    if (third.serialize() != twice)
        std::abort();
    bool structure = false;
    if (third.differsFrom(second, structure))
        std::abort();
    return 0;
}
