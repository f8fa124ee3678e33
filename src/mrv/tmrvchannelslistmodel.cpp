/*
 * Presents the station's channels as rows of a Qt list, reading the texts live from the working
 * setup and caching nothing but the row count. The count is taken at construction and later
 * follows the device view's setup change signal or a removal announced through removeOneRow. Views
 * rely on that cached count, so after construction it changes between the matching begin and end
 * calls.
 */
#include "tmrvchannelslistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmrv.h"
#include "tpagelookup.h"

#include <algorithm>

// When the lookup finds no TDeviceView nothing is connected, and the count then moves only through
// direct calls.
TMrvChannelsListModel::TMrvChannelsListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(parent)))
    , m_count(channelCount())
{
    if (m_deviceView)
        connect(m_deviceView, &TDeviceView::setupChanged, this, &TMrvChannelsListModel::onSetupChanged);
}

// A station of another kind also gives null here, so callers must test the result.
TMrv *TMrvChannelsListModel::station()
{
    TAppContext *context = TAppContext::instance();
    return context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
}

int TMrvChannelsListModel::channelCount()
{
    TAppContext *context = TAppContext::instance();
    TStation *s = context ? context->station() : nullptr;
    return s ? std::max(0, s->getActiveMeasurementCount()) : 0;
}

void TMrvChannelsListModel::updateCount()
{
    const int count = channelCount();
    // Qt takes inclusive row ranges: growing from 3 to 5 announces rows 3 to 4, and shrinking from
    // 5 to 3 announces the same two.
    if (count > m_count) {
        beginInsertRows(QModelIndex(), m_count, count - 1);
        m_count = count;
        endInsertRows();
    } else if (count < m_count) {
        beginRemoveRows(QModelIndex(), count, m_count - 1);
        m_count = count;
        endRemoveRows();
    } else {
        return;
    }
    emit countChanged();
}

void TMrvChannelsListModel::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    updateCount();
    // An empty model has no last row to name, so the signal is skipped at zero.
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1));
}

int TMrvChannelsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int TMrvChannelsListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TMrvChannelsListModel::data(const QModelIndex &index, int role) const
{
    TMrv *mrv = station();
    const int row = index.row();
    // The row is checked against the setup itself, because the cached count can lag behind a
    // channel list that has just shrunk.
    if (!mrv || row < 0 || row >= mrv->workingSetup().channels.size())
        return QVariant();
    if (role != LabelRole && role != ChannelIdRole)
        return QVariant();
    const TMrvChannel &channel = *mrv->workingSetup().channels.at(row);
    constexpr quint32 ChannelModuleCode = 304;
    if (!TMrvSetup::findModule(channel, ChannelModuleCode))
        return QString();
    const QString number = TMrvSetup::channelNumber(channel);
    if (role == ChannelIdRole)
        return number;
    // Both texts go in with one arg call, so a channel name that itself contains "%2" is left as
    // it is.
    return QStringLiteral("%1 (%2)").arg(TMrvSetup::channelName(channel), number);
}

QHash<int, QByteArray> TMrvChannelsListModel::roleNames() const
{
    return {{LabelRole, "label"}, {ChannelIdRole, "channelID"}};
}
