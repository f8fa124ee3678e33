#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class TIOClient;
class TStation;

// What pages and dialogs share with the rest of the program while it runs: the current station model (owned),
// the open device page, the connect-offline choice and the recent-data file, and the notices the program sends
// them. The application object is the one instance (it derives from this class); pages reach it through
// instance(), tests make their own. Main thread.
class TAppContext : public QObject
{
    Q_OBJECT

public:
    explicit TAppContext(QObject *parent = nullptr);
    ~TAppContext() override;

    // The one context, or null before the program (or a test) made one.
    static TAppContext *instance();

    // The program's link (TIOClient::shared()).
    TIOClient *ioClient() const;

    // The current station (owned): setStation deletes the previous one first. Null before the first device
    // page made one; the station outlives the page that made it.
    void setStation(TStation *station);
    TStation *station() const { return m_station; }

    // The device page that is open, not owned; set by the page itself, cleared when it leaves (a guarded
    // pointer, so a destroyed page reads as none).
    void setDeviceView(QObject *view) { m_deviceView = view; }
    QObject *deviceView() const { return m_deviceView; }

    // The window title: "Quillmar", then " - " and the addendum when there is one. The application object shows
    // it; this base keeps nothing.
    virtual void setTitle(const QString &addendum) { Q_UNUSED(addendum) }

    QString recentDataFile() const { return m_recentDataFile; }
    void setRecentDataFile(const QString &path) { m_recentDataFile = path; }

public slots:
    bool getConnectOffline() const { return m_connectOffline; }
    void setConnectOffline(bool offline) { m_connectOffline = offline; }
    // Ends the program. The application object leaves its event loop; this base only announces aboutToExitApp().
    virtual void exitApp() { emit aboutToExitApp(); }

signals:
    void updateCurrentView();
    void recentDataChanged();
    // The program is about to end; pages stop what they run.
    void aboutToExitApp();

protected:
    // Deletes the station now (the application object does so before its link goes).
    void releaseStation();

private:
    TStation *m_station = nullptr;
    QPointer<QObject> m_deviceView;
    bool m_connectOffline = false;
    QString m_recentDataFile;
};
