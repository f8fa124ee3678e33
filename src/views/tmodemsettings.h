#pragma once

#include "tconnectsettings.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The editor behind the "Modem Settings" dialog: the dial-up fields of the current station's connection
// settings. Built from the current record when the dialog loads; onAccept writes the edited values back
// through the station table model's setters, in a fixed order. Nothing is validated: a baud rate or data-bits
// text that is no number is stored as 0, an unknown parity or stop-bits text as 0. Main thread only.
class TModemSettings : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
    Q_PROPERTY(QString initString READ initString WRITE setInitString NOTIFY initStringChanged)
    Q_PROPERTY(QStringList baudRates READ baudRates CONSTANT)
    Q_PROPERTY(QString baudRate READ baudRate WRITE setBaudRate NOTIFY baudRateChanged)
    Q_PROPERTY(QStringList parities READ parities CONSTANT)
    Q_PROPERTY(QString parity READ parity WRITE setParity NOTIFY parityChanged)
    Q_PROPERTY(QStringList dataBitses READ dataBitses CONSTANT)
    Q_PROPERTY(QString dataBits READ dataBits WRITE setDataBits NOTIFY dataBitsChanged)
    Q_PROPERTY(QStringList stopBitses READ stopBitses CONSTANT)
    Q_PROPERTY(QString stopBits READ stopBits WRITE setStopBits NOTIFY stopBitsChanged)
    Q_PROPERTY(bool hardwareFlow READ hardwareFlow WRITE setHardwareFlow NOTIFY hardwareFlowChanged)

public:
    // Where the fields come from and go to. The reader gives the current record's connection settings; the
    // writer is called once per field, in the order of onAccept, with the field name ("phoneNumber",
    // "initString", "baudRate", "parity", "dataBits", "stopBits", "hardwareFlow") and the value to store
    // (QString, QString, int, int, int, int, bool). By default: the command clients' record source and the
    // setters of the program's station table model.
    using Reader = std::function<TConnectSettings()>;
    using Writer = std::function<void(const QString &field, const QVariant &value)>;
    static void setDefaultReader(Reader reader);
    static void setDefaultWriter(Writer writer);

    explicit TModemSettings(QQuickItem *parent = nullptr);

    QString phoneNumber() const { return m_phoneNumber; }
    QString initString() const { return m_initString; }
    QStringList baudRates() const;
    QString baudRate() const { return m_baudRate; }
    QStringList parities() const;
    QString parity() const { return m_parity; }
    QStringList dataBitses() const;
    QString dataBits() const { return m_dataBits; }
    QStringList stopBitses() const;
    QString stopBits() const { return m_stopBits; }
    bool hardwareFlow() const { return m_hardwareFlow; }

    void setPhoneNumber(const QString &v);
    void setInitString(const QString &v);
    void setBaudRate(const QString &v);
    void setParity(const QString &v);
    void setDataBits(const QString &v);
    void setStopBits(const QString &v);
    void setHardwareFlow(bool v);

    // The stored encodings: parity 0 none, 1 even, 2 odd, 3 space, 4 mark; stop bits 0 "1", 1 "1.5", 2 "2".
    static QString parityText(int stored);
    static int parityNumber(const QString &text);
    static QString stopBitsText(int stored);
    static int stopBitsNumber(const QString &text);

public slots:
    // Writes the edited values back; a value that cannot be taken is refused with a message, nothing is written
    // and false returned (the dialog stays open).
    bool onAccept();

signals:
    void phoneNumberChanged();
    void initStringChanged();
    void baudRateChanged();
    void parityChanged();
    void dataBitsChanged();
    void stopBitsChanged();
    void hardwareFlowChanged();

private:
    QString refusal() const;
    QString m_phoneNumber;
    QString m_initString;
    QString m_baudRate;
    QString m_parity;
    QString m_dataBits;
    QString m_stopBits;
    bool m_hardwareFlow = false;
};
