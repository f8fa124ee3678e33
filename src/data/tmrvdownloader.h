#pragma once

#include "tmrvinflater.h"
#include "tplovexmldecoder.h"
#include "tstationdownloader.h"

// Reads the log of an MRV station: one word command; the station answers with some text ending in the line
// "Content-Encoding: gzip\r\n", one zlib-compressed Plovex-ML document and the end marker "\r\nDONE\r\n". The
// document is inflated as it arrives, a step at a time (a reply that arrived whole too), each step written to the
// data file (".pvl") and decoded in time slices into readings before the next.
// With events asked for, a second command fetches the event document the same way; it goes to the events file
// (".xml") and to the station's event parser. The data file holds the one data document and nothing else. An
// event document the station's parser cannot read does not fail the download: it completes with the readings
// (and the events read before the fault), and the options' notice tells the user.
//
// The download completes only when the compressed stream has ended and the end marker has arrived. A document
// that turns unreadable after some readings were decoded completes with those readings (the rest of the reply is
// received, not decoded); one unreadable before any reading, a document without its end, a zlib error or a
// stream cut short before the end marker ends it with error (and tells the station to stop).
class TMrvDownloader : public TStationDownloader
{
    Q_OBJECT

public:
    explicit TMrvDownloader(QObject *parent = nullptr);

    QString logCommand() override;
    QString formatDataLine(TReading &reading) override;
    // The events request made from a data request: "csv" becomes "plovexml", "get" becomes "info".
    static QString eventsCommandFor(const QString &command);

    QString stationId() const { return m_stationId; }

public slots:
    void onTimer() override;

protected:
    bool prepare(TDownloadOptions *options, QString *errorText) override;
    void receive() override;
    bool decodeLine(QString &line, TReading &reading) override;
    void sendAbort() override;
    // Compressed bytes still to inflate, or a document the decoder stopped in for time, count too.
    bool hasDecodingLeft() const override;

private:
    // Queues the compressed bytes of one poll for inflating, watching for the end marker.
    void queueCompressed(const QByteArray &bytes);
    // After an inflate step: its output passed on, the end of the stream and its marker noted, a zlib error kept.
    void takeInflated();
    void checkEnd();
    void passOn(const QByteArray &text);
    void takeDecoded();
    void finishPhase();
    // The reply ended without its compressed document: the download ends with the logger's words.
    void answeredWithoutLog();

    TMrvInflater m_inflater;
    TPlovexmlDecoder m_decoder;
    QString m_stationId;
    bool m_eventsPhase = false;
    QByteArray m_header;       // reply text before the compressed stream, until its last line has come
    QByteArray m_rawHeld;      // the last compressed bytes, held back until it is known they are no end marker
    bool m_markerSeen = false; // the end marker came: every compressed byte is queued
    QString m_failure;         // the reply broke; the download fails once what came before is decoded
    QByteArray m_trailing;     // bytes after the end of the stream
    QByteArray m_heldBack;     // inflated text after its last '>', given on with the next piece
    QByteArray m_eventsText;   // the inflated event document
    QVector<TReading> m_decoded; // the readings of the current decoding slice
    TPlovexmlDecoder::State m_state = TPlovexmlDecoder::State::NeedsText;
};
