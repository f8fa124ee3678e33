/*
 * Holds the content of one message at a time and carries its answer back through accepted(),
 * rejected() and optionSelected(). A message starts with reset(), then come the setters, whose
 * signals update the QML side, and the connect or callable forms that attach receivers.
 * updateRegistry() saves the check box's state, and onClosedWithoutAction() maps a close by the
 * window frame to a result by looking at the button labels.
 */
#include "tmessagedlg.h"

#include "tappsettings.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSettings>

#include <memory>

namespace {
const QLoggingCategory &lcDlg()
{
    static const QLoggingCategory category("quillmar.app.msgdlg");
    return category;
}
}

TMessageDlg::TMessageDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Starts hidden, since the message-box helpers take a visible dialog for a message in progress
    // and would drop every message.
    setVisible(false);
    reset();
}

QString TMessageDlg::iconSource() const
{
    switch (m_icon) {
    case QuestionIcon:
        return QStringLiteral("qrc:/Images/QuestionIcon.png");
    case InformationIcon:
        return QStringLiteral("qrc:/Images/InformationIcon.png");
    case WarningIcon:
        return QStringLiteral("qrc:/Images/WarningIcon.png");
    case ErrorIcon:
        return QStringLiteral("qrc:/Images/ErrorIcon.png");
    // NoIcon and any number outside the known icons give an empty source; setIcon() stores such
    // numbers unchecked.
    default:
        return QString();
    }
}

void TMessageDlg::setTitle(const QString &title)
{
    m_title = title;
    emit titleChanged();
}

void TMessageDlg::setText(const QString &text)
{
    m_text = text;
    emit textChanged();
}

void TMessageDlg::setAcceptText(const QString &text)
{
    m_acceptText = text;
    emit acceptTextChanged();
}

void TMessageDlg::setCheckboxText(const QString &text)
{
    m_checkboxText = text;
    emit checkboxTextChanged();
}

void TMessageDlg::setRejectText(const QString &text)
{
    m_rejectText = text;
    emit rejectTextChanged();
}

void TMessageDlg::setOptionText(const QString &text)
{
    m_optionText = text;
    emit optionTextChanged();
}

void TMessageDlg::setModality(int modality)
{
    m_modality = modality;
    emit modalityChanged();
}

void TMessageDlg::setIcon(int icon)
{
    m_icon = icon;
    emit iconChanged();
}

void TMessageDlg::setOptionClosesDialog(bool closes)
{
    m_optionClosesDialog = closes;
    emit optionClosesDialogChanged();
}

void TMessageDlg::setCheckboxKey(const QString &key)
{
    m_checkboxKey = key;
    emit checkboxKeyChanged();
}

void TMessageDlg::reset()
{
    // All fields are cleared before the first change signal goes out, so a handler that reads
    // several properties never sees a mix of the old message and the new.
    m_title.clear();
    m_text.clear();
    m_acceptText.clear();
    m_rejectText.clear();
    m_optionText.clear();
    m_checkboxKey.clear();
    m_checkboxText.clear();
    m_modality = 2;
    m_optionClosesDialog = false;

    // Receivers of one message must never answer the next one.
    disconnect(this, &TMessageDlg::accepted, nullptr, nullptr);
    // A null receiver matches every connection of the signal, including those made by the callable
    // forms, whose receiver is this object itself. The change signals stay connected.
    disconnect(this, &TMessageDlg::rejected, nullptr, nullptr);
    disconnect(this, &TMessageDlg::optionSelected, nullptr, nullptr);

    emit titleChanged();
    emit textChanged();
    emit acceptTextChanged();
    emit rejectTextChanged();
    emit optionTextChanged();
    emit checkboxTextChanged();
    emit checkboxKeyChanged();
    emit modalityChanged();
    emit iconChanged();
    emit optionClosesDialogChanged();
}

void TMessageDlg::connectAccepted(QObject *receiver, const char *member)
{
    if (receiver && member)
        connect(this, SIGNAL(accepted()), receiver, member);
}

void TMessageDlg::connectRejected(QObject *receiver, const char *member)
{
    if (receiver && member)
        connect(this, SIGNAL(rejected()), receiver, member);
}

void TMessageDlg::connectOptionSelected(QObject *receiver, const char *member)
{
    if (receiver && member)
        connect(this, SIGNAL(optionSelected()), receiver, member);
}

void TMessageDlg::onAccepted(const std::function<void()> &f)
{
    // The dialog is the context object, so the connection lasts until the next reset() or the
    // dialog's end, whatever becomes of the caller. A callable must therefore not rely on objects
    // that may be gone by then.
    if (f)
        connect(this, &TMessageDlg::accepted, this, f, Qt::DirectConnection);
}

void TMessageDlg::onRejected(const std::function<void()> &f)
{
    if (f)
        connect(this, &TMessageDlg::rejected, this, f, Qt::DirectConnection);
}

void TMessageDlg::onOptionSelected(const std::function<void()> &f)
{
    if (f)
        connect(this, &TMessageDlg::optionSelected, this, f, Qt::DirectConnection);
}

void TMessageDlg::updateRegistry(bool value)
{
    if (m_checkboxKey.isEmpty())
        return;
    std::unique_ptr<QSettings> settings(TAppSettings::settings());
    settings->setValue(m_checkboxKey, value);
}

// The rightmost kind of button in use decides: the option if it has a text, else reject, else
// accept. Labels are compared in their translated form, so a caller's "OK" or "Cancel" has to read
// the same as this class's translation. A lone "OK" counts as accepted and "OK"/"Cancel" as
// rejected, while "Yes"/"No" emits nothing.
void TMessageDlg::onClosedWithoutAction()
{
    const QString ok = tr("OK");
    const QString cancel = tr("Cancel");
    if (!m_optionText.isEmpty()) {
        // Once there is an option button, the reject label is not looked at, even if it reads
        // "Cancel".
        if (m_optionClosesDialog && m_optionText == cancel) {
            emit optionSelected();
            return;
        }
    } else if (!m_rejectText.isEmpty()) {
        if (m_rejectText == cancel) {
            emit rejected();
            return;
        }
    } else if (m_acceptText == ok) {
        emit accepted();
        return;
    }
    qCDebug(lcDlg) << "User closed message dialog without action";
}
