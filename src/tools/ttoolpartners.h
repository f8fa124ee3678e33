#pragma once

#include "tstationsettings.h"

#include <QString>

class QObject;
class TCmdClient;
class TDeviceView;
class TIOClient;
class TIOHistoryListModel;
class TStation;

// How the station tools (terminal, set clock, SDI-12, diagnostics) reach what the program shares with them,
// without owning any of it and without knowing the window: the command client, the open device page, the
// link, its history, the current station and its record. Every call looks afresh; a partner that does not
// exist gives null and the tool stays inert. Main thread only.
class TToolPartners
{
public:
    // The command client of a tool item: one the item declares below itself, else the main window's shared
    // "cmdClient". Null when neither exists.
    static TCmdClient *cmdClient(QObject *item);

    // The open device page (as TPageLookup finds it for the item); null when there is none.
    static TDeviceView *deviceView(const QObject *item);

    // The link of a command client, else the program's one link.
    static TIOClient *ioClient(TCmdClient *client = nullptr);
    // The I/O history recorded from that link; null when none is attached.
    static TIOHistoryListModel *history(const TIOClient *io);
    // Whether that link is up.
    static bool isConnected(const TIOClient *io);

    // The current station record (type, name, connection) and the current station object (null before a
    // device page made one).
    static TStationSettings currentRecord();
    static QString stationType();
    static TStation *station();
};
