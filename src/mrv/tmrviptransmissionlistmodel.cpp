/*
 * Presents a setup's IP transmissions as list rows. Counting, creating and deleting are handed to
 * the setup itself, so this class keeps no copy of the transmissions. rowData answers one role of
 * one row: what needs only the row number comes first, the rest reads the transmission module, and
 * the address goes on from there to the setup's server list.
 */
#include "tmrviptransmissionlistmodel.h"

#include "mrvtexts.h"
#include "tmrvipserversmodule.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"
#include "tmrvtxmodule.h"

TMrvIpTransmissionListModel::TMrvIpTransmissionListModel(QObject *parent)
    : TMrvTransmissionListModel(parent)
{
    // Called here rather than in the base constructor, where virtual calls would not yet reach the
    // overrides of this class.
    initCount();
}

QHash<int, QByteArray> TMrvIpTransmissionListModel::roleNames() const
{
    return {{MonikerRole, "moniker"},
            {LabelRole, "label"},
            {IconSourceRole, "iconSource"},
            {AddressRole, "address"},
            {TransmissionIntervalRole, "transmissionInterval"}};
}

int TMrvIpTransmissionListModel::setupCount(const TMrvSetup &setup) const
{
    return setup.transmissions.size();
}

void TMrvIpTransmissionListModel::create(TMrvSetup &setup)
{
    setup.createTransmission();
}

void TMrvIpTransmissionListModel::remove(TMrvSetup &setup, int index)
{
    setup.deleteTransmission(index);
}

QString TMrvIpTransmissionListModel::fullText() const
{
    return tr("The IP Transmissions list is full!");
}

QVariant TMrvIpTransmissionListModel::rowData(const TMrvSetup *setup, int row, int role) const
{
    // These roles are answered before the test for a setup, so they work without one; row 0 gives
    // "TX1".
    switch (role) {
    case MonikerRole:
        return QStringLiteral("TX%1").arg(row + 1);
    case IconSourceRole:
        return QStringLiteral("qrc:/Images/CellTowerIconBlue.png");
    default:
        break;
    }
    if (!setup)
        return QVariant();
    const TMrvTxModule *tx = setup->transmissions.at(row);
    switch (role) {
    case LabelRole:
        return mrvElideText(tx->name, RowTextLength);
    case AddressRole: {
        // Server numbers are 1-based; 0 and a number past the list name no server.
        const quint32 number = tx->servers.isEmpty() ? 0 : tx->servers.first();
        if (number == 0 || number > quint32(setup->ipServers.size()))
            return tr("None");
        // Number 2 reads index 1; a server without a name shows its address.
        const TMrvIpServersModule *server = setup->ipServers.at(int(number) - 1);
        return mrvElideText(server->serverName.isEmpty() ? server->address : server->serverName, RowTextLength);
    }
    case TransmissionIntervalRole:
        return mrvScheduleChoices().text(tx->interval);
    default:
        return QVariant();
    }
}
