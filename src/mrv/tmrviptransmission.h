#pragma once

#include "tmrvtransmissioneditor.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TMrvTxModule;
class TTxStatus;

// The editor behind "MRVIpTransmissionDetail.qml": one IP transmission of the working setup (schedule, content,
// data format and the CSV layout), the configuration backup it may carry, and a status text per transmission.
// Stored codes are turned into the texts the page shows and back; the date and time formats go through the
// templates of TMrvFormatTemplates.
//
// Three CSV features depend on the logger's firmware (CSV Column from 1.0.408, the header and quote options
// after 1.0.408); an unknown version offers them all. The lists are read again when the page reports a new
// version. A stored data format the offered list lacks (CSV Column on an older logger) selects no entry and
// stays stored until the user picks another. Main thread only.
class TMrvIpTransmission : public TMrvTransmissionEditor
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY detailChanged)
    Q_PROPERTY(uint index READ index WRITE setIndex NOTIFY detailChanged)
    Q_PROPERTY(uint serverRetries READ serverRetries WRITE setServerRetries NOTIFY detailChanged)
    Q_PROPERTY(uint connectionRetries READ connectionRetries WRITE setConnectionRetries NOTIFY detailChanged)
    Q_PROPERTY(QString sensors READ sensors WRITE setSensors NOTIFY detailChanged)
    Q_PROPERTY(int format READ format WRITE setFormat NOTIFY detailChanged)
    Q_PROPERTY(QStringList formats READ formats NOTIFY detailChanged)
    Q_PROPERTY(QString formatKey READ formatKey NOTIFY detailChanged)
    Q_PROPERTY(bool includeStationInfo READ includeStationInfo WRITE setIncludeStationInfo NOTIFY detailChanged)
    Q_PROPERTY(uint includeStationEvents READ includeStationEvents WRITE setIncludeStationEvents NOTIFY detailChanged)
    Q_PROPERTY(uint includeChannelEvents READ includeChannelEvents WRITE setIncludeChannelEvents NOTIFY detailChanged)
    Q_PROPERTY(uint includeStatistics READ includeStatistics WRITE setIncludeStatistics NOTIFY detailChanged)
    Q_PROPERTY(uint compression READ compression WRITE setCompression NOTIFY detailChanged)
    Q_PROPERTY(QStringList compressions READ compressions CONSTANT)
    Q_PROPERTY(uint streamData READ streamData WRITE setStreamData NOTIFY detailChanged)
    Q_PROPERTY(uint uuidIndex READ uuidIndex WRITE setUuidIndex NOTIFY detailChanged)
    Q_PROPERTY(bool supportsCsvOptions READ supportsCsvOptions NOTIFY detailChanged)
    Q_PROPERTY(bool separateDateTime READ separateDateTime WRITE setSeparateDateTime NOTIFY detailChanged)
    Q_PROPERTY(QStringList dateFormats READ dateFormats CONSTANT)
    Q_PROPERTY(QString dateFormat READ dateFormat WRITE setDateFormat NOTIFY detailChanged)
    Q_PROPERTY(QStringList timeFormats READ timeFormats CONSTANT)
    Q_PROPERTY(QString timeFormat READ timeFormat WRITE setTimeFormat NOTIFY detailChanged)
    Q_PROPERTY(QStringList columnSeparators READ columnSeparators NOTIFY detailChanged)
    Q_PROPERTY(QString columnSeparator READ columnSeparator WRITE setColumnSeparator NOTIFY detailChanged)
    Q_PROPERTY(QStringList decimalSeparators READ decimalSeparators CONSTANT)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator WRITE setDecimalSeparator NOTIFY detailChanged)
    Q_PROPERTY(QStringList errorValues READ errorValues CONSTANT)
    Q_PROPERTY(QString errorValue READ errorValue WRITE setErrorValue NOTIFY detailChanged)
    Q_PROPERTY(QStringList optionalColumnValues READ optionalColumnValues CONSTANT)
    Q_PROPERTY(QString optionalColumnValue READ optionalColumnValue WRITE setOptionalColumnValue NOTIFY detailChanged)
    Q_PROPERTY(bool supportsIncludeHeader READ supportsIncludeHeader NOTIFY detailChanged)
    Q_PROPERTY(bool includeHeader READ includeHeader WRITE setIncludeHeader NOTIFY detailChanged)
    Q_PROPERTY(bool useChannelNameNotId READ useChannelNameNotId WRITE setUseChannelNameNotId NOTIFY detailChanged)
    Q_PROPERTY(bool supportsUseQuotes READ supportsUseQuotes NOTIFY detailChanged)
    Q_PROPERTY(bool useQuotes READ useQuotes WRITE setUseQuotes NOTIFY detailChanged)
    Q_PROPERTY(bool isMirrorSectionVisible READ isMirrorSectionVisible NOTIFY detailChanged)
    Q_PROPERTY(bool enableMirror READ enableMirror WRITE setEnableMirror NOTIFY detailChanged)
    Q_PROPERTY(QStringList mirrorFormats READ mirrorFormats CONSTANT)
    Q_PROPERTY(QString mirrorFormat READ mirrorFormat WRITE setMirrorFormat NOTIFY detailChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY detailChanged)
    Q_PROPERTY(QString testTxResults READ testTxResults NOTIFY detailChanged)

public:
    static constexpr int MaxNameLen = 40;
    static constexpr int MaxOptionalColumnLen = 64;
    // The firmware gates: CSV Column and the CSV options after 1.0.407, header and quotes after 1.0.408.
    static constexpr int LastVersionWithoutCsvOptions = 100407;
    static constexpr int LastVersionWithoutHeaderOptions = 100408;

    explicit TMrvIpTransmission(QQuickItem *parent = nullptr);

    QString name() const;
    void setName(const QString &name);
    uint index() const;
    void setIndex(uint index);
    uint serverRetries() const;
    void setServerRetries(uint retries);
    uint connectionRetries() const;
    void setConnectionRetries(uint retries);
    QString sensors() const;
    void setSensors(const QString &sensors);
    // The position of the stored data format in formats(); -1 when the list does not offer it.
    int format() const;
    void setFormat(int position);
    QStringList formats() const;
    // The untranslated names of formats(), in the same order ("CSV", "CSV Column", "Plovex-ML", ...).
    QStringList formatKeys() const;
    // The untranslated name of the shown format; empty when the list does not offer it. The page tells the
    // formats apart by it, whatever the language.
    QString formatKey() const;
    // The data format codes of formats(), in the same order.
    QVector<quint32> formatCodes() const;
    bool includeStationInfo() const;
    void setIncludeStationInfo(bool include);
    uint includeStationEvents() const;
    void setIncludeStationEvents(uint include);
    uint includeChannelEvents() const;
    void setIncludeChannelEvents(uint include);
    uint includeStatistics() const;
    void setIncludeStatistics(uint include);
    uint compression() const;
    void setCompression(uint compression);
    QStringList compressions() const;
    uint streamData() const;
    void setStreamData(uint stream);
    uint uuidIndex() const;
    void setUuidIndex(uint index);
    bool supportsCsvOptions() const;
    bool separateDateTime() const;
    void setSeparateDateTime(bool separate);
    QStringList dateFormats() const;
    QString dateFormat() const;
    void setDateFormat(const QString &text);
    QStringList timeFormats() const;
    QString timeFormat() const;
    void setTimeFormat(const QString &text);
    // The four named separators, and the transmission's own when it is none of them.
    QStringList columnSeparators() const;
    QString columnSeparator() const;
    void setColumnSeparator(const QString &text);
    QStringList decimalSeparators() const;
    QString decimalSeparator() const;
    void setDecimalSeparator(const QString &text);
    QStringList errorValues() const;
    QString errorValue() const;
    void setErrorValue(const QString &text);
    QStringList optionalColumnValues() const;
    QString optionalColumnValue() const;
    void setOptionalColumnValue(const QString &text);
    bool supportsIncludeHeader() const;
    bool includeHeader() const;
    void setIncludeHeader(bool include);
    bool useChannelNameNotId() const;
    void setUseChannelNameNotId(bool use);
    bool supportsUseQuotes() const;
    bool useQuotes() const;
    void setUseQuotes(bool use);
    bool isMirrorSectionVisible() const;
    bool enableMirror() const;
    void setEnableMirror(bool enable);
    QStringList mirrorFormats() const;
    QString mirrorFormat() const;
    void setMirrorFormat(const QString &text);
    QString status() const;
    void setStatus(const QString &text);
    QString testTxResults() const { return m_testTxResults; }

    Q_INVOKABLE void clearStatus();

    // The nine-line status text of one transmission as the page shows it; a transmission never sent before
    // 2019 (the logger's unset clock) shows "None" for time and result.
    static QString txStatusText(const TTxStatus &entry);
    // Whether a reply to "!communication ipcomm result n" ends the transmit-now wait: the logger's end marker
    // ("transmission trigger end") or its refusal ("ERROR"). "not started yet" and "transmission in progress"
    // do not.
    static bool isTransmitEnd(const QString &reply);
    // What the page shows when the wait ended before the transmission did: never the logger's interim reply as
    // the result.
    static QString stillRunningText(const QString &reply);

signals:
    // The results of a test transmission are ready in testTxResults.
    void showTestTxResults();

public slots:
    void onSetupLoaded() { onSetupChanged(false); }
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }
    // The page's selection: the transmission's status is read when it has none yet, the logger has that
    // transmission, the page is in step with the logger and no other exchange runs.
    void onSelectIpTransmission(int index);
    void onClearAllStatus();

    // Reads "!system info"; the selected transmission's line becomes its status text.
    void initiateGetTransmissionStatus();
    void onGetTransmissionStatusComplete(QString result);
    // Transmit now: asks first, then "!communication ipcomm start|execute n" (n counts from 1) and waits
    // (TMrvTransmitWait), asking "!communication ipcomm result n" each time the wait wants a result, until the
    // logger says the transmission ended or the wait ends; the result is then shown. A start the logger refuses
    // ("ERROR") is shown and no wait starts.
    void checkTransmitNow(bool withData);
    void checkTransmitNow() { checkTransmitNow(false); }
    void initiateTransmitNow();
    void initiateTransmitWithDataNow();
    void initiateGetTransmitNowResult() override;
    void onGetTransmitNowResult(QString result);
    void initiateGetLastTransmissionResult();
    void onGetLastTransmissionResult(QString result);
    // The time-out is also noted in the selected transmission's status text.
    void onCommandTimeout(QString result) override;
    // After a send that went through: the selected transmission's status from the logger's lines that the
    // status read ending every send brought.
    void onSendSetupComplete(bool success);
    // The end of a connect sequence: the selected transmission's status is read when the page is in step.
    void onConnectSequenceChanged();

protected:
    int count() const override;
    int referenceCount() const override;
    Fields fields() const override;
    void select(int index) override { onSelectIpTransmission(index); }

private:
    TMrvTxModule *tx() const;
    QString transmissionNumber() const { return QString::number(m_currentIndex + 1); }
    void setTestTxResults(const QString &result);
    // Selects without reading the status (the re-selection after an edit).
    void selectTransmission(int index);
    bool statusReadable();
    // Reads the selected transmission's status when it is not known yet: now when it can be read, or, when only
    // another exchange on the link stands in the way, as soon as the link is idle.
    void readStatusWhenReadable();
    bool firmwareAfter(int version) const { return m_partners.firmwareAfter(version); }
    // Stores value into *field when it differs and commits; nothing without a selection.
    void storeNumber(quint32 *field, quint32 value);
    // Stores a free text (error value, decimal separator, templates): cut to maxLength, no control characters.
    void storeText(QString *field, const QString &text, int maxLength, const QString &label);
    // The selected transmission's column separator when it is none of the four named ones ("|"); empty else.
    QString otherColumnSeparator() const;

    QString m_statusTexts[2];
    QString m_testTxResults;
    bool m_statusReadQueued = false;
};
