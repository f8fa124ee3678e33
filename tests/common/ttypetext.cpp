/*
 * Sends each UTF-16 unit of a string to a window as one click, taking the key route by whether it
 * is ASCII.
 */
#include "ttypetext.h"

#include <QString>
#include <QWindow>
#include <QtTest>

void TTypeText::into(QWindow *window, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(window, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
