#pragma once

#include "treading.h"

#include <QVector>

// Appends readings to a list that others read by index while it fills (the data tab draws a download's readings
// as they arrive). A full QVector copies itself whole into new memory; at a million readings that one copy holds
// the main thread for seconds where new memory is slow to come by (a busy machine, a phone). Here a large list
// grows alongside the appends instead: from three quarters full, every append also copies a few readings into a
// list of twice the capacity, which takes the list's place once it holds them all, long before the list is full.
// At every moment the list holds every reading appended so far, in order, and the cost of one append stays
// bounded. The list it replaces is released on a worker thread. Small lists grow as TDownloadOptions::appendTo
// grows them.
//
// Main thread (the thread that appends). Nobody else may change the list while it is attached.
class TReadingAppender
{
public:
    TReadingAppender() = default;
    TReadingAppender(const TReadingAppender &) = delete;
    TReadingAppender &operator=(const TReadingAppender &) = delete;
    ~TReadingAppender();

    // The list to append to (nullptr: none); a growth in progress for the list before is given up.
    void attach(QVector<TReading> *list);
    void append(const TReading &reading);

    // From this capacity on a list grows alongside the appends; below it, a copy of the whole list is short.
    static constexpr int kGrowAlongFrom = 32768;

private:
    void copyAhead(int count);
    // The larger list replaces the list, which goes to be released.
    void takeOver();
    void dropNext();

    QVector<TReading> *m_list = nullptr;
    QVector<TReading> m_next; // the larger list, filled with copies of the list's readings while growing
    int m_copied = 0;         // readings of the list copied into m_next
    bool m_growing = false;
    const TReading *m_fromData = nullptr; // the list's readings as they were copied: a change drops the copies
};
