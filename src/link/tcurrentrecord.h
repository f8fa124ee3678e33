#pragma once

#include "tstationsettings.h"

#include <QString>
#include <QVariant>

// The current station record as the link sees it: the record the station list holds as current. The station
// table model installs itself when it becomes the program's model; tests install their own record. Without an
// installed record the link works with a default record (no type, default connect settings). Main thread only.
class TCurrentRecord
{
public:
    virtual ~TCurrentRecord();

    virtual TStationSettings currentRecord() const = 0;
    // Stores one field of the record's modem settings ("phoneNumber", "initString", "baudRate", "parity",
    // "dataBits", "stopBits", "hardwareFlow"); false when the record could not be written.
    virtual bool setModemField(const QString &field, const QVariant &value) = 0;

    // The installed record, or null. Not owned: the installer keeps it alive while installed and uninstalls
    // it (install(nullptr), or uninstall(itself)) before it goes.
    static TCurrentRecord *installed();
    static void install(TCurrentRecord *record);
    // Removes the record only when it is the installed one.
    static void uninstall(TCurrentRecord *record);
};
