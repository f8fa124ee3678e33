/*
 * Shows the files of the downloads folder as rows and removes them after a question. initialize
 * reads the folder into m_files, and updateSummary derives the newest row and the space used from
 * it, then and after a removal. The two check methods hide the list and ask; whichever answer
 * comes, its callback shows the list again. Both kinds of deletion go through deleteRow, which
 * keeps disk, rows and summary in step.
 */
#include "tlogfilesmodel.h"

#include "apphelpers.h"
#include "datalog.h"
#include "tappsettings.h"
#include "tdownloadoptions.h"
#include "tshareutils.h"
#include "tusermessage.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <algorithm>

TLogFilesModel::TLogFilesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int TLogFilesModel::rowCount(const QModelIndex &) const
{
    return m_files.size();
}

QHash<int, QByteArray> TLogFilesModel::roleNames() const
{
    return {{IconSourceRole, "iconSource"}, {NameRole, "name"}, {TimestampRole, "timestamp"}, {SizeRole, "size"}};
}

QVariant TLogFilesModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_files.size())
        return QVariant();
    const QFileInfo &file = m_files.at(row);
    switch (role) {
    case IconSourceRole:
        // The name alone decides the icon, and the match is case-sensitive.
        return file.fileName().contains(QLatin1String("_events_")) ? QStringLiteral("qrc:/Images/WrenchIconBlue.png")
                                                                  : QStringLiteral("qrc:/Images/MeasurementsIconBlue.png");
    case NameRole:
        return file.fileName();
    case TimestampRole:
        return appDateTimeText(file.lastModified());
    case SizeRole:
        return QLocale::system().toString(file.size()) + QLatin1Char(' ') + tr("bytes");
    default:
        return QVariant();
    }
}

// The limit is 1000000 but a megabyte divides by 1048576, so 999999 bytes read 976.56 kB and
// 1000000 bytes read 0.95 MB.
QString TLogFilesModel::spaceText(qint64 bytes)
{
    if (bytes >= 1000000)
        return tr("%1 MB").arg(QString::number(double(bytes) / 1048576.0, 'f', 2));
    return tr("%1 kB").arg(QString::number(double(bytes) / 1024.0, 'f', 2));
}

void TLogFilesModel::setSpaceUsed(const QString &text)
{
    if (m_spaceUsed == text)
        return;
    m_spaceUsed = text;
    emit spaceUsedChanged();
}

void TLogFilesModel::initialize()
{
    setSpaceUsed(QStringLiteral("0"));
    // An empty list has no valid row range to announce, hence the test here and before the
    // insertion.
    if (!m_files.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_files.size() - 1);
        m_files.clear();
        endRemoveRows();
    }
    const QString folder = TAppSettings::dataDownloadsDirectory(TAppSettings::scopedSettings().get());
    // QDir takes an empty path as the working directory, whose files must not be listed as
    // downloads.
    QList<QFileInfo> found = folder.isEmpty() ? QList<QFileInfo>()
                                              : QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    // The raw capture of the last download and the temporary files of one running are the program's own, not
    // the user's log files: they are neither listed, shared nor deleted from here.
    const QString capture = TDownloadOptions::captureFileBaseName();
    // remove_if keeps the order of what stays, so the rows remain sorted by name.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&capture](const QFileInfo &file) {
                                   return file.fileName().compare(capture, Qt::CaseInsensitive) == 0
                                       || file.fileName().endsWith(TDownloadOptions::partialSuffix());
                               }),
                found.end());
    if (!found.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, found.size() - 1);
        m_files = found;
        endInsertRows();
    }
    emit countChanged();
    updateSummary();
    emit currentIndexChanged(m_currentIndex);
}

// An empty list gives row 0 and 0.00 kB. Of files with the same time the first row wins, since
// only a later time replaces it.
void TLogFilesModel::updateSummary()
{
    m_currentIndex = 0;
    QDateTime newest;
    qint64 total = 0;
    for (int i = 0; i < m_files.size(); ++i) {
        const QFileInfo &file = m_files.at(i);
        const QDateTime modified = file.lastModified();
        if (!newest.isValid() || modified > newest) {
            m_currentIndex = i;
            newest = modified;
        }
        total += file.size();
    }
    setSpaceUsed(spaceText(total));
}

void TLogFilesModel::saveFileAs(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    TShareUtils share;
    share.shareFile(m_files.at(index).absoluteFilePath());
}

void TLogFilesModel::checkDeleteLogFile(QString fileName, int index)
{
    emit hideLogFileList();
    // The answer arrives in a callback without arguments, so the row is kept here until then. The
    // callbacks hold this, so the model has to outlive the question.
    m_taggedIndex = index;
    TUserMessage::show(tr("Delete") + QLatin1Char(' ') + fileName + QLatin1Char('?'), TUserMessage::WarningIcon,
                       tr("Yes"), tr("No"), [this] { deleteTaggedLogFile(); }, [this] { deleteFilesCancel(); });
}

void TLogFilesModel::checkDeleteAllLogFiles()
{
    emit hideLogFileList();
    TUserMessage::show(tr("Delete all log files?"), TUserMessage::WarningIcon, tr("Yes"), tr("No"),
                       [this] { deleteAllLogFiles(); }, [this] { deleteFilesCancel(); });
}

void TLogFilesModel::deleteFilesCancel()
{
    emit showLogFileList();
}

void TLogFilesModel::deleteTaggedLogFile()
{
    deleteRow(m_taggedIndex);
    emit showLogFileList();
}

void TLogFilesModel::deleteAllLogFiles()
{
    // From the last row up; a file that cannot be removed stops the run (the user is told which), so the same
    // file is never tried again and again.
    while (!m_files.isEmpty()) {
        // Each pass either shortens the list or ends the loop: with three files of which the
        // middle one cannot be removed, row 2 goes, row 1 fails and row 0 is not tried.
        if (!deleteRow(m_files.size() - 1))
            break;
    }
    emit showLogFileList();
}

bool TLogFilesModel::deleteRow(int index)
{
    // A row that does not exist counts as done: nothing is touched and no error is shown.
    if (index < 0 || index >= m_files.size())
        return true;
    const QString path = m_files.at(index).absoluteFilePath();
    // A file that has already gone from the disk loses its row like one removed here.
    if (!QFile::exists(path) || QFile::remove(path)) {
        beginRemoveRows(QModelIndex(), index, index);
        m_files.removeAt(index);
        endRemoveRows();
        emit countChanged();
        emit spaceUsedChanged();
        updateSummary();
        return true;
    }
    qCDebug(lcDownload).noquote() << "Failed deleting log file" << path;
    TUserMessage::show(tr("An error occurred deleting the file. Is the destination write-protected?") + QLatin1Char('\n')
                           + m_files.at(index).fileName(),
                       TUserMessage::ErrorIcon, tr("OK"));
    return false;
}
