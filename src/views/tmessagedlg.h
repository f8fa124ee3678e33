#pragma once

#include <QQuickItem>
#include <QString>

#include <functional>

// The one message box of the application, drawn by "MessageDlg.qml". Program code never shows it directly: the
// message-box helpers (tmessagebox.h) reset it, fill it in, connect the caller's receivers to accepted(),
// rejected() or optionSelected() and emit show(). The QML side hides the pop-up BEFORE it emits a result, so a
// receiver may open the next message at once. Main thread only.
class TMessageDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString acceptText READ acceptText WRITE setAcceptText NOTIFY acceptTextChanged)
    Q_PROPERTY(QString checkboxText READ checkboxText WRITE setCheckboxText NOTIFY checkboxTextChanged)
    Q_PROPERTY(QString rejectText READ rejectText WRITE setRejectText NOTIFY rejectTextChanged)
    Q_PROPERTY(QString optionText READ optionText WRITE setOptionText NOTIFY optionTextChanged)
    Q_PROPERTY(int modality READ modality WRITE setModality NOTIFY modalityChanged)
    Q_PROPERTY(int icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY iconChanged)
    Q_PROPERTY(bool optionClosesDialog READ optionClosesDialog NOTIFY optionClosesDialogChanged)

public:
    enum EIconType {
        NoIcon = 0,
        QuestionIcon = 1,
        InformationIcon = 2,
        WarningIcon = 3,
        ErrorIcon = 4,
        NumIconTypes = 5
    };
    Q_ENUM(EIconType)

    explicit TMessageDlg(QQuickItem *parent = nullptr);

    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString acceptText() const { return m_acceptText; }
    QString checkboxText() const { return m_checkboxText; }
    QString rejectText() const { return m_rejectText; }
    QString optionText() const { return m_optionText; }
    int modality() const { return m_modality; }
    int icon() const { return m_icon; }
    QString iconSource() const;
    bool optionClosesDialog() const { return m_optionClosesDialog; }
    QString checkboxKey() const { return m_checkboxKey; }

    // Each setter stores the value and always emits the change signal, also for an unchanged value: the QML
    // document re-lays itself out on every signal, and drivers rely on that after reset().
    void setTitle(const QString &title);
    void setText(const QString &text);
    void setAcceptText(const QString &text);
    void setCheckboxText(const QString &text);
    void setRejectText(const QString &text);
    void setOptionText(const QString &text);
    void setModality(int modality);
    void setIcon(int icon);
    void setOptionClosesDialog(bool closes);
    void setCheckboxKey(const QString &key);

    // Empties every text, modality 2 (application modal), optionClosesDialog false; keeps the icon. Disconnects
    // every receiver of the three result signals, then emits every change signal.
    void reset();

    // String-form receivers: a slot or signal signature as SLOT()/SIGNAL() write it. Nothing happens when either
    // argument is null. Automatic connection type.
    void connectAccepted(QObject *receiver, const char *member);
    void connectRejected(QObject *receiver, const char *member);
    void connectOptionSelected(QObject *receiver, const char *member);

    // Callable receivers, connected directly with the dialog as context object. An empty callable connects nothing.
    void onAccepted(const std::function<void()> &f);
    void onRejected(const std::function<void()> &f);
    void onOptionSelected(const std::function<void()> &f);

    // Stores the "Don't show this again" state under checkboxKey; an empty key writes nothing.
    Q_INVOKABLE void updateRegistry(bool value);

public slots:
    // The pop-up was closed by its window frame: decides which result, if any, that close stands for.
    void onClosedWithoutAction();

signals:
    void titleChanged();
    void textChanged();
    void checkboxTextChanged();
    void acceptTextChanged();
    void rejectTextChanged();
    void optionTextChanged();
    void modalityChanged();
    void iconChanged();
    void optionClosesDialogChanged();
    void checkboxKeyChanged();

    void accepted();
    void rejected();
    void optionSelected();

    void show();
    void hide();

private:
    QString m_title;
    QString m_text;
    QString m_checkboxText;
    QString m_acceptText;
    QString m_rejectText;
    QString m_optionText;
    int m_modality = 2;
    int m_icon = NoIcon;
    bool m_optionClosesDialog = false;
    QString m_checkboxKey;
};
