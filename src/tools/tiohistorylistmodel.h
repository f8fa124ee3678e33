#pragma once

#include "tsecretlinestream.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QVector>

class TIOClient;

// One recorded chunk of station traffic.
struct TIOHistoryEntry
{
    QDateTime timestamp; // local time at which the model recorded the chunk
    bool rx = false;     // true: received from the station; false: sent to it
    QByteArray data;     // the chunk exactly as written or read
};

// The raw traffic of the station link as a ring of chunks, newest last. Lives in the main thread; the I/O
// client reaches it only through the three notice signals reset, addRx and addTx (see attachTo), which are queued to the
// slots of the same names. The history lock guards the ring and is never held while a signal is emitted.
class TIOHistoryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        HexTextRole = Qt::UserRole + 1,
        AsciiTextRole,
        RxRole,
        TimestampRole,
    };

    explicit TIOHistoryListModel(QObject *parent = nullptr);
    ~TIOHistoryListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A copy of the entry in ring slot idx (as reported by rx or tx); an empty entry outside the ring.
    TIOHistoryEntry entry(int idx) const;
    // Ring slot of a row, as data() maps it; -1 outside the rows.
    int slotOfRow(int row) const;
    int capacity() const;

    // Formatting of a chunk, as the roles give it.
    static QString hexText(const QByteArray &data);
    static QString asciiText(const QByteArray &data);
    static QString timestampText(const QDateTime &timestamp);

    // Records the history of this link from now on (its notices are queued into this model's thread), and
    // becomes the history that of() gives for the link.
    void attachTo(const TIOClient *io);
    // The history attached to this link (the latest attached one that still exists); null when none. Tools
    // that are made by QML reach the history of the program's link this way. Main thread.
    static TIOHistoryListModel *of(const TIOClient *io);

    // Ring size chosen at every reset: 256 on mobile platforms, 2048 otherwise. Tests may set another.
    static void setCapacityOverride(int slotCount);

signals:
    void reset();
    void addRx(const QByteArray &ba);
    void addTx(const QByteArray &ba);
    void rx(int idx);
    void tx(int idx);

public slots:
    void setAvailableWidthInFormattedChars(int i);
    void resetSlot();
    void addRxSlot(const QByteArray &ba);
    void addTxSlot(const QByteArray &ba);

private:
    void record(const QByteArray &ba, bool isRx);
    int rowCountLocked() const;

    mutable QMutex m_lock;
    QVector<TIOHistoryEntry> m_ring;
    int m_head = 0;
    int m_tail = 0;
    int m_availableWidth = 0;
    TSecretLineStream m_secretLines;
};
