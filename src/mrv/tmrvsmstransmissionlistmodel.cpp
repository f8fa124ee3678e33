/*
 * Supplies the SMS part of the transmission list: the base class works on a setup through the
 * hooks here, which count, create and delete entries of its smsTransmissions and deliver the data
 * of a row. Nothing is copied into this class; a row is read from the setup at each request.
 */
#include "tmrvsmstransmissionlistmodel.h"

#include "mrvtexts.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"
#include "tmrvsmstxmodule.h"

TMrvSmsTransmissionListModel::TMrvSmsTransmissionListModel(QObject *parent)
    : TMrvTransmissionListModel(parent)
{
    // Called here and not left to the base constructor, because virtual functions reach this
    // class's overrides only from this point on.
    initCount();
}

QHash<int, QByteArray> TMrvSmsTransmissionListModel::roleNames() const
{
    // The delegate finds its data by these names, so renaming one here means renaming it in the
    // QML as well.
    return {{MonikerRole, "moniker"},
            {Phone1Role, "phone1"},
            {IconSourceRole, "iconSource"},
            {Phone2Role, "phone2"},
            {TransmissionIntervalRole, "transmissionInterval"}};
}

int TMrvSmsTransmissionListModel::setupCount(const TMrvSetup &setup) const
{
    return setup.smsTransmissions.size();
}

void TMrvSmsTransmissionListModel::create(TMrvSetup &setup)
{
    setup.createSmsTransmission();
}

void TMrvSmsTransmissionListModel::remove(TMrvSetup &setup, int index)
{
    setup.deleteSmsTransmission(index);
}

QString TMrvSmsTransmissionListModel::fullText() const
{
    return tr("The SMS Transmissions list is full!");
}

QVariant TMrvSmsTransmissionListModel::rowData(const TMrvSetup *setup, int row, int role) const
{
    // These roles need only the row number, so they are answered even without a setup. Row 0 gives
    // "SMS1".
    switch (role) {
    case MonikerRole:
        return QStringLiteral("SMS%1").arg(row + 1);
    case IconSourceRole:
        return QStringLiteral("qrc:///Images/MessageBubbleBlue.png");
    default:
        break;
    }
    if (!setup)
        return QVariant();
    // The row must be below setupCount(); at() does not accept an index outside the list.
    const TMrvSmsTxModule *tx = setup->smsTransmissions.at(row);
    switch (role) {
    case Phone1Role:
        return mrvElideText(tx->phoneNumber1, RowTextLength);
    case Phone2Role:
        return tx->phoneNumber2;
    case TransmissionIntervalRole:
        return mrvScheduleChoices().text(tx->interval);
    default:
        return QVariant();
    }
}
