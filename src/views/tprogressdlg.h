#pragma once

#include <QQuickItem>
#include <QString>

// The modal progress box that long-running work puts over the current page: two status lines, a progress bar and
// a Cancel button. The class holds the state; "ProgressDlg.qml" only binds to it and covers its parent item while
// active is true.
//
// Pattern of use: createProgressDlg(page), set the range and texts, setActive(true), connect cancelPressed() to
// the owner's cancel handler, move value from a timer or a transfer counter, and at the end setActive(false) and
// deleteLater(). The box never closes or changes by itself on Cancel: the owner decides (usually it disables the
// button and shows "Canceling...").
//
// Every setter stores and announces only a changed value (texts compare exactly). Main thread only.
class TProgressDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString status2 READ status2 WRITE setStatus2 NOTIFY status2Changed)
    Q_PROPERTY(bool indeterminant READ indeterminant WRITE setIndeterminant NOTIFY indeterminantChanged)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled WRITE setButtonEnabled NOTIFY buttonEnabledChanged)

public:
    explicit TProgressDlg(QQuickItem *parent = nullptr);
    ~TProgressDlg() override;

    bool active() const { return m_active; }
    QString status() const { return m_status; }
    QString status2() const { return m_status2; }
    bool indeterminant() const { return m_indeterminant; }
    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    int value() const { return m_value; }
    bool buttonEnabled() const { return m_buttonEnabled; }

    void setActive(bool active);
    void setStatus(const QString &status);
    void setStatus2(const QString &status2);
    void setIndeterminant(bool indeterminant);
    void setMinValue(int minValue);
    void setMaxValue(int maxValue);
    void setValue(int value);
    void setButtonEnabled(bool enabled);

    // status2 := the count text: "value/maxValue units" while maxValue is at most 1024, else the same in whole
    // kilo-units (both divided by 1024, fraction dropped) followed by " k" and units. The form depends on maxValue
    // alone, so a transfer keeps one form from start to end.
    Q_INVOKABLE void updateCountText();

    // Written behind the count text ("b" at first; file writers set it empty).
    QString units = QStringLiteral("b");

signals:
    void activeChanged();
    void statusChanged();
    void status2Changed();
    void indeterminantChanged();
    void minValueChanged();
    void maxValueChanged();
    void valueChanged();
    void buttonEnabledChanged();
    // The user pressed Cancel.
    void cancelPressed();

private:
    bool m_active = false;
    QString m_status;
    QString m_status2;
    bool m_indeterminant = false;
    int m_minValue = 0;
    int m_maxValue = 100;
    int m_value = 0;
    bool m_buttonEnabled = true;
};

// A progress box from "qrc:///qml/ProgressDlg.qml" in the QML engine that made parent, covering parent. Owned by
// the caller (no QObject parent). Null when parent has no engine or the document cannot be instantiated; the
// caller then works without a box.
TProgressDlg *createProgressDlg(QQuickItem *parent);
