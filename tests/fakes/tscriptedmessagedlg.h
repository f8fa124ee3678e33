#pragma once

#include "tmessagedlg.h"

#include <QList>
#include <QString>

// A message dialog stand-in for tests: it becomes the dialog the message-box helpers drive (setMessageDlg) for
// its lifetime, records every message shown and answers each from a script, the way MessageDlg.qml does: the
// dialog hides before it emits, and accepting stores the check box state under the check box key.
//
//   TScriptedMessageDlg dlg;
//   dlg.script({TScriptedMessageDlg::Accept});
//   ... code that calls messageBox() ...
//   QTRY_COMPARE(dlg.shown().size(), 1);
//   QCOMPARE(dlg.shown().first().text, "Cancel transfer?");
class TScriptedMessageDlg : public TMessageDlg
{
    Q_OBJECT

public:
    enum Answer { Accept, Reject, Option, Leave };

    struct Shown
    {
        QString text;
        int icon = 0;
        QString acceptText;
        QString rejectText;
        QString optionText;
        QString checkboxText;
        QString checkboxKey;
        bool optionClosesDialog = false;
    };

    explicit TScriptedMessageDlg(QQuickItem *parent = nullptr);
    ~TScriptedMessageDlg() override;

    // Answers for the next messages, in order; a message without a scripted answer stays on screen (Leave).
    void script(const QList<Answer> &answers) { m_script += answers; }
    // true: answer inside show() (receivers run before messageBox() returns); false (default): answer from the
    // event loop, as a user would.
    void setAnswerImmediately(bool immediately) { m_immediately = immediately; }
    // The state of the check box when Accept is answered.
    void setCheckboxTicked(bool ticked) { m_ticked = ticked; }

    const QList<Shown> &shown() const { return m_shown; }
    // Answers the message on screen now.
    void answer(Answer a);

private:
    void onShow();

    QList<Answer> m_script;
    QList<Shown> m_shown;
    bool m_immediately = false;
    bool m_ticked = false;
};
