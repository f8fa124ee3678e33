#pragma once

#include "tmrvtransmissionlistmodel.h"

// The "IP Transmissions" section of the MRV Communications tab ("MRVIpTransmissionDelegate.qml"): one row a
// transmission of the working setup with its name, its first server and its schedule interval.
class TMrvIpTransmissionListModel : public TMrvTransmissionListModel
{
    Q_OBJECT

public:
    enum Roles { MonikerRole = FirstRole, LabelRole, IconSourceRole, AddressRole, TransmissionIntervalRole };

    explicit TMrvIpTransmissionListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    int setupCount(const TMrvSetup &setup) const override;
    void create(TMrvSetup &setup) override;
    void remove(TMrvSetup &setup, int index) override;
    QString fullText() const override;
    QVariant rowData(const TMrvSetup *setup, int row, int role) const override;
};
