/*
 * Presents per-slot transmission settings of the current station as a flat list for a QML page. A
 * read turns the row into a slot number and the role into a setup key, then looks that key up in
 * the station's setup store. Writes go the other way, after the value has been checked and
 * normalised. Signals from the device page drive everything else: setup and measurement changes
 * refresh the rows, and a version change adjusts how many there are.
 */
#include "tqv3measurementtxlistmodel.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tmessagebox.h"
#include "tnumberinput.h"
#include "tdeviceview.h"
#include "tnondefaultsstation.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tqv3measurementchoices.h"
#include "tqv3measurements.h"
#include "tqv3stationinfo.h"

TQV3MeasurementTxListModel::TQV3MeasurementTxListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The model finds its page through its parent, so it must be created beneath one. Otherwise
    // nothing is connected and the list stays empty.
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    if (!m_deviceView) {
        qCWarning(lcQv3Measurements) << "Tx content list without device page";
        return;
    }
    // The slot has two overloads, so qOverload is needed to pick the one that takes a bool.
    connect(m_deviceView, &TDeviceView::setupChanged, this, qOverload<bool>(&TQV3MeasurementTxListModel::onSetupChanged));
    connect(m_deviceView, &TDeviceView::measurementIndexChanged, this,
            &TQV3MeasurementTxListModel::onMeasurementIndexChanged);
    connect(m_deviceView, &TDeviceView::versionChanged, this, &TQV3MeasurementTxListModel::onVersionChanged);
    // Set directly, without insert signals, because no view can be attached while the constructor
    // runs.
    m_count = stationTxCount();
    onVersionChanged();
}

TQV3MeasurementTxListModel::~TQV3MeasurementTxListModel() = default;

// Null without a page, without an application context or when the station is of another type, so
// callers test the result each time.
TNonDefaultsStation *TQV3MeasurementTxListModel::station() const
{
    TAppContext *context = TAppContext::instance();
    return m_deviceView && context ? dynamic_cast<TNonDefaultsStation *>(context->station()) : nullptr;
}

int TQV3MeasurementTxListModel::stationTxCount() const
{
    auto *info = dynamic_cast<TQV3StationInfo *>(station());
    return info ? info->schemaTxCount() : 0;
}

int TQV3MeasurementTxListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int TQV3MeasurementTxListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QHash<int, QByteArray> TQV3MeasurementTxListModel::roleNames() const
{
    return {{TxEnabledRole, "txEnabled"},
            {TxLabelRole, "txLabel"},
            {TxIndexRole, "txIndex"},
            {DataContentRole, "dataContent"},
            {DataTimeRole, "dataTime"},
            {DataIntervalRole, "dataInterval"},
            {DataDurationRole, "dataDuration"},
            {NumberOfValuesToTxRole, "numberOfValuesToTx"}};
}

// Enable and label belong to the slot alone, while the other keys also carry the measurement
// number. The page's index is zero-based, so index 0 with slot 2 gives "M1 TX DATA CONTENT2". An
// empty result means the role has no key.
QString TQV3MeasurementTxListModel::key(int role, int slot) const
{
    const int n = (m_deviceView ? m_deviceView->measurementIndex() : 0) + 1;
    const char *name = nullptr;
    switch (role) {
    case TxEnabledRole:
        return QStringLiteral("TX%1 ENABLE").arg(slot);
    case TxLabelRole:
        return QStringLiteral("TX%1 LABEL").arg(slot);
    case DataContentRole:
        name = "TX DATA CONTENT";
        break;
    case DataTimeRole:
        name = "TX DATA TIME";
        break;
    case DataIntervalRole:
        name = "TX DATA INTERVAL";
        break;
    case DataDurationRole:
        name = "TX DATA DURATION";
        break;
    case NumberOfValuesToTxRole:
        name = "NUMBER OF VALUES TO TX";
        break;
    default:
        return QString();
    }
    return QStringLiteral("M%1 %2%3").arg(n).arg(QLatin1String(name)).arg(slot);
}

QVariant TQV3MeasurementTxListModel::data(const QModelIndex &index, int role) const
{
    TNonDefaultsStation *st = station();
    if (!st || !index.isValid() || index.row() < 0 || index.row() >= m_count || index.column() != 0)
        return QVariant();
    const int slot = index.row() + 1;
    // Answered before key() is asked, since key() has no entry for this role.
    if (role == TxIndexRole)
        return QString::number(slot);
    const QString k = key(role, slot);
    if (k.isEmpty())
        return QVariant(); // other roles (display, size hints) have no value here
    const QString value = st->setup->value(k);
    if (role == TxEnabledRole)
        return value.toUpper() == QLatin1String("ON");
    // The store holds the English text and only the view sees the translation; setData() converts
    // back through dataContentFor().
    if (role == DataContentRole)
        return TQV3MeasurementChoices::translate(value);
    return value;
}

QString TQV3MeasurementTxListModel::dataContentFor(const QString &text)
{
    static const QStringList contents{QStringLiteral("All Logged"), QStringLiteral("Individual"),
                                      QStringLiteral("Last"), QStringLiteral("Exclude"),
                                      QStringLiteral("All Since Last Tx")};
    return TQV3MeasurementChoices::match(contents, text);
}

bool TQV3MeasurementTxListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TNonDefaultsStation *st = station();
    if (!st || !index.isValid() || index.row() < 0 || index.row() >= m_count || index.column() != 0)
        return false;
    // Relies on the order of the Role enum: enable, label and index come before DataContentRole
    // and are therefore read-only here. A new role must be placed with this range in mind.
    if (role < DataContentRole || role > NumberOfValuesToTxRole)
        return false;
    QString text = value.toString();
    if (role == DataContentRole) {
        text = dataContentFor(text);
        if (text.isEmpty()) {
            qCWarning(lcQv3Measurements) << "Unrecognized value for DataContentRole" << value.toString();
            return false;
        }
    } else if (role == NumberOfValuesToTxRole) {
        // Only whole numbers from 1 to 100 pass, and the text stored is the parsed number's own
        // form, not what was typed.
        const TNumberInput count = TNumberInput::whole(text, 1, 100);
        if (refusedNumber(count)) {
            emit dataChanged(index, index); // the field shows the kept count again
            return false;
        }
        text = count.text();
    }
    // A false result ends the call before any signal, so views and page are told only of writes
    // the station took.
    if (!st->setSetupValue(key(role, index.row() + 1), text))
        return false;
    emit dataChanged(index, index);
    if (m_deviceView)
        m_deviceView->onSetupChanged(false);
    return true;
}

void TQV3MeasurementTxListModel::refreshAll()
{
    // With no rows, index(m_count - 1, 0) would be an invalid index, hence the test.
    if (m_count > 0)
        emit dataChanged(index(0, 0), index(m_count - 1, 0));
}

void TQV3MeasurementTxListModel::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    refreshAll();
}

void TQV3MeasurementTxListModel::onMeasurementIndexChanged()
{
    refreshAll();
}

void TQV3MeasurementTxListModel::onVersionChanged()
{
    // Rows are added or removed at the end, so existing ones keep their slot. Going from 3 to 5
    // inserts rows 3 and 4; going from 5 to 3 removes the same two. The count must change between
    // the begin and end calls, as Qt's model contract demands.
    const int a = stationTxCount();
    if (a > m_count) {
        beginInsertRows(QModelIndex(), m_count, a - 1);
        m_count = a;
        endInsertRows();
    } else if (a < m_count) {
        beginRemoveRows(QModelIndex(), a, m_count - 1);
        m_count = a;
        endRemoveRows();
    }
}
