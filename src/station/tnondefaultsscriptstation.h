#pragma once

#include "tnondefaultsstation.h"
#include "tscriptfunctioninfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The station model of the families whose stations run a Python script beside their key and value setup (the
// QV3 family). It keeps the program's copy of the script with what the station last reported about its own
// (file name, size, CRC, saved or not), finds the functions the script offers to the setup and the functions the
// setup names but the script lacks, and counts the script in the setup's changed state and difference lines.
//
// A script function is a definition directly below a decorator line "@MEASUREMENT", "@TASK" or "@TXFORMAT"
// (any letter case, nothing else on the line): the definition line begins with "def " and ends with ":".
// Scripts with LF or CR LF line ends are read alike.
//
// Scripts are compared with the station's by crc32SignExtended, the checksum the station reports.
//
// Abstract: the family decides whether it supports scripts, how many script tasks it has and how a function's
// usage is described. The script is stored with the current station record (TStationRecordLink). Members are
// public: the script pages and the device page read and write them. Main thread only.
class TNonDefaultsScriptStation : public TNonDefaultsStation
{
public:
    explicit TNonDefaultsScriptStation(TNonDefaultsSetup *setupStore);
    ~TNonDefaultsScriptStation() override;

    // --- Setup operations that take the script along ---------------------------------------------------
    void clearSetup() override; // all defaults and no script
    void loadSetup() override;  // setup and script of the current station record
    // Pending setup changes; with scripts also a script whose CRC differs from the station's, or one the
    // station has not saved.
    bool isSetupChanged() override;
    QStringList getSetupDifferencesToText(const QByteArray &text) override;
    QStringList getSetupDifferences() override;

    // --- Added virtual operations ----------------------------------------------------------------------
    virtual bool supportsScripts() = 0;
    virtual int getScriptTaskCount() = 0;
    // The number of script tasks n (1 to getScriptTaskCount) whose "S<n> ACTIVE" is on.
    virtual int getActiveScriptTaskCount();
    // Where the setup uses a function of that name and type; empty when nowhere.
    virtual QString getScriptFunctionUsage(const QString &name, const QString &type) = 0;

    // --- Script ---------------------------------------------------------------------------------------
    // Takes new script bytes (the same bytes change nothing): stores them with the current station record and
    // rescans them. scriptChangedByUser tells whether they differ from the station's script by CRC.
    void setScript(const QByteArray &bytes);
    void clearScript();
    // Rebuilds scriptFunctions, the three name lists and missingScriptFunctions from script.
    void parseScriptDetails();
    // Reads the reply of "!SCRIPT DIR": "name,size,crc" (the CRC decimal, "0x" hexadecimal or "0" octal).
    // Fewer than three fields leave the name empty and size and CRC 0.
    void parseScriptDir(const QString &reply);
    // Rebuilds missingScriptFunctions from the current setup: a function the setup names is there only under its
    // exact name, as the station's script calls it.
    void findMissingScriptFunctions();
    int countUsedScriptFunctions();
    // Copies one entry into out; false, out untouched, for an index outside the list.
    bool getScriptFunction(int index, TScriptFunctionInfo &out) const;
    bool getMissingScriptFunction(int index, TScriptFunctionInfo &out) const;
    // crc32SignExtended of script.
    quint32 scriptCrc() const;

    QString scriptName;               // the station's script file name ("!SCRIPT DIR")
    quint32 scriptSize = 0;           // bytes, as reported or as last loaded into the station
    quint32 stationScriptCrc = 0;     // as reported, or as computed for the script last loaded or fetched
    bool scriptChangedByUser = false; // the program's script was set to one whose CRC differs from the station's
    QByteArray script;                // the program's copy of the station script
    bool scriptSaved = true;          // the station has saved its current script ("!SCRIPT ISSAVED")
    QList<TScriptFunctionInfo> scriptFunctions;        // in script order
    QList<TScriptFunctionInfo> missingScriptFunctions; // measurements, then tasks, then transmitters
    // Choice lists of function names by type; each begins with an empty entry (no function).
    QStringList measurementFunctionNames;
    QStringList taskFunctionNames;
    QStringList txFormatFunctionNames;

protected:
    // The number of n from 1 to last whose setting keyPattern (with %1 standing for n) is on.
    int countOn(const QString &keyPattern, int last);

private:
    QStringList scriptDifferenceLines();
};
