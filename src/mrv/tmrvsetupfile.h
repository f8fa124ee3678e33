#pragma once

#include "tmrvsetup.h"

#include <QByteArray>
#include <QString>

// Turns configuration-file bytes into a TMrvSetup and back, and compares two setups for the change state.
// Plain functions over a setup; main thread only.
//
// Loading walks the file's parameter entries in order and relies on the order in which serialize() lays the
// file out: the entries of one module instance follow one another, list modules come in instance order, and a
// channel's entries are followed by those of its per-channel modules. An entry whose instance breaks that order
// (or whose function code names no module) ends the walk with a text naming the kind and the instance.
class TMrvSetupFile
{
public:
    // Replaces the setup's content with the file's: first the defaults of a new setup (no channels), then
    // every entry in file order. False, with errorText set, when the walk stopped early; the setup then holds
    // the defaults plus everything read before the offending entry. A file whose parameter values share bytes
    // is refused before the walk (the setup holds the defaults): each value is then read once, so a load takes
    // time in proportion to the file's size. Never throws.
    static bool load(TMrvSetup &setup, const QByteArray &bytes, QString &errorText);

    // The configuration file of the setup: system, COM interfaces, COM devices, IP connection, time sync, SMS
    // listening, channels, transmissions, SMS transmissions, servers, actions, action groups, maintenance
    // windows; each list in order, so that a list module's instance is its 1-based position.
    static QByteArray serialize(TMrvSetup &setup);

    // True when a differs from b. structureChanged is set when the channel structure differs (channel count,
    // a mean module or its averaging interval, a trigger or its sampling interval, a storage delta module); a
    // flag already set on entry lets the comparison stop at the first difference.
    static bool differs(const TMrvSetup &a, const TMrvSetup &b, bool &structureChanged);
    static bool channelDiffers(const TMrvChannel &x, const TMrvChannel &y, bool &structureChanged);

private:
    static void serializeChannel(TMrvChannel &channel, TMrvConfigFile &codec);
    // The text of the entry's failure, or empty when the entry was taken (or skipped and logged).
    static QString loadEntry(TMrvSetup &setup, TMrvConfigFile &codec, int index);
};
