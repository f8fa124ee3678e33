#include "tmessagebox.h"

#include "tappsettings.h"
#include "tmessagedlg.h"
#include "tnumberinput.h"
#include "tpagelookup.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include "tqmlroots.h"
#include "tusermessage.h"

#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace {
const QLoggingCategory &lcMsg()
{
    static const QLoggingCategory category("quillmar.views.msgbox");
    return category;
}

const QString kMsgDlgName = QStringLiteral("msgDlg");
// Result of the last successful search. As a QPointer it turns null when the dialog is destroyed,
// which makes findMessageDlg() search again.
QPointer<TMessageDlg> g_foundDlg;

// Searches the descendants of root at any depth; root itself is not tested. A null root gives
// null.
TMessageDlg *searchIn(QObject *root)
{
    if (!root)
        return nullptr;
    if (auto *dlg = root->findChild<TMessageDlg *>(kMsgDlgName))
        return dlg;
    // Items declared in a window hang off its content item, not always off the window object.
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        return window->contentItem()->findChild<TMessageDlg *>(kMsgDlgName);
    return nullptr;
}

// Steps shared by every helper: find the dialog, refuse while a message is on screen, reset it and fill in
// the texts (an empty button text leaves that button out).
TMessageDlg *prepare(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                     const QString &optionText, bool logShown)
{
    TMessageDlg *dlg = findMessageDlg();
    if (!dlg) {
        qCDebug(lcMsg) << "messageBox() not ready:" << text;
        return nullptr;
    }
    // This test has to come before reset(), which would empty the message on screen and disconnect
    // the receivers still waiting for its answer.
    if (dlg->isVisible()) {
        qCDebug(lcMsg) << "messageBox() inhibited (already in progress):" << text;
        return nullptr;
    }
    // autoHideMessageBox() passes false because it writes its own line, once it knows whether the
    // message is shown or accepted unseen.
    if (logShown)
        qCDebug(lcMsg) << "messageBox():" << text;
    dlg->setZ(100);
    dlg->reset();
    dlg->setText(text);
    dlg->setIcon(icon);
    dlg->setAcceptText(acceptText);
    dlg->setRejectText(rejectText);
    dlg->setOptionText(optionText);
    return dlg;
}
}

TMessageDlg *findMessageDlg()
{
    if (auto *standIn = qobject_cast<TMessageDlg *>(TPageLookup::standIn(kMsgDlgName)))
        return standIn;
    if (g_foundDlg)
        return g_foundDlg;
    const QList<QObject *> roots = TQmlRoots::roots();
    // The first root that holds a matching dialog wins. When none does, nothing is kept, so the
    // next call searches again; this is how a dialog created later is still found.
    for (QObject *root : roots) {
        if (TMessageDlg *dlg = searchIn(root)) {
            g_foundDlg = dlg;
            break;
        }
    }
    return g_foundDlg;
}

void setMessageDlg(TMessageDlg *dlg)
{
    TPageLookup::setStandIn(kMsgDlgName, dlg);
    g_foundDlg = nullptr;
    installMessageBoxHandler();
}

bool messageBox(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                const QString &optionText, QObject *acceptReceiver, const char *acceptMethod,
                QObject *rejectReceiver, const char *rejectMethod, QObject *optionReceiver,
                const char *optionMethod, bool optionClosesDialog)
{
    TMessageDlg *dlg = prepare(text, icon, acceptText, rejectText, optionText, true);
    if (!dlg)
        return false;
    // Receivers are connected only after prepare() succeeded: on a dropped message they would
    // otherwise attach to the message already on screen.
    dlg->connectAccepted(acceptReceiver, acceptMethod);
    dlg->connectRejected(rejectReceiver, rejectMethod);
    dlg->connectOptionSelected(optionReceiver, optionMethod);
    dlg->setOptionClosesDialog(optionClosesDialog);
    emit dlg->show();
    return true;
}

void noticeMessageBox(const QString &text, int icon, const QString &acceptText)
{
    TMessageDlg *dlg = findMessageDlg();
    // Without a dialog there is nothing to wait for, so messageBox() is left to log the text and
    // drop it.
    if (!dlg || !dlg->isVisible()) {
        messageBox(text, icon, acceptText, std::function<void()>());
        return;
    }
    qCDebug(lcMsg) << "messageBox() waits for the message on screen:" << text;
    // The lambda copies its captures before connect() returns the connection. Sharing the
    // connection through a pointer lets the lambda see the value assigned afterwards and
    // disconnect itself.
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = QObject::connect(dlg, &QQuickItem::visibleChanged, dlg, [dlg, waiting, text, icon, acceptText] {
        // The signal reports both showing and hiding; only the change to hidden ends the wait.
        if (dlg->isVisible())
            return;
        // Ends this wait after one closing, or each later closing would bring the same notice up
        // again. With two notices waiting, both retry after the closing: the first is shown, and
        // the second finds the dialog visible and waits anew.
        QObject::disconnect(*waiting);
        // After the closing message's receivers, which may open a message of their own: this one then waits again.
        QTimer::singleShot(0, dlg, [text, icon, acceptText] { noticeMessageBox(text, icon, acceptText); });
    });
}

bool refusedNumber(const TNumberInput &number)
{
    if (number.ok())
        return false;
    messageBox(number.refusal(), TMessageDlg::WarningIcon, QObject::tr("OK"));
    return true;
}

bool refusedValue(const TSetupValueRule::Result &result)
{
    if (result.outcome != TSetupValueRule::Outcome::Refused)
        return false;
    messageBox(result.refusal, TMessageDlg::WarningIcon, QObject::tr("OK"));
    return true;
}

// Applies the rule once and sorts the result three ways: refused gives nullopt, an accepted value
// is returned without a message, and a limited value is returned after the user was told. The
// value comes back even if the message itself is dropped.
std::optional<QString> typedByRule(const TSetupValueRule &rule, const QString &typed, bool secret)
{
    const TSetupValueRule::Result result = rule.apply(typed);
    // Has to run before refusedValue(), which shows the refusal as it is. Only a refusal that
    // quotes the typed text is replaced by the general wording. The test for empty input is needed
    // because every string contains the empty one.
    if (secret && result.outcome == TSetupValueRule::Outcome::Refused && !typed.isEmpty()
        && result.refusal.contains(typed)) {
        messageBox(QCoreApplication::translate("TypedValue",
                                               "The text holds characters this setting does not take. It was not "
                                               "changed."),
                   TMessageDlg::WarningIcon, QObject::tr("OK"));
        return std::nullopt;
    }
    if (refusedValue(result))
        return std::nullopt;
    if (result.outcome != TSetupValueRule::Outcome::Limited)
        return result.value;
    QString told;
    switch (rule.kind()) {
    case TSetupValueRule::Kind::Text:
        // The rule leaves out what the setting cannot keep, then cuts the rest to its length: a kept beginning is
        // a cut, anything else lost characters. The text itself is not repeated: it may be a password, and the
        // field shows what is stored.
        if (typed.startsWith(result.value))
            told = QCoreApplication::translate("TypedValue",
                                               "The text has %1 characters; this setting takes at most %2, so "
                                               "it was cut to %2 characters.")
                       .arg(typed.size())
                       .arg(result.value.size());
        else
            told = QCoreApplication::translate("TypedValue",
                                               "The text holds characters this setting cannot keep; they were left "
                                               "out.");
        break;
    default:
        // A number or a time beyond the range becomes its nearer bound.
        told = QCoreApplication::translate("TypedValue",
                                           "\"%1\" lies beyond the range of this setting; it was set to its limit, "
                                           "%2.")
                   .arg(typed.trimmed(), result.value);
        break;
    }
    qCDebug(lcMsg).noquote() << "A typed value was limited by its setting's rule";
    messageBox(told, TMessageDlg::WarningIcon, QObject::tr("OK"));
    return result.value;
}

bool messageBox(const QString &text, int icon, const QString &acceptText, const std::function<void()> &onAccept)
{
    TMessageDlg *dlg = prepare(text, icon, acceptText, QString(), QString(), true);
    if (!dlg)
        return false;
    dlg->onAccepted(onAccept);
    emit dlg->show();
    return true;
}

bool messageBox(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                const std::function<void()> &onAccept, const std::function<void()> &onReject)
{
    TMessageDlg *dlg = prepare(text, icon, acceptText, rejectText, QString(), true);
    if (!dlg)
        return false;
    dlg->onAccepted(onAccept);
    dlg->onRejected(onReject);
    emit dlg->show();
    return true;
}

bool messageBox(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                const QString &optionText, const std::function<void()> &onAccept,
                const std::function<void()> &onReject, const std::function<void()> &onOption,
                bool optionClosesDialog)
{
    TMessageDlg *dlg = prepare(text, icon, acceptText, rejectText, optionText, true);
    if (!dlg)
        return false;
    dlg->onAccepted(onAccept);
    dlg->onRejected(onReject);
    dlg->onOptionSelected(onOption);
    dlg->setOptionClosesDialog(optionClosesDialog);
    emit dlg->show();
    return true;
}

// The receivers are connected before the stored choice is read, because the silent acceptance
// below reaches them through the same accepted() signal as a press of the button.
void autoHideMessageBox(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                        QObject *acceptReceiver, const char *acceptMethod, QObject *rejectReceiver,
                        const char *rejectMethod, const QString &checkboxText, const QString &checkboxKey)
{
    TMessageDlg *dlg = prepare(text, icon, acceptText, rejectText, QString(), false);
    if (!dlg)
        return;
    dlg->setCheckboxText(checkboxText);
    dlg->connectAccepted(acceptReceiver, acceptMethod);
    dlg->connectRejected(rejectReceiver, rejectMethod);
    // The dialog needs the key as well: updateRegistry() writes the box's state under it.
    dlg->setCheckboxKey(checkboxKey);

    bool hidden = false;
    // With an empty key there is no stored choice to look up, so the message is shown. A key that
    // was never written reads as false, with the same effect.
    if (!checkboxKey.isEmpty()) {
        std::unique_ptr<QSettings> settings(TAppSettings::settings());
        hidden = settings->value(checkboxKey, false).toBool();
    }
    if (hidden) {
        qCDebug(lcMsg) << "autoHideMessageBox() auto-accept:" << text;
        emit dlg->accepted();
        return;
    }
    qCDebug(lcMsg) << "autoHideMessageBox():" << text;
    emit dlg->show();
}

void installMessageBoxHandler()
{
    // The handler drops the result of messageBox(), so a sender going through TUserMessage does
    // not learn from it whether the message was shown.
    TUserMessage::setHandler([](const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                                const std::function<void()> &onAccept, const std::function<void()> &onReject) {
        messageBox(text, icon, acceptText, rejectText, onAccept, onReject);
    });
}
