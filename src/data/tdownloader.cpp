/*
 * Runs one log download at a time through a family downloader chosen when it starts. start()
 * creates the downloader, connects its four result signals and starts it; the first result
 * releases it and goes out under the same name. m_downloader doubles as the mark of a running
 * download, so it is cleared before a result is passed on.
 */
#include "tdownloader.h"

#include "tcmdclient.h"
#include "tconnectsettings.h"
#include "tdownloadcontext.h"
#include "tdownloadoptions.h"
#include "tkyqv3downloader.h"
#include "tlogstationinfo.h"
#include "tmrvdownloader.h"
#include "tpexardownloader.h"
#include "txymodemdownloader.h"

TDownloader::TDownloader(QObject *parent)
    : QObject(parent)
{
}

TDownloader::~TDownloader()
{
    if (m_downloader) {
        // Disconnected first, so that nothing abandon() may emit reaches an object being
        // destroyed.
        for (const QMetaObject::Connection &c : qAsConst(m_connections))
            disconnect(c);
        m_downloader->abandon();
        delete m_downloader;
    }
}

// The connection and the firmware matter only for the QV3 class: a "Kyrex 500" on StationWiFi
// whose firmware supports the YModem log gets YModem, and the same station on another connection
// gets Text. A type in none of the lists also ends as Text.
TDownloader::Family TDownloader::familyFor(const QString &stationType, const QString &connectType,
                                           const TFirmwareVersion &firmware)
{
    if (TDownloadOptions::isPexarType(stationType))
        return Family::Pexar;
    if (TDownloadOptions::isMrvType(stationType))
        return Family::Mrv;
    if (TDownloadOptions::isQv3ClassType(stationType) && connectType == TConnectSettings::StationWiFi
        && TLogStationInfo::supportsYModemLog(firmware))
        return Family::YModem;
    return Family::Text;
}

TStationDownloader *TDownloader::create(Family family)
{
    switch (family) {
    case Family::Pexar:
        return new TPexarDownloader;
    case Family::Mrv:
        return new TMrvDownloader;
    case Family::YModem:
        return new TXYModemDownloader;
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case Family::Text:
        break;
    }
    return new TKyQv3Downloader;
}

void TDownloader::start(TDownloadOptions *options)
{
    if (m_downloader) {
        qCDebug(lcDownload) << "Download start refused: a download is running";
        return;
    }
    m_options = options;
    const TStationSettings record = TCmdClient::defaultRecord();
    const TLogStationInfo &info = TLogStationInfo::of(TDownloadContext::station());
    m_downloader = create(familyFor(record.stationType, record.connectSettings.connectType, info.firmwareVersion()));
    // Connected before start(), so that a result emitted from within start() is relayed as well.
    m_connections << connect(m_downloader, &TStationDownloader::timeout, this, &TDownloader::onDownloadTimeout)
                  << connect(m_downloader, &TStationDownloader::cancel, this, &TDownloader::onDownloadCancel)
                  << connect(m_downloader, &TStationDownloader::error, this, &TDownloader::onDownloadError)
                  << connect(m_downloader, &TStationDownloader::complete, this, &TDownloader::onDownloadComplete);
    // Such an early result has already released the downloader when this returns, so m_downloader
    // must not be used after it.
    m_downloader->start(options);
}

// Runs inside a signal of the downloader, which control returns to afterwards; hence deleteLater()
// and not delete. Disconnecting drops any further result it might emit.
void TDownloader::releaseDownloader()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_downloader)
        m_downloader->deleteLater();
    m_downloader = nullptr;
}

// Released before the signal goes out, so that a receiver can call start() again from its slot.
// The three slots below keep the same order.
void TDownloader::onDownloadTimeout(QString result)
{
    releaseDownloader();
    emit timeout(result);
}

void TDownloader::onDownloadCancel()
{
    releaseDownloader();
    emit cancel();
}

void TDownloader::onDownloadError(QString result)
{
    releaseDownloader();
    emit error(result);
}

void TDownloader::onDownloadComplete()
{
    releaseDownloader();
    emit complete();
}
