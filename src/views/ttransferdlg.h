#pragma once

#include <QQuickItem>
#include <QString>

// Progress and cancel dialog of a block transfer: two status lines, a progress bar and Cancel over an area
// that takes all input. It knows nothing of transfers; an owner connects a TTransferHandler's statusChanged,
// status2Changed, countChanged and totalChanged to the matching setters and userCanceled() to the transfer's
// cancel. Its look is "TransferDlg.qml". Main thread.
class TTransferDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString status2 READ status2 WRITE setStatus2 NOTIFY status2Changed)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged)
    // Shares its name with the signal userCanceled(); QML reads the property.
    Q_PROPERTY(bool userCanceled READ isUserCanceled WRITE setUserCanceled NOTIFY userCanceledChanged)

public:
    explicit TTransferDlg(QQuickItem *parent = nullptr);
    ~TTransferDlg() override;

    // A dialog from "qrc:///qml/TransferDlg.qml" over parentItem, in parentItem's QML engine; no QObject
    // parent, the caller deletes it. Null when the document cannot be instantiated.
    static TTransferDlg *create(QQuickItem *parentItem);

    bool active() const { return m_active; }
    QString status() const { return m_status; }
    QString status2() const { return m_status2; }
    int count() const { return m_count; }
    int total() const { return m_total; }
    bool isUserCanceled() const { return m_userCanceled; }
    // The question Cancel asks before it acts; empty: "Cancel transfer?". An owner whose transfer is over but
    // who still waits (the station flashing what it received) says there what Cancel does then.
    QString cancelQuestion() const;
    void setCancelQuestion(const QString &question) { m_cancelQuestion = question; }

signals:
    void activeChanged();
    void statusChanged();
    void status2Changed();
    void countChanged();
    void totalChanged();
    void userCanceledChanged();
    void userCanceled();

public slots:
    void setActive(bool b);
    void setStatus(QString s);
    void setStatus2(QString s);
    void setCount(int i);
    void setTotal(int i);
    void setUserCanceled(bool b);
    void onCancelPress();
    void onCancelConfirmed();

private:
    bool m_active = false;
    QString m_status;
    QString m_status2;
    int m_count = 0;
    int m_total = 0;
    bool m_userCanceled = false;
    QString m_cancelQuestion;
};
