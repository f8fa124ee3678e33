/*
 * Answers any row request with an empty list for ungrouped tables.
 */
#include "tdownloadtable.h"

TDownloadTable::~TDownloadTable() = default;

QStringList TDownloadTable::tableRowValues(int) const
{
    return QStringList();
}
