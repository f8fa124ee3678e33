#include "tqv3gpvarslistmodel.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnumberinput.h"
#include "tpagelookup.h"
#include "tqv3setupaccess.h"

#include <QtMath>

TQV3GpVarsListModel::TQV3GpVarsListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_deviceView(TPageLookup::deviceView())
{
}

QString TQV3GpVarsListModel::labelKey(int row)
{
    return QStringLiteral("GP%1 LABEL").arg(row + 1);
}

QString TQV3GpVarsListModel::valueKey(int row)
{
    return QStringLiteral("GP%1 VALUE").arg(row + 1);
}

bool TQV3GpVarsListModel::normalizeValue(const QString &typed, QString &stored)
{
    // As typed, with '.' for the decimal point and the typed number of decimals.
    const TNumberInput number = TNumberInput::real(typed);
    if (!number.ok() || qAbs(number.value()) > kValueLimit)
        return false;
    stored = number.text();
    return true;
}

int TQV3GpVarsListModel::rowCount(const QModelIndex &) const
{
    return kRowCount;
}

int TQV3GpVarsListModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant TQV3GpVarsListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= kRowCount)
        return QVariant();
    if (role == kLabelRole)
        return TQV3SetupAccess::value(labelKey(row));
    if (role == kValueRole)
        return TQV3SetupAccess::value(valueKey(row));
    return QVariant();
}

bool TQV3GpVarsListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if ((role != kLabelRole && role != kValueRole) || row < 0 || row >= kRowCount)
        return false;
    QString text = value.toString();
    bool accepted = true;
    if (role == kLabelRole) {
        // The station keeps 19 characters of a label: a longer one is cut, and the user told so.
        const std::optional<QString> taken = typedByRule(TSetupValueRule::text(kMaxLabelLength, false), text);
        accepted = bool(taken);
        if (taken)
            text = *taken;
    } else {
        accepted = normalizeValue(value.toString(), text);
        // What is no number at all is told with its refusal, a number beyond the limits with the range; the
        // stored value stays either way.
        if (!refusedNumber(TNumberInput::real(value.toString())) && !accepted)
            messageBox(tr("\"%1\" lies outside the range from %2 to %3. The value was not changed.")
                           .arg(value.toString().trimmed(), QString::number(-kValueLimit, 'f', 0),
                                QString::number(kValueLimit, 'f', 0)),
                       TMessageDlg::WarningIcon, QObject::tr("OK"));
    }
    const bool changed = accepted
                         && TQV3SetupAccess::write(role == kLabelRole ? labelKey(row) : valueKey(row), text,
                                                   m_deviceView);
    if (!changed)
        emit dataChanged(index, index, {role});
    return accepted;
}

QHash<int, QByteArray> TQV3GpVarsListModel::roleNames() const
{
    return {{kLabelRole, "gplabel"}, {kValueRole, "gpvalue"}};
}
