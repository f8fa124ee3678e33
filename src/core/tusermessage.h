#pragma once

#include <QString>

#include <functional>

// How code below the pages tells the user something or asks a yes/no question without knowing the dialog
// that shows it: the layer that owns the message dialog installs a handler at start-up (the message-box
// helpers). Without a handler the text is only logged and no receiver runs. Main thread only.
class TUserMessage
{
public:
    // The dialog's icons; the same numbers as the message dialog's icon property.
    enum Icon { NoIcon = 0, QuestionIcon = 1, InformationIcon = 2, WarningIcon = 3, ErrorIcon = 4 };

    using Handler = std::function<void(const QString &text, int icon, const QString &acceptText,
                                       const QString &rejectText, const std::function<void()> &onAccept,
                                       const std::function<void()> &onReject)>;

    static void setHandler(Handler handler);
    static bool hasHandler();

    // An empty reject text shows only the accept button; an empty callable means no receiver.
    static void show(const QString &text, int icon, const QString &acceptText, const QString &rejectText = QString(),
                     const std::function<void()> &onAccept = {}, const std::function<void()> &onReject = {});
};
