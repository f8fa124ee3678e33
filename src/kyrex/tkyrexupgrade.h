#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class TCmdClient;
class TIOClient;
class TKyrex;
class TShareUtils;
class TXYModemSend;

// One firmware upgrade of a station of the older Kyrex family, drawn by "KyrexUpgrade.qml" (the sender's progress
// panel) over the page that started it. It takes up to two ".upg" files, the boot file before the main file; for
// each it asks the station into its upgrade mode with "!UPG", sends the file by YModem with 1024-byte blocks,
// waits 3500 ms and talks to the station again with "\r!". After the last file it reads "!VER" afresh.
//
// The file is read by its real path (folders may hold capitals); only the name announced in the YModem header is
// lower-cased, as the station's loader expects.
//
// How it ends: every end deletes the item (deferred). Only a full success emits complete(true): every file sent,
// the station answering after each, and a fresh version reply that parses and, for each file whose name carries
// its version, reports that version. A "!UPG" reply that says "error" or "fail" (any case) is shown and nothing
// is sent. A failure after a transfer is shown after the reconnect; a user's cancel ends quietly. The device is
// kept awake only while a file is being sent, and released on every way out.
//
// Started by the Kyrex device page (initiateUpgradeToFound: the offer was accepted) or the diagnostics page
// (checkUpgradeFirmware: asks, or lets the user pick a file). Main thread only.
class TKyrexUpgrade : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool userCanceled READ userCanceled NOTIFY userCanceledChanged)

public:
    using FilePicker = std::function<QString(const QString &caption, const QString &folder, const QString &filter)>;

    struct Timings
    {
        int reconnectDelayMs = 3500; // transfer result -> "\r!"
    };

    // Takes the application's current station (when it is a TKyrex), the shared I/O client and the main
    // window's command client.
    explicit TKyrexUpgrade(QQuickItem *parent = nullptr);
    ~TKyrexUpgrade() override;

    void setStation(TKyrex *station) { m_station = station; }
    void setCmdClient(TCmdClient *client);
    void setIOClient(TIOClient *io);
    // The open-file dialog of a manual pick; by default the desktop's. An empty answer means none was chosen.
    void setFilePicker(const FilePicker &picker) { m_filePicker = picker; }
    static void setDefaultTimings(const Timings &timings);
    void setTimings(const Timings &timings) { m_timings = timings; }

    bool active() const { return m_active; }
    bool userCanceled() const { return m_userCanceled; }
    QStringList queue() const { return m_upgradeFiles; }
    // The name the YModem header announces for a path.
    static QString announcedName(const QString &path);
    // A "!UPG" reply that refuses the upgrade.
    static bool isUpgradeRefusal(const QString &reply);
    // Stores the folder as "LastUpgradeDirectory".
    static void setLastUpgradeDirectory(const QString &folder);

signals:
    void activeChanged();
    void userCanceledChanged();
    void complete(bool success);

public slots:
    void checkUpgradeFirmware();
    void initiateUpgradeToFound();
    void checkManualUpgrade();
    void onCancelPress();

protected slots:
    void initiateUpgrade();
    void initiateUpgradeCommand();
    void onInitiateUpgradeComplete(QString result);
    void onInitiateUpgradeError(QString result);
    void onInitiateUpgradeTimeout(QString result);
    void tryUpgradeAnyway();
    void onInitiateUpgradeCancel();
    void onYmodemComplete();
    void onYmodemError(QString result);
    void onYmodemTimeout(QString result);
    void onYmodemCanceled();
    void onCancelConfirmed();
    void initiateReconnect();
    void onReconnectComplete(QString result);
    void onReconnectError(QString result);
    void onReconnectTimeout(QString result);
    void onReconnectCancel();
    void onVersionComplete(QString result);
    void onVersionFailed(QString result);
    void onVersionCancel();
    void onDeclined() { finish(); }

private:
    void startTransfer();
    void afterTransfer();
    void initiateVersionCheck();
    // A failure text when the fresh version does not show what was sent; empty when it does.
    QString versionMismatch() const;
    void finish();
    void showAndFinish(const QString &text, int icon);
    void ask(const QString &text, const char *yesSlot, const QString &yes, const QString &no);
    TXYModemSend *sender();
    void setActive(bool active);
    void preventSleep(bool on);

    TKyrex *m_station = nullptr; // not owned: the application's current station
    QPointer<TCmdClient> m_cmdClient;
    QPointer<TIOClient> m_io;
    QPointer<TXYModemSend> m_sender;
    std::unique_ptr<TShareUtils> m_shareUtils;
    FilePicker m_filePicker;
    Timings m_timings;
    QStringList m_upgradeFiles;
    QStringList m_sentFiles;
    QString m_failure;
    bool m_active = false;
    bool m_userCanceled = false;
    bool m_sleepPrevented = false;
    bool m_finished = false;
};
