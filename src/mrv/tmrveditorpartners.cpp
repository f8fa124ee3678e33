#include "tmrveditorpartners.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tnumberinput.h"
#include "tpagelookup.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <limits>

namespace {
Q_LOGGING_CATEGORY(lcMrvEditor, "quillmar.mrv")
}

TMrvEditorPartners::TMrvEditorPartners(const QObject *item)
    : m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(item)))
{
    TAppContext *context = TAppContext::instance();
    m_station = context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
    if (!m_station)
        qCDebug(lcMrvEditor) << "MRV editor: the current station is no MRV station; nothing can be edited";
}

void TMrvEditorPartners::checkAndSync() const
{
    if (m_station)
        m_station->checkSetupChanged();
    if (m_deviceView)
        emit m_deviceView->syncChanged();
}

bool TMrvEditorPartners::firmwareAfter(int version) const
{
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

TMrvEditorPartners::Taken TMrvEditorPartners::take(QString *field, const QString &text, TMrvTextRules::Chars chars,
                                                   int maxLength, const QString &label)
{
    const std::optional<QString> taken = TMrvTextRules::take(text, chars, maxLength);
    if (!taken) {
        refuse(label);
        return Taken::Refused;
    }
    if (*taken == *field)
        return Taken::Same;
    *field = *taken;
    return Taken::Changed;
}

std::optional<qint64> TMrvEditorPartners::takeWhole(const QString &typed, qint64 min, qint64 max,
                                                    const QString &field)
{
    // Read without limits, so that a number out of range is refused rather than moved to the nearest bound.
    const TNumberInput number =
        TNumberInput::whole(typed, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    if (refusedNumber(number))
        return std::nullopt;
    if (number.value() < double(min) || number.value() > double(max)) {
        messageBox(QCoreApplication::translate("TMrvEditorPartners",
                                               "%1: the value must lie between %2 and %3. The value was not changed.")
                       .arg(field)
                       .arg(min)
                       .arg(max),
                   TMessageDlg::WarningIcon, QCoreApplication::translate("TMrvEditorPartners", "OK"));
        return std::nullopt;
    }
    return qint64(number.value());
}
