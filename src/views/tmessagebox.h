#pragma once

#include "tsetupvaluerule.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;
class TMessageDlg;
class TNumberInput;

// Message-box helpers: the one way program code asks the user something or tells them something. They drive
// the main window's message dialog "msgDlg" (TMessageDlg), never block, and return at once; the answer arrives
// later through the receivers, each of which runs only for the answer to its own message.
//
// - One message at a time: while "msgDlg" is visible a new message is dropped (logged, receivers never run).
// - Before the main window exists the message is logged as "not ready" and dropped.
// - String-form receivers take a SLOT()/SIGNAL() signature; a null object or signature means no receiver.
// - Callable receivers run directly, in the main thread; an empty callable means no receiver.
// - icon is a TMessageDlg::EIconType (1 question, 2 information, 3 warning, 4 error); an empty button text
//   hides that button.
// - Each returns whether the message is now on screen; false means it was dropped and no receiver will ever
//   run, so a caller that waits for the answer knows to give up.
// Main thread only.

// The usual forms: a notice is messageBox(text, TMessageDlg::ErrorIcon, tr("OK")); a question passes "Yes" and
// "No" with an accept receiver and often a reject receiver.
bool messageBox(const QString &text, int icon, const QString &acceptText, const QString &rejectText = QString(),
                const QString &optionText = QString(), QObject *acceptReceiver = nullptr,
                const char *acceptMethod = nullptr, QObject *rejectReceiver = nullptr,
                const char *rejectMethod = nullptr, QObject *optionReceiver = nullptr,
                const char *optionMethod = nullptr, bool optionClosesDialog = false);

// Only the accept button shows; onAccept runs when it is pressed.
bool messageBox(const QString &text, int icon, const QString &acceptText, const std::function<void()> &onAccept);

bool messageBox(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                const std::function<void()> &onAccept, const std::function<void()> &onReject);

bool messageBox(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                const QString &optionText, const std::function<void()> &onAccept,
                const std::function<void()> &onReject, const std::function<void()> &onOption,
                bool optionClosesDialog);

// A notice with the one button acceptText that does not give way to the message on screen: shown now, or once
// that message has closed (and its receivers have run). For news the user must get whatever else the same event
// shows, such as a request that was given up when the link went down, which also told of its own loss.
void noticeMessageBox(const QString &text, int icon, const QString &acceptText);

// A number the user typed (TNumberInput) that cannot be taken: shows its refusal with the warning icon and "OK"
// and gives true, so that the caller keeps the old value and re-shows its field; false when the number was taken.
bool refusedNumber(const TNumberInput &number);
// The same for a value its setting's rule (TSetupValueRule) refused.
bool refusedValue(const TSetupValueRule::Result &result);
// A value the user typed, through its setting's rule: a refusal is told as refusedValue tells it, and a value the
// rule limits (a number or time beyond its range, a text beyond its length or with characters the setting cannot
// keep) is told with the limit and what is stored in its place, so that nothing typed is cut or clamped without a
// word. Gives what to store, or nothing when refused (the caller keeps the old value and shows its field again).
// A secret (a password, a PIN) is never repeated in the message.
std::optional<QString> typedByRule(const TSetupValueRule &rule, const QString &typed, bool secret = false);

// A message with a check box (usually "Don't show this again"). Accepting stores the box's state as a bool
// under checkboxKey; while that key holds true the message is not shown and counts as accepted at once (the
// accept receiver runs before this function returns).
void autoHideMessageBox(const QString &text, int icon, const QString &acceptText, const QString &rejectText,
                        QObject *acceptReceiver, const char *acceptMethod, QObject *rejectReceiver,
                        const char *rejectMethod, const QString &checkboxText, const QString &checkboxKey);

// The dialog the helpers drive: the one handed over with setMessageDlg, else the "msgDlg" found among the
// descendants of the QML engine's root objects (found once, then kept). Null when there is none yet.
TMessageDlg *findMessageDlg();

// Makes these helpers show the messages of the layers below the pages (TUserMessage). Called at start-up;
// setMessageDlg calls it too.
void installMessageBoxHandler();

// Seam for tests and for code that owns its own engine: makes the helpers drive this dialog, registered as the
// page lookup's stand-in "msgDlg" (null returns to the search). The helpers keep only a guarded pointer, so a
// destroyed dialog is searched for again.
void setMessageDlg(TMessageDlg *dlg);
