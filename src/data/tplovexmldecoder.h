#pragma once

#include "treading.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

#include <functional>
#include <initializer_list>

// The one reader of the Plovex-ML documents of MRV stations, turning them into readings. Three kinds of document,
// each read in its own mode:
//
// Log (a downloaded log):
//   <StationDataList><StationData stationId=".."><ChannelData name=".." channelId=".." unit=".."><Values>
//   <VT t="yyyy-MM-ddThh:mm:ss" [errorcode=".."]>value</VT> ...
//   Readings: name = channel id, label = channel name, units, value (the text; "[" + code + "]" for an errored
//   value), quality "G" (or "B" with errorcode), rightDigits (decimals of good values), timestamp (the clock
//   reading, marked UTC), stationId. A value element with empty text gives no reading. The channel's id attribute
//   is read as "channelId" or "channelID" (both spellings are in use: the program's own files write the second).
//   A missing attribute is logged and its value element skipped (attributeProblems() counts them): one bad
//   element of a long log costs one reading, not the download.
// CurrentData (the station's reply to a data request):
//   the same elements, with value elements "VT" and "VInst" (an instantaneous measurement answers with the
//   latter). Every value element gives a reading: active, name / label / units of the last ChannelData (empty
//   before the first), stationId of the last StationData, timestamp "t", value the text or, with a non-empty
//   errorcode, "[" + code + "]" and quality "B" (else "G"); rightDigits the decimals of a good non-empty value,
//   -1 otherwise.
// Events (the station's event document):
//   every <Event t=".." type="..">text</Event>, at any depth, gives a reading: name and label the type, value the
//   text, timestamp "t"; every other field its default.
//
// In CurrentData and Events a required attribute that is missing ("stationId" of StationData; "name", "channelId",
// "unit" of ChannelData, in that order; "t" of a value element; "t", then "type" of an Event) stops the decoding:
// logged as "Missing attribute: <name>", state Failed. In every mode an element inside a value element is
// malformed. Readings appended before a failure stay in the caller's list.
//
// Text is added as it arrives, in any pieces; decode() reads as far as the text goes or until told to yield,
// and finish() says that no more text comes. The verdict never depends on how the text was cut: the same bytes
// whole or in pieces give the same readings and the same state after finish(). Bytes must be UTF-8 (checked
// here, across pieces) and the encoding the document declares is ignored: the text is UTF-8; a text handed over
// as QString pieces is read as those characters. A NUL (byte or character) is never part of a document: the text
// ends there and the decoding fails after what came before it. A document is well-formed only when nothing but
// comments, processing instructions and white space follow its root element. Main thread or any one thread at a
// time.
class TPlovexmlDecoder
{
public:
    enum class State {
        NeedsText,  // everything given so far is decoded
        Yielded,    // stopped because yield() said so; more to decode
        Finished,   // the root element has ended (final once finish() has been called)
        Failed      // malformed XML, text that is not UTF-8, a NUL; errorText() tells where; final
    };

    enum class Mode { Log, CurrentData, Events };

    // Starts a new document. stationId is the readings' station id until a StationData element names one.
    void reset(const QString &stationId, Mode mode = Mode::Log);
    void addText(const QByteArray &utf8);
    // A piece of a text (a reply or an event document); pieces never cut a surrogate pair. One document takes
    // either bytes or text pieces, not both.
    void addText(const QString &piece);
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
    // The same for a text in pieces of pieceChars characters (at least 1; one more where a piece would end
    // inside a surrogate pair).
    static State decodeText(const QStringRef &text, int pieceChars, Mode mode, QVector<TReading> &readings,
                            QString *errorText = nullptr);

    // A station's reply or event document as a whole, read in the mode (CurrentData or Events): the text from
    // its first "<" up to its last ">" (words around the document, such as a prompt, are dropped). True when the
    // whole document was read; false without "<" (nothing logged), after a missing attribute, or for malformed
    // XML (logged as "XML Error: " and the reason). Readings are appended; those before a failure stay.
    static bool readDocument(const QString &text, Mode mode, QVector<TReading> &readings);

    QString errorText() const { return m_error; }
    QString stationId() const { return m_stationId; }
    // Attribute problems met so far (missing attributes: logged, the value element skipped).
    int attributeProblems() const { return m_attributeProblems; }

private:
    static QString nulError(qint64 at, const char *unit);
    // Hands text to the XML reader, holding back "]" at its end (m_heldBrackets).
    void addToReader(const QString &text);
    // Hands the text over in pieces as decodeText does, decoding after each, then finish().
    State decodeAll(const QStringRef &text, int pieceChars, QVector<TReading> &readings);
    void startElement();
    void startLogElement(const QStringRef &name, const QXmlStreamAttributes &attributes);
    void startCurrentDataElement(const QStringRef &name, const QXmlStreamAttributes &attributes);
    void startEvent(const QXmlStreamAttributes &attributes);
    // Copies the attributes in order into values; false at the first one missing (logged, the decoding fails).
    bool requireAttributes(const QXmlStreamAttributes &attributes, std::initializer_list<QLatin1String> names,
                           QStringRef *values);
    void openValue(const QXmlStreamAttributes &attributes);
    void endValue(QVector<TReading> &readings);
    void attributeProblem(const QString &text);
    // Checks the bytes as UTF-8 and hands the valid ones to the reader; a sequence cut at the end of a piece
    // waits for the next.
    void feed(const QByteArray &utf8);
    // Hands the reader the next part of the queued text; false when none is queued.
    bool feedQueued();

    QXmlStreamReader m_reader;
    Mode m_mode = Mode::Log;
    QString m_stationId;
    TReading m_channel;          // CurrentData: name, label and units of the last ChannelData
    TReading m_current;
    bool m_inValue = false;
    bool m_valueErrored = false;
    bool m_valueBad = false; // the value element lacks its time: no reading
    QString m_valueText;
    QString m_error;
    bool m_missingAttribute = false; // the failure is a missing attribute (logged where it was found)
    int m_attributeProblems = 0;
    State m_state = State::NeedsText;
    int m_depth = 0;             // open elements
    bool m_rootEnded = false;
    bool m_finished = false;     // finish() was called
    QByteArray m_partialUtf8;    // the start of a multi-byte sequence cut by the end of a piece
    // Up to two "]" that ended the text handed to the reader so far, held back until more text (or the end)
    // comes: the reader finds a "]]>" in character data only when it gets the three characters together.
    QString m_heldBrackets;
    // Pieces added but not yet given to the reader (the first from m_queuedAt on). The reader turns everything it
    // holds into one string the moment it needs more: given a long backlog at once (a download arrives faster
    // than it is decoded), that one conversion would hold the thread for as long as a whole slice. The pieces are
    // kept as they came: one growing block would be copied whole each time it grows.
    QList<QByteArray> m_queued;
    int m_queuedAt = 0;
    qint64 m_bytesFed = 0;       // bytes checked so far (for the error's position), or characters of a text
    QString m_encodingError;     // set at the first byte that is not UTF-8, or a NUL; no text is taken after it
};
