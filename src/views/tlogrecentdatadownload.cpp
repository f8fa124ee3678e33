/*
 * Serves the recent-data download by running a member downloader on a member record and passing
 * its four outcomes on as the base class's own signals.
 */
#include "tlogrecentdatadownload.h"

TLogRecentDataDownload::TLogRecentDataDownload(QObject *parent)
    : TRecentDataDownload(parent)
{
    connect(&m_downloader, &TDownloader::complete, this, &TRecentDataDownload::complete);
    connect(&m_downloader, &TDownloader::cancel, this, &TRecentDataDownload::cancel);
    connect(&m_downloader, &TDownloader::timeout, this, &TRecentDataDownload::timeout);
    connect(&m_downloader, &TDownloader::error, this, &TRecentDataDownload::error);
}

void TLogRecentDataDownload::start()
{
    // Filled anew on each start, before the downloader receives its address.
    m_options.initForDeviceView();
    m_downloader.start(&m_options);
}

void TLogRecentDataDownload::install()
{
    TRecentDataDownload::setFactory([] { return new TLogRecentDataDownload; });
}
