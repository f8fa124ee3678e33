#include "tsetupvaluerule.h"

#include "apphelpers.h"
#include "tnumberinput.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TSetupValueRule", text);
}

TSetupValueRule::Result refused(const QString &value, const QString &why)
{
    return {TSetupValueRule::Outcome::Refused, value, why};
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
        const QString v = value.trimmed().toUpper();
        if (v == QLatin1String("ON") || v == QLatin1String("OFF"))
            return {Outcome::Taken, v, QString()};
        return refused(value, tr("\"%1\" is neither ON nor OFF.").arg(value));
    }
    case Kind::Whole:
    case Kind::Real: {
        const TNumberInput number = m_kind == Kind::Whole ? TNumberInput::whole(value, m_min, m_max)
                                                          : TNumberInput::real(value, m_min, m_max);
        if (!number.ok())
            return refused(value, number.refusal());
        // A number beyond the range is held to it; the editor shows and stores the limit.
        const TNumberInput unlimited = TNumberInput::real(value);
        const bool limited = unlimited.ok() && unlimited.value() != number.value();
        return {limited ? Outcome::Limited : Outcome::Taken, number.text(), QString()};
    }
    case Kind::Time: {
        // Hours, minutes, seconds and milliseconds, the later ones optional and each empty or digits, read as
        // a span ("0:5" is five minutes, "99:99:99" more than a day) and held to the range.
        static const QRegularExpression form(QStringLiteral("^\\s*\\d*(\\s*:\\s*\\d*){0,3}\\s*$"));
        if (!form.match(value).hasMatch())
            return refused(value, tr("\"%1\" is no time of the form hh:mm:ss.").arg(value));
        const QString held = clampTimeText(value, m_minTime, m_maxTime);
        return {timeTextToMs(held) != timeTextToMs(value) ? Outcome::Limited : Outcome::Taken, held, QString()};
    }
    case Kind::StrictTime: {
        static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2}):([0-9]{1,2})$"));
        const QRegularExpressionMatch m = form.match(value.trimmed());
        const bool timeOfDay = m_minTime.isEmpty() && m_maxTime.isEmpty();
        if (!m.hasMatch() || m.captured(2).toInt() > 59 || m.captured(3).toInt() > 59
            || (timeOfDay && m.captured(1).toInt() > 23)) {
            return refused(value, timeOfDay ? tr("\"%1\" is no time of day of the form hh:mm:ss.").arg(value)
                                            : tr("\"%1\" is no time of the form hh:mm:ss.").arg(value));
        }
        const QString time = QStringLiteral("%1:%2:%3")
                                 .arg(m.captured(1).toInt(), 2, 10, QLatin1Char('0'))
                                 .arg(m.captured(2).toInt(), 2, 10, QLatin1Char('0'))
                                 .arg(m.captured(3).toInt(), 2, 10, QLatin1Char('0'));
        if (timeOfDay)
            return {Outcome::Taken, time, QString()};
        const QString held = clampTimeText(time, m_minTime, m_maxTime);
        return {timeTextToMs(held) != timeTextToMs(time) ? Outcome::Limited : Outcome::Taken, held, QString()};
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
    case Kind::Choice:
        for (const QString &item : m_items) {
            if (item.compare(value.trimmed(), Qt::CaseInsensitive) == 0)
                return {Outcome::Taken, item, QString()};
        }
        // A long list (the 62 SDI-12 addresses) is not spelled out.
        if (m_items.size() > 12)
            return refused(value, tr("\"%1\" is none of the choices this setting offers.").arg(value));
        return refused(value, tr("\"%1\" is none of the choices %2.").arg(value, m_items.join(QStringLiteral(", "))));
    }
    return {Outcome::Taken, value, QString()};
}
