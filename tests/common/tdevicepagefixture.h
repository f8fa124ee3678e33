#pragma once

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdownloader.h"
#include "tdownloadoptions.h"
#include "tfakeappmenu.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "trecentdatadownload.h"
#include "tscriptedmessagedlg.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class TDeviceView;

// Replies of the test station families, written out as the station sends them.
inline const QByteArray kWake = "\r\n";
inline const QByteArray kVersion = "Quavon 3 Version 8.28 revision 3432\r\n";
inline const QByteArray kStatusOn = "Station Name=Dam 3\r\nRecording = On\r\n";
inline const QByteArray kStatusOff = "Station Name=Dam 3\r\nRecording = Off\r\n";
inline const QByteArray kTxStatus = "TX1,GOES 300,Scheduled\r\n";
inline const QByteArray kCurrentData = "M1,12.5\r\n";
// The station's setup; the units carry a degree sign in UTF-8.
inline const QByteArray kSetup = "!STATION NAME=Dam 3\r\n!RECORDING=ON\r\n!M1 ACTIVE=ON\r\n!M1 UNITS=\xC2\xB0"
                                 "C\r\n";
inline const QString kType = QStringLiteral("Quavon QV3-1");

// The application context as a device page sees it, with the window title and the exit recorded.
class TFixtureContext : public TAppContext
{
    Q_OBJECT
public:
    QStringList titles;
    int exits = 0;
    void setTitle(const QString &addendum) override { titles << addendum; }
    void exitApp() override { ++exits; }
};

// A recent-data download that ends as the test says, one event-loop turn after it starts. With a record it keeps
// one for the past week of the current station, as the log download does, and leaves the readings given.
class TFakeDownload : public TRecentDataDownload
{
    Q_OBJECT
public:
    static inline QString outcome = QStringLiteral("complete");
    static inline int starts = 0;
    static inline bool keepsRecord = false;
    static inline QVector<TReading> given;
    void start() override;
    QVector<TReading> readings() const override { return given; }
    const TDownloadOptions *record() const override { return keepsRecord ? &m_record : nullptr; }

private:
    TDownloadOptions m_record;
};

// A log download of the page, as its Data tab runs one: the station answers "!LOG" with log, and the download
// context is the page's station and command client for the life of this object. Started at once; the page knows
// of it (TDeviceView::setLogDownload).
class TPageLogDownload
{
public:
    TPageLogDownload(TDeviceView *page, TCmdClient *client, TFakeStation *station, const TFakeStation::Reply &log);
    ~TPageLogDownload();

    TDownloadOptions options;
    TDownloader download;
};

// What a test of a device page needs around the page: the I/O client, an application context, a real stations
// database with its station model, the fake station on loopback answering the connect sequence of the test
// families, the real command client with short timings, a scripted message dialog and a menu stand-in. A test
// class derives from it and calls its four set-up steps from initTestCase, cleanupTestCase, init and cleanup.
class TDevicePageFixture
{
public:
    void initFixture();
    void cleanupFixture();
    void initCase();
    void cleanupCase();

    static TCmdClient::Timings fastTimings();
    TStationSettings stationRecord(const QString &name) const;
    // A saved station as the current record.
    void useSavedStation(const QString &name, const QByteArray &storedSetup, bool getSetupOnConnect = true);
    // The scratch entry "New Station" (row 0) as the current record, pointing at the fake station.
    void useNewStation();
    // The fake station answers every command of the connect sequence.
    void answerStation();

    // Records the page's connect sequence (inConnectSequence at each connectSequenceChanged).
    void watchPage(TDeviceView *page);
    // Makes a test family page into holder, watches it and completes it as QML would.
    template <class Page>
    Page *openPage(std::unique_ptr<Page> &holder)
    {
        holder = std::make_unique<Page>();
        watchPage(holder.get());
        holder->complete();
        return holder.get();
    }
    // Waits until a connect sequence of the watched page has run and ended.
    bool sequenceEnded(int timeoutMs = 10000);

    // A file of bytes in the temporary folder (a file a user would pick); its path, empty when it failed.
    static QString writeFile(const QString &name, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

    // The commands the fake station received, wake-ups left out.
    QStringList commands() const;
    QStringList shownTexts() const;
    static TFakeStation::Reply silent();

protected:
    std::unique_ptr<TIOClient> m_io;
    std::unique_ptr<TFixtureContext> m_context;
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
    std::unique_ptr<TFakeStation> m_station;
    std::unique_ptr<TCmdClient> m_client;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    std::unique_ptr<TFakeAppMenu> m_menu;
    QList<bool> m_sequenceStates;
    QPointer<TDeviceView> m_watched;
};
