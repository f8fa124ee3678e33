/*
 * Compares firmware versions and converts them to and from text. Both comparisons settle the
 * unknown case first, then weigh the number before the revision. The text readers share
 * readDigits, which accepts plain digits only.
 */
#include "tfirmwareversion.h"

#include <QStringList>

namespace {

// Decimal digits only (no sign, no blanks), at most maxDigits of them so that the number stays an int.
bool readDigits(const QString &text, int &value, int maxDigits = 9)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Set only after every character has passed, so a failed read leaves the caller's value alone.
    value = text.toInt();
    return true;
}

} // namespace

bool TFirmwareVersion::isAfter(int number, int revision) const
{
    if (!isKnown())
        return true;
    // An equal version is not after: 8.28 r3432 fails against (828, 3432).
    return m_number > number || (m_number == number && m_revision > revision);
}

TFirmwareVersion::Order TFirmwareVersion::compare(const TFirmwareVersion &other) const
{
    if (!isKnown() || !other.isKnown())
        return Order::Unknown;
    if (m_number != other.m_number)
        return m_number < other.m_number ? Order::Older : Order::Newer;
    if (m_revision != other.m_revision)
        return m_revision < other.m_revision ? Order::Older : Order::Newer;
    return Order::Same;
}

QString TFirmwareVersion::text() const
{
    if (!isKnown())
        return QString();
    // The minor is padded to two digits: 801 gives "v8.01".
    return QStringLiteral("v%1.%2, r%3")
        .arg(m_number / 100)
        .arg(m_number % 100, 2, 10, QLatin1Char('0'))
        .arg(m_revision);
}

bool TFirmwareVersion::numberFromText(const QString &text, int &number)
{
    const QStringList pieces = text.split(QLatin1Char('.'));
    int major = 0;
    int minor = 0;
    // Six digits each keep the result at most 100999899, within an int.
    if (pieces.size() != 2 || !readDigits(pieces.at(0), major, 6) || !readDigits(pieces.at(1), minor, 6))
        return false;
    number = major * 100 + minor;
    return true;
}

bool TFirmwareVersion::revisionFromText(const QString &text, int &revision)
{
    return readDigits(text, revision);
}
