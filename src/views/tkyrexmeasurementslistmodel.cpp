/*
 * Presents numbered settings of the current station as list rows. Queries fetch the station
 * through station() and build a settings key from the row number, so a change of station shows at
 * the next query. The device page, looked up once in the constructor, serves only as the source of
 * the refresh signal.
 */
#include "tkyrexmeasurementslistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tnondefaultsstation.h"
#include "tpagelookup.h"

TKyrexMeasurementsListModel::TKyrexMeasurementsListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The cast gives null for a missing page or one of another type, and the connection is then
    // left out.
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    if (m_deviceView)
        connect(m_deviceView, &TDeviceView::setupChanged, this,
                qOverload<bool>(&TKyrexMeasurementsListModel::onSetupChanged));
}

TKyrexMeasurementsListModel::~TKyrexMeasurementsListModel() = default;

TNonDefaultsStation *TKyrexMeasurementsListModel::station() const
{
    TAppContext *context = TAppContext::instance();
    // A station of another type gives null just like no station, so callers need only the one
    // check.
    return context ? dynamic_cast<TNonDefaultsStation *>(context->station()) : nullptr;
}

// A flat list: rows under a row would make views recurse into the list itself.
int TKyrexMeasurementsListModel::rowCount(const QModelIndex &parent) const
{
    TNonDefaultsStation *st = station();
    return st && !parent.isValid() ? st->getMeasurementCount() : 0;
}

int TKyrexMeasurementsListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QHash<int, QByteArray> TKyrexMeasurementsListModel::roleNames() const
{
    return {{MonikerRole, "moniker"},   {ActiveRole, "active"}, {LabelRole, "label"},
            {IconSourceRole, "iconSource"}, {ModelRole, "model"}, {MeasurementIntervalRole, "measurementInterval"}};
}

QVariant TKyrexMeasurementsListModel::data(const QModelIndex &index, int role) const
{
    TNonDefaultsStation *st = station();
    const int row = index.row();
    if (!st || row < 0 || row >= st->getMeasurementCount())
        return QVariant();
    // Rows count from 0 but settings keys from 1: row 2 reads "M3 LABEL", while the icon and the
    // sensor metadata are looked up with row itself.
    const int n = row + 1;
    switch (role) {
    case MonikerRole:
        return QStringLiteral("M%1").arg(n);
    case ActiveRole:
        return st->setup->value(QStringLiteral("M%1 ACTIVE").arg(n)).toUpper() == QLatin1String("ON");
    case LabelRole:
        return st->setup->value(QStringLiteral("M%1 LABEL").arg(n));
    case IconSourceRole:
        return st->getIconSource(row);
    case ModelRole:
        // The metadata list may be shorter than the measurement count; such a row has an empty
        // model text.
        return row < st->sensorMetaData.size() ? st->sensorMetaData.at(row).model : QString();
    case MeasurementIntervalRole:
        return st->setup->value(QStringLiteral("M%1 MEAS INTERVAL").arg(n));
    default:
        return QVariant();
    }
}

int TKyrexMeasurementsListModel::countEnabled() const
{
    TNonDefaultsStation *st = station();
    return st ? st->getActiveMeasurementCount() : 0;
}

void TKyrexMeasurementsListModel::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    const int rows = rowCount();
    // Without rows the last index would be row -1, so only the count of enabled measurements is
    // announced.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0));
    emit countEnabledChanged();
}
