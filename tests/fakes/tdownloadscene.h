#pragma once

#include "tlogteststation.h"
#include "tstationsettings.h"
#include "ttestdatabases.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TDownloadOptions;

// What a log download or a data file needs besides a link: the current station object (a TLogTestStation named
// "Weir"), the current station record, the program's databases and a fresh downloads folder, installed as the
// download context, the command client's record and the downloads setting. One at a time; the sources are
// removed on destruction.
class TDownloadScene
{
public:
    explicit TDownloadScene(const QString &stationType = QStringLiteral("Quavon QV3-1"));
    virtual ~TDownloadScene();

    // Fills the record for the span (2024-03-04 to 2024-03-10 on the station's clock) with neutral formats
    // (",", ".", MM/dd/yyyy, hh:mm:ss, units, no header or events) and fresh names in the downloads folder.
    void fillOptions(TDownloadOptions &options, const QString &span = QStringLiteral("Past week"));
    QString downloadsPath() const { return m_downloads.path(); }
    // Names of the files in the downloads folder that match the pattern.
    QStringList files(const QString &pattern = QStringLiteral("*")) const;
    // The name a download that ended early keeps a file under: named (the file's name for the span asked for) with
    // its two dates replaced by those of the first and last reading or event received in options, marked
    // incomplete.
    static QString keptName(const QString &named, const TDownloadOptions &options);

    // The program's databases, as the running program has them; first made, last gone.
    TTestDatabases databases;
    std::unique_ptr<TLogTestStation> station;
    TStationSettings record;

private:
    QTemporaryDir m_downloads;
};
