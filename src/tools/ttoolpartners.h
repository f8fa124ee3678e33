#pragma once

#include "tstationsettings.h"

#include <QString>

class QObject;
class TCmdClient;
class TIOClient;
class TIOHistoryListModel;
class TStation;

// How the station tools (terminal, set clock, SDI-12, diagnostics) reach what the program shares with them,
// without owning any of it and without knowing the window: the command client, the open device page, the
// link, its history, the current station and its record. Every call looks afresh; a partner that does not
// exist gives null and the tool stays inert. Main thread only.
//
// The device page is reached by its signal and slot names: the tools need only a few of its notices and
// neither include nor link the page's folder. A page that lacks one of them is logged and left alone.
class TToolPartners
{
public:
    // The command client of a tool item: one the item declares below itself, else the main window's shared
    // "cmdClient". Null when neither exists.
    static TCmdClient *cmdClient(QObject *item);

    // The open device page: the one the application context holds, else an object named "deviceView" below
    // the first root object of the user interface. Null when there is none.
    static QObject *deviceView();
    // Connects a signal of the device page, by its SIGNAL() signature, to a receiver's SLOT(); false (logged)
    // when the page has no such signal.
    static bool connectDeviceSignal(QObject *view, const char *signal, QObject *receiver, const char *slot);
    // Emits a device page signal without arguments by name (e.g. "versionChanged"); false when it has none.
    static bool emitDeviceSignal(QObject *view, const char *name);
    // The page's tab manager (its property "tabMgr") sets or clears the badge of a tab.
    static bool enableTabBadge(QObject *view, const QString &title, bool enable, const QString &tooltip);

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
