#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

class TFakeStation;

// A station of the Pexar family for the fake station, its replies as literal bytes (each ended by ETX on the
// wire):
// - "!ABOUT /C": the version text, naming "Pexar.exe" (a Pexar2 or 4620B) or "3740.exe" (a 3740 or 2850);
// - "!TYPE STATION.DAT": the name file (nameFile), or "File not found" when it is empty;
// - "!INFO /C": the information text, with "Recording ON" or "Recording OFF";
// - "!SHOW /CSV /C": current values as CSV lines;
// - "!TYPE "<name>.SSF" /C": the setup file of that name from setupFiles, else "File not found";
// - "!LIST /C": the listed setup (listing);
// - "!RECORDING ON" and "!RECORDING OFF": switch the recording state the information reports.
//
// install() teaches a fake station these commands and "!" (the wake-up); what it does not take goes on to the
// handler in place before. The object must outlive the station's use of it.
class TFakePexarDialect
{
public:
    void install(TFakeStation &station);

    static QByteArray pexarVersionText();
    static QByteArray model3740VersionText();
    QByteArray infoText() const;

    QByteArray version = pexarVersionText();
    QByteArray nameFile = "North Weir\r\n";
    bool answerNameFile = true; // false: "!TYPE STATION.DAT" goes unanswered
    bool recording = true;
    QByteArray currentValues = "05/01/2024,10:00:00,Stage,3.41,ft,G\r\n05/01/2024,10:00:00,Battery,12.8,V,G\r\n";
    QMap<QByteArray, QByteArray> setupFiles{
        {"North Weir.SSF", "[Station]\r\nName=North Weir\r\nInterval=00:15:00\r\n[Sensor 1]\r\nLabel=Stage\r\n"}};
    QByteArray listing = "Station 3740\r\nScan interval 00:01:00\r\nLog interval 00:15:00\r\nM1 Stage ft\r\n";
    QList<QByteArray> recordingCommands; // every "!RECORDING ..." received, in order
};
