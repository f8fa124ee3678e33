#pragma once

#include <QObject>
#include <QString>

class QQmlApplicationEngine;
class QSettings;

// The one application object: window title, QML engine, application folders, settings factory.
// Created first at start-up and reached through TApp::instance().
class TApp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    explicit TApp(QObject *parent = nullptr);
    ~TApp() override;

    static TApp *instance();

    void init(QQmlApplicationEngine *engine);
    QQmlApplicationEngine *engine() const { return m_engine; }

    QString title() const { return m_title; }
    void setTitle(const QString &addendum);

    // Folders. All of them derive from one root so that tests (and a user who sets QUILLMAR_ROOT) can point
    // the whole application elsewhere: offline storage, Documents, temporary and assets folders.
    static void setRootOverride(const QString &root);
    static QString rootOverride();
    static QString offlineStoragePath();
    static QString installDirectory();

    // Settings factory: every use creates a new settings object that the caller deletes.
    static QSettings *settings();

signals:
    void titleChanged();

private:
    QString m_title;
    QQmlApplicationEngine *m_engine = nullptr;
};
