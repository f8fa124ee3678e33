#pragma once

#include <QByteArray>
#include <QString>

// How the station model reaches the current station record (the record that the station table model holds as
// current) without depending on the model: the model installs an implementation at start-up, tests install a
// plain record. Every call reads the record afresh. Main thread only.
//
// The record's id is not asked here: the change list and the metadata store read it from the id source the
// model installs for them (TChangeList::currentStationId, TSensorMetaData::currentStationId).
//
// Without an installed link the station model works on a record that is not stored: no type, no setup, and
// setSetup stores nothing.
class TStationRecordLink
{
public:
    virtual ~TStationRecordLink();

    virtual QString stationType() const = 0; // one of the station type texts
    virtual QByteArray setup() const = 0;   // the stored setup text
    // Stores the bytes as the record's setup and writes them into its row; false when the row could not be
    // written (the caller then keeps what it had).
    virtual bool setSetup(const QByteArray &setup) = 0;
    // The station script kept with the record (script stations); a link that keeps none has an empty one and
    // stores nothing.
    virtual QByteArray script() const;
    // Stores the bytes as the record's script; false when the row could not be written.
    virtual bool setScript(const QByteArray &script);

    // The installed link, or null. Not owned: the installer keeps it alive while installed.
    static TStationRecordLink *current();
    static void install(TStationRecordLink *link);

    // Shorthands that tolerate a missing link.
    static QString currentStationType();
    static QByteArray currentSetup();
    static bool storeCurrentSetup(const QByteArray &setup);
    static QByteArray currentScript();
    static bool storeCurrentScript(const QByteArray &script);
};
