#pragma once

#include "treading.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

#include <functional>

// Incremental decoder of a downloaded Plovex-ML document into readings, one per value element:
//   <StationDataList><StationData stationId=".."><ChannelData name=".." channelId=".." unit=".."><Values>
//   <VT t="yyyy-MM-ddThh:mm:ss" [errorcode=".."]>value</VT> ...
// Text is added as it is inflated, in any pieces; decode() reads as far as the text goes or until told to yield,
// and finish() says that no more text comes. The verdict never depends on how the text was cut: the same bytes
// whole or in pieces give the same readings and the same state after finish(). The text must be UTF-8 (checked
// here, across pieces); a document is well-formed only when nothing but comments, processing instructions and
// white space follow its root element.
// The channel's id attribute is read as "channelId" or "channelID" (both spellings are in use).
//
// Readings: name = channel id, label = channel name, units, value (the text; "[" + code + "]" for an errored value),
// quality "G" (or "B" with errorcode), rightDigits (decimals of good values), timestamp (the clock reading, marked
// UTC), stationId. A value element with empty text gives no reading.
class TPlovexmlDecoder
{
public:
    enum class State {
        NeedsText,  // everything given so far is decoded
        Yielded,    // stopped because yield() said so; more to decode
        Finished,   // the root element has ended (final once finish() has been called)
        Failed      // malformed XML or text that is not UTF-8; errorText() tells where; final
    };

    void reset(const QString &stationId);
    void addText(const QByteArray &utf8);
    // Decodes into readings; yield is asked after each value element.
    State decode(QVector<TReading> &readings, const std::function<bool()> &yield = {});
    // No more text comes: decodes the rest and gives the final state, Finished or Failed (a document without its
    // end, or with a UTF-8 sequence cut off at the end, fails).
    State finish(QVector<TReading> &readings);
    State state() const { return m_state; }
    // A whole text decoded at once, handed over in pieces of pieceBytes (at least 1): the final state, the
    // readings and, on failure, the error text.
    static State decodeText(const QByteArray &text, int pieceBytes, const QString &stationId,
                            QVector<TReading> &readings, QString *errorText = nullptr);

    QString errorText() const { return m_error; }
    QString stationId() const { return m_stationId; }
    // Attribute problems met so far (missing attributes: logged, the value element skipped).
    int attributeProblems() const { return m_attributeProblems; }

private:
    void startElement(QVector<TReading> &readings);
    void endValue(QVector<TReading> &readings);
    void attributeProblem(const QString &text);
    // Checks the bytes as UTF-8 and hands the valid ones to the reader; a sequence cut at the end of a piece
    // waits for the next.
    void feed(const QByteArray &utf8);

    QXmlStreamReader m_reader;
    QString m_stationId;
    TReading m_current;
    bool m_inValue = false;
    bool m_valueErrored = false;
    bool m_valueBad = false; // the value element lacks its time: no reading
    QString m_valueText;
    QString m_error;
    int m_attributeProblems = 0;
    State m_state = State::NeedsText;
    int m_depth = 0;             // open elements
    bool m_rootEnded = false;
    bool m_finished = false;     // finish() was called
    QByteArray m_partialUtf8;    // the start of a multi-byte sequence cut by the end of a piece
    qint64 m_bytesFed = 0;       // bytes checked so far (for the error's position)
    QString m_encodingError;     // set at the first byte that is not UTF-8; no text is taken after it
};
