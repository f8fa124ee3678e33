#include "treadingappender.h"

#include "tdownloadoptions.h"

#include <QtConcurrent>

#include <climits>

namespace {
// Readings copied into the larger list with each append. Growth starts with a quarter of the capacity free, so
// four copies an append would just finish before the list is full; eight finish it at half that.
constexpr int kCopiesPerAppend = 8;
// The largest list a QVector of readings can hold (its block stays below 2 GB).
constexpr int kMaxCapacity = int((INT_MAX - 64) / sizeof(TReading));

// Releases a list on a worker thread. Its readings share their texts with the list that replaced it, so freeing
// it is a long run of reference counts and one large block of memory, which the main thread need not wait for.
void releaseLater(QVector<TReading> &list)
{
    if (list.capacity() == 0)
        return;
    auto *old = new QVector<TReading>;
    old->swap(list);
    QtConcurrent::run([old] { delete old; });
}
} // namespace

TReadingAppender::~TReadingAppender()
{
    releaseLater(m_next);
}

void TReadingAppender::attach(QVector<TReading> *list)
{
    dropNext();
    m_list = list;
}

void TReadingAppender::dropNext()
{
    releaseLater(m_next);
    m_growing = false;
    m_copied = 0;
    m_fromData = nullptr;
}

void TReadingAppender::append(const TReading &reading)
{
    if (!m_list)
        return;
    QVector<TReading> &list = *m_list;
    // Someone else emptied or replaced the list: the copies made so far are of readings no longer there.
    if (m_growing && (list.constData() != m_fromData || m_copied > list.size()))
        dropNext();
    if (m_growing && list.size() == list.capacity()) {
        // Not expected (the copy runs well ahead of the appends), but no reading may wait for room.
        copyAhead(list.size());
        takeOver();
    }
    if (!m_growing) {
        const int capacity = list.capacity();
        if (capacity < kGrowAlongFrom || list.size() < capacity - capacity / 4 || capacity > kMaxCapacity / 2) {
            TDownloadOptions::appendTo(list, reading);
            return;
        }
        m_next.reserve(capacity * 2); // address space only: its memory is touched as the copies arrive
        m_copied = 0;
        m_growing = true;
        m_fromData = list.constData();
    }
    list.append(reading);
    m_fromData = list.constData();
    copyAhead(kCopiesPerAppend);
    if (m_copied == list.size())
        takeOver();
}

void TReadingAppender::copyAhead(int count)
{
    const QVector<TReading> &list = *m_list;
    const int end = qMin(list.size(), m_copied + count);
    for (; m_copied < end; ++m_copied)
        m_next.append(list.at(m_copied));
}

void TReadingAppender::takeOver()
{
    m_list->swap(m_next);
    dropNext();
}
