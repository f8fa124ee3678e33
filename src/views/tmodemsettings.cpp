/*
 * Keeps an editing copy of the station's modem and serial line settings, mostly as the texts its
 * fields show. The constructor fills the copy from the reader, or from the command clients' record
 * when none is set; the setters change only the copy. onAccept() checks it with refusal() and then
 * hands each field to the writer, or to the installed station record, with the list texts turned
 * back into stored numbers. The reader and writer are shared by all instances and guarded by one
 * mutex.
 */
#include "tmodemsettings.h"

#include "tcmdclient.h"
#include "tcurrentrecord.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>

namespace {
const QLoggingCategory &lcModem()
{
    static const QLoggingCategory category("quillmar.link");
    return category;
}

QMutex g_mutex;
TModemSettings::Reader g_reader;
TModemSettings::Writer g_writer;

// The untranslated parity names in stored order; the list shows their translations.
const char *const ParityNames[] = {
    QT_TRANSLATE_NOOP("TModemSettings", "NoParity"), QT_TRANSLATE_NOOP("TModemSettings", "EvenParity"),
    QT_TRANSLATE_NOOP("TModemSettings", "OddParity"), QT_TRANSLATE_NOOP("TModemSettings", "SpaceParity"),
    QT_TRANSLATE_NOOP("TModemSettings", "MarkParity")};

// Does not check i, which must lie within 0 to 4; callers limit it first.
QString trParity(int i)
{
    return QCoreApplication::translate("TModemSettings", ParityNames[i]);
}

TConnectSettings readCurrent()
{
    TModemSettings::Reader reader;
    {
        // The function is copied under the lock and called outside it, so a slow reader holds up
        // nobody and one that sets a new reader does not deadlock on this non-recursive mutex.
        QMutexLocker lock(&g_mutex);
        reader = g_reader;
    }
    if (reader)
        return reader();
    // The command clients' record source is the program's view of the current station record.
    return TCmdClient::defaultRecord().connectSettings;
}

// Used when no writer is set. A missing record or a field it does not take is logged, and the
// remaining fields are still tried.
void writeToStationModel(const QString &field, const QVariant &value)
{
    TCurrentRecord *record = TCurrentRecord::installed();
    if (!record) {
        qCWarning(lcModem) << "Modem settings: no station record to store" << field;
        return;
    }
    if (!record->setModemField(field, value))
        qCWarning(lcModem) << "Modem settings: the station record did not take" << field;
}
}

// Affects objects created afterwards, as the reader runs only in the constructor. An empty
// function brings back the fallback.
void TModemSettings::setDefaultReader(Reader reader)
{
    QMutexLocker lock(&g_mutex);
    g_reader = std::move(reader);
}

// Looked up at the time of onAccept(), so a change also applies to objects that already exist.
void TModemSettings::setDefaultWriter(Writer writer)
{
    QMutexLocker lock(&g_mutex);
    g_writer = std::move(writer);
}

TModemSettings::TModemSettings(QQuickItem *parent)
    : QQuickItem(parent)
{
    const TConnectSettings cs = readCurrent();
    m_phoneNumber = cs.phoneNumber;
    m_initString = cs.initString;
    // A stored 0 is shown as 115200, and accepting the page unchanged then stores 115200. The data
    // bits work the same way with 8.
    m_baudRate = cs.baudRate == 0 ? QStringLiteral("115200") : QString::number(cs.baudRate);
    m_parity = parityText(cs.parity);
    m_dataBits = cs.dataBits == 0 ? QStringLiteral("8") : QString::number(cs.dataBits);
    m_stopBits = stopBitsText(cs.stopBits);
    m_hardwareFlow = cs.hardwareFlow;
}

QStringList TModemSettings::baudRates() const
{
    return {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("28800"), QStringLiteral("38400"),
            QStringLiteral("57600"), QStringLiteral("115200")};
}

QStringList TModemSettings::parities() const
{
    QStringList list;
    for (int i = 0; i < 5; ++i)
        list << trParity(i);
    return list;
}

QStringList TModemSettings::dataBitses() const
{
    return {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
}

QStringList TModemSettings::stopBitses() const
{
    return {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")};
}

// A number outside 0 to 4 is shown as the first entry: a stored 7 reads as "NoParity" in the
// current language.
QString TModemSettings::parityText(int stored)
{
    return trParity(stored >= 0 && stored <= 4 ? stored : 0);
}

// Inverse of parityText(), comparing translated texts. The loop can start at 1 because entry 0 and
// any unknown text both end in 0.
int TModemSettings::parityNumber(const QString &text)
{
    for (int i = 1; i <= 4; ++i) {
        if (text == trParity(i))
            return i;
    }
    return 0;
}

// The stored number is a code, not the count: 0 stands for "1", 1 for "1.5" and 2 for "2". Other
// numbers read as "1".
QString TModemSettings::stopBitsText(int stored)
{
    if (stored == 1)
        return QStringLiteral("1.5");
    if (stored == 2)
        return QStringLiteral("2");
    return QStringLiteral("1");
}

int TModemSettings::stopBitsNumber(const QString &text)
{
    if (text == QLatin1String("1.5"))
        return 1;
    if (text == QLatin1String("2"))
        return 2;
    return 0;
}

// Like the other setters, returns without a signal for an equal value, which keeps a field bound
// in both directions from going round in circles.
void TModemSettings::setPhoneNumber(const QString &v)
{
    if (m_phoneNumber == v)
        return;
    m_phoneNumber = v;
    emit phoneNumberChanged();
}

void TModemSettings::setInitString(const QString &v)
{
    if (m_initString == v)
        return;
    m_initString = v;
    emit initStringChanged();
}

void TModemSettings::setBaudRate(const QString &v)
{
    if (m_baudRate == v)
        return;
    m_baudRate = v;
    emit baudRateChanged();
}

void TModemSettings::setParity(const QString &v)
{
    if (m_parity == v)
        return;
    m_parity = v;
    emit parityChanged();
}

void TModemSettings::setDataBits(const QString &v)
{
    if (m_dataBits == v)
        return;
    m_dataBits = v;
    emit dataBitsChanged();
}

void TModemSettings::setStopBits(const QString &v)
{
    if (m_stopBits == v)
        return;
    m_stopBits = v;
    emit stopBitsChanged();
}

void TModemSettings::setHardwareFlow(bool v)
{
    if (m_hardwareFlow == v)
        return;
    m_hardwareFlow = v;
    emit hardwareFlowChanged();
}

// Gives the message for the first field that fails, in the order phone number, baud rate, data
// bits, or an empty string when all pass. An empty phone number passes, since the pattern allows
// no characters at all.
QString TModemSettings::refusal() const
{
    // The fields take whatever is typed: a dial string with another character, or a baud rate or a number of data
    // bits that is no positive whole number, is refused here rather than filtered or stored as 0.
    static const QRegularExpression dial(QStringLiteral("^[+0-9#*,; ]*$"));
    if (!dial.match(m_phoneNumber).hasMatch())
        return tr("\"%1\" is no phone number to dial: it may hold digits, blanks and + # * , ; only. Nothing "
                  "was changed.")
            .arg(m_phoneNumber);
    bool ok = false;
    // toInt() runs before ok is read. "abc" gives 0 and "-5" a negative number, so both are
    // refused, while a positive rate missing from baudRates(), such as 4800, is taken.
    if (m_baudRate.trimmed().toInt(&ok) <= 0 || !ok)
        return tr("\"%1\" is no baud rate: a baud rate is a whole number above 0. Nothing was changed.")
            .arg(m_baudRate);
    if (m_dataBits.trimmed().toInt(&ok) <= 0 || !ok)
        return tr("\"%1\" is no number of data bits: it is a whole number above 0. Nothing was changed.")
            .arg(m_dataBits);
    return QString();
}

// Returns false, with nothing written, when a field is refused, and true once the writer was
// called for all seven fields.
bool TModemSettings::onAccept()
{
    // The whole copy is checked before the first write, so a bad field cannot leave the record
    // half changed.
    const QString why = refusal();
    if (!why.isEmpty()) {
        messageBox(why, TMessageDlg::WarningIcon, QCoreApplication::translate("QObject", "OK"));
        return false;
    }
    Writer writer;
    {
        QMutexLocker lock(&g_mutex);
        writer = g_writer;
    }
    if (!writer)
        writer = &writeToStationModel;
    writer(QStringLiteral("phoneNumber"), m_phoneNumber);
    writer(QStringLiteral("initString"), m_initString);
    // The writer gets numbers here, not the texts: "1.5" stop bits, for instance, goes out as 1,
    // and a parity as its place in the list.
    writer(QStringLiteral("baudRate"), m_baudRate.toInt());
    writer(QStringLiteral("parity"), parityNumber(m_parity));
    writer(QStringLiteral("dataBits"), m_dataBits.toInt());
    writer(QStringLiteral("stopBits"), stopBitsNumber(m_stopBits));
    writer(QStringLiteral("hardwareFlow"), m_hardwareFlow);
    return true;
}
