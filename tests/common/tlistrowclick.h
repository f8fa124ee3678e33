#pragma once

class QObject;
class QQuickWindow;

// A left click in the middle of a list view's row, as a user gives it in the window: waits (up to 5 s) for the
// list to have made that row's item. Gives false when it never did.
class TListRowClick
{
public:
    static bool click(QQuickWindow *window, QObject *list, int row);
};
