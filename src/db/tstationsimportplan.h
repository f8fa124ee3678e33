#pragma once

#include "tstationsettings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>

// What an import of a stations document would write, checked whole before the user is asked and before
// anything is touched. A document is refused (error()) when its shape is wrong, when it names a file outside
// the assets folder or holds a relay field with control characters, when station or metadata ids are out of
// range or clash, when a picture or the document is over the stations file limits (TStationsFileLimits), or
// when it holds no station that can be imported: a refused import never empties the database.
//
// Single records that cannot be taken whole (incomplete, no name, a name with control characters, a number out
// of range, ...) are left out and listed in skipped(), in the user's language. Metadata rows whose station is
// not imported are dropped. Stations without an id get ids after the largest one of the file, in file order.
//
// A plain value; main thread (the texts are translated on the calling thread).
class TStationsImportPlan
{
    Q_DECLARE_TR_FUNCTIONS(TStationsImportPlan)

public:
    // Checks a document for a database whose placeholder row has placeholderId (-1: none).
    static TStationsImportPlan check(const QJsonDocument &document, int placeholderId);

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QStringList skipped() const { return m_skipped; }

    // What the import writes (valid plans only).
    QList<TStationSettings> stations;
    QJsonArray metadata;
    QJsonArray assets;

private:
    QString m_error;
    QStringList m_skipped;
};
