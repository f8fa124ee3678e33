#pragma once

#include "tfakestation.h"

#include <QByteArray>
#include <QList>

// The script side of a QV3-family station on a TFakeStation: "!SCRIPT LOAD" is answered with loadCommandReply;
// unless that reply refuses (refuseLoad), the station then takes every byte as script until the byte 0x1A and
// answers with loadReply (ETX-ended, "Script loaded" by default). "!SCRIPT SAVE" is answered with saveReply.
// Everything else goes to the command handler the station had before, then to its table. What the station took as script is in script; the raw bytes it
// got after "!SCRIPT LOAD" (0x1A, ESC and a carriage return included) in rawAfterLoad.
class TFakeScriptStation
{
public:
    explicit TFakeScriptStation(TFakeStation *station);

    TFakeStation::Reply loadCommandReply = TFakeStation::etx("\r\nReady for script\r\n");
    bool refuseLoad = false;
    TFakeStation::Reply loadReply = TFakeStation::etx("\r\nScript loaded\r\n");
    TFakeStation::Reply saveReply = TFakeStation::Reply(QByteArray("\r\nScript saved\r\n"));

    QByteArray script;
    QByteArray rawAfterLoad;
    bool loadEnded = false; // 0x1A came
    int loads = 0;
    int saves = 0;

private:
    TFakeStation *m_station;
};
