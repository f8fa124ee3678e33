/*
 * Presents the channels of the station's working setup as list rows and lets the user add or
 * delete one. Row values are read from the setup at each call. Signals of the device view lead to
 * refresh(), which first corrects the count and then has the rows read again. Adding and deleting
 * change the setup, announce the rows and end in syncSetup(), whose setupChanged signal comes back
 * here as one more refresh. Without a station, reads give empty or default values and edits do
 * nothing.
 */
#include "tmrvmeasurementslistmodel.h"

#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvintervaltable.h"
#include "tmrvmeasurements.h"
#include "tmrvtriggermodule.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcMrvList, "quillmar.mrv")
}

TMrvMeasurementsListModel::TMrvMeasurementsListModel(QObject *parent)
    : TMrvChannelsListModel(parent)
{
    if (TDeviceView *view = deviceView()) {
        // onSetupChanged has two overloads, so qOverload<bool> must name the one that takes the
        // signal's flag.
        connect(view, &TDeviceView::setupChanged, this, qOverload<bool>(&TMrvMeasurementsListModel::onSetupChanged));
        connect(view, &TDeviceView::setupLoaded, this, &TMrvMeasurementsListModel::onSetupLoaded);
        connect(view, &TDeviceView::versionChanged, this, &TMrvMeasurementsListModel::canAddChanged);
        // supportsProcessedValueChannelType has canDeleteChanged as its notify signal, so this
        // connection is what makes QML read it again when the version changes.
        connect(view, &TDeviceView::versionChanged, this, &TMrvMeasurementsListModel::canDeleteChanged);
    }
}

int TMrvMeasurementsListModel::rowCount(const QModelIndex &parent) const
{
    return TMrvChannelsListModel::rowCount(parent);
}

QHash<int, QByteArray> TMrvMeasurementsListModel::roleNames() const
{
    return {{MonikerRole, "moniker"},       {ActiveRole, "active"}, {LabelRole, "label"},
            {IconSourceRole, "iconSource"}, {ModelRole, "model"},   {MeasurementIntervalRole, "measurementInterval"}};
}

QVariant TMrvMeasurementsListModel::data(const QModelIndex &index, int role) const
{
    TMrv *mrv = station();
    const int row = index.row();
    if (!mrv || index.parent().isValid() || row < 0 || row >= mrv->workingSetup().channels.size())
        return QVariant();
    const TMrvChannel &channel = *mrv->workingSetup().channels.at(row);
    switch (role) {
    case MonikerRole:
        return QStringLiteral("M%1").arg(row + 1);
    case ActiveRole:
        return true;
    case LabelRole:
        return TMrvSetup::channelName(channel);
    case IconSourceRole:
        return mrv->channelIconSource(row);
    case ModelRole:
        // The moniker follows the row, this value follows the channel: after a deletion the stored
        // number can differ from row + 1.
        return TMrvSetup::channelNumber(channel);
    case MeasurementIntervalRole: {
        const auto *trigger = TMrvMeasurements::moduleOf<TMrvTriggerModule>(channel, TMrvMeasurements::TriggerCode);
        const QString text = trigger ? mrvSamplingIntervals().text(trigger->samplingInterval) : QString();
        // A channel without the trigger module and an interval for which the table has no text
        // both end here.
        return text.isEmpty() ? QStringLiteral("UNDEFINED") : text;
    }
    default:
        return QVariant();
    }
}

int TMrvMeasurementsListModel::maxCount() const
{
    TMrv *mrv = station();
    return mrv ? mrv->getMeasurementCount() : TMrvSetup::MaxChannels;
}

int TMrvMeasurementsListModel::versionNumber() const
{
    TMrv *mrv = station();
    return mrv ? mrv->versionNumber() : -1;
}

// A signed test on purpose: unlike the firmware gates elsewhere, an unknown version (-1) does not count as the
// newest here, since a channel added to a logger that cannot take it would be lost on the next send.
bool TMrvMeasurementsListModel::canAdd() const
{
    return versionNumber() >= AddChannelVersion && rowCount() < maxCount();
}

bool TMrvMeasurementsListModel::supportsProcessedValueChannelType() const
{
    // Unlike canAdd(), the unsigned comparison lets an unknown version pass: -1 becomes
    // 4294967295, which is above 100206. Version 100207 passes too, 100206 does not.
    return quint32(versionNumber()) > quint32(AddChannelVersion - 1);
}

void TMrvMeasurementsListModel::emitCounts()
{
    emit rowCountChanged();
    emit canAddChanged();
    emit canDeleteChanged();
    if (TDeviceView *view = deviceView())
        emit view->statusChanged();
}

void TMrvMeasurementsListModel::refresh()
{
    updateCount();
    // An empty list has no last row to name. The empty role list means that all roles may have
    // changed.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {});
    emitCounts();
}

void TMrvMeasurementsListModel::syncSetup()
{
    if (TMrv *mrv = station())
        mrv->checkSetupChanged();
    if (TDeviceView *view = deviceView()) {
        emit view->syncChanged();
        // The constructor connected this signal to onSetupChanged, so the model refreshes itself
        // here. refresh() must therefore not call syncSetup(), or the two would call each other
        // without end.
        emit view->setupChanged(false);
    }
}

bool TMrvMeasurementsListModel::checkAppendNew()
{
    if (rowCount() < maxCount())
        return true;
    messageBox(tr("The measurements list is full!"), TMessageDlg::WarningIcon, tr("OK"));
    return false;
}

void TMrvMeasurementsListModel::appendNew(const QString &measurementType)
{
    TMrv *mrv = station();
    if (!mrv)
        return;
    TMrvSetup &setup = mrv->workingSetup();
    // Counted from 1: with 7 rows it is 8, and the search for a free number below starts at min(8,
    // 6) = 6. With 3 rows it is 4, and the search starts at 4.
    const quint32 position = quint32(rowCount() + 1);
    using Factory = TMrvChannel *(TMrvSetup::*)(quint32) const;
    const QList<QPair<QString, Factory>> factories = {
        {tr("Processed Value"), &TMrvSetup::createProcessedValueChannel},
        {tr("Logger Humidity"), &TMrvSetup::createLoggerHumidityChannel},
        {tr("Distance to Water"), &TMrvSetup::createDistanceToWaterChannel},
        {tr("Water Temperature"), &TMrvSetup::createWaterTemperatureChannel},
        {tr("Supply Voltage"), &TMrvSetup::createSupplyVoltageChannel},
        {tr("Power Consumption"), &TMrvSetup::createPowerConsumptionChannel},
        {tr("Signal Strength"), &TMrvSetup::createSignalStrengthChannel},
    };
    TMrvChannel *channel = nullptr;
    // The names are compared in the user's language, so the caller must pass the translated text,
    // not a fixed key.
    for (const auto &factory : factories) {
        if (factory.first == measurementType) {
            channel = (setup.*factory.second)(position);
            break;
        }
    }
    if (!channel) {
        qCDebug(lcMrvList).noquote() << "Unrecognized measurement type:" << measurementType;
        return;
    }
    // The channel's position is no free number once a channel before it was deleted: two channels would share
    // one, and the setup could not be sent. It takes the lowest free number after the logger's own channels.
    if (auto *head = TMrvMeasurements::moduleOf<TMrvChannelModule>(*channel, TMrvMeasurements::ChannelCode))
        head->number = setup.freeChannelNumber(std::min(position, quint32(FixedChannels + 1)));
    // The base announces the new row when it brings the count in line with the setup.
    setup.channels.append(channel);
    onSetupChanged(false);
    syncSetup();
}

void TMrvMeasurementsListModel::removeAtIndex(int index)
{
    TMrv *mrv = station();
    if (!mrv || index < FixedChannels || index >= rowCount()) {
        qCDebug(lcMrvList) << "Measurement list: row" << index << "cannot be deleted";
        return;
    }
    // Rows count from 0 but removeChannel() from 1: row 5, the first that may go, is channel 6.
    // The base gets the change as a function, so that it can announce the row's removal around it.
    removeOneRow(index, [mrv, index] { mrv->workingSetup().removeChannel(index + 1); });
    emitCounts();
    syncSetup();
}

void TMrvMeasurementsListModel::checkRemoveAtIndex(int index)
{
    // Checked before asking, so no question appears for a fixed row. removeAtIndex() checks again
    // on "Yes", when the list may have changed. The row selected before the deletion is at least
    // 4, as index is at least 5.
    if (index < FixedChannels || index >= rowCount())
        return;
    messageBox(tr("Delete this measurement?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               [this, index] {
                   emit selectRow(index - 1);
                   removeAtIndex(index);
               },
               [] {});
}
