#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>

// One transfer of a station script that a script device page starts: loading the program's script into the
// station and then saving it there, or saving the script the station holds. The family that runs scripts
// supplies it (with its own progress box and error messages) through TNonDefaultsScriptDeviceView's
// createScriptTransfer.
//
// Contract: the page makes one per use, connects complete(), calls one operation and, once complete() came,
// reads hasError() and drops the object. complete() comes exactly once, in the main thread, never from inside the
// operation call itself. Its result is canceledText() when the user cancelled, saveFailedText() when the station
// loaded the script but could not save it, otherwise the station's answer. hasError() is true after a failure of
// any kind (the failed save included), which the transfer has already shown to the user.
class TScriptTransfer : public QObject
{
    Q_OBJECT

public:
    explicit TScriptTransfer(QObject *parent = nullptr);
    ~TScriptTransfer() override;

    // "!SCRIPT LOAD", the script and its end marker (the reply must hold "Script loaded"), then "!SCRIPT SAVE".
    virtual void initiateLoadAndSave(const QByteArray &script) = 0;
    // "!SCRIPT SAVE" alone; the reply is "Script saved" or "Script save failed".
    virtual void initiateSave() = 0;
    virtual bool hasError() const = 0;

    // The two result texts the page tells apart, in the user's language; transfers report exactly these.
    static QString canceledText() { return QCoreApplication::translate("TScriptTransfer", "Canceled"); }
    static QString saveFailedText() { return QCoreApplication::translate("TScriptTransfer", "Script save failed"); }

signals:
    void complete(QString result);
};
