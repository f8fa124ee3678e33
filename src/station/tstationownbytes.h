#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The bytes in which a station holds those values of its setup that are not plain ASCII. A value's text cannot
// tell them apart: "é" reads the same from the Latin-1 byte E9 and from the UTF-8 bytes C3 A9, so a setup written
// from its texts alone would rewrite a label the station keeps in UTF-8 ("Weir é1") in Latin-1. A setting whose
// value still reads as the station holds it goes back in the station's own bytes; any other value (typed,
// imported, changed) is written as TSetupTextCodec writes it.
//
// What a station's setup text held stays known for its keys until another text of the station holds something
// else beyond ASCII for them: a setup sent on top of the defaults, or one read after the station lost a value,
// still knows the bytes the value had. Bytes are only ever used for the very value they read as.
//
// Main thread, as the setup store that holds it.
class TStationOwnBytes
{
public:
    // Takes the values beyond ASCII of a setup text the station sent ("!KEY=value" lines, CR or LF ended).
    void take(const QByteArray &text) { take(text, false); }
    // Takes only the values beyond Latin-1 of the setup stored for the station, which held them (no value typed
    // or imported goes beyond it): a station that has lost such a value since can be given it back from a backup.
    // Within Latin-1 the stored bytes are no sure sign of the station's: earlier versions stored every setup in
    // UTF-8.
    void takeStored(const QByteArray &text) { take(text, true); }
    // The station holds the value of the key (upper case) in bytes of its own.
    bool holds(const QString &key, const QString &value) const;
    // Setting lines ("!KEY=value", each ended by CR or LF, as the store writes them) in the bytes they go to
    // the station in.
    QByteArray encode(const QString &text) const;

private:
    void take(const QByteArray &text, bool beyondLatin1Only);
    struct Held
    {
        QString value;
        bool utf8 = false; // the station's line was UTF-8, else Latin-1
    };
    QHash<QString, Held> m_held;
};
