#include "tkyrexvaluerules.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr double kRealLimit = 1000000.004999;
// The station keeps at most seven printable characters of a label.
constexpr int kMaxLabelLength = 7;

QStringList sdi12Addresses()
{
    QStringList list;
    for (const QChar c : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        list.append(QString(c));
    return list;
}

const QHash<QString, TSetupValueRule> &rules()
{
    static const QHash<QString, TSetupValueRule> table{
        {QStringLiteral("ACTIVE"), TSetupValueRule::onOff()},
        {QStringLiteral("LABEL"), TSetupValueRule::text(kMaxLabelLength, true)},
        {QStringLiteral("RIGHT DIGITS"), TSetupValueRule::whole(0, 7)},
        {QStringLiteral("MEAS INTERVAL"), TSetupValueRule::time(QStringLiteral("00:00:01"), QStringLiteral("24:00:00"))},
        {QStringLiteral("SAMPLING INTERVAL"), TSetupValueRule::real(0, 86400)},
        {QStringLiteral("SUBSAMPLES"), TSetupValueRule::whole(1, 1000)},
        // The station's counter wraps at F0000000, not at the top of 32 bits.
        {QStringLiteral("ROLLOVER"), TSetupValueRule::whole(0, 4026531840.0)},
        {QStringLiteral("DEBOUNCE"), TSetupValueRule::onOff()},
        {QStringLiteral("SDI-12 ADDRESS"), TSetupValueRule::choice(sdi12Addresses())},
        {QStringLiteral("SDI-12 PARAM"), TSetupValueRule::whole(1, 99)},
        {QStringLiteral("SDI-12 OVER RS-485"), TSetupValueRule::onOff()},
        {QStringLiteral("WARMUP"), TSetupValueRule::whole(0, 254)},
        {QStringLiteral("META INDEX"), TSetupValueRule::whole(1, 16)},
        {QStringLiteral("TIMEOUT"), TSetupValueRule::whole(15, 980)},
        {QStringLiteral("MODBUS DEVICE ID"), TSetupValueRule::whole(1, 247)},
        {QStringLiteral("MODBUS REG NUMBER"), TSetupValueRule::whole(1, 65534)},
        {QStringLiteral("MODBUS TIMEOUT"), TSetupValueRule::whole(1, 90)},
        {QStringLiteral("MODBUS RETRIES"), TSetupValueRule::whole(0, 10)},
        {QStringLiteral("SLOPE"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("OFFSET"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("USE EQUATION"), TSetupValueRule::onOff()},
        {QStringLiteral("ALARM 1 THRESHOLD"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("ALARM 2 THRESHOLD"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("ALARM 3 THRESHOLD"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("ALARM DEADBAND"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("LOG ERROR VALUE"), TSetupValueRule::real(-1000000, 1000000)},
        {QStringLiteral("DETAILS"), TSetupValueRule::onOff()},
    };
    return table;
}

const QHash<QString, TSetupValueRule> &stationRules()
{
    static const QHash<QString, TSetupValueRule> table{
        {QStringLiteral("TX ENABLE"), TSetupValueRule::onOff()},
        {QStringLiteral("RETRANSMIT"), TSetupValueRule::onOff()},
        {QStringLiteral("MAX TX TIME"), TSetupValueRule::whole(3, 240)},
        {QStringLiteral("SERVER PORT"), TSetupValueRule::whole(0, 65534)},
        {QStringLiteral("LISTENING"), TSetupValueRule::onOff()},
        {QStringLiteral("SMS LISTENING ONLY"), TSetupValueRule::onOff()},
        {QStringLiteral("LISTEN PORT"), TSetupValueRule::whole(0, 65534)},
        {QStringLiteral("SMS NOTIFY ENABLE"), TSetupValueRule::onOff()},
    };
    return table;
}

} // namespace

TSetupValueRule TKyrexValueRules::station(const QString &key)
{
    const QString k = key.toUpper();
    const auto it = stationRules().constFind(k);
    if (it != stationRules().constEnd())
        return *it;
    // The second and third server slots: "SERVER PORT2", "SERVER PORT3".
    if (k.endsWith(QLatin1Char('2')) || k.endsWith(QLatin1Char('3')))
        return k.startsWith(QLatin1String("SERVER ")) ? stationRules().value(k.chopped(1)) : TSetupValueRule();
    return TSetupValueRule();
}

TSetupValueRule TKyrexValueRules::measurement(const QString &name)
{
    return rules().value(name);
}

TSetupValueRule TKyrexValueRules::forKey(const QString &key)
{
    static const QRegularExpression indexed(QStringLiteral("^M\\d+ (.+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = indexed.match(key);
    return m.hasMatch() ? measurement(m.captured(1).toUpper()) : station(key);
}
