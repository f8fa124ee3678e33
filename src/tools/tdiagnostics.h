#pragma once

#include "tdownloadoptions.h"

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>

class TCmdClient;
class TDownloader;
class TDeviceView;
class TIOClient;
class TIOHistoryListModel;

// The "Diagnostics" tab of a device page. When it opens on a connected station (100 ms after completion, and
// again whenever a device page's connect sequence ends while it is visible) it reads the station's firmware
// versions and its own diagnostics (for the Kyrex family also its asserts) through the command client, and it
// shows beside them the program's byte counts on the link and the program's version. Which tools the page
// offers depends on the station type (the supports* properties).
//
// Partners: the command client ("cmdClient" of the main window) and the open device page are found when QML
// completes the item; without a command client the page shows its texts and sends nothing, without a device
// page it announces no version and sets no badge (both logged). Main thread only; the byte totals are read
// under the link's buffer lock.
class TDiagnostics : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString firmwareVersions READ firmwareVersions WRITE setFirmwareVersions NOTIFY firmwareVersionsChanged)
    Q_PROPERTY(QString firmwareDiagnostics READ firmwareDiagnostics WRITE setFirmwareDiagnostics
                   NOTIFY firmwareDiagnosticsChanged)
    Q_PROPERTY(QString commCounts READ commCounts WRITE setCommCounts NOTIFY commCountsChanged)
    Q_PROPERTY(QString quillmarDiagnostics READ quillmarDiagnostics WRITE setQuillmarDiagnostics
                   NOTIFY quillmarDiagnosticsChanged)
    Q_PROPERTY(QString systemLength READ systemLength WRITE setSystemLength NOTIFY systemLengthChanged)
    // When the station's diagnostics shown were read (the local time as "HH:mm:ss"); empty while none are shown.
    Q_PROPERTY(QString detailsReadTime READ detailsReadTime NOTIFY firmwareDiagnosticsChanged)
    Q_PROPERTY(bool supportsFactoryDefaults READ supportsFactoryDefaults CONSTANT)
    Q_PROPERTY(bool supportsUpgradeFirmware READ supportsUpgradeFirmware CONSTANT)
    Q_PROPERTY(bool supportsSdi12PassThru READ supportsSdi12PassThru CONSTANT)
    Q_PROPERTY(bool supportsSetClock READ supportsSetClock CONSTANT)
    Q_PROPERTY(bool supportsDeleteDatabase READ supportsDeleteDatabase CONSTANT)
    Q_PROPERTY(bool supportsResetPbat READ supportsResetPbat CONSTANT)
    Q_PROPERTY(bool supportsSystemLength READ supportsSystemLength CONSTANT)
    Q_PROPERTY(QString systemLengthUnit READ systemLengthUnit NOTIFY systemLengthChanged)
    Q_PROPERTY(bool isMrvType READ isMrvType CONSTANT)
    Q_PROPERTY(TIOHistoryListModel *ioHistoryModel READ ioHistoryModel CONSTANT)

public:
    static constexpr int ActivateDelayMs = 100;
    static constexpr int MrvDiagnosticsExtraMs = 8000;
    // Delays of the factory-defaults road (ms): reply -> name or reload, name reply -> reload.
    static inline int factoryFollowUpMs = 500;
    static inline int reloadAfterNameMs = 100;

    // Whether the MRV station's reference setup uses metric units (the system length in "m", else "ft");
    // installed by the MRV family. Without it the MRV unit reads "ft".
    using MetricUnitsSource = std::function<bool()>;
    static void setMetricUnitsSource(MetricUnitsSource source);
    // Seam: makes the downloader of the MRV two-day download (tests hand in one that writes its files at once).
    using DownloaderFactory = std::function<TDownloader *(QObject *parent)>;
    static void setDownloaderFactory(DownloaderFactory factory);
    // Extra time the report's long commands get on top of the link's usual wait (ms).
    static constexpr int FullDiagnosticsExtraMs = 60000;
    static constexpr int TxBufExtraMs = 8000;

    explicit TDiagnostics(QQuickItem *parent = nullptr);
    ~TDiagnostics() override;

    QString firmwareVersions() const { return m_firmwareVersions; }
    void setFirmwareVersions(const QString &text);
    QString firmwareDiagnostics() const { return m_firmwareDiagnostics; }
    void setFirmwareDiagnostics(const QString &text);
    QString commCounts() const { return m_commCounts; }
    void setCommCounts(const QString &text);
    QString quillmarDiagnostics() const { return m_quillmarDiagnostics; }
    void setQuillmarDiagnostics(const QString &text);
    QString systemLength() const { return m_systemLength; }
    void setSystemLength(const QString &text);
    QString detailsReadTime() const;

    bool supportsFactoryDefaults() const;
    bool supportsUpgradeFirmware() const;
    bool supportsSdi12PassThru() const;
    bool supportsSetClock() const;
    bool supportsDeleteDatabase() const;
    bool supportsResetPbat() const;
    bool supportsSystemLength() const;
    QString systemLengthUnit() const;
    // The page's boxes name the MRV type's versions "System Info".
    bool isMrvType() const;
    TIOHistoryListModel *ioHistoryModel() const;

    // The station's diagnostics command, empty for types without one.
    static QString diagnosticsCommand(const QString &stationType);
    // The version command when no station object gives it.
    static QString versionCommand(const QString &stationType);
    // A diagnostics reply as shown (the MRV reply from its modem block on).
    static QString diagnosticsText(const QString &stationType, const QString &reply);

signals:
    void firmwareVersionsChanged();
    void firmwareDiagnosticsChanged();
    void commCountsChanged();
    void quillmarDiagnosticsChanged();
    void ioHistoryModelChanged();
    void systemLengthChanged();

public slots:
    void onActivated();
    void onUpdateCurrentView();
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onCommandCancelGetDiagnostics();
    void onCommandError(QString result);
    void initiateGetDetails();
    void onGetFirmwareVersionsComplete(QString result);
    void onGetDiagComplete(QString result);
    void onGetDetailsComplete(QString result);
    void updateCommCounts();
    void refreshDetails();
    void onClearDiagnostics();
    // A setup send changes what the station reports (the MRV modem panel shows the roaming and APN it was given):
    // after a successful send the details are read again, at once when the page shows and the link is idle, else
    // when it shows next.
    void onSetupSent(bool success);

    // --- Full diagnostics report --------------------------------------------------------------------------
    // The family's road of station commands, then the report shared (phones) or saved and offered by mail
    // (desktop). Secret values are masked in the report. A failure ends the road: once the station has answered
    // a step, the user may keep what came so far, marked as incomplete where it stops; a cancel ends it quietly.
    void initiateGetFullDiagnostics();
    void onGetKyrexSetupComplete(QString result);
    void onGetKyrexStatusComplete(QString result);
    void onGetKyrexTxStatusComplete(QString result);
    void onGetKyrexLastComplete(QString result);
    void onGetKyrexTxBufComplete(QString result);
    void onGetKyrexStackComplete(QString result);
    void onGetFullDiagnosticsComplete(QString result);
    void onGetMrvDiagnosticsComplete(QString result);
    void initiateGetLastMrvTransmissionsResults();
    void onGetLastMrvTransmissionResultOne(QString result);
    void onGetLastMrvTransmissionResultTwo(QString result);
    void initiateGetLastTwoDaysMrvData();
    void onLastTwoDaysMrvDataDownloadComplete();
    void onDownloadTimeout(QString result);
    void onDownloadError(QString result);
    void onDownloadCancel();
    void onReportCommandError(QString result);
    void onReportCommandTimeout(QString result);
    void copyEventsFileToDiagnosticsFile();
    void copyEventlogToDiagnosticsFile();
    void outputDiagnostics();
    void exportSetup();
    void emailFullDiagnostics();

    // --- Maintenance actions ------------------------------------------------------------------------------
    // Each asks first, sends one command and finishes in its completion slot. A reply that refuses the command
    // (TDeviceView::rebootRefusal: "ERROR", "Access denied") shows the station's words, and nothing is cleared,
    // rebooted or sent after it.
    void checkSetFactoryDefaults();
    void initiateSetFactoryDefaults();
    void onSetFactoryDefaultsComplete(QString result);
    void fixupStationName();
    void onFixupStationNameComplete(QString result);
    void onFixupStationNameError(QString result);
    void onFixupStationNameTimeout(QString result);
    void onFixupStationNameCancel();
    void checkUpgradeFirmware();
    void upgradeFirmwareComplete(bool success);
    void checkDeleteDatabase();
    void initiateDeleteDatabase();
    void onDeleteDatabaseComplete(QString result);
    void checkReboot();
    void initiateReboot();
    void checkResetPbat();
    void initiateResetPbat();
    void onResetPbatComplete(QString result);
    void initiateGetSystemLength();
    void onGetSystemLengthComplete(QString result);
    void checkSetSystemLength(QString value);
    void initiateSetSystemLength();
    void onSetSystemLengthComplete(QString result);

protected:
    void componentComplete() override;
    // A page that shows again after its texts were cleared reads them anew when the link is up: the connect
    // sequence may have ended while another tab was in front.
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void send(const QString &command, const QString &statusText, const char *completeSlot, const char *cancelSlot,
              const char *errorSlot = SLOT(onCommandError(QString)),
              const char *timeoutSlot = SLOT(onCommandTimeout(QString)));
    void release();
    TIOClient *link() const;
    QString stationType() const;
    // A refusal in reply: shown to the user, true. The action then ends.
    bool refused(const QString &reply);
    void sendReportStep(const QString &command, const QString &statusText, const char *completeSlot,
                        const char *cancelSlot = SLOT(onCommandCancel()));
    // The report's road ended by a failure (reason: the text for the user).
    void reportStopped(const QString &reason);
    // After a factory reset the station's name did not go back: the program keeps it as a change to send.
    void keepStationNameAsChange();
    void disconnectDownloader();
    int ipTransmissionCount() const;
    // Reads the details again after the activation delay when the page shows, the link is up and no command runs.
    void refreshWhenIdle();

public:
    // The last report (complete or partial), as composed; what was saved or shared is its masked form.
    QString fullDiagnostics() const { return m_fullDiagnostics; }
    QString savedReportPath() const { return m_savedReportPath; }

private:
    // The System Info panel from the station's version as it stands (reply: the panel's text without a station).
    void showFirmwareVersions(const QString &reply);

    QString m_fullDiagnostics;
    QString m_reportStep;           // the command (or section) the report's road waits for
    bool m_reportCollected = false; // the station has answered a step of this report
    QString m_emailRecipient;
    QString m_savedReportPath;
    TDownloadOptions m_downloadOptions;
    QPointer<TDownloader> m_downloader;
    QList<QMetaObject::Connection> m_downloadConnections;

    QString m_firmwareVersions;
    QString m_firmwareDiagnostics;
    QString m_commCounts;
    QString m_quillmarDiagnostics;
    QString m_systemLength;
    QPointer<TCmdClient> m_cmdClient;
    QPointer<TDeviceView> m_deviceView;
    bool m_upgradeJustCompleted = false;
    // False from a clear ("Disconnected") or a setup send until the next details read starts.
    bool m_detailsRead = false;
    QDateTime m_diagnosticsReadAt; // when the diagnostics shown arrived; invalid while none are shown
};
