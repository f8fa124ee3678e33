/*
 * Each show signal becomes a recorded snapshot and, if the script still holds an answer, a call to
 * answer(), made inside the signal or queued on the event loop. With an empty script the dialog
 * stays visible until a test calls answer() itself.
 */
#include "tscriptedmessagedlg.h"

#include "tmessagebox.h"

#include <QMetaObject>

TScriptedMessageDlg::TScriptedMessageDlg(QQuickItem *parent)
    : TMessageDlg(parent)
{
    connect(this, &TMessageDlg::show, this, &TScriptedMessageDlg::onShow);
    setMessageDlg(this);
}

TScriptedMessageDlg::~TScriptedMessageDlg()
{
    // Clears the global pointer only while it still names this dialog, so one installed later
    // keeps its place.
    if (findMessageDlg() == this)
        setMessageDlg(nullptr);
}

void TScriptedMessageDlg::onShow()
{
    setVisible(true);
    Shown s;
    s.text = text();
    s.icon = icon();
    s.acceptText = acceptText();
    s.rejectText = rejectText();
    s.optionText = optionText();
    s.checkboxText = checkboxText();
    s.checkboxKey = checkboxKey();
    s.optionClosesDialog = optionClosesDialog();
    m_shown << s;
    if (m_script.isEmpty())
        return;
    // Taken off the script before it is delivered, so a receiver that shows another message gets
    // the following answer.
    const Answer a = m_script.takeFirst();
    if (m_immediately)
        answer(a);
    else
        QMetaObject::invokeMethod(this, [this, a] { answer(a); }, Qt::QueuedConnection);
}

void TScriptedMessageDlg::answer(Answer a)
{
    switch (a) {
    case Accept:
        if (!checkboxText().isEmpty())
            updateRegistry(m_ticked);
        setVisible(false);
        emit accepted();
        break;
    case Reject:
        setVisible(false);
        emit rejected();
        break;
    case Option:
        if (optionClosesDialog())
            setVisible(false);
        emit optionSelected();
        break;
    case Leave:
        break;
    }
}
