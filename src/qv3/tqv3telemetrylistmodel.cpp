/*
 * Pairs a cached row count with setup values read live from the current station. The constructor
 * takes the first count; after that the device page's two signals drive the model, a version
 * change resizing the list and a setup change announcing new contents. data() checks rows against
 * the cached count, so a view sees a different number of rows only after onVersionChanged() has
 * announced it.
 */
#include "tqv3telemetrylistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tpagelookup.h"
#include "tqv3.h"

#include <QCoreApplication>

TQV3TelemetryListModel::TQV3TelemetryListModel(QObject *parent) : QAbstractListModel(parent)
{
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView());
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::setupChanged, this,
                QOverload<bool>::of(&TQV3TelemetryListModel::onSetupChanged));
        connect(m_deviceView, &TDeviceView::versionChanged, this, &TQV3TelemetryListModel::onVersionChanged);
    }
    // Set without row signals, since no view can be attached during construction.
    // onVersionChanged() then does work only if the station's count differs from this one.
    m_count = stationTxCount();
    onVersionChanged();
}

TQV3TelemetryListModel::~TQV3TelemetryListModel() = default;

TQV3 *TQV3TelemetryListModel::station()
{
    TAppContext *context = TAppContext::instance();
    // The cast also gives null for a station of another type, which callers treat like having no
    // station.
    return context ? dynamic_cast<TQV3 *>(context->station()) : nullptr;
}

int TQV3TelemetryListModel::stationTxCount() const
{
    TQV3 *qv3 = station();
    return qv3 ? qv3->txCount() : 0;
}

int TQV3TelemetryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int TQV3TelemetryListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QHash<int, QByteArray> TQV3TelemetryListModel::roleNames() const
{
    return {{MonikerRole, "moniker"},       {TelemetryEnabledRole, "telemetryEnabled"},
            {LabelRole, "label"},           {IconSourceRole, "iconSource"},
            {ModelRole, "model"},           {ScheduledIntervalRole, "scheduledInterval"}};
}

QVariant TQV3TelemetryListModel::data(const QModelIndex &index, int role) const
{
    // Qt's own roles get no value, as views expect; any other role outside the table reads as an empty text.
    if (role < Qt::UserRole)
        return QVariant();
    TQV3 *qv3 = station();
    const int row = index.row();
    if (!qv3 || !index.isValid() || row < 0 || row >= m_count || role < MonikerRole || role > ScheduledIntervalRole)
        return QString();
    // Builds the setup key: row 2 reads "TX3 ENABLE", "TX3 LABEL" and so on.
    const QString prefix = QStringLiteral("TX%1 ").arg(row + 1);
    TNonDefaultsSetup *setup = qv3->setup;
    switch (role) {
    case MonikerRole:
        return QStringLiteral("TX%1").arg(row + 1);
    case TelemetryEnabledRole:
        return setup->value(prefix + QStringLiteral("ENABLE")).toUpper() == QLatin1String("ON");
    case LabelRole:
        return setup->value(prefix + QStringLiteral("LABEL"));
    case IconSourceRole:
        return QStringLiteral("qrc:///Images/SatelliteIcon2.png");
    case ModelRole:
        // In the user's language, as the editor's list of radio types shows it.
        return QCoreApplication::translate("TQV3Telemetry",
                                           setup->value(prefix + QStringLiteral("RADIO TYPE")).toUtf8().constData());
    case ScheduledIntervalRole:
        // Any kind other than "ALARM", an empty one included, shows the scheduled interval.
        return setup->value(prefix + QStringLiteral("KIND")).toUpper() == QLatin1String("ALARM")
            ? setup->value(prefix + QStringLiteral("ALARM INTERVAL"))
            : setup->value(prefix + QStringLiteral("SCHEDULED INTERVAL"));
    default:
        return QString();
    }
}

int TQV3TelemetryListModel::countEnabled() const
{
    TQV3 *qv3 = station();
    return qv3 ? qv3->enabledTxCount() : 0;
}

void TQV3TelemetryListModel::onVersionChanged()
{
    const int c = m_count;
    const int t = stationTxCount();
    // Only the tail of the list changes: going from 5 to 8 slots inserts rows 5 to 7, going back
    // removes the same rows. m_count must change between the begin and end calls, because views
    // read rowCount() around them.
    if (c < t) {
        beginInsertRows(QModelIndex(), c, t - 1);
        m_count = t;
        endInsertRows();
    } else if (t < c) {
        beginRemoveRows(QModelIndex(), t, c - 1);
        m_count = t;
        endRemoveRows();
    } else {
        return;
    }
    emit countChanged();
    emit countEnabledChanged();
}

// The empty role list tells views that all roles may have changed. An empty list skips
// dataChanged(), as it has no first or last index to name.
void TQV3TelemetryListModel::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    if (m_count > 0)
        emit dataChanged(index(0, 0), index(m_count - 1, 0), {});
    emit countEnabledChanged();
}
