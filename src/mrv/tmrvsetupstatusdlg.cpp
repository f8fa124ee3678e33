/*
 * Builds the status dialog from its QML document and works out the header icon and text for the
 * messages it holds. After create, each call of setErrorsAndWarnings stores the lists, refills the
 * row model and signals the document to read its properties anew.
 */
#include "tmrvsetupstatusdlg.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {
Q_LOGGING_CATEGORY(lcStatusDlg, "quillmar.mrv")
}

TMrvSetupStatusDlg::TMrvSetupStatusDlg(QQuickItem *parent)
    : QQuickItem(parent)
    , m_buttonText(tr("Send Setup"))
{
}

TMrvSetupStatusDlg *TMrvSetupStatusDlg::create(QQuickItem *deviceView)
{
    QQmlEngine *engine = deviceView ? qmlEngine(deviceView) : nullptr;
    if (!engine) {
        qCDebug(lcStatusDlg) << "Failed creating TMrvSetupStatusDlg" << "no QML engine";
        return nullptr;
    }
    // A qrc document loads synchronously, so the component is ready or failed as soon as it is
    // constructed.
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:///qml/MRVSetupStatusDlg.qml")));
    QObject *object = nullptr;
    if (component.isReady()) {
        QQmlContext *context = qmlContext(deviceView);
        object = component.create(context ? context : engine->rootContext());
    }
    auto *dlg = qobject_cast<TMrvSetupStatusDlg *>(object);
    if (!dlg) {
        qCDebug(lcStatusDlg) << "Failed creating TMrvSetupStatusDlg" << component.errorString();
        // object is null or a root of another type here; delete accepts both.
        delete object;
        return nullptr;
    }
    // Keeps the engine from garbage-collecting the item. The parent item set below only places it
    // in the scene and does not become its owner.
    QQmlEngine::setObjectOwnership(dlg, QQmlEngine::CppOwnership);
    dlg->setParentItem(deviceView);
    return dlg;
}

void TMrvSetupStatusDlg::setErrorsAndWarnings(const QStringList &errors, const QStringList &warnings)
{
    m_errors = errors;
    m_warnings = warnings;
    // The rows are in place before the signal, so bindings that it wakes find both lists and model
    // up to date.
    m_listModel.setErrorsAndWarnings(errors, warnings);
    emit detailChanged();
}

QString TMrvSetupStatusDlg::headerImageSource() const
{
    return m_errors.isEmpty() ? QStringLiteral("qrc:/Images/WarningIcon.png")
                              : QStringLiteral("qrc:/Images/ErrorIcon.png");
}

QString TMrvSetupStatusDlg::headerText() const
{
    // A header text left empty falls back to the default. The case without any message has no
    // replacement text.
    const auto either = [](const QString &set, const QString &fallback) { return set.isEmpty() ? fallback : set; };
    if (m_errors.isEmpty() && m_warnings.isEmpty())
        return tr("No errors or warnings were found in the setup.");
    if (m_warnings.isEmpty())
        return either(m_errorsHeaderText,
                      tr("The setup contains the following errors. Please correct the errors before sending the setup."));
    if (m_errors.isEmpty())
        return either(m_warningsHeaderText,
                      tr("The setup contains the following warnings. Do you want to send the setup anyway?"));
    return either(m_errorsAndWarningsHeaderText,
                  tr("The setup contains the following errors and warnings. Please correct the errors before sending "
                     "the setup."));
}
