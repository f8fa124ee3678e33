#include "tsetupvaluerule.h"

#include "apphelpers.h"
#include "tnumberinput.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TSetupValueRule", text);
}

TSetupValueRule::Result refused(const QString &value, const QString &why)
{
    return {TSetupValueRule::Outcome::Refused, value, why};
}

// A limit as the setting's texts write it: a whole number in full, any other with the digits it needs.
QString limitText(double limit)
{
    return std::floor(limit) == limit ? QString::number(limit, 'f', 0) : QString::number(limit, 'g', 7);
}

// A refusal, with the range the setting takes, so that the value can be mended.
TSetupValueRule::Result refusedOutside(const QString &value, const QString &why, const QString &min,
                                       const QString &max)
{
    return refused(value, why + QLatin1Char(' ') + tr("This setting takes %1 to %2.").arg(min, max));
}

// The value the rule takes for the one given: as given, or in another spelling.
TSetupValueRule::Result taken(const QString &given, const QString &stored)
{
    return {stored == given ? TSetupValueRule::Outcome::Taken : TSetupValueRule::Outcome::Respelled, stored,
            QString()};
}

TSetupValueRule::Result limitedOrTaken(bool limited, const QString &given, const QString &stored)
{
    if (limited)
        return {TSetupValueRule::Outcome::Limited, stored, QString()};
    return taken(given, stored);
}

} // namespace

TSetupValueRule TSetupValueRule::onOff()
{
    TSetupValueRule r;
    r.m_kind = Kind::OnOff;
    return r;
}

TSetupValueRule TSetupValueRule::whole(double min, double max)
{
    TSetupValueRule r;
    r.m_kind = Kind::Whole;
    r.m_min = min;
    r.m_max = max;
    return r;
}

TSetupValueRule TSetupValueRule::real(double min, double max)
{
    TSetupValueRule r = whole(min, max);
    r.m_kind = Kind::Real;
    return r;
}

TSetupValueRule TSetupValueRule::time(const QString &min, const QString &max)
{
    TSetupValueRule r;
    r.m_kind = Kind::Time;
    r.m_minTime = min;
    r.m_maxTime = max;
    return r;
}

TSetupValueRule TSetupValueRule::strictTime(const QString &min, const QString &max)
{
    TSetupValueRule r = time(min, max);
    r.m_kind = Kind::StrictTime;
    return r;
}

TSetupValueRule TSetupValueRule::strictText(int maxLength, const QString &pattern)
{
    TSetupValueRule r;
    r.m_kind = Kind::StrictText;
    r.m_maxLength = maxLength;
    r.m_pattern = pattern;
    return r;
}

TSetupValueRule TSetupValueRule::text(int maxLength, bool printableAscii)
{
    TSetupValueRule r;
    r.m_kind = Kind::Text;
    r.m_maxLength = maxLength;
    r.m_printableAscii = printableAscii;
    return r;
}

TSetupValueRule TSetupValueRule::choice(const QStringList &items)
{
    TSetupValueRule r;
    r.m_kind = Kind::Choice;
    r.m_items = items;
    return r;
}

TSetupValueRule::Result TSetupValueRule::apply(const QString &value) const
{
    switch (m_kind) {
    case Kind::Any:
        return {Outcome::Taken, value, QString()};
    case Kind::OnOff: {
        const QString v = value.trimmed();
        const QString upper = v.toUpper();
        if (upper != QLatin1String("ON") && upper != QLatin1String("OFF"))
            return refused(value, tr("\"%1\" is neither ON nor OFF.").arg(value));
        const bool stationSpelling = v == QLatin1String("On") || v == QLatin1String("Off");
        return taken(value, stationSpelling ? v : upper);
    }
    case Kind::Whole:
    case Kind::Real: {
        const TNumberInput number = m_kind == Kind::Whole ? TNumberInput::whole(value, m_min, m_max)
                                                          : TNumberInput::real(value, m_min, m_max);
        if (!number.ok())
            return refusedOutside(value, number.refusal(), limitText(m_min), limitText(m_max));
        // A number beyond the range is held to it; the editor shows and stores the limit.
        const TNumberInput unlimited = TNumberInput::real(value);
        const bool limited = unlimited.ok() && unlimited.value() != number.value();
        return limitedOrTaken(limited, value, number.text());
    }
    case Kind::Time: {
        // Hours, minutes, seconds and milliseconds, the later ones optional and each empty or digits, read as
        // a span ("0:5" is five minutes, "99:99:99" more than a day) and held to the range.
        static const QRegularExpression form(QStringLiteral("^\\s*\\d*(\\s*:\\s*\\d*){0,3}\\s*$"));
        if (!form.match(value).hasMatch())
            return refusedOutside(value, tr("\"%1\" is no time of the form hh:mm:ss.").arg(value), m_minTime,
                                  m_maxTime);
        const QString held = clampTimeText(value, m_minTime, m_maxTime);
        return limitedOrTaken(timeTextToMs(held) != timeTextToMs(value), value, held);
    }
    case Kind::StrictTime: {
        static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2}):([0-9]{1,2})$"));
        const QRegularExpressionMatch m = form.match(value.trimmed());
        const bool timeOfDay = m_minTime.isEmpty() && m_maxTime.isEmpty();
        if (!m.hasMatch() || m.captured(2).toInt() > 59 || m.captured(3).toInt() > 59
            || (timeOfDay && m.captured(1).toInt() > 23)) {
            if (timeOfDay)
                return refused(value, tr("\"%1\" is no time of day of the form hh:mm:ss.").arg(value));
            return refusedOutside(value, tr("\"%1\" is no time of the form hh:mm:ss.").arg(value), m_minTime,
                                  m_maxTime);
        }
        const QString time = QStringLiteral("%1:%2:%3")
                                 .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
                                 .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'))
                                 .arg(m.captured(3).toInt(), 2, 10, QLatin1Char('0'));
        if (timeOfDay)
            return taken(value, time);
        const QString held = clampTimeText(time, m_minTime, m_maxTime);
        return limitedOrTaken(timeTextToMs(held) != timeTextToMs(time), value, held);
    }
    case Kind::StrictText: {
        if (m_maxLength > 0 && value.size() > m_maxLength)
            return refused(value, tr("The text has %1 characters; this setting takes at most %2.")
                                      .arg(value.size())
                                      .arg(m_maxLength));
        const QRegularExpression whole(QRegularExpression::anchoredPattern(m_pattern));
        if (!whole.match(value).hasMatch())
            return refused(value, tr("\"%1\" holds characters this setting does not take.").arg(value));
        return {Outcome::Taken, value, QString()};
    }
    case Kind::Text: {
        // What the field cannot show is left out (a control character, a letter beyond ASCII where only
        // printable ASCII is kept), and the rest cut to the length the station keeps.
        QString kept;
        for (const QChar c : value) {
            if (!m_printableAscii || (c.unicode() >= 0x20 && c.unicode() <= 0x7e))
                kept += c;
        }
        if (m_maxLength > 0 && kept.size() > m_maxLength)
            kept.truncate(m_maxLength);
        return {kept == value ? Outcome::Taken : Outcome::Limited, kept, QString()};
    }
    case Kind::Choice: {
        // The item as the list spells it first: SDI-12 addresses differ only in case, "a" and "A" being two
        // sensors. Another case stands for an item only where it stands for one alone.
        const QString v = value.trimmed();
        if (m_items.contains(v))
            return taken(value, v);
        const auto sameLetters = [&v](const QString &item) { return item.compare(v, Qt::CaseInsensitive) == 0; };
        if (std::count_if(m_items.cbegin(), m_items.cend(), sameLetters) == 1)
            return taken(value, *std::find_if(m_items.cbegin(), m_items.cend(), sameLetters));
        // A long list (the 62 SDI-12 addresses) is not spelled out.
        if (m_items.size() > 12)
            return refused(value, tr("\"%1\" is none of the choices this setting offers.").arg(value));
        return refused(value, tr("\"%1\" is none of the choices %2.").arg(value, m_items.join(QStringLiteral(", "))));
    }
    }
    return {Outcome::Taken, value, QString()};
}
