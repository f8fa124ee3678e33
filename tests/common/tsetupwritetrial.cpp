/*
 * Compares two ways of writing the same setup. Each round applies random writes to one setup,
 * takes its command text, then gives the other setup a flattened copy and takes its text too. The
 * first mismatch ends the run and is reported with the writes that led to it.
 */
#include "tsetupwritetrial.h"

#include "tnondefaultssetup.h"

#include <QRandomGenerator>

QString TSetupWriteTrial::firstDifference(TNonDefaultsSetup &setup, TNonDefaultsSetup &reference,
                                          const QStringList &prefixes, const QStringList &namedKeys,
                                          const QStringList &values, int rounds)
{
    QStringList keys;
    for (const QString &prefix : prefixes) {
        // The keys are sorted, so those sharing a prefix lie side by side: start at the first and
        // stop at the first that lacks it.
        for (auto it = setup.defaultSetup.lowerBound(prefix);
             it != setup.defaultSetup.cend() && it.key().startsWith(prefix); ++it)
            keys.append(it.key());
    }
    QRandomGenerator random(20261219); // the same rounds every run
    for (int round = 0; round < rounds; ++round) {
        setup.programSetup = setup.defaultSetup;
        if (round % 2 == 0)
            setup.getSetupCommands();
        QStringList written;
        // One to six writes; a key may come up twice, and then the later write counts.
        const int writes = 1 + int(random.bounded(6));
        for (int n = 0; n < writes; ++n) {
            // Every other write to one of the keys the caller names, so that the rules' switches change often.
            const QStringList &from = random.bounded(2) ? namedKeys : keys;
            // Both key lists and the value pool must have entries, as at() has no element to give
            // from an empty list.
            const QString &key = from.at(int(random.bounded(from.size())));
            // Out of ten draws, 0 removes the key, 1 writes its default, 2 to 4 write "On" and 5
            // to 9 take a value from the pool.
            const quint32 what = random.bounded(10);
            if (what == 0) {
                setup.programSetup.remove(key);
                written.append(QStringLiteral("-") + key);
            } else {
                // Switched on often: most rules ask a switch first.
                const QString value = what == 1 ? setup.defaultSetup.value(key)
                    : what <= 4                 ? QStringLiteral("On")
                                                : values.at(int(random.bounded(values.size())));
                setup.programSetup[key] = value;
                written.append(key + QLatin1Char('=') + value);
            }
        }
        const QByteArray text = setup.getSetupCommands();
        reference.programSetup = setup.programSetup;
        // Flattened after the copy, so only the reference loses the shared defaults.
        reference.programSetup.flatten();
        reference.stationSetup = setup.stationSetup;
        reference.defaultSetup = setup.defaultSetup;
        const QByteArray expected = reference.getSetupCommands();
        if (text != expected) {
            const auto lines = [](const QByteArray &commands) {
                // Commands end in carriage returns; newlines make the two texts readable one above
                // the other.
                return QString::fromLatin1(commands).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            };
            return QStringLiteral("round %1, %2:\n%3\nexpected:\n%4")
                .arg(round)
                .arg(written.join(QLatin1String("; ")), lines(text), lines(expected));
        }
    }
    return QString();
}
