#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

class TDeviceView;
class TMrv;
class TMrvSetup;

// What the lists of IP and SMS transmissions of the MRV Communications tab share: rows that are the entries of a
// list of the current station's working setup (no copy is kept; each data() call reads the setup), at most two
// of them, adding with a "list is full" notice, removing by position, and the row count brought in line with the
// setup at each setup change of the device page ("deviceView", found when the model is made).
//
// After an add or a removal the station compares its setups and the device page tells every editor (syncChanged,
// setupChanged). Main thread only.
class TMrvTransmissionListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)
    Q_PROPERTY(int maxCount READ maxCount CONSTANT)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY canAddChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY canDeleteChanged)

public:
    static constexpr int MaxCount = 2;
    // Longest text a row line shows (mrvElideText).
    static constexpr unsigned RowTextLength = 18;

    explicit TMrvTransmissionListModel(QObject *parent = nullptr);

    int count() const { return m_count; }
    int maxCount() const { return MaxCount; }
    bool canAdd() const { return m_count < MaxCount; }
    bool canDelete() const { return m_count > 0; }

    // A new transmission at the end; with the list full the user is told and false returned.
    Q_INVOKABLE bool appendNewTx();
    // Removes the transmission at index; an index outside the rows does nothing.
    Q_INVOKABLE void removeTx(int index);
    // The section's questions: "Add new transmission?" (only while one can be added) and "Delete this
    // transmission?"; a Yes adds (txAppended with the new row) or removes (txRemoved).
    Q_INVOKABLE void checkAppendNewTx();
    Q_INVOKABLE void checkRemoveTx(int index);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    void onSetupLoaded() { onSetupChanged(false); }
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }

signals:
    void rowCountChanged();
    void canAddChanged();
    void canDeleteChanged();
    void txAppended(int row);
    void txRemoved(int row);

protected:
    static constexpr int FirstRole = Qt::UserRole + 1; // 257

    // The working setup's list of this kind: its size, a new entry at its end, one entry removed.
    virtual int setupCount(const TMrvSetup &setup) const = 0;
    virtual void create(TMrvSetup &setup) = 0;
    virtual void remove(TMrvSetup &setup, int index) = 0;
    // The notice shown when the list is full.
    virtual QString fullText() const = 0;
    // The value of a role (FirstRole on) for a row; setup is null when the setup's list no longer has the row
    // (only what does not read the entry can be given then).
    virtual QVariant rowData(const TMrvSetup *setup, int row, int role) const = 0;

    // Sets the row count from the working setup; for the constructor of a subclass (the list it counts is the
    // subclass's).
    void initCount();

private:
    static TMrv *station();
    // Inserts or removes rows at the end so that the row count is the setup's list size.
    void resync();
    void announceCounts();
    // The station compares its setups; the page's sync state and every editor follow.
    void commit();

    QPointer<TDeviceView> m_deviceView;
    int m_count = 0;
};
