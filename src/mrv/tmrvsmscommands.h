#pragma once

#include "tmrveditorpartners.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>

class TMrvSmsCommandQueryModule;

// The editor behind "MRVSmsCommands.qml", the "SMS Commands" page of the MRV Communications tab.
//
// SMS listening: whether the logger looks for SMS commands, when, with which password, additional text and
// acknowledgement. It lives in the working setup's optional SMS listening module, which enableListen creates (with
// its defaults) and deletes; every edit is followed by the station's comparison and the page's syncChanged.
//
// SMS commands: the text of one command for the logger (its password first, then the command), handed with the
// logger's phone number to the phone's message composer. The program sends nothing over the station link for it;
// the page offers it only where the platform has a message composer (sendSupported). The command's number,
// password and parameters belong to the page alone.
//
// Setters take what the page's fields allow: passwords at most 8 letters and digits, phone numbers an optional
// "+" and digits; a longer text is cut, a text with other characters is refused with a message. Passwords never
// reach a log line. Main thread only.
class TMrvSmsCommands : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool enableListen READ enableListen WRITE setEnableListen NOTIFY detailChanged)
    Q_PROPERTY(QStringList smsListeningIntervals READ smsListeningIntervals NOTIFY detailChanged)
    Q_PROPERTY(QString smsListeningInterval READ smsListeningInterval WRITE setSmsListeningInterval
                   NOTIFY detailChanged)
    Q_PROPERTY(QString offset READ offset WRITE setOffset NOTIFY detailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY detailChanged)
    Q_PROPERTY(bool showPassword READ showPassword WRITE setShowPassword NOTIFY detailChanged)
    Q_PROPERTY(QString additionalText READ additionalText WRITE setAdditionalText NOTIFY detailChanged)
    Q_PROPERTY(bool commandAck READ commandAck WRITE setCommandAck NOTIFY detailChanged)
    Q_PROPERTY(int smsCommandSelection READ smsCommandSelection WRITE setSmsCommandSelection NOTIFY detailChanged)
    Q_PROPERTY(QString smsCommandPhoneNumber READ smsCommandPhoneNumber WRITE setSmsCommandPhoneNumber
                   NOTIFY detailChanged)
    Q_PROPERTY(int maxSmsCommandPhoneNumberLen READ maxSmsCommandPhoneNumberLen NOTIFY detailChanged)
    Q_PROPERTY(QString smsCommandPassword READ smsCommandPassword WRITE setSmsCommandPassword NOTIFY detailChanged)
    Q_PROPERTY(bool showSmsCommandPassword READ showSmsCommandPassword WRITE setShowSmsCommandPassword
                   NOTIFY detailChanged)
    Q_PROPERTY(QStringList smsCommandSms1TxIntervals READ smsCommandSms1TxIntervals NOTIFY detailChanged)
    Q_PROPERTY(QStringList smsCommandM1StorageIntervals READ smsCommandM1StorageIntervals NOTIFY detailChanged)
    Q_PROPERTY(QString smsCommandInterval READ smsCommandInterval WRITE setSmsCommandInterval NOTIFY detailChanged)
    Q_PROPERTY(QString smsCommandValue READ smsCommandValue WRITE setSmsCommandValue NOTIFY detailChanged)
    Q_PROPERTY(QString smsTextToSend READ smsTextToSend NOTIFY detailChanged)
    Q_PROPERTY(QString smsTextShown READ smsTextShown NOTIFY detailChanged)
    Q_PROPERTY(bool defaultListeningPassword READ defaultListeningPassword NOTIFY detailChanged)
    Q_PROPERTY(bool sendSupported READ sendSupported CONSTANT)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY detailChanged)

public:
    static constexpr int MaxPasswordLen = 8;
    static constexpr int MaxAdditionalTextLen = 40;
    static constexpr int MaxPhoneNumberLen = 40;

    // The commands, in the order of the page's radio buttons.
    enum Command {
        ListeningInterval = 0, // P " s hh mm"
        TransmissionInterval,  // P " t " and the interval's code
        StorageInterval,       // P " o hh mm ss"
        LimitValue,            // P " l " and the value
        ObservedValue,         // P " w " and the value
        SystemInformation,     // P " i"
    };

    explicit TMrvSmsCommands(QQuickItem *parent = nullptr);

    bool enableListen() const;
    void setEnableListen(bool enable);
    QStringList smsListeningIntervals() const;
    QString smsListeningInterval() const;
    void setSmsListeningInterval(const QString &interval);
    QString offset() const;
    void setOffset(const QString &offset);
    QString password() const;
    void setPassword(const QString &password);
    bool showPassword() const { return m_showPassword; }
    void setShowPassword(bool show);
    QString additionalText() const;
    void setAdditionalText(const QString &text);
    bool commandAck() const;
    void setCommandAck(bool ack);

    int smsCommandSelection() const { return m_selection; }
    void setSmsCommandSelection(int selection);
    QString smsCommandPhoneNumber() const { return m_phoneNumber; }
    void setSmsCommandPhoneNumber(const QString &number);
    int maxSmsCommandPhoneNumberLen() const { return MaxPhoneNumberLen; }
    QString smsCommandPassword() const { return m_commandPassword; }
    void setSmsCommandPassword(const QString &password);
    bool showSmsCommandPassword() const { return m_showCommandPassword; }
    void setShowSmsCommandPassword(bool show);
    QStringList smsCommandSms1TxIntervals() const;
    QStringList smsCommandM1StorageIntervals() const;
    QString smsCommandInterval() const { return m_interval; }
    void setSmsCommandInterval(const QString &interval);
    QString smsCommandValue() const { return m_value; }
    // A number in the C or the language's form; any other text is refused with a message and the value stays.
    void setSmsCommandValue(const QString &value);
    QString smsTextToSend() const;
    // The text as the page shows it under "Text to send": the command password masked unless
    // showSmsCommandPassword.
    QString smsTextShown() const;
    // SMS listening is on with the password every logger is shipped with: any phone that knows it can command
    // the logger. The page and the setup's warnings say so; the choice stays the user's.
    bool defaultListeningPassword() const;
    // The platform has a message composer (a phone or tablet).
    bool sendSupported() const;
    // A composer, a number, a text, and for the value commands a value that is a number.
    bool sendEnabled() const;

    // A value as the logger gets it: a number written with a point, as many decimals as typed.
    static QString valueForLogger(const QString &value);
    // The text of a command: password, then the command built from the interval or value (see Command).
    static QString commandText(int selection, const QString &password, const QString &interval,
                               const QString &value);

    // Opens the phone's message composer addressed to the command's number with the command's text. Nothing
    // where the platform has none, or while the number or the text is empty.
    Q_INVOKABLE void sendSmsNow();

signals:
    void detailChanged();

private:
    TMrvSmsCommandQueryModule *listening() const;
    // The change tail of a listening edit.
    void changed() { m_partners.checkAndSync(); }
    // A listening text as its field takes it (ignored without listening), with the change tail when it changed.
    void editListeningText(QString TMrvSmsCommandQueryModule::*field, const QString &text, TMrvTextRules::Chars chars,
                           int maxLength, const QString &label);
    // The default parameter of the selection, as the setup holds it now.
    void fillDefaultParameter();

    TMrvEditorPartners m_partners;
    bool m_showPassword = false;
    int m_selection = -1;
    QString m_phoneNumber;
    QString m_commandPassword;
    bool m_showCommandPassword = false;
    QString m_interval;
    QString m_value;
};
