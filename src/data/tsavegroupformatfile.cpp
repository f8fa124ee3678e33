/*
 * Gathers the headings, units and line end in initiate, which then gives begin the target path and
 * the row count. writeContent later streams headers and rows, each shaped by rowLine and passed to
 * put as UTF-8. It reads the model and its options again at that point, so both must outlive the
 * write.
 */
#include "tsavegroupformatfile.h"

#include "datafiletext.h"
#include "tdownloadoptions.h"
#include "tdownloadtable.h"

#include <QIODevice>

TSaveGroupFormatFile::TSaveGroupFormatFile(QObject *parent)
    : TDataFileWriter(parent)
{
    setFinishPauseMs(1000);
}

void TSaveGroupFormatFile::initiate(const TDownloadTable *model)
{
    m_model = model;
    const TDownloadOptions *o = model ? model->tableOptions() : nullptr;
    if (!o) {
        refuse(QStringLiteral("Save group format file failed due to invalid arg: no grouped table"));
        return;
    }
    // The first three entries mirror the first three cells of a table row, because rowLine picks
    // date and time cells by index alone.
    m_headerLabels = QStringList{tr("Date"), tr("Time"), tr("Date Time")}
                     + (o->useChannelNameNotId ? o->measurementLabels : o->measurementIds);
    m_headerUnits = QStringList{o->dateFormat, o->timeFormat, o->dateFormat + QLatin1Char(' ') + o->timeFormat}
                    + o->measurementUnits;
    m_newline = dataFileLineEnd();
    begin(o->groupFileName, model->tableRowCount());
}

QString TSaveGroupFormatFile::rowLine(const QStringList &row, bool separateDateTime, const QString &separator,
                                      const QString &optionalText, bool withOptional, const QString &lineEnd)
{
    QStringList cells;
    cells.reserve(row.size());
    if (withOptional)
        cells << csvField(optionalText, separator);
    // Cells 0 and 1 are date and time, cell 2 both together: D, T, DT, 5 becomes D,T,5 when
    // separate and DT,5 otherwise.
    for (int i = 0; i < row.size(); ++i) {
        if (i < 2 && !separateDateTime)
            continue;
        if (i == 2 && separateDateTime)
            continue;
        cells << csvField(row.at(i), separator);
    }
    return cells.join(separator) + lineEnd;
}

bool TSaveGroupFormatFile::writeContent(QIODevice &out)
{
    const TDownloadOptions &o = *m_model->tableOptions();
    const bool optional = !o.optionalColumnText.isEmpty();
    if (o.includeHeader) {
        const QString labels = rowLine(m_headerLabels, o.separateDateTime, o.fieldSeparator, tr("Optional"),
                                       optional, m_newline);
        // The optional cell is empty here but still written, which keeps each unit under its
        // label.
        const QString units = rowLine(m_headerUnits, o.separateDateTime, o.fieldSeparator, QString(), optional,
                                      m_newline);
        if (!put(out, labels.toUtf8()) || !put(out, units.toUtf8()))
            return false;
    }
    // A cancel ends the loop between rows and still returns true; false means that put failed.
    for (int row = 0; row < m_model->tableRowCount() && !isCancelRequested(); ++row) {
        const QString line = rowLine(m_model->tableRowValues(row), o.separateDateTime, o.fieldSeparator,
                                     o.optionalColumnText, optional, m_newline);
        if (!put(out, line.toUtf8()))
            return false;
        setRowsDone(row + 1);
    }
    return true;
}
