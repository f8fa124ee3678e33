#pragma once

#include "tdatafilewriter.h"

#include <QStringList>

class QIODevice;
class TDownloadTable;

// Writes the data tab's grouped table (one row per timestamp, one column per measurement) to the record's
// grouped-table path as a delimited UTF-8 file, on a worker thread with progress and cancel (the frame of
// TDataFileWriter; the worker pauses a second after the file is closed, so the dialog is seen).
//
// Columns: the optional column (when the record has an optional column text), then date and time as two columns
// or one, then one per measurement. With headers on, two header rows: labels (or identifiers), then units with the
// date and time formats. Every cell is joined with the separator (an empty cell keeps its column) and quoted as
// RFC 4180 says when it holds the separator, a quote or a line break.
class TSaveGroupFormatFile : public TDataFileWriter
{
    Q_OBJECT

public:
    explicit TSaveGroupFormatFile(QObject *parent = nullptr);

    // The line of one row in the shape of a grouped-table row (date, time, date and time, values...).
    static QString rowLine(const QStringList &row, bool separateDateTime, const QString &separator,
                           const QString &optionalText, bool withOptional, const QString &lineEnd);

public slots:
    void initiate(const TDownloadTable *model);

protected:
    bool writeContent(QIODevice &out) override;

private:
    const TDownloadTable *m_model = nullptr;
    QStringList m_headerLabels;
    QStringList m_headerUnits;
    QString m_newline;
};
