/*
 * Keeps the latest chunks received and sent on a link in a ring of fixed size and offers them to
 * views as list rows, oldest first. The link's signals are passed on to the model's own signals,
 * whose slots end in record() or resetSlot(). Rows run from m_head up to but not including m_tail,
 * so one slot stays free and an equal head and tail mean an empty ring. The lock guards the ring
 * and both positions, while received bytes first pass a filter that holds back secret values.
 */
#include "tiohistorylistmodel.h"

#include "tioclient.h"
#include "tplatforminfo.h"

#include <QAtomicInt>
#include <QHash>

namespace {
QAtomicInt g_capacityOverride(0);

// Link -> its history, for of(). Main thread only.
QHash<const TIOClient *, TIOHistoryListModel *> &historyOfLink()
{
    static QHash<const TIOClient *, TIOHistoryListModel *> map;
    return map;
}

int chooseCapacity()
{
    const int forced = g_capacityOverride.loadRelaxed();
    // One slot of the ring stays free, so a single slot could hold no row; 1 or less therefore
    // selects the platform's size. The choice is read at each reset, so a new override leaves a
    // filled ring alone until then.
    if (forced > 1)
        return forced;
    return TPlatformInfo::isMobile() ? 256 : 2048;
}
}

TIOHistoryListModel::TIOHistoryListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(this, &TIOHistoryListModel::reset, this, &TIOHistoryListModel::resetSlot);
    connect(this, &TIOHistoryListModel::addRx, this, &TIOHistoryListModel::addRxSlot);
    connect(this, &TIOHistoryListModel::addTx, this, &TIOHistoryListModel::addTxSlot);
    // Gives the ring its slots before the first chunk arrives; record() divides by the ring size
    // and relies on it not being zero.
    resetSlot();
}

TIOHistoryListModel::~TIOHistoryListModel()
{
    auto &map = historyOfLink();
    // One model may be entered for several links, so the whole map is searched; an entry left
    // behind would make of() return a deleted model.
    for (auto it = map.begin(); it != map.end();) {
        if (it.value() == this)
            it = map.erase(it);
        else
            ++it;
    }
}

void TIOHistoryListModel::setCapacityOverride(int slotCount)
{
    g_capacityOverride.storeRelaxed(slotCount);
}

int TIOHistoryListModel::capacity() const
{
    QMutexLocker lock(&m_lock);
    return m_ring.size();
}

int TIOHistoryListModel::rowCountLocked() const
{
    const int cap = m_ring.size();
    // The remainder of a negative number is negative in C++, hence the second step: with 8 slots,
    // head 5 and tail 2, -3 becomes 5 rows. The zero check keeps an unsized ring from being a
    // divisor.
    return cap == 0 ? 0 : ((m_tail - m_head) % cap + cap) % cap;
}

int TIOHistoryListModel::rowCount(const QModelIndex &) const
{
    QMutexLocker lock(&m_lock);
    return rowCountLocked();
}

QHash<int, QByteArray> TIOHistoryListModel::roleNames() const
{
    return {
        {HexTextRole, "hexText"},
        {AsciiTextRole, "asciiText"},
        {RxRole, "rx"},
        {TimestampRole, "timestamp"},
    };
}

int TIOHistoryListModel::slotOfRow(int row) const
{
    QMutexLocker lock(&m_lock);
    if (row < 0 || row >= rowCountLocked())
        return -1;
    // Rows wrap around the end of the ring: with 8 slots and head 3, row 6 lies in slot 1.
    return (m_head + row) % m_ring.size();
}

QVariant TIOHistoryListModel::data(const QModelIndex &index, int role) const
{
    if (role < HexTextRole || role > TimestampRole)
        return QVariant();
    TIOHistoryEntry e;
    {
        QMutexLocker lock(&m_lock);
        const int row = index.row();
        // Checked under the lock so that a stale index after a reset never reads outside the ring.
        if (row < 0 || row >= rowCountLocked())
            return QVariant();
        // Copied out so that the text is formatted after the lock is released and a concurrent
        // change cannot touch it.
        e = m_ring.at((m_head + row) % m_ring.size());
    }
    switch (role) {
    case HexTextRole:
        return hexText(e.data);
    case AsciiTextRole:
        return asciiText(e.data);
    case RxRole:
        return e.rx;
    case TimestampRole:
        return timestampText(e.timestamp);
    }
    return QVariant();
}

TIOHistoryEntry TIOHistoryListModel::entry(int idx) const
{
    QMutexLocker lock(&m_lock);
    // The index is a slot of the ring, as rx(), tx() and slotOfRow() give it, not a row; a slot
    // not yet written yields an empty entry.
    if (idx < 0 || idx >= m_ring.size())
        return TIOHistoryEntry();
    return m_ring.at(idx);
}

QString TIOHistoryListModel::hexText(const QByteArray &data)
{
    static const char digits[] = "0123456789ABCDEF";
    QString text;
    // Three characters for each byte, the trailing space included: 0x4F becomes "4F ".
    text.reserve(data.size() * 3);
    for (const char c : data) {
        const auto b = static_cast<unsigned char>(c);
        text.append(QLatin1Char(digits[b >> 4]));
        text.append(QLatin1Char(digits[b & 0x0F]));
        text.append(QLatin1Char(' '));
    }
    return text;
}

QString TIOHistoryListModel::asciiText(const QByteArray &data)
{
    QString text;
    text.reserve(data.size());
    for (const char c : data) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b >= 0x20 && b <= 0x7E ? QLatin1Char(static_cast<char>(b)) : QLatin1Char('.'));
    }
    return text;
}

QString TIOHistoryListModel::timestampText(const QDateTime &timestamp)
{
    return timestamp.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss:zzz"));
}

void TIOHistoryListModel::setAvailableWidthInFormattedChars(int i)
{
    // Kept for the data-flow page; no role depends on it.
    m_availableWidth = i;
}

void TIOHistoryListModel::resetSlot()
{
    // Bytes still held back belong to the old history and must not surface in the new one.
    m_secretLines.clear();
    beginResetModel();
    {
        QMutexLocker lock(&m_lock);
        m_head = 0;
        m_tail = 0;
        m_ring.clear();
        m_ring.resize(chooseCapacity());
    }
    endResetModel();
}

void TIOHistoryListModel::addRxSlot(const QByteArray &ba)
{
    // A setup the station sends names secret values; they are hidden line by line, so a secret value waits for
    // its line end (or the next command) and then shows as the mask. Everything else shows at once.
    const QByteArray shown = m_secretLines.feed(ba);
    // Nothing is recorded while the filter holds back all the bytes, but a chunk that arrived
    // empty still gets its row.
    if (!shown.isEmpty() || ba.isEmpty())
        record(shown, true);
}

void TIOHistoryListModel::addTxSlot(const QByteArray &ba)
{
    // What is still held back was received before this command, so it is recorded first to keep
    // the rows in order of time.
    const QByteArray held = m_secretLines.flush();
    if (!held.isEmpty())
        record(held, true);
    record(ba, false);
}

void TIOHistoryListModel::record(const QByteArray &ba, bool isRx)
{
    // Only this (the main) thread changes the ring, so the decision taken here still holds when the
    // change is made below; views are told before and after the change, never while the lock is held.
    int s = 0;
    int cap = 0;
    int newRow = -1;
    {
        QMutexLocker lock(&m_lock);
        cap = m_ring.size();
        s = m_tail;
        // A new row appears only while a slot is to spare, and its number is the current row
        // count. With 8 slots, head 0 and tail 7 the ring is full: slot 7 is written, tail becomes
        // 0, head 1, and the count stays at 7.
        if ((s + 1) % cap != m_head)
            newRow = ((s - m_head) % cap + cap) % cap;
    }
    if (newRow >= 0)
        beginInsertRows(QModelIndex(), newRow, newRow);
    {
        QMutexLocker lock(&m_lock);
        TIOHistoryEntry &e = m_ring[s];
        e.rx = isRx;
        e.data = ba;
        e.timestamp = QDateTime::currentDateTime();
        m_tail = (s + 1) % cap;
        if (m_tail == m_head)
            m_head = (m_head + 1) % cap; // full: the oldest chunk makes room
    }
    // In a full ring every row now shows the chunk after its former one, so all rows, 0 to cap -
    // 2, are announced as changed; the empty role list stands for all roles.
    if (newRow >= 0)
        endInsertRows();
    else
        emit dataChanged(index(0), index(cap - 2), QVector<int>());
    // Sent last, when the entry is stored and the views know of it, so a receiver can pass the
    // slot number straight to entry().
    if (isRx)
        emit rx(s);
    else
        emit tx(s);
}

void TIOHistoryListModel::attachTo(const TIOClient *io)
{
    // Call this once for each link: a second call would connect the signals again and record each
    // chunk twice.
    connect(io, &TIOClient::historyReset, this, &TIOHistoryListModel::reset);
    connect(io, &TIOClient::historyRx, this, &TIOHistoryListModel::addRx);
    connect(io, &TIOClient::historyTx, this, &TIOHistoryListModel::addTx);
    historyOfLink().insert(io, this);
}

TIOHistoryListModel *TIOHistoryListModel::of(const TIOClient *io)
{
    return io ? historyOfLink().value(io, nullptr) : nullptr;
}
