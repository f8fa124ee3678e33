/*
 * Serves the station's current readings as list rows, read from currentData at each request and
 * not copied. The number of rows comes from the station's measurement count, while count() tells
 * how many readings are active. New current data refreshes the rows, the longest label length and
 * the count; a setup change touches the rows only when its metadata flag is set.
 */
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
    // The list is flat, so a valid parent has no children. A negative measurement count is raised
    // to 0 below.
    if (parent.isValid() || !m_station)
        return 0;
    return qMax(0, m_station->getMeasurementCount());
}

QVariant TQV3DashboardListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // Rows can outnumber readings: with 16 slots and 4 readings, rows 4 to 15 exist but give an
    // empty value for every role.
    if (!m_station || !index.isValid() || row < 0 || row >= rowCount() || row >= m_station->currentData.size())
        return QVariant();
    const TReading &reading = m_station->currentData.at(row);
    switch (role) {
    case IconSourceRole:
        // The icon comes from the station and not from the reading, which is why a metadata change
        // has to refresh the rows.
        if (auto *station = dynamic_cast<TNonDefaultsStation *>(m_station))
            return station->getIconSource(row);
        return QString();
    case ActiveRole:
        return reading.active;
    case AlarmStatusRole:
        return reading.alarmStatus;
    default:
        return readingData(reading, row, role);
    }
}

QVariant TQV3DashboardListModel::readingData(const TReading &reading, int row, int role)
{
    switch (role) {
    case MonikerRole:
        return QStringLiteral("M%1").arg(row + 1);
    case MeasLabelRole:
        return reading.label;
    case CurrentValueRole:
        return reading.valueText();
    case TimestampRole:
        return reading.timestampText();
    default:
        return QVariant();
    }
}

int TQV3DashboardListModel::maxLabelLength(const QList<TReading> &readings)
{
    // Inactive readings are skipped: active labels "Stage" and "Precipitation" give 13, and
    // without an active reading the result stays 5.
    int longest = kMinLabelCharCount;
    for (const TReading &reading : readings) {
        if (reading.active)
            longest = qMax(longest, int(reading.label.size()));
    }
    return longest;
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
    // qAsConst keeps the loop from detaching, and so copying, a shared list.
    for (const TReading &reading : qAsConst(m_station->currentData))
        n += reading.active ? 1 : 0;
    return n;
}

void TQV3DashboardListModel::refreshAllRows()
{
    // With no rows the last index would be -1, so no signal is sent.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1));
}

void TQV3DashboardListModel::onCurrentDataChanged()
{
    refreshAllRows();
    // The new length is stored before its signal, since QML reads the property in response. Until
    // the first current data arrives it keeps the minimum of 5.
    m_maxLabelCharCount = m_station ? maxLabelLength(m_station->currentData) : kMinLabelCharCount;
    emit maxLabelCharCountChanged();
    emit countChanged();
}

void TQV3DashboardListModel::onSetupChanged(bool bMeta)
{
    // Labels, values and alarms come from the readings; only sensor metadata (the icons) follows the setup.
    if (bMeta)
        refreshAllRows();
}
