#pragma once

#include "tmrvtransmissionlistmodel.h"

// The "SMS Transmissions" section of the MRV Communications tab ("MRVSmsTransmissionDelegate.qml"): one row an
// SMS transmission of the working setup with its two phone numbers and its schedule interval.
class TMrvSmsTransmissionListModel : public TMrvTransmissionListModel
{
    Q_OBJECT

public:
    enum Roles { MonikerRole = FirstRole, Phone1Role, IconSourceRole, Phone2Role, TransmissionIntervalRole };

    explicit TMrvSmsTransmissionListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    int setupCount(const TMrvSetup &setup) const override;
    void create(TMrvSetup &setup) override;
    void remove(TMrvSetup &setup, int index) override;
    QString fullText() const override;
    QVariant rowData(const TMrvSetup *setup, int row, int role) const override;
};
