/*
 * Turns the station's current readings into dashboard rows. data() reads the station on each call,
 * so the model stores no reading, only the row count it last announced and the label width. The
 * page's data and setup signals both end in updateRows(), which brings that count in line with the
 * readings and then has the views read the rows again. Between a change of the readings and that
 * call the two counts may differ.
 */
#include "tmrvdashboardlistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmrv.h"
#include "tpagelookup.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMrvDashboardRows, "quillmar.mrv")

TMrvDashboardListModel::TMrvDashboardListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // A failed lookup or cast leaves this null; the model then shows what the station holds but
    // follows no changes.
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(parent));
    if (TAppContext *context = TAppContext::instance())
        m_station = dynamic_cast<TMrv *>(context->station());
    // No view is attached during construction, so the first count needs no insert signals; the
    // updateRows() below finds nothing to add or drop.
    m_rows = readingCount();
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::currentDataChanged, this, &TMrvDashboardListModel::onCurrentDataChanged);
        // onSetupChanged has two overloads, so the form that takes the bool has to be picked
        // explicitly.
        connect(m_deviceView, &TDeviceView::setupChanged, this,
                qOverload<bool>(&TMrvDashboardListModel::onSetupChanged));
    }
    updateRows();
}

int TMrvDashboardListModel::readingCount() const
{
    return m_station ? int(m_station->currentData.size()) : 0;
}

int TMrvDashboardListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no rows under a row. The count is the announced one, not the live one,
    // because views must see rows change only between the begin and end calls.
    return parent.isValid() ? 0 : m_rows;
}

QVariant TMrvDashboardListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // Checked against the live readings, not m_rows: with 5 rows announced and 3 readings left,
    // rows 3 and 4 give an empty value instead of reading past the list.
    if (!m_station || !index.isValid() || row < 0 || row >= readingCount()) {
        qCDebug(lcMrvDashboardRows) << "Bad pointer or index in MRV dashboard list model" << row;
        return QVariant();
    }
    using Shared = TQV3DashboardListModel;
    // A row is its reading's channel: found by the reading's number, wherever the logger lists it.
    const QString &channel = m_station->currentData.at(row).name;
    switch (role) {
    case Shared::IconSourceRole:
        return m_station->channelIconSourceOf(channel);
    case Shared::ActiveRole:
        return true;
    case SupportsManualEntryRole:
        return m_station->isManualEntryChannel(channel);
    case SupportsCalibrationRole:
        return m_station->isInstantaneousChannel(channel);
    case ChannelNumberRole:
        return channel;
    default:
        // The roles 257 to 262 are those of the QV3 dashboard's rows.
        return Shared::readingData(m_station->currentData.at(row), row, role);
    }
}

QHash<int, QByteArray> TMrvDashboardListModel::roleNames() const
{
    using Shared = TQV3DashboardListModel;
    return {{Shared::MonikerRole, "moniker"},
            {Shared::MeasLabelRole, "measLabel"},
            {Shared::IconSourceRole, "iconSource"},
            {Shared::ActiveRole, "active"},
            {Shared::CurrentValueRole, "currentValue"},
            {Shared::TimestampRole, "timestamp"},
            {SupportsManualEntryRole, "supportsManualEntry"},
            {SupportsCalibrationRole, "supportsCalibration"},
            {ChannelNumberRole, "channelNumber"}};
}

void TMrvDashboardListModel::updateRows()
{
    // Rows are added or dropped at the end only: from 3 to 5 readings inserts rows 3 to 4, from 5
    // to 3 removes them again. m_rows has to change between the begin and end calls.
    const int target = qMax(0, readingCount());
    if (target > m_rows) {
        beginInsertRows(QModelIndex(), m_rows, target - 1);
        m_rows = target;
        endInsertRows();
    } else if (target < m_rows) {
        beginRemoveRows(QModelIndex(), target, m_rows - 1);
        m_rows = target;
        endRemoveRows();
    }
    // A reordered or renewed list of the same length shows up only through this signal. With no
    // rows there is no last index to name.
    if (m_rows > 0)
        emit dataChanged(index(0), index(m_rows - 1));
}

void TMrvDashboardListModel::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    updateRows();
}

void TMrvDashboardListModel::onCurrentDataChanged()
{
    // The label width is renewed here and not on a setup change. Without a station it falls back
    // to the minimum.
    m_maxLabelCharCount =
        m_station ? TQV3DashboardListModel::maxLabelLength(m_station->currentData) : TQV3DashboardListModel::kMinLabelCharCount;
    emit maxLabelCharCountChanged();
    updateRows();
}
