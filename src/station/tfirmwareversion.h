#pragma once

#include <QString>

// A station's firmware version as the families compare it: the version number, major × 100 + minor (firmware
// 8.28 is 828), and the revision (build number). Both are kUnknown (-1) until the station has reported them.
// A copyable value; any thread.
//
// Two kinds of question, deliberately answered differently for an unknown version:
// - isAfter() gates what the program offers (setup choices, slot counts, parsing features). An unknown part
//   passes, so a station edited before it was ever read offers every choice. What is built from such a gate
//   (choice lists, slot groups) must be built again once the version becomes known.
// - compare() serves decisions that act on the station (is an upgrade newer, would it be a downgrade). There an
//   unknown part gives Order::Unknown, never "newer" or "older".
class TFirmwareVersion
{
public:
    static constexpr int kUnknown = -1;

    enum class Order { Unknown, Older, Same, Newer };

    TFirmwareVersion() = default;
    TFirmwareVersion(int number, int revision) : m_number(number), m_revision(revision) {}

    int number() const { return m_number; }
    int revision() const { return m_revision; }
    bool isKnown() const { return m_number != kUnknown && m_revision != kUnknown; }

    // The firmware is later than number and revision (number first, revision second), or either part of it is
    // unknown.
    bool isAfter(int number, int revision) const;
    // This version against another; Unknown when a part of either is unknown.
    Order compare(const TFirmwareVersion &other) const;

    // "v8.28, r3432" (minor in two digits); empty when not known.
    QString text() const;

    // A version text of two decimal pieces, "8.28" or "8.1", as its number (828, 801); false, with number
    // untouched, for any other text (no ".", more than one ".", a piece that is empty or not all digits).
    static bool numberFromText(const QString &text, int &number);
    // A revision text of decimal digits only; false, with revision untouched, for any other text.
    static bool revisionFromText(const QString &text, int &revision);

    bool operator==(const TFirmwareVersion &other) const
    {
        return m_number == other.m_number && m_revision == other.m_revision;
    }
    bool operator!=(const TFirmwareVersion &other) const { return !(*this == other); }

private:
    int m_number = kUnknown;
    int m_revision = kUnknown;
};
