#pragma once

#include "tprogressdlg.h"
#include "twriteprogress.h"

#include <QPointer>

#include <functional>

class QQuickItem;

// The program's progress box as the data-file writers see it: forwards the writer's calls to a TProgressDlg it
// owns (deleted with this object) and relays its Cancel. install() makes every writer's progress one of these,
// created from "ProgressDlg.qml" over the item the parent source gives (the application's dialog parent).
class TWriteProgressDlg : public TWriteProgress
{
    Q_OBJECT

public:
    // Takes ownership of dlg.
    explicit TWriteProgressDlg(TProgressDlg *dlg, QObject *parent = nullptr);
    ~TWriteProgressDlg() override;

    void setMinValue(int value) override;
    void setMaxValue(int value) override;
    void setValue(int value) override;
    void setCountUnitText(const QString &text) override;
    void setStatus(const QString &text) override;
    void setStatus2(const QString &text) override;
    void setActive(bool active) override;
    void setButtonEnabled(bool enabled) override;

    TProgressDlg *dialog() const { return m_dlg; }

    // Installs the factory of the download context: a box over the parent source's item, or none (the writer then
    // does not start) when there is no item or the document cannot be made.
    static void install(std::function<QQuickItem *()> parentSource);

private:
    QPointer<TProgressDlg> m_dlg;
};
