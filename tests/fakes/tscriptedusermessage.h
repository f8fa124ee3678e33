#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// Stands in for the message dialog below the pages: for its lifetime it is the TUserMessage handler, records
// every message and answers each from a script, from the event loop as a user would (or at once when asked).
// One message at a time, as the real dialog: a message while one is showing is dropped.
//
//   TScriptedUserMessage messages;
//   messages.script({TScriptedUserMessage::Accept});
//   ... code that calls TUserMessage::show() ...
//   QTRY_COMPARE(messages.shown().size(), 1);
class TScriptedUserMessage : public QObject
{
    Q_OBJECT

public:
    enum Answer { Accept, Reject, Leave };

    struct Shown
    {
        QString text;
        int icon = 0;
        QString acceptText;
        QString rejectText;
    };

    TScriptedUserMessage();
    ~TScriptedUserMessage() override;

    void script(const QList<Answer> &answers) { m_script += answers; }
    void setAnswerImmediately(bool immediately) { m_immediately = immediately; }
    const QList<Shown> &shown() const { return m_shown; }
    bool isVisible() const { return m_visible; }
    // Answers the message on screen now.
    void answer(Answer a);

private:
    void onShow(const Shown &s, const std::function<void()> &onAccept, const std::function<void()> &onReject);

    QList<Answer> m_script;
    QList<Shown> m_shown;
    bool m_immediately = false;
    bool m_visible = false;
    std::function<void()> m_onAccept;
    std::function<void()> m_onReject;
};
