#pragma once

#include <QObject>
#include <QString>

// The progress dialog a data-file writer shows while its worker runs, seen from below the pages: the layer that
// owns the program's progress dialog installs a factory (TDownloadContext::setProgressFactory) whose objects
// forward these calls to it. The writer owns the object it was given and deletes it when the write ends. Main
// thread only.
class TWriteProgress : public QObject
{
    Q_OBJECT

public:
    explicit TWriteProgress(QObject *parent = nullptr) : QObject(parent) {}

    virtual void setMinValue(int value) = 0;
    virtual void setMaxValue(int value) = 0;
    virtual void setValue(int value) = 0;
    // Shown after the value and the maximum in the count line.
    virtual void setCountUnitText(const QString &text) = 0;
    virtual void setStatus(const QString &text) = 0;
    virtual void setStatus2(const QString &text) = 0;
    // Shows or hides the dialog.
    virtual void setActive(bool active) = 0;
    // The cancel button.
    virtual void setButtonEnabled(bool enabled) = 0;

signals:
    void cancelPressed();
};
