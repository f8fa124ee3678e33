#pragma once

#include "tdatafilewriter.h"

#include <QString>
#include <QStringList>

class QIODevice;
class TDownloadTable;
class TReading;
class TStation;

// Writes the readings of an MRV download to a data file as CSV, MIS, Plovex-ML or ZRXP, on a worker thread with
// progress and cancel (the frame of TDataFileWriter). Every reading of the record's list is written, in list
// order. The caller constructs it, sets the format, connects complete(), calls initiate and reads the outcome
// (succeeded(), outputFilePath()) on complete().
//
// CSV: Latin-1, fields quoted as RFC 4180 says when they hold the separator, a quote or a line break. MIS, ZRXP
// and Plovex-ML: UTF-8. Lines end as dataFileLineEnd() says.
class TMRVSaveFile : public TDataFileWriter
{
    Q_OBJECT
    Q_PROPERTY(MRVSaveFileFormat format READ format WRITE setFormat NOTIFY formatChanged)

public:
    enum MRVSaveFileFormat { csv = 0, mis = 1, plovexml = 2, zrxp = 3 };
    Q_ENUM(MRVSaveFileFormat)

    explicit TMRVSaveFile(QObject *parent = nullptr);

    MRVSaveFileFormat format() const { return m_format; }
    void setFormat(MRVSaveFileFormat format);
    // "csv", "mis", "plovexml" or "zrxp" in any letter case; any other name is logged and changes nothing.
    bool setFormatByName(const QString &name);

    // The names of the formats as the format prompt offers them and the data tab receives them back, in enum
    // order: "CSV", "MIS", "PlovexML", "ZRXP". One spelling for both sides.
    static QStringList formatNames();
    static QString formatName(MRVSaveFileFormat format);
    // The format of a name (any letter case); false for a name that is none of them.
    static bool formatFromName(const QString &name, MRVSaveFileFormat *format);

    // Without leading "0" characters; a text of zeros only (or empty) is returned unchanged.
    static QString stripLeadingZeros(const QString &text);
    // "+hh:mm" / "-hh:mm" of an offset in minutes (the hours wrap past a day).
    static QString timeZoneText(int offsetMinutes);

signals:
    void formatChanged();

public slots:
    // Starts one write of the table's readings to the path; returns at once.
    void initiate(const QString &outputFilePath, const TDownloadTable *model);

protected:
    bool writeContent(QIODevice &out) override;

private:
    bool writeCsv(QIODevice &out);
    bool writeMis(QIODevice &out);
    bool writePlovexml(QIODevice &out);
    bool writeZrxp(QIODevice &out);

    TStation *m_station = nullptr;
    const TDownloadTable *m_model = nullptr;
    MRVSaveFileFormat m_format = mis;
    // The station's setups as the write began (read in the main thread).
    QString m_referenceNumber;
    QString m_referenceName;
    int m_timeZoneMinutes = 0;
    QString m_lineEnd;
};
