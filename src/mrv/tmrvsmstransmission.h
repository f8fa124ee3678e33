#pragma once

#include "tmrvtransmissioneditor.h"

#include <QString>
#include <QStringList>

class TMrvSmsTxModule;

// The editor behind "MRVSmsTransmissionDetail.qml": one SMS transmission of the working setup (schedule, the two
// phone numbers, the message limit, the protocol and the channels it reports), and the SMS test: the logger is
// told to send its message now to a number the user picks ("!communication sms start <number>"), and the page
// waits for it (TMrvTransmitWait). The phone numbers and the test number take only an optional "+" followed by
// digits, as the page's fields do; another text is refused with a message and the stored number stays.
//
// The logger says nothing about the message itself: the end of the wait is its answer to an empty command (at
// the first idle tick over a kept link, after it was found again over Bluetooth LE), so the page tells only that
// the logger took the test, or shows what it refused. Main thread only.
class TMrvSmsTransmission : public TMrvTransmissionEditor
{
    Q_OBJECT
    Q_PROPERTY(QString phoneNumber1 READ phoneNumber1 WRITE setPhoneNumber1 NOTIFY detailChanged)
    Q_PROPERTY(QString phoneNumber2 READ phoneNumber2 WRITE setPhoneNumber2 NOTIFY detailChanged)
    Q_PROPERTY(int maxSMS READ maxSMS WRITE setMaxSMS NOTIFY detailChanged)
    Q_PROPERTY(QStringList protocols READ protocols NOTIFY detailChanged)
    Q_PROPERTY(int protocol READ protocol WRITE setProtocol NOTIFY detailChanged)
    Q_PROPERTY(bool supportsPlovexText READ supportsPlovexText NOTIFY detailChanged)
    Q_PROPERTY(QString testPhoneNumber READ testPhoneNumber WRITE setTestPhoneNumber NOTIFY detailChanged)

public:
    static constexpr int MaxPhoneNumberLen = 40;
    static constexpr int MaxMessages = 10;
    // The text protocol came after 1.0.604.
    static constexpr int LastVersionWithoutText = 100604;

    explicit TMrvSmsTransmission(QQuickItem *parent = nullptr);

    QString phoneNumber1() const;
    void setPhoneNumber1(const QString &number);
    QString phoneNumber2() const;
    void setPhoneNumber2(const QString &number);
    // The number of messages a transmission may send, 1 to 10 (the module keeps it minus 1).
    int maxSMS() const;
    void setMaxSMS(int count);
    // The count as the page's field hands it over: a whole number, brought into 1 to 10 with a message when it
    // lies beyond; a text that is no whole number is refused with a message and the stored count stays.
    Q_INVOKABLE void enterMaxSMS(const QString &text);
    QStringList protocols() const;
    int protocol() const;
    void setProtocol(int position);
    bool supportsPlovexText() const;
    QString testPhoneNumber() const { return m_testPhoneNumber; }
    // The number the SMS test goes to; refused like a phone number.
    void setTestPhoneNumber(const QString &number);
    // The SMS test dialog's choice: the number becomes the test number and the test starts; a number the rule
    // refuses is told and nothing is sent.
    Q_INVOKABLE void startTest(const QString &number);

public slots:
    void onSetupLoaded();
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }
    void onTelemetryChanged() { commit(); }
    void onSelectSmsTransmission(int index);

    // Asks first when the setup has pending changes or the Bluetooth LE link will be closed, else starts at once.
    void checkTransmitNow();
    void initiateTransmitNow();
    void initiateGetTransmitNowResult() override;
    void onGetTransmitNowResult(QString result);

protected:
    int count() const override;
    int referenceCount() const override;
    Fields fields() const override;
    void select(int index) override { onSelectSmsTransmission(index); }

private:
    TMrvSmsTxModule *tx() const;
    void setPhoneNumber(QString TMrvSmsTxModule::*field, const QString &number, const QString &label);

    QString m_testPhoneNumber;
};
