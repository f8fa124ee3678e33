/*
 * Serves two tasks of one SMS view: editing the listening module in the station's working setup,
 * and composing a single SMS command for the logger. Listening edits write straight into the setup
 * and report it through changed(); the command's selection, phone number, password, interval and
 * value live in this object and leave the setup alone. Choosing a command fills in its default
 * parameter, commandText() builds the text from it, and sendSmsNow() hands that text to the
 * message composer. Refused input emits detailChanged() so that the field returns to the kept
 * value.
 */
#include "tmrvsmscommands.h"

#include "apphelpers.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmrv.h"
#include "tmrvintervaltable.h"
#include "tmrvlimitmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvschedulechoices.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtriggermodule.h"
#include "tnumberinput.h"
#include "tplatforminfo.h"
#include "tshareutils.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QTime>

namespace {

Q_LOGGING_CATEGORY(lcMrvSms, "quillmar.mrv")

using Chars = TMrvTextRules::Chars;

// Function codes of the channel modules the default parameters come from.
constexpr quint32 kTriggerCode = 306;
constexpr quint32 kMeanCode = 417;
constexpr quint32 kLimitCode = 419;

// "hh:mm:ss" as a time of day (hours 0 to 23), its parts joined by blanks; fallback when it is none.
QString timeOfDayParts(const QString &text, int parts, const QString &fallback)
{
    // QTime ends at 23:59:59, so "24:00:00" is invalid and yields the fallback, which callers give
    // as "24 00" or "24 00 00". "00:15:00" gives "00 15 00" for three parts, and its first five
    // characters, "00 15", for two.
    const QTime time = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
    if (!time.isValid())
        return fallback;
    const QString all = time.toString(QStringLiteral("hh mm ss"));
    return parts == 2 ? all.left(5) : all;
}

// The code of a schedule text: "hh mm" of a duration, "w1".."w7" of a weekday, empty otherwise.
QString scheduleCode(const QString &interval)
{
    // Two separate colons mark a duration: in "12:30:00" they stand at 2 and 5, so the text is cut
    // to "12:30" and becomes "12 30". Nothing is parsed as a time, which lets "24:00:00" through
    // as "24 00".
    const int first = interval.indexOf(QLatin1Char(':'));
    const int last = interval.lastIndexOf(QLatin1Char(':'));
    if (first >= 0 && first < last)
        return interval.left(last).replace(QLatin1Char(':'), QLatin1Char(' '));
    // A weekday arrives as the text the user picked, so it is compared with the table's own text
    // for each day instead of a fixed name.
    for (int day = 1; day <= 7; ++day) {
        if (interval == mrvScheduleChoices().text(TMrvScheduleChoices::weekdayKey(day)))
            return QStringLiteral("w%1").arg(day);
    }
    return QString();
}

} // namespace

TMrvSmsCommands::TMrvSmsCommands(QQuickItem *parent)
    : QQuickItem(parent)
    , m_partners(parent)
{
    // The listening properties are read from the setup on demand, so passing these signals on is
    // enough to refresh them. The phone number and command password below are only starting
    // values, copied once.
    if (TDeviceView *view = m_partners.deviceView()) {
        connect(view, &TDeviceView::setupLoaded, this, &TMrvSmsCommands::detailChanged);
        connect(view, &TDeviceView::setupChanged, this, &TMrvSmsCommands::detailChanged);
        connect(view, &TDeviceView::syncChanged, this, &TMrvSmsCommands::detailChanged);
    }
    if (TMrv *station = m_partners.station())
        m_phoneNumber = station->workingSetup().comDevice2.phoneNumber;
    // Without listening in the setup, the password a new listening module would get (the site's setting).
    m_commandPassword = listening() ? listening()->password : TMrvSmsCommandQueryModule::defaultPassword();
    // The selection has to be set first, because fillDefaultParameter() chooses what to fill by
    // it.
    m_selection = StorageInterval;
    fillDefaultParameter();
}

TMrvSmsCommandQueryModule *TMrvSmsCommands::listening() const
{
    // Looked up on each call and not to be kept: setEnableListen() can delete the module. Null
    // means that there is no station or that listening is off.
    return m_partners.station() ? m_partners.station()->workingSetup().smsCommandQuery : nullptr;
}

// --- Listening --------------------------------------------------------------------------------------------------

bool TMrvSmsCommands::enableListen() const
{
    return listening() != nullptr;
}

void TMrvSmsCommands::setEnableListen(bool enable)
{
    TMrv *station = m_partners.station();
    // The check for an unchanged state also protects the module: enabling twice would otherwise
    // replace the pointer, leaking the old module and losing its values.
    if (!station || enable == enableListen())
        return;
    TMrvSetup &setup = station->workingSetup();
    if (enable) {
        setup.smsCommandQuery = new TMrvSmsCommandQueryModule;
    } else {
        // Switching off discards the interval, password and texts; switching on again starts from
        // the defaults. The pointer is cleared at once because enableListen() takes it as the
        // on/off state.
        delete setup.smsCommandQuery;
        setup.smsCommandQuery = nullptr;
    }
    changed();
    emit detailChanged();
}

QStringList TMrvSmsCommands::smsListeningIntervals() const
{
    return mrvListeningIntervals().texts();
}

QString TMrvSmsCommands::smsListeningInterval() const
{
    // 86400 is also the interval of a new module, so the text shown stays the same when listening
    // is switched on.
    return listening() ? mrvListeningIntervals().text(listening()->interval)
                       : mrvListeningIntervals().text(86400);
}

void TMrvSmsCommands::setSmsListeningInterval(const QString &interval)
{
    // A text that is not in the table would store 0, which the logger cannot take: it is ignored.
    if (!listening() || !mrvListeningIntervals().texts().contains(interval))
        return;
    listening()->interval = mrvListeningIntervals().seconds(interval);
    changed();
}

QString TMrvSmsCommands::offset() const
{
    // Seconds become milliseconds: 43200 gives 43200000, shown as noon. The last second of a day,
    // 86399, gives 86399000, well within an int.
    return msToTimeText(int((listening() ? listening()->offset : 43200) * 1000));
}

void TMrvSmsCommands::setOffset(const QString &offset)
{
    if (!listening())
        return;
    const std::optional<quint32> seconds = TMrvEditorPartners::takeTimeOfDay(offset, tr("Scheduled time"));
    if (!seconds) {
        emit detailChanged(); // the field shows the stored time again
        return;
    }
    listening()->offset = *seconds;
    emit detailChanged();
    changed();
}

QString TMrvSmsCommands::password() const
{
    return listening() ? listening()->password : QString();
}

void TMrvSmsCommands::setPassword(const QString &password)
{
    editListeningText(&TMrvSmsCommandQueryModule::password, password, Chars::LettersDigits, MaxPasswordLen,
                      tr("Password"));
}

void TMrvSmsCommands::setShowPassword(bool show)
{
    if (show == m_showPassword)
        return;
    m_showPassword = show;
    emit detailChanged();
}

QString TMrvSmsCommands::additionalText() const
{
    return listening() ? listening()->additionalText : QString();
}

void TMrvSmsCommands::setAdditionalText(const QString &text)
{
    editListeningText(&TMrvSmsCommandQueryModule::additionalText, text, Chars::Printable, MaxAdditionalTextLen,
                      tr("Additional text"));
}

void TMrvSmsCommands::editListeningText(QString TMrvSmsCommandQueryModule::*field, const QString &text,
                                        TMrvTextRules::Chars chars, int maxLength, const QString &label)
{
    // Both listening texts come through here; the member pointer says which one, applied to the
    // module that is current now. Only a value really taken marks the setup as changed.
    if (!listening())
        return;
    switch (TMrvEditorPartners::take(&(listening()->*field), text, chars, maxLength, label)) {
    case TMrvEditorPartners::Taken::Changed:
        changed();
        break;
    case TMrvEditorPartners::Taken::Refused:
        emit detailChanged(); // the field shows the kept value again
        break;
    case TMrvEditorPartners::Taken::Same:
        break;
    }
}

bool TMrvSmsCommands::commandAck() const
{
    return listening() ? listening()->commandAck != 0 : true;
}

void TMrvSmsCommands::setCommandAck(bool ack)
{
    if (!listening())
        return;
    listening()->commandAck = ack ? 1 : 0;
    changed();
}

// --- The command ------------------------------------------------------------------------------------------------

void TMrvSmsCommands::setSmsCommandSelection(int selection)
{
    // Choosing the same command again keeps what the user has typed; choosing another one replaces
    // its parameter with the default.
    if (selection == m_selection)
        return;
    m_selection = selection;
    fillDefaultParameter();
    emit detailChanged();
}

void TMrvSmsCommands::fillDefaultParameter()
{
    // Defaults come from the working setup, those for storage, limit and observed value from its
    // first channel. Without a station or channel the pointers stay null and fixed texts are used.
    // Interval commands fill m_interval and value commands m_value; a command without a parameter
    // leaves both as they are.
    TMrv *station = m_partners.station();
    const TMrvSetup *setup = station ? &station->workingSetup() : nullptr;
    const TMrvChannel *channel = setup && !setup->channels.isEmpty() ? setup->channels.first() : nullptr;
    switch (m_selection) {
    case ListeningInterval:
        m_interval = smsListeningInterval();
        break;
    case TransmissionInterval:
        m_interval = setup && !setup->smsTransmissions.isEmpty()
            ? mrvScheduleChoices().text(setup->smsTransmissions.first()->interval)
            : QStringLiteral("24:00:00");
        break;
    case StorageInterval: {
        m_interval = QStringLiteral("00:15:00");
        if (!channel)
            break;
        // The mean module's interval goes before the trigger module's, and with neither the 15
        // minutes stay. The casts rest on the function code alone, so each code must belong to the
        // class it is cast to.
        if (auto *mean = static_cast<TMrvMeanModule *>(TMrvSetup::findModule(*channel, kMeanCode)))
            m_interval = mrvSamplingIntervals().text(mean->averagingInterval);
        else if (auto *trigger = static_cast<TMrvTriggerModule *>(TMrvSetup::findModule(*channel, kTriggerCode)))
            m_interval = mrvSamplingIntervals().text(trigger->samplingInterval);
        break;
    }
    case LimitValue: {
        auto *limit = channel ? static_cast<TMrvLimitModule *>(TMrvSetup::findModule(*channel, kLimitCode)) : nullptr;
        // Written in the user's locale with up to seven significant digits, for example "1,5"
        // where the comma is the decimal sign; valueForLogger() converts it when the command is
        // built.
        m_value = limit ? QLocale().toString(limit->limitValue, 'g', 7) : QStringLiteral("-1");
        break;
    }
    case ObservedValue: {
        // The command is for the first channel: its reading is found by the number the logger measures it
        // with, not by its place among the readings, which come in the logger's order.
        const QString number = station && channel ? station->measuredNumber(TMrvSetup::channelNumber(*channel))
                                                  : QString();
        // A number that is not empty implies a station, so the pointer is only followed when it is
        // set.
        const TReading *reading = number.isEmpty() ? nullptr : station->currentReadingOf(number);
        m_value = reading ? reading->value : QStringLiteral("0");
        break;
    }
    default:
        break;
    }
}

void TMrvSmsCommands::setSmsCommandPhoneNumber(const QString &number)
{
    // Both a changed and a refused number need the signal: the first updates the command text, the
    // second puts the kept number back in the field.
    if (TMrvEditorPartners::take(&m_phoneNumber, number, Chars::PhoneNumber, MaxPhoneNumberLen, tr("Phone number"))
        != TMrvEditorPartners::Taken::Same)
        emit detailChanged();
}

void TMrvSmsCommands::setSmsCommandPassword(const QString &password)
{
    if (TMrvEditorPartners::take(&m_commandPassword, password, Chars::LettersDigits, MaxPasswordLen, tr("Password"))
        != TMrvEditorPartners::Taken::Same)
        emit detailChanged();
}

void TMrvSmsCommands::setShowSmsCommandPassword(bool show)
{
    if (show == m_showCommandPassword)
        return;
    m_showCommandPassword = show;
    emit detailChanged();
}

QStringList TMrvSmsCommands::smsCommandSms1TxIntervals() const
{
    return mrvScheduleChoices().texts();
}

QStringList TMrvSmsCommands::smsCommandM1StorageIntervals() const
{
    return mrvSamplingIntervals().texts();
}

void TMrvSmsCommands::setSmsCommandInterval(const QString &interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    emit detailChanged();
}

void TMrvSmsCommands::setSmsCommandValue(const QString &value)
{
    // The logger would read a text that is no number as 0: it is refused, and the value shown stays.
    if (refusedNumber(TNumberInput::real(value))) {
        emit detailChanged();
        return;
    }
    if (TMrvEditorPartners::take(&m_value, value.trimmed(), Chars::SingleLine, -1, tr("Value"))
        != TMrvEditorPartners::Taken::Same)
        emit detailChanged();
}

QString TMrvSmsCommands::valueForLogger(const QString &value)
{
    // The logger reads a point; a value that is no number (a reading the logger marked bad) goes as it is, and
    // sendEnabled() keeps it from being sent.
    const TNumberInput number = TNumberInput::real(value);
    return number.ok() ? number.text() : value.trimmed();
}

bool TMrvSmsCommands::defaultListeningPassword() const
{
    return listening() && listening()->usesShippedPassword();
}

QString TMrvSmsCommands::commandText(int selection, const QString &password, const QString &interval,
                                     const QString &value)
{
    // Works from its arguments alone, so the text sent and the masked text shown cannot drift
    // apart. With password "abc", a listening interval of "12:00:00" gives "abc s 12 00", a
    // storage interval of "00:15:00" gives "abc o 00 15 00", and the system information command is
    // "abc i".
    switch (selection) {
    case ListeningInterval:
        return password + QStringLiteral(" s ") + timeOfDayParts(interval, 2, QStringLiteral("24 00"));
    case TransmissionInterval:
        // A transmission can also be set to a weekday, which timeOfDayParts() could not express:
        // the third weekday key gives "w3".
        return password + QStringLiteral(" t ") + scheduleCode(interval);
    case StorageInterval:
        return password + QStringLiteral(" o ") + timeOfDayParts(interval, 3, QStringLiteral("24 00 00"));
    case LimitValue:
        return password + QStringLiteral(" l ") + valueForLogger(value);
    case ObservedValue:
        return password + QStringLiteral(" w ") + valueForLogger(value);
    case SystemInformation:
        return password + QStringLiteral(" i");
    default:
        return password;
    }
}

QString TMrvSmsCommands::smsTextToSend() const
{
    return commandText(m_selection, m_commandPassword, m_interval, m_value);
}

QString TMrvSmsCommands::smsTextShown() const
{
    // The password leads the text; it is masked as its field is, and the field's eye shows both.
    if (m_showCommandPassword)
        return smsTextToSend();
    // One circle stands for each character of the password, so only its length shows; the rest
    // reads exactly as it will be sent.
    return commandText(m_selection, QString(m_commandPassword.size(), QChar(0x25CF)), m_interval, m_value);
}

bool TMrvSmsCommands::sendSupported() const
{
    return TPlatformInfo::isAndroid() || TPlatformInfo::isiOS() || TPlatformInfo::isOSX();
}

bool TMrvSmsCommands::sendEnabled() const
{
    // The value is checked again although setSmsCommandValue() refuses bad input, because
    // fillDefaultParameter() stores a reading's text without checking it.
    const bool valueCommand = m_selection == LimitValue || m_selection == ObservedValue;
    return sendSupported() && !smsTextToSend().isEmpty() && !m_phoneNumber.isEmpty()
        && (!valueCommand || TNumberInput::real(m_value).ok());
}

void TMrvSmsCommands::sendSmsNow()
{
    // Tests the conditions itself, so a call made while sending is not possible ends here without
    // opening a composer.
    if (!sendEnabled()) {
        qCDebug(lcMrvSms) << "SMS command not handed over: no message composer, number or text";
        return;
    }
    // The text begins with the logger's password: only the number is logged.
    qCDebug(lcMrvSms).noquote() << "SMS command handed to the message composer for" << m_phoneNumber;
    TShareUtils share;
    // Takes the real text, never smsTextShown(), whose password may be masked.
    share.sendTextMessage(m_phoneNumber, smsTextToSend());
}
