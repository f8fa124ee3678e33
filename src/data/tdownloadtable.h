#pragma once

#include <QStringList>

class TDownloadOptions;

// A table of downloaded readings as the data-file writers read it: the data tab's models implement it (the table
// model for the MRV data files, the grouped model for the grouped table). The writers call it from their worker
// thread while the progress dialog keeps the page from changing it.
class TDownloadTable
{
public:
    virtual ~TDownloadTable();

    // The download record whose readings and format settings the table shows.
    virtual const TDownloadOptions *tableOptions() const = 0;
    virtual int tableRowCount() const = 0;
    // One row of the grouped table: the date text, the time text, the date and time text, then one value text per
    // measurement (empty where it has no reading at that time). Tables without grouping give nothing.
    virtual QStringList tableRowValues(int row) const;
};
