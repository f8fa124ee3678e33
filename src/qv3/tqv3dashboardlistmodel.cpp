#include "tqv3dashboardlistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tnondefaultsstation.h"
#include "tpagelookup.h"
#include "tstation.h"

TQV3DashboardListModel::TQV3DashboardListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(parent));
    if (TAppContext *context = TAppContext::instance())
        m_station = context->station();
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::currentDataChanged, this, &TQV3DashboardListModel::onCurrentDataChanged);
        connect(m_deviceView, &TDeviceView::setupChanged, this, &TQV3DashboardListModel::onSetupChanged);
    }
}

int TQV3DashboardListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_station)
        return 0;
    return qMax(0, m_station->getMeasurementCount());
}

QVariant TQV3DashboardListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!m_station || !index.isValid() || row < 0 || row >= rowCount() || row >= m_station->currentData.size())
        return QVariant();
    const TReading &reading = m_station->currentData.at(row);
    switch (role) {
    case MonikerRole:
        return QStringLiteral("M%1").arg(row + 1);
    case MeasLabelRole:
        return reading.label;
    case IconSourceRole:
        if (auto *station = dynamic_cast<TNonDefaultsStation *>(m_station))
            return station->getIconSource(row);
        return QString();
    case ActiveRole:
        return reading.active;
    case CurrentValueRole:
        return reading.valueText();
    case TimestampRole:
        return reading.timestampText();
    case AlarmStatusRole:
        return reading.alarmStatus;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TQV3DashboardListModel::roleNames() const
{
    return {{MonikerRole, "moniker"},           {MeasLabelRole, "measLabel"}, {IconSourceRole, "iconSource"},
            {ActiveRole, "active"},             {CurrentValueRole, "currentValue"},
            {TimestampRole, "timestamp"},       {AlarmStatusRole, "alarmStatus"}};
}

int TQV3DashboardListModel::count() const
{
    if (!m_station)
        return 0;
    int n = 0;
    for (const TReading &reading : qAsConst(m_station->currentData))
        n += reading.active ? 1 : 0;
    return n;
}

void TQV3DashboardListModel::refreshAllRows()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1));
}

void TQV3DashboardListModel::onCurrentDataChanged()
{
    refreshAllRows();
    m_maxLabelCharCount = kMinLabelCharCount;
    if (m_station) {
        for (const TReading &reading : qAsConst(m_station->currentData)) {
            if (reading.active)
                m_maxLabelCharCount = qMax(m_maxLabelCharCount, int(reading.label.size()));
        }
    }
    emit maxLabelCharCountChanged();
    emit countChanged();
}

void TQV3DashboardListModel::onSetupChanged(bool bMeta)
{
    // Labels, values and alarms come from the readings; only sensor metadata (the icons) follows the setup.
    if (bMeta)
        refreshAllRows();
}
