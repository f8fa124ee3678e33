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
// Text is added as it is inflated, in any pieces; decode() reads as far as the text goes or until told to yield.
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
        Finished,   // the document has ended
        Failed      // malformed XML; errorText() tells where
    };

    void reset(const QString &stationId);
    void addText(const QByteArray &utf8);
    // Decodes into readings; yield is asked after each value element.
    State decode(QVector<TReading> &readings, const std::function<bool()> &yield = {});

    QString errorText() const { return m_error; }
    QString stationId() const { return m_stationId; }
    // Attribute problems met so far (missing attributes: logged, the value element skipped).
    int attributeProblems() const { return m_attributeProblems; }

private:
    void startElement(QVector<TReading> &readings);
    void endValue(QVector<TReading> &readings);
    void attributeProblem(const QString &text);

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
};
