#pragma once

#include "tdeviceview.h"
#include "tmrvtextrules.h"

#include <QPointer>
#include <QString>

#include <optional>

class QObject;
class TMrv;

// What an editor of the MRV setup works with: the current station (its working setup is what the editor edits)
// and the open device page, which tells every editor of a change. Found once, when the editor is made; a test
// hands them over through the application context and the page lookup's stand-in "deviceView". Main thread.
class TMrvEditorPartners
{
public:
    // Looks both up for the item (null parts when there is no MRV station or no device page).
    explicit TMrvEditorPartners(const QObject *item = nullptr);

    TMrv *station() const { return m_station; }
    TDeviceView *deviceView() const { return m_deviceView; }

    // After every edit of the working setup: the station compares it with the logger's, and the page's sync
    // button and every editor re-read their state.
    void checkAndSync() const;

    // The station's firmware is later than the version number (a.b.c as a * 100000 + b * 1000 + c), or not
    // known yet, so that a logger edited before it was read offers every choice.
    bool firmwareAfter(int version) const;

    enum class Taken { Changed, Same, Refused };
    // Stores into *field the text as the rule takes it (see TMrvTextRules). A text longer than maxLength, or
    // holding a character outside chars, is refused with a message (the first naming the limit) and the field
    // kept: a text is never cut, so what reaches the logger is what was typed or nothing.
    static Taken take(QString *field, const QString &text, TMrvTextRules::Chars chars, int maxLength,
                      const QString &label);

    // take() for an editor's setter: true when the field changed. A refusal calls reshow, on which the page
    // shows the stored value again in place of what was typed.
    template <typename Reshow>
    static bool store(QString *field, const QString &text, TMrvTextRules::Chars chars, int maxLength,
                      const QString &label, Reshow reshow)
    {
        const Taken taken = take(field, text, chars, maxLength, label);
        if (taken == Taken::Refused)
            reshow();
        return taken == Taken::Changed;
    }

    // A typed text that cannot be taken: the user is told, the stored value stays. field names the field as its
    // label does (without the colon).
    static void refuse(const QString &field);
    // A typed text longer than its field's maxLength characters: told, the stored value stays.
    static void refuseLength(const QString &field, int maxLength);

    // What a typed number beyond a field's range becomes. Where the logger's field has a range of its own that
    // the editor moves a value into (Clamp), the number becomes the nearest bound and the user is told once
    // ("Tolerance count: at most 999, set to 999."); anywhere else (Refuse) it is refused with a message naming
    // the range, and the stored value stays.
    enum class Beyond { Refuse, Clamp };

    // A number typed into a field that takes min..max, read by the rule every editor reads numbers by
    // (TNumberInput): the one rule for every MRV number field. A text that is no number (no whole number for
    // takeWhole) is refused with its message and gives nothing, never a 0 or a bound in its place; a number
    // outside the range follows beyond.
    static std::optional<qint64> takeWhole(const QString &typed, qint64 min, qint64 max, const QString &field,
                                           Beyond beyond = Beyond::Refuse);
    static std::optional<double> takeDecimal(const QString &typed, double min, double max, const QString &field,
                                             Beyond beyond = Beyond::Refuse);
    // The range rule of both for a number already read: the number, the bound it became, or nothing.
    static std::optional<double> withinRange(double value, double min, double max, const QString &field,
                                             Beyond beyond);
    // The number as the message and the field write it: the locale's form, up to 7 significant digits.
    static QString numberText(double value);
    // A time of day typed as "hh:mm:ss", optionally with ":zzz" milliseconds as the editor writes it (00:00:00 to
    // 23:59:59, blanks around it ignored), in whole seconds after midnight. Any other text (99 hours, 75 minutes, no time at all) is refused with a message naming the form,
    // and gives nothing: never midnight or a bound in its place.
    static std::optional<quint32> takeTimeOfDay(const QString &typed, const QString &field);

private:
    TMrv *m_station = nullptr;
    QPointer<TDeviceView> m_deviceView;
};
