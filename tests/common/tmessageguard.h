#pragma once

#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

// Fails the running test on any unexpected warning (or worse) from the program's own "quillmar.*"
// categories or from QML (the "qml"/"js" categories and engine messages that name a .qml document).
// Create one in a test function or fixture; it chains to the handler that was in force (QtTest's, or the
// application object's event log). Messages from other threads are collected and reported by verify().
//
//   TMessageGuard guard;
//   guard.expect(QRegularExpression("Station not found"));   // tolerated once per match
//   ... load a document, run the code ...
//   QUILLMAR_VERIFY_NO_WARNINGS(guard);
class TMessageGuard
{
public:
    TMessageGuard();
    ~TMessageGuard();
    TMessageGuard(const TMessageGuard &) = delete;
    TMessageGuard &operator=(const TMessageGuard &) = delete;

    // A warning matching the pattern is tolerated (each expect() tolerates one message).
    void expect(const QRegularExpression &pattern);
    // Unexpected messages seen so far.
    QStringList unexpected() const;
    void clear();

    // Whether a message of this type and category would count against a test.
    static bool isWatched(QtMsgType type, const char *category, const QString &message);

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void take(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<QRegularExpression> m_expected;
    QStringList m_unexpected;
};

#define QUILLMAR_VERIFY_NO_WARNINGS(guard) \
    QVERIFY2((guard).unexpected().isEmpty(), qPrintable((guard).unexpected().join(QLatin1Char('\n'))))
