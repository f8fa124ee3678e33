#pragma once

// What the QV3 setup schema asks of a QV3-family station: its firmware and its number of transmitter slots. The
// keys that exist, their defaults and the rules for sending them depend on these. The QV3 station implements it;
// the schema finds it as the current station of the application context, or is given it when it is the
// station's own setup store. Main thread only.
class TQV3StationInfo
{
public:
    virtual ~TQV3StationInfo();

    // Firmware version number, major x 100 + minor (8.28 gives 828); -1 until the station has reported it.
    virtual int schemaFirmwareVersion() const = 0;
    // Firmware revision; -1 until the station has reported it.
    virtual int schemaFirmwareRevision() const = 0;
    // Transmitter slots: 8, 4 or 2 by station type and firmware.
    virtual int schemaTxCount() const = 0;
};
