#pragma once

#include <QString>
#include <QStringList>

// How a value of one setup setting is held to what its editor allows: a number in a range, a time in a range,
// a text of limited length, a switch, an item of a choice list, or anything. The editors write every value
// through its rule, and an imported setup file passes the same rule, so that a file can hold no value the
// editor would not take.
//
// A rule either takes the value as given (in a spelling the station's own setup text or the editor uses), takes
// it in another spelling (what the editor would store for it: "1,5" in German as 1.5, "151.0" as a whole 151,
// "0:5" as 00:05:00, "on" as ON, a choice in another letter case as the list spells it), limits it (a number or
// time beyond its range, a text beyond its length: what the editor would store instead, a text with characters
// its field cannot hold left out), or refuses it (no number, no time, a switch that is neither ON nor OFF, no
// item of the list), with a translated refusal that names the value. Whatever it takes, value holds what is
// stored and sent, so no caller needs to compare spellings itself.
//
// Plain values; main thread (the refusal texts are translated).
class TSetupValueRule
{
public:
    enum class Kind { Any, OnOff, Whole, Real, Time, StrictTime, Text, StrictText, Choice };
    // Taken: value is the text given. Respelled: taken, but value is the editor's spelling of it, which differs
    // from the text given. Limited: value is the limit that takes its place. Refused: refusal says why.
    enum class Outcome { Taken, Respelled, Limited, Refused };

    struct Result
    {
        Outcome outcome = Outcome::Taken;
        QString value;   // what is stored: the value taken or limited; the value given when refused
        QString refusal; // translated, when refused
    };

    TSetupValueRule() = default; // any value
    // ON or OFF in any letter case: "ON" and "OFF" (as the editor writes them) and "On" and "Off" (as the
    // station's own setup text has them) are taken as given, any other case as the editor writes it.
    static TSetupValueRule onOff();
    static TSetupValueRule whole(double min, double max);
    static TSetupValueRule real(double min, double max);
    // "h:mm:ss" (any part may be empty or left off, ":ms" may follow), read as a span and limited to [min, max].
    static TSetupValueRule time(const QString &min, const QString &max);
    // "hh:mm:ss" only (one or two digits each, minutes and seconds below 60), stored with two digits each: with
    // min and max, a span limited to them; with both empty, a time of day, below 24:00:00. Any other form is
    // refused rather than read into something else.
    static TSetupValueRule strictTime(const QString &min = QString(), const QString &max = QString());
    // At most maxLength characters (a longer text is cut); printableAscii: only the characters blank to "~" are
    // kept, the others left out.
    static TSetupValueRule text(int maxLength, bool printableAscii);
    // At most maxLength characters (0: any number), the whole text matching pattern (a regular expression,
    // "[ -~]*"); a text beyond either is refused, not cut: a cut address or phone number is a wrong one.
    static TSetupValueRule strictText(int maxLength, const QString &pattern);
    // An item of the list as the list spells it; another letter case is taken in the list's spelling where only
    // one item matches so. Items that differ only in case (the SDI-12 addresses "a" and "A") each stand for
    // themselves.
    static TSetupValueRule choice(const QStringList &items);

    Kind kind() const { return m_kind; }
    bool isAny() const { return m_kind == Kind::Any; }
    // The items of a choice rule, as the list spells them (the editor's list shows them translated).
    const QStringList &items() const { return m_items; }
    Result apply(const QString &value) const;

private:
    Kind m_kind = Kind::Any;
    double m_min = 0;
    double m_max = 0;
    QString m_minTime;
    QString m_maxTime;
    int m_maxLength = 0;
    bool m_printableAscii = false;
    QString m_pattern;
    QStringList m_items;
};
