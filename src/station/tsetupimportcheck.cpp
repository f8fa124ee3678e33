#include "tsetupimportcheck.h"

#include "tnondefaultssetup.h"
#include "tsetuptextcodec.h"
#include "tsetupvaluerule.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TSetupImportCheck", text);
}

constexpr const char *kByteOrderMark = "\xEF\xBB\xBF";

QString cutAtBlank(const QString &text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

// A value as the messages show it: a long one (a pasted text, a runaway label) by its start and its length.
QString shown(const QString &value)
{
    constexpr int kShown = 32;
    if (value.size() <= kShown + 8)
        return value;
    return tr("%1… (%2 characters)").arg(value.left(kShown)).arg(value.size());
}

} // namespace

bool TSetupImportCheck::checkBytes(const QByteArray &bytes, QString &refusal)
{
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes.at(i));
        if (c >= 0x20 || c == '\t' || c == '\r' || c == '\n')
            continue;
        // A cut file padded with zeros, or a file that is no text at all: what follows the byte is no setting.
        refusal = tr("The file is no setup file: it holds the byte 0x%1 at position %2, which no setting line "
                     "holds. The setup was not imported.")
                      .arg(uint(c), 2, 16, QLatin1Char('0'))
                      .arg(i + 1);
        return false;
    }
    return true;
}

bool TSetupImportCheck::hasSetting(const QByteArray &bytes)
{
    bool found = false;
    TNonDefaultsSetup::forEachSetting(bytes, [&found](int, const QString &, QStringView) { found = true; });
    return found;
}

bool TSetupImportCheck::check(const TNonDefaultsSetup &store, QByteArray &bytes, QString &refusal, QString &limits)
{
    limits.clear();
    if (!checkBytes(bytes, refusal))
        return false;
    // The mark names the encoding and is no text: without it the file's lines are the lines the store reads,
    // one for one.
    if (bytes.startsWith(kByteOrderMark))
        bytes.remove(0, int(qstrlen(kByteOrderMark)));
    QStringList refused;
    QStringList limited;
    QHash<int, QString> rewritten; // by line index: the line as the editor would write its value
    bool anySetting = false;
    TNonDefaultsSetup::forEachSetting(bytes, [&](int line, const QString &key, QStringView given) {
        anySetting = true;
        const QString value = given.toString();
        const TSetupValueRule rule = store.valueRule(key);
        // A number is read, as the store reads it, up to its first blank (a unit may follow).
        const bool number = rule.kind() == TSetupValueRule::Kind::Whole || rule.kind() == TSetupValueRule::Kind::Real;
        // A value the station holds in bytes of its own is what it took already: the file gives it back.
        const TSetupValueRule::Result result = store.isStationsOwnValue(key, value)
            ? TSetupValueRule::Result{TSetupValueRule::Outcome::Taken, value, QString()}
            : rule.apply(number ? cutAtBlank(value) : value);
        switch (result.outcome) {
        case TSetupValueRule::Outcome::Taken:
            return;
        case TSetupValueRule::Outcome::Refused:
            refused << QStringLiteral("%1=%2: %3").arg(key, shown(value), result.refusal);
            return;
        case TSetupValueRule::Outcome::Limited:
            limited << tr("%1: %2 became %3").arg(key, shown(value), shown(result.value));
            break;
        case TSetupValueRule::Outcome::Respelled:
            break;
        }
        rewritten.insert(line, QLatin1Char('!') + key + QLatin1Char('=') + result.value);
    });
    if (!refused.isEmpty()) {
        refusal = tr("The setup was not imported: these settings hold values their editors do not take.")
            + QStringLiteral("\n\n") + refused.join(QLatin1Char('\n'));
        return false;
    }
    if (!anySetting) {
        refusal = tr("The file holds no setting: imported, it would set every setting to its default and switch "
                     "every measurement off. The setup was not imported.");
        return false;
    }
    if (!rewritten.isEmpty()) {
        QByteArray out;
        out.reserve(bytes.size());
        int line = 0;
        TSetupTextCodec::forEachLine(bytes.constData(), bytes.size(), [&](int at, int end) {
            const auto it = rewritten.constFind(line++);
            if (it == rewritten.constEnd())
                out.append(bytes.constData() + at, end - at);
            else
                out += TSetupTextCodec::encode(it.value());
            if (end < bytes.size())
                out += bytes.at(end);
        });
        bytes = out;
    }
    if (!limited.isEmpty())
        limits = tr("These settings held values beyond what they take, and are imported at their limits:")
            + QStringLiteral("\n\n") + limited.join(QLatin1Char('\n'));
    return true;
}
