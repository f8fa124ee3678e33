#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the difference lines of one module: each call compares the program's value with the station's and
// adds one line in the common form (TMrvModule::differenceLine) only when they differ, so a module's
// differencesText reads as its list of labels in the order of its lines. Labels come translated (or not) from
// the caller.
class TMrvDifferenceLines
{
public:
    // The texts as stored.
    void text(const QString &label, const QString &program, const QString &station);
    // The texts elided to TMrvModule::DiffElideLength.
    void elidedText(const QString &label, const QString &program, const QString &station);
    // The values in decimal.
    void number(const QString &label, quint32 program, quint32 station);
    // Values compared as numbers and shown as texts (a choice, a type name): two values outside a table may
    // show the same text and still differ.
    void choice(const QString &label, quint32 program, quint32 station, const QString &programText,
                const QString &stationText);
    // A secret never shows its values: the fixed line alone tells that it differs.
    void secret(const QString &line, const QString &program, const QString &station);

    const QStringList &lines() const { return m_lines; }

private:
    QStringList m_lines;
};
