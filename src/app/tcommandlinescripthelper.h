#pragma once

#include <QObject>
#include <QString>

class TScriptHelper;

// A place for running script work from the command line ("scripttest", "scriptsave") without the user
// interface. It holds a script engine with its own command client and two texts, and does nothing: run() and
// the slots return at once.
class TCommandLineScriptHelper : public QObject
{
    Q_OBJECT

public:
    explicit TCommandLineScriptHelper(QObject *parent = nullptr);
    ~TCommandLineScriptHelper() override;

    // mode 1 (test) or 2 (save) with the option values; does nothing.
    void run(int mode, const QString &scriptFile, const QString &stationName);

    TScriptHelper *engine() const { return m_engine; }

public slots:
    void initiateLoadAndTest() {}
    void onLoadComplete() {}
    void initiateTest() {}
    void onTestComplete() {}
    void initiateSave() {}
    void onSaveComplete() {}

private:
    TScriptHelper *m_engine = nullptr;
    QString m_scriptFile;
    QString m_stationName;
};
