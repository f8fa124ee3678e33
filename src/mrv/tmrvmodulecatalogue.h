#pragma once

#include <QVector>
#include <QtGlobal>

// Where a module of a kind lives in a setup.
enum class TMrvModulePlace {
    Single,       // exactly one per setup, embedded in it
    Pair,         // two per setup, embedded in it
    List,         // any number, in one of the setup's lists
    Optional,     // none or one per setup
    ChannelHead,  // heads each channel
    InChannel,    // follows the channel module in a channel's list
};

// One module kind of the MRV configuration file: the constants its class fixes. Texts are untranslated source
// texts; headers translate with the context "QObject" (QCoreApplication::translate) and some carry a "%1" that
// the class fills.
struct TMrvModuleKind
{
    quint32 functionCode;
    quint32 category;        // first field of the module record
    quint32 defaultVariant;  // parameter 1 after setDefaults: 1, or the sensor kind 1..8 of a sensor class
    const char *className;
    TMrvModulePlace place;
    bool silent;             // never differs, never gives difference lines
    // Logged, followed by a blank and the entry index, for a parameter number the class does not know.
    const char *unknownParameterMessage;
    // Header of the difference lines of a module outside a channel; null for the classes without one (silent
    // classes, modules of a channel) and for the COM devices, whose header follows the device type.
    const char *header;
};

// The 29 module kinds of the MRV setup, as data. A module class finds its constants here through the function
// code that it hands to the TMrvModule constructor; the setup uses the places and the in-channel test when it
// loads and writes a file. Read-only; any thread.
class TMrvModuleCatalogue
{
public:
    // Every kind, in ascending order of function codes.
    static const QVector<TMrvModuleKind> &kinds();
    // The kind of the function code; null for a code that names no kind.
    static const TMrvModuleKind *kind(quint32 functionCode);
    // A module of a channel: the channel module and every module that follows it (function codes 304 to 420).
    // Such a module writes neither a module record nor a header; the setup chains and heads its channels.
    static bool isInChannel(quint32 functionCode);
};
