#pragma once

#include "tstationdownloader.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class TDownloadOptions;
class TFirmwareVersion;

// The one object through which the program downloads a station's log. A caller connects the four result
// signals, calls start with a record that stays alive until one of them arrives, and reads the readings, events,
// times and final paths from that record on complete. The front picks the family downloader by the current
// station record's type and connection and the station's firmware, relays its one result and releases it.
// Exactly one result follows each start. A start while a download runs is refused (logged, no result of its own);
// destroying the front during a download stops the family downloader without a result. Main thread.
class TDownloader : public QObject
{
    Q_OBJECT

public:
    enum class Family { Text, YModem, Pexar, Mrv };

    explicit TDownloader(QObject *parent = nullptr);
    ~TDownloader() override;

    virtual void start(TDownloadOptions *options);

    bool isRunning() const { return m_downloader != nullptr; }
    TStationDownloader *downloader() const { return m_downloader; }

    // The family for a station type, connect type and firmware.
    static Family familyFor(const QString &stationType, const QString &connectType, const TFirmwareVersion &firmware);
    // A new downloader of the family, without a parent.
    static TStationDownloader *create(Family family);

signals:
    void complete();
    void timeout(QString result);
    void cancel();
    void error(QString result);

public slots:
    void onDownloadTimeout(QString result);
    void onDownloadCancel();
    void onDownloadError(QString result);
    void onDownloadComplete();

private:
    void releaseDownloader();

    QPointer<TStationDownloader> m_downloader;
    TDownloadOptions *m_options = nullptr;
    QVector<QMetaObject::Connection> m_connections;
};
