#pragma once

class QString;
class QWindow;

// Text typed into a window key by key, as a keyboard types it: an ASCII character as its key, a letter beyond
// ASCII (an umlaut, a degree sign) as a key event carrying its text. The item with the focus receives it.
class TTypeText
{
public:
    static void into(QWindow *window, const QString &text);
};
