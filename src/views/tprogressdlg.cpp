/*
 * Holds the progress box's state and announces changes to the QML bindings. The setters share one
 * compare, store and emit helper, and the count text goes through the status2 setter, so an
 * unchanged text is not announced again. Moving the value or the maximum does not refresh the
 * count text; the owner calls for that afterwards.
 */
#include "tprogressdlg.h"

#include "tqmldocument.h"

namespace {
// Stores value into member and emits the signal, unless nothing changes.
template <typename T, typename Signal>
void assign(TProgressDlg *dlg, T &member, const T &value, Signal signal)
{
    if (member == value)
        return;
    // Stored before the signal, so a handler that reads the property sees the new value, and one
    // that sets the same value again stops at the comparison above.
    member = value;
    emit(dlg->*signal)();
}
} // namespace

TProgressDlg::TProgressDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TProgressDlg::~TProgressDlg() = default;

void TProgressDlg::setActive(bool active) { assign(this, m_active, active, &TProgressDlg::activeChanged); }
void TProgressDlg::setStatus(const QString &status) { assign(this, m_status, status, &TProgressDlg::statusChanged); }
void TProgressDlg::setStatus2(const QString &status2)
{
    assign(this, m_status2, status2, &TProgressDlg::status2Changed);
}
void TProgressDlg::setIndeterminant(bool indeterminant)
{
    assign(this, m_indeterminant, indeterminant, &TProgressDlg::indeterminantChanged);
}
void TProgressDlg::setMinValue(int minValue) { assign(this, m_minValue, minValue, &TProgressDlg::minValueChanged); }
void TProgressDlg::setMaxValue(int maxValue) { assign(this, m_maxValue, maxValue, &TProgressDlg::maxValueChanged); }
void TProgressDlg::setValue(int value) { assign(this, m_value, value, &TProgressDlg::valueChanged); }
void TProgressDlg::setButtonEnabled(bool enabled)
{
    assign(this, m_buttonEnabled, enabled, &TProgressDlg::buttonEnabledChanged);
}

void TProgressDlg::updateCountText()
{
    constexpr int kKilo = 1024;
    // With units "b", 512 of 1024 gives "512/1024 b", while 1536 of 2048 gives "1/2 kb".
    if (m_maxValue <= kKilo)
        setStatus2(QStringLiteral("%1/%2 %3").arg(m_value).arg(m_maxValue).arg(units));
    else
        setStatus2(QStringLiteral("%1/%2 k%3").arg(m_value / kKilo).arg(m_maxValue / kKilo).arg(units));
}

TProgressDlg *createProgressDlg(QQuickItem *parent)
{
    return TQmlDocument::createOver<TProgressDlg>(parent, QStringLiteral("qrc:///qml/ProgressDlg.qml"));
}
