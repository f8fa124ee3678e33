#pragma once

#include "tkyrexsetup.h"
#include "tnondefaultsstation.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcKyrexStation)

// The station class of the older Kyrex family: "Kyrex", "GPRSVane", "CDMAVane", "IridiumVane" and "HSPAVane".
// It gives the family's commands ("!VER", "!STATUS", "!LAST", "!MEAS", "!SETUP NONDEFAULT", "!RECORDING=ON/OFF";
// no transmission-status or script-task command), reads the version, status and current-data replies into the
// station model's fields, lists the active measurements, and finds newer firmware upgrade files.
//
// Firmware versions: the main and the boot firmware, each major x 1000 + minor ("1.72" is 1072, "1.5" and "1.05"
// both 1005), -1 until a version reply parsed. Every comparison treats them as unsigned, so an unknown version
// compares above every real one: no upgrade file counts as newer, a chosen file counts as a downgrade, and every
// "version above" gate passes.
//
// Upgrade files: "*.upg" in the upgrade folder, named "v<major>_<minor>main..." or "...boot...". Names are read
// without regard to case ("V1_80Main.UPG" is main 1.80), as the folder search finds them. A file name outside that
// rule has version 0 and is never newer.
//
// The modem type comes from the words of the last status ("HSPA HE910", "HSPA UC864", "GPRS GC864", "CDMA",
// "Iridium" or empty); the device page checks the station type against it.
//
// Station clock times in replies ("yyyy/MM/dd hh:mm:ss") are kept as the station's fields, marked UTC. A plain
// class, main thread only; failures are logged at debug level under quillmar.kyrex and reported by results.
class TKyrex : public TNonDefaultsStation
{
public:
    static constexpr int kMeasurementCount = TKyrexSetup::kMeasurementCount;
    static constexpr int kUnknownVersion = -1;

    TKyrex();
    ~TKyrex() override;

    // --- Station operations ------------------------------------------------------------------------------
    QString getVersionCommand() override;
    QString getStatusCommand() override;
    bool parseStatus() override;
    QString getTxStatusCommand() override;
    QString getScriptTaskStatusCommand() override;
    bool parseScriptTaskStatus(const QString &reply) override;
    // Words split at single blanks (two blanks make an empty word): the fourth word is the main version, the
    // last the boot version, each with a "."; otherwise logged and both versions kept.
    void setVersion(const QString &reply) override;
    // Only over a "Serial" link.
    bool canUpgrade() override;
    // "main v1.80", "boot v1.6" or both joined by ", " for the newest files newer than the station's
    // firmware; empty when none is. Sets upgradeAvailable, mainUpgradeFile and bootUpgradeFile.
    QString getAvailableUpgrade() override;
    QString getCurrentDataCommand() override;
    bool parseCurrentData(const QString &reply) override;
    QString getMeasureCommand() override;
    // A downloaded log line: no units column, the quality in the fifth field.
    bool parseDataLine(const QString &line, TReading &reading, int unitsColumn, int qualityColumn) override;
    QString getSetupCommand() override;
    void importSetupText(const QByteArray &text) override;
    int getActiveMeasurementCount() override;
    int getMeasurementCount() override;
    QStringList getMeasurementIds() override;
    QStringList getMeasurementLabels() override;
    QStringList getMeasurementUnits() override;
    QStringList getMeasurementErrorValueIndicators() override;
    QString getRecordingCommand(bool on) override;
    QString getDefaultImageSource(int index) override;
    QString getDefaultWiringDiagramSource(int index) override;

    // --- Replies -----------------------------------------------------------------------------------------
    // "M<n> <label>,<value>[?][,<alarm>][,...],<yyyy/MM/dd hh:mm:ss>" into reading n - 1 (n = 1 .. 16). A line
    // that fails only at its time has filled its reading all the same.
    bool parseCurrentDataLine(const QString &line);
    // An HE910 modem, or a cellular record whose modem is not known yet; never below main firmware 1.71.
    bool hasHe910Modem() const;

    // --- Upgrade files -------------------------------------------------------------------------------------
    enum class UpgradeFileKind { None, Main, Boot };
    // "main" anywhere in the name makes a main file, else "boot" a boot file; any letter case.
    static UpgradeFileKind upgradeFileKind(const QString &fileName);
    // The version a name carries; 0 when it carries none or one too large for the station to hold.
    static int upgradeFileVersion(const QString &fileName);
    // A file the user chose: badName unless it is a main or boot file by name ("main"/"boot", "_", ".upg", any case);
    // downgrade unless its version is at least the station's firmware of that kind.
    void checkUpgradeFileName(const QString &path, bool &badName, bool &downgrade) const;
    // a > b with both taken as unsigned 32-bit numbers.
    static bool versionAbove(int a, int b) { return quint32(a) > quint32(b); }

    QString modemType;
    int mainVersion = kUnknownVersion;
    int bootVersion = kUnknownVersion;
    bool upgradeAvailable = false;
    QString mainUpgradeFile;
    QString bootUpgradeFile;

private:
    // The same, with nothing for a version too large to hold (0 still for a name without one).
    static std::optional<int> fileNameVersion(const QString &fileName);

    TKyrexSetup m_setup;
    QString measurementValue(int index, const char *suffix);
};
