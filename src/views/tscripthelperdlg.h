#pragma once

#include "tprogressdlg.h"
#include "tscripttransfer.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

class TCmdClient;
class TIOClient;

class TScriptHelper;

// Runs one script sequence of the engine (TScriptHelper) for a page: load, load then save, load then test, save,
// test or run, with the shared command client "cmdClient", a progress box ("ProgressDlg.qml") over the page during
// a load or a save, the question "Cancel script load?" when the user cancels a load, and the engine's failure in
// one error box. The script device page and the Scripts tab both use it: one object per sequence, made by the
// page (the page item is the box's parent), deleted by it after complete().
//
// complete(result) comes exactly once per sequence, after the error box (if any) was answered; results are ""
// (load), "Script saved" (save), the station's reply (test, run), canceledText() or the failure text. hasError()
// tells a failure. A load that ends while "Cancel script load?" is still open closes that question and shows the
// failure; an answer that comes later does nothing. Main thread only.
class TScriptHelperDlg : public TScriptTransfer
{
    Q_OBJECT

public:
    explicit TScriptHelperDlg(QQuickItem *parentItem);
    ~TScriptHelperDlg() override;

    bool hasError() const override;
    QString result() const { return m_result; }
    TScriptHelper *engine() const { return m_engine; }
    // The progress box of the running load or save (null otherwise, or when the page has no QML engine).
    TProgressDlg *progressDlg() const { return m_progressDlg; }

    static QString cancelPromptText();

public slots:
    void initiateLoad(QByteArray ba);
    void initiateLoadAndTest(QByteArray ba);
    void initiateLoadAndSave(const QByteArray &ba) override;
    void initiateSave() override;
    void initiateTest(QString function);
    void initiateTest() { initiateTest(QString()); }
    void initiateRun(QString script);

    void loadScript(QByteArray ba);
    void saveScript();
    void testScript(QString s);
    void testScript() { testScript(QString()); }
    void runScript(QString s);
    void closeDialog();

    void onTransferTotalChanged(int total);
    void onTransferCountChanged(int count);
    void onTransferRequestCancel();
    void onLoadComplete();
    void onSaveTotalChanged(int total);
    void onSaveCountChanged(int count);
    void onSaveComplete();
    void onTestComplete();

    void onCommandTimeout(QString result);
    void onCommandError(QString result);
    void onCommandCancel();

private:
    void reset();
    void dropProgressDlg();
    void showError(const QString &text);
    void closeCancelPrompt();
    // The engine's result in the texts the callers compare with.
    QString engineResult() const;

    QPointer<QQuickItem> m_parentItem;
    QPointer<TIOClient> m_io;
    QPointer<TCmdClient> m_cmdClient;
    QPointer<TProgressDlg> m_progressDlg;
    TScriptHelper *m_engine = nullptr;
    bool m_saveAfterLoad = false;
    bool m_testAfterLoad = false;
    bool m_promptOpen = false;
    bool m_closed = false;
    QString m_result;
};
