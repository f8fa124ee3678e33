#pragma once

#include "tstationdownloader.h"

// Reads the log of a classic Kyrex station or of the QV3 class as text: one "!LOG" command for the span; the
// station answers with comma-separated lines framed by ETX bytes (0x03), each decoded by the station object,
// written to the data or events file in the chosen format and collected in the download options.
//
// Framing: the bytes before the first ETX (the command echo, a prompt) are not log text; the first ETX after
// them starts the log and the next ETX ends it, wherever in a chunk they arrive. Bytes after the end ETX are
// dropped. When the text before the first ETX holds more than the command echo, the station sent no start
// marker: that text is log text and the ETX ends it.
class TKyQv3Downloader : public TStationDownloader
{
    Q_OBJECT

public:
    explicit TKyQv3Downloader(QObject *parent = nullptr);

    QString logCommand() override;
    QString formatDataLine(TReading &reading) override;

    // Whether the station marks its own event lines (",!E") for this download.
    bool stationFlagsEvents() const;

public slots:
    void onTimer() override;

protected:
    bool prepare(TDownloadOptions *options, QString *errorText) override;
    bool decodeLine(QString &line, TReading &reading) override;
    void sendAbort() override;
    // Takes one chunk through the ETX framing: returns the log text in it (none while the start is pending).
    QByteArray frameChunk(const QByteArray &chunk);
    QString eventsHeaderLine() const;

    // Lines the station's parser did not take before the first reading are its header (when headers are on).
    bool classifyEvents = false;

private:
    QByteArray m_preamble;
};
