#pragma once

#include "twriteprogress.h"

#include <QStringList>

// A progress dialog stand-in for the data-file writers: records what it is told, and can press cancel, at once
// or as soon as the writer reports a given number of rows. Install it with install() for the writers made
// afterwards; instances() lists those created (each is deleted by its writer).
class TFakeWriteProgress : public TWriteProgress
{
    Q_OBJECT

public:
    explicit TFakeWriteProgress(QObject *parent = nullptr) : TWriteProgress(parent) {}

    void setMinValue(int v) override { minValue = v; }
    void setMaxValue(int v) override { maxValue = v; }
    void setValue(int v) override { value = v; values << v; }
    void setCountUnitText(const QString &t) override { countUnitText = t; }
    void setStatus(const QString &t) override { statuses << t; }
    void setStatus2(const QString &t) override { status2 = t; }
    void setActive(bool a) override { active = a; activeChanges << a; }
    void setButtonEnabled(bool e) override { buttonEnabled = e; }

    void pressCancel() { emit cancelPressed(); }

    // Makes every writer's progress an instance of this class (counted in created()); false removes the factory.
    static void install(bool on = true);
    static int created();

    int minValue = -1;
    int maxValue = -1;
    int value = -1;
    QList<int> values;
    QString countUnitText = QStringLiteral("unset");
    QStringList statuses;
    QString status2;
    bool active = false;
    QList<bool> activeChanges;
    bool buttonEnabled = true;
};
