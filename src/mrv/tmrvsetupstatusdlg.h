#pragma once

#include "tmrvsetupstatuslistmodel.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>

// The errors and warnings found in the MRV setup before it is sent or exported; the root of
// "MRVSetupStatusDlg.qml". With errors the user can only close it; with warnings alone the user may go on
// (accept) or cancel (reject). The item decides nothing itself: the page emits show(), then fills the lists, and
// the document answers once with accept() or reject(). Main thread only.
class TMrvSetupStatusDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool sendSetupEnabled READ sendSetupEnabled NOTIFY detailChanged)
    Q_PROPERTY(QString headerImageSource READ headerImageSource NOTIFY detailChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY detailChanged)
    Q_PROPERTY(TMrvSetupStatusListModel *listModel READ listModel NOTIFY detailChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY detailChanged)

public:
    explicit TMrvSetupStatusDlg(QQuickItem *parent = nullptr);

    // The dialog from "qrc:///qml/MRVSetupStatusDlg.qml" in the QML engine of deviceView, as its child item.
    // Owned by the caller; null (and a line in the debug log) when the document cannot be made.
    static TMrvSetupStatusDlg *create(QQuickItem *deviceView);

    // Both lists, to the list model too; the document reads everything again on detailChanged().
    void setErrorsAndWarnings(const QStringList &errors, const QStringList &warnings);

    // Texts that replace the default header for each case and the accept button's text ("Export Setup" when
    // exporting). Set before the lists are filled: they announce nothing themselves.
    void setErrorsHeaderText(const QString &text) { m_errorsHeaderText = text; }
    void setWarningsHeaderText(const QString &text) { m_warningsHeaderText = text; }
    void setErrorsAndWarningsHeaderText(const QString &text) { m_errorsAndWarningsHeaderText = text; }
    void setButtonText(const QString &text) { m_buttonText = text; }

    QStringList errors() const { return m_errors; }
    QStringList warnings() const { return m_warnings; }
    bool sendSetupEnabled() const { return m_errors.isEmpty(); }
    QString headerImageSource() const;
    QString headerText() const;
    TMrvSetupStatusListModel *listModel() { return &m_listModel; }
    QString buttonText() const { return m_buttonText; }

signals:
    void show();
    void detailChanged();
    void accept();
    void reject();

private:
    QStringList m_errors;
    QStringList m_warnings;
    TMrvSetupStatusListModel m_listModel;
    QString m_errorsHeaderText;
    QString m_warningsHeaderText;
    QString m_errorsAndWarningsHeaderText;
    QString m_buttonText;
};
