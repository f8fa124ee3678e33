#pragma once

#include "treading.h"

#include <QObject>

class TDownloadOptions;
#include <QVector>

#include <functional>

// The recent-data download of a device page: the readings of the past week of the current station, fetched the
// way the station family downloads its log. The page holds one for its life, starts it from the connect sequence
// (or a dashboard) and takes the readings it leaves.
//
// Contract: after start() exactly one of complete(), cancel(), timeout(text) or error(text) follows, in the main
// thread; after complete() readings() holds what the download decoded.
//
// The log-download layer supplies the implementation through setFactory(); without one create() gives null and the
// page goes on without recent data. Main thread only.
class TRecentDataDownload : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<TRecentDataDownload *()>;

    explicit TRecentDataDownload(QObject *parent = nullptr);
    ~TRecentDataDownload() override;

    // Installs how downloads are made (an empty factory removes it).
    static void setFactory(Factory factory);
    // A new download owned by the caller, or null when none is installed.
    static TRecentDataDownload *create();

    virtual void start() = 0;
    virtual QVector<TReading> readings() const = 0;
    // The download's record (options, file names, readings, events) when the implementation keeps one.
    virtual const TDownloadOptions *record() const { return nullptr; }

signals:
    void complete();
    void cancel();
    void timeout(QString text);
    void error(QString text);
};
