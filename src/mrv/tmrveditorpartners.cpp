/*
 * Gives the MRV editors one way to take typed input for the working setup. Text, numbers and times
 * are checked here, and rejected input ends in a message box and an empty or Refused result, so
 * that the caller keeps its stored value. The number readers first sort out unreadable text with
 * refusedNumber and then leave the bounds to withinRange. take writes into the caller's field
 * itself, while the number and time readers only return a value; none of them calls checkAndSync,
 * which stays the caller's step after an edit.
 */
#include "tmrveditorpartners.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tnumberinput.h"
#include "tpagelookup.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {
Q_LOGGING_CATEGORY(lcMrvEditor, "quillmar.mrv")
}

TMrvEditorPartners::TMrvEditorPartners(const QObject *item)
    : m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(item)))
{
    TAppContext *context = TAppContext::instance();
    // A station of another type gives null just as a missing context or station does, so station()
    // has to be tested before use.
    m_station = context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
    if (!m_station)
        qCDebug(lcMrvEditor) << "MRV editor: the current station is no MRV station; nothing can be edited";
}

void TMrvEditorPartners::checkAndSync() const
{
    // The comparison has to run before the signal, because the listeners of syncChanged re-read
    // the state it updates. The page is held by a QPointer, which turns null once the page is
    // deleted, hence the second test.
    if (m_station)
        m_station->checkSetupChanged();
    if (m_deviceView)
        emit m_deviceView->syncChanged();
}

bool TMrvEditorPartners::firmwareAfter(int version) const
{
    // A missing station passes -1, the number of an unknown version, and so counts like a logger
    // whose firmware was not read yet.
    return TMrv::firmwareFromNumber(m_station ? m_station->versionNumber() : -1).isAfter(version, 0);
}

void TMrvEditorPartners::refuse(const QString &field)
{
    // The value is never logged: the field may be a PIN or a password.
    qCDebug(lcMrvEditor).noquote() << "MRV editor: a text for" << field << "was refused";
    messageBox(QCoreApplication::translate("TMrvEditorPartners",
                                           "%1: the text holds characters that are not allowed there and was not "
                                           "taken.")
                   .arg(field),
               TMessageDlg::WarningIcon, QCoreApplication::translate("TMrvEditorPartners", "OK"));
}

void TMrvEditorPartners::refuseLength(const QString &field, int maxLength)
{
    qCDebug(lcMrvEditor).noquote() << "MRV editor: a text for" << field << "was longer than" << maxLength;
    messageBox(QCoreApplication::translate("TMrvEditorPartners",
                                           "%1: at most %2 characters. The text was not taken.")
                   .arg(field)
                   .arg(maxLength),
               TMessageDlg::WarningIcon, QCoreApplication::translate("TMrvEditorPartners", "OK"));
}

TMrvEditorPartners::Taken TMrvEditorPartners::take(QString *field, const QString &text, TMrvTextRules::Chars chars,
                                                   int maxLength, const QString &label)
{
    // Tested before the character rule, so that a text failing both is told about its length. The
    // count is in UTF-16 units of the text as given, and a negative maxLength switches this test
    // off.
    if (maxLength >= 0 && text.size() > maxLength) {
        refuseLength(label, maxLength);
        return Taken::Refused;
    }
    const std::optional<QString> taken = TMrvTextRules::take(text, chars, maxLength);
    if (!taken) {
        refuse(label);
        return Taken::Refused;
    }
    // Compares what the rule returned, not what was typed: input that comes down to the stored
    // text is Same, and store() then reports no change.
    if (*taken == *field)
        return Taken::Same;
    *field = *taken;
    return Taken::Changed;
}

QString TMrvEditorPartners::numberText(double value)
{
    // No group separators: "17280", not "17.280", which a German reader takes for seventeen.
    QLocale locale;
    // Adds to the locale's own options instead of replacing them. The text is a rounded form,
    // 1234567.8 becoming 1234568, and withinRange relies on that rounding when it compares a value
    // with a bound.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 7);
}

namespace {

// Largest finite double; with its negative it spans the whole finite range.
constexpr double kUnlimited = std::numeric_limits<double>::max();

} // namespace

std::optional<double> TMrvEditorPartners::withinRange(double value, double min, double max, const QString &field,
                                                      Beyond beyond)
{
    // Both bounds belong to the range, and a value inside it is returned unrounded. Only values
    // outside reach the text comparisons below.
    if (value >= min && value <= max)
        return value;
    // A bound read back from its field ("9.83363" for a float bound a little below) is the bound, not beyond it.
    if (numberText(value) == numberText(min))
        return min;
    if (numberText(value) == numberText(max))
        return max;
    const QString ok = QCoreApplication::translate("TMrvEditorPartners", "OK");
    if (beyond == Beyond::Clamp) {
        // With a range of 0 to 999, 1200 becomes 999 and -5 becomes 0. The bound is returned
        // despite the message, so the caller stores it like a typed value.
        const double bound = value < min ? min : max;
        const QString text = numberText(bound);
        messageBox(value < min ? QCoreApplication::translate("TMrvEditorPartners", "%1: at least %2, set to %2.")
                                     .arg(field, text)
                               : QCoreApplication::translate("TMrvEditorPartners", "%1: at most %2, set to %2.")
                                     .arg(field, text),
                   TMessageDlg::WarningIcon, ok);
        return bound;
    }
    messageBox(QCoreApplication::translate("TMrvEditorPartners",
                                           "%1: the value must lie between %2 and %3. The value was not changed.")
                   .arg(field, numberText(min), numberText(max)),
               TMessageDlg::WarningIcon, ok);
    return std::nullopt;
}

std::optional<quint32> TMrvEditorPartners::takeTimeOfDay(const QString &typed, const QString &field)
{
    // Hours, minutes and seconds, and the milliseconds the editor's own text may carry (which the logger's whole
    // seconds leave out); each part a whole number within its range.
    const QStringList parts = typed.trimmed().split(QLatin1Char(':'));
    static const int kMax[] = {23, 59, 59, 999};
    bool ok = parts.size() == 3 || parts.size() == 4;
    int value[4] = {0, 0, 0, 0};
    for (int i = 0; ok && i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // One to three ASCII digits per part: toInt cannot overflow, and signs, inner blanks and
        // empty parts fail. QChar::isDigit also accepts the digits of other scripts, which the
        // 0x80 test keeps out. Leading zeros are optional, so "7:5:0" is taken as 07:05:00.
        ok = !part.isEmpty() && part.size() <= 3
            && std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
        value[i] = part.toInt();
        ok = ok && value[i] <= kMax[i];
    }
    // 13:45:30 gives 13 * 3600 + 45 * 60 + 30 = 49530. The fourth part is checked against 999 but
    // not used, so 13:45:30:999 gives 49530 too.
    if (ok)
        return quint32(value[0] * 3600 + value[1] * 60 + value[2]);
    messageBox(QCoreApplication::translate("TMrvEditorPartners",
                                           "%1: \"%2\" is no time of day; a time from 00:00:00 to 23:59:59 is "
                                           "taken. The time stays as it was.")
                   .arg(field, typed.trimmed()),
               TMessageDlg::WarningIcon, QCoreApplication::translate("TMrvEditorPartners", "OK"));
    return std::nullopt;
}

std::optional<qint64> TMrvEditorPartners::takeWhole(const QString &typed, qint64 min, qint64 max,
                                                    const QString &field, Beyond beyond)
{
    // Read without limits, so that the range's rule below is the only one.
    const TNumberInput number = TNumberInput::whole(typed, -kUnlimited, kUnlimited);
    // value() is read only after this test: unreadable text must end here and not reach the range
    // rule as a number.
    if (refusedNumber(number))
        return std::nullopt;
    const std::optional<double> value = withinRange(number.value(), double(min), double(max), field, beyond);
    if (!value)
        return std::nullopt;
    // The cast drops no fraction, as the result is the whole number typed or one of the two whole
    // bounds.
    return qint64(*value);
}

std::optional<double> TMrvEditorPartners::takeDecimal(const QString &typed, double min, double max,
                                                      const QString &field, Beyond beyond)
{
    const TNumberInput number = TNumberInput::real(typed, -kUnlimited, kUnlimited);
    if (refusedNumber(number))
        return std::nullopt;
    return withinRange(number.value(), min, max, field, beyond);
}
