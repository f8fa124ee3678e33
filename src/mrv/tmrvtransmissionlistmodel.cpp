/*
 * Keeps a cached row count in step with a list in the station's working setup and brackets each
 * change of it with the begin and end calls Qt's item models need. Setup changes come in from the
 * device page, go through resync() and leave as count signals. An add or a removal edits the setup
 * first and then goes out through commit(), whose page signal comes back into onSetupChanged().
 * The subclass supplies the access to the list.
 */
#include "tmrvtransmissionlistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tpagelookup.h"

TMrvTransmissionListModel::TMrvTransmissionListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(parent)))
{
    // Without a device page the model still works, but it hears only of its own changes.
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TMrvTransmissionListModel::onSetupLoaded);
        connect(m_deviceView, &TDeviceView::setupChanged, this,
                qOverload<bool>(&TMrvTransmissionListModel::onSetupChanged));
    }
}

TMrv *TMrvTransmissionListModel::station()
{
    TAppContext *context = TAppContext::instance();
    return context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
}

// Sends no model signals, so it suits only the time before a view is attached. It calls a pure
// virtual method and so must not run from this class's own constructor.
void TMrvTransmissionListModel::initCount()
{
    TMrv *mrv = station();
    m_count = mrv ? setupCount(mrv->workingSetup()) : 0;
}

void TMrvTransmissionListModel::resync()
{
    TMrv *mrv = station();
    const int n = mrv ? setupCount(mrv->workingSetup()) : 0;
    // Rows grow and shrink at the end only: count 1 with two entries inserts row 1, count 2 with
    // none removes rows 0 to 1.
    if (n > m_count) {
        beginInsertRows(QModelIndex(), m_count, n - 1);
        m_count = n;
        endInsertRows();
    } else if (n < m_count) {
        beginRemoveRows(QModelIndex(), n, m_count - 1);
        m_count = n;
        endRemoveRows();
    }
}

void TMrvTransmissionListModel::announceCounts()
{
    emit rowCountChanged();
    emit canAddChanged();
    emit canDeleteChanged();
    if (m_deviceView)
        emit m_deviceView->statusChanged();
}

void TMrvTransmissionListModel::commit()
{
    if (TMrv *mrv = station())
        mrv->checkSetupChanged();
    if (m_deviceView) {
        emit m_deviceView->syncChanged();
        emit m_deviceView->setupChanged(false);
    }
}

void TMrvTransmissionListModel::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    resync();
    // An equal count does not mean equal entries, so all rows are refreshed. An empty list has no
    // row 0 to name.
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1));
    announceCounts();
}

bool TMrvTransmissionListModel::appendNewTx()
{
    TMrv *mrv = station();
    if (!mrv)
        return false;
    if (m_count >= MaxCount) {
        messageBox(fullText(), TMessageDlg::WarningIcon, tr("OK"));
        return false;
    }
    beginInsertRows(QModelIndex(), m_count, m_count);
    create(mrv->workingSetup());
    m_count = setupCount(mrv->workingSetup());
    endInsertRows();
    // Announces the count even when there is no page; with one, commit() brings the slot round
    // again and resync() finds nothing to do.
    onSetupChanged(false);
    commit();
    return true;
}

void TMrvTransmissionListModel::removeTx(int index)
{
    TMrv *mrv = station();
    if (!mrv || index < 0 || index >= m_count)
        return;
    beginRemoveRows(QModelIndex(), index, index);
    remove(mrv->workingSetup(), index);
    m_count = setupCount(mrv->workingSetup());
    // Ended before anyone hears of it: the page's setupChanged comes back here and to the editors, which must
    // see a finished removal.
    endRemoveRows();
    announceCounts();
    commit();
}

void TMrvTransmissionListModel::checkAppendNewTx()
{
    if (!canAdd())
        return;
    // The answer can come after the model is gone, hence the guarded pointer. appendNewTx() tests
    // the limit again at that time.
    QPointer<TMrvTransmissionListModel> self(this);
    messageBox(tr("Add new transmission?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               [self] {
                   if (self && self->appendNewTx())
                       emit self->txAppended(self->m_count - 1);
               },
               {});
}

void TMrvTransmissionListModel::checkRemoveTx(int index)
{
    if (index < 0 || index >= m_count)
        return;
    QPointer<TMrvTransmissionListModel> self(this);
    messageBox(tr("Delete this transmission?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               [self, index] {
                   if (!self || index >= self->m_count)
                       return;
                   self->removeTx(index);
                   emit self->txRemoved(index);
               },
               {});
}

int TMrvTransmissionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int TMrvTransmissionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TMrvTransmissionListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= m_count)
        return QVariant();
    TMrv *mrv = station();
    // The setup's list can be shorter than the cached count until the next resync(): with count 2
    // and one entry left, row 1 gets a null setup.
    const bool inSetup = mrv && row < setupCount(mrv->workingSetup());
    return rowData(inSetup ? &mrv->workingSetup() : nullptr, row, role);
}
