#pragma once

#include "tdownloader.h"
#include "tdownloadoptions.h"
#include "trecentdatadownload.h"

// The device page's recent-data download made by the log downloaders: the record filled for the past week of the
// current station (TDownloadOptions::initForDeviceView) and downloaded through the front, which picks the family
// downloader. install() makes it the device pages' download.
class TLogRecentDataDownload : public TRecentDataDownload
{
    Q_OBJECT

public:
    explicit TLogRecentDataDownload(QObject *parent = nullptr);

    void start() override;
    QVector<TReading> readings() const override { return m_options.dataPoints; }
    const TDownloadOptions &options() const { return m_options; }
    const TDownloadOptions *record() const override { return &m_options; }

    static void install();

private:
    TDownloadOptions m_options;
    TDownloader m_downloader;
};
