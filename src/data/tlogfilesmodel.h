#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QString>

// The files of the downloads folder for the page LogFilesDlg.qml: each with an icon, its name, modification time
// and size, the total space used, and sharing or deleting one file or all of them after a question. The listing
// is read by initialize and kept in step by the deletions only. Questions and failures go to the user through
// TUserMessage. Main thread.
class TLogFilesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString spaceUsed READ spaceUsed NOTIFY spaceUsedChanged)

public:
    enum Roles { IconSourceRole = Qt::UserRole + 1, NameRole, TimestampRole, SizeRole };

    explicit TLogFilesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return m_files.size(); }
    QString spaceUsed() const { return m_spaceUsed; }
    // Row of the newest file (the capture file only when it is alone), as set by the last summary.
    int currentIndex() const { return m_currentIndex; }
    // "%1 kB" below 1000000 bytes, else "%1 MB", two decimals (1024 and 1048576 bytes to the unit).
    static QString spaceText(qint64 bytes);

    Q_INVOKABLE void initialize();
    Q_INVOKABLE void saveFileAs(int index);
    Q_INVOKABLE void checkDeleteLogFile(QString fileName, int index);
    Q_INVOKABLE void checkDeleteAllLogFiles();

signals:
    void countChanged();
    void spaceUsedChanged();
    void currentIndexChanged(int currentIndex);
    void showLogFileList();
    void hideLogFileList();

public slots:
    void deleteFilesCancel();
    void deleteAllLogFiles();
    void deleteTaggedLogFile();

private:
    void updateSummary();
    void setSpaceUsed(const QString &text);
    // Removes the file and its row; false (the user told) when the file could not be removed.
    bool deleteRow(int index);

    int m_currentIndex = 0;
    int m_taggedIndex = -1;
    QList<QFileInfo> m_files;
    QString m_spaceUsed;
};
