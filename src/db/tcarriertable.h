#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The country-to-operator table that every communication-devices module of an MRV setup carries, and the rules
// by which the cellular modem settings read it. A table is two parallel lists: the country names (row 1
// "Unknown", then 215 countries in order of their names) and, for each row, that country's operator entries such
// as "AWCC (41201)": the operator's name followed by its carrier code (MCC + MNC) in the last pair of parentheses.
//
// builtIn() converts the compiled-in table once per process; modules keep copies, which share its rows
// (implicitly shared Qt lists), so a module reset costs no conversion. A table never changes once built.
// Reading a table from several threads is safe; every comparison is exact and case-sensitive.
class TCarrierTable
{
public:
    static constexpr int RowCount = 216;
    static constexpr int EntryCount = 1322;

    TCarrierTable() = default;
    // A reader over a module's own copy of the table (cheap: the lists are shared, not copied).
    TCarrierTable(const QStringList &locations, const QList<QStringList> &lists);

    static const TCarrierTable &builtIn();

    const QStringList &locations() const { return m_locations; }
    const QList<QStringList> &lists() const { return m_lists; }

    // The text between the entry's last "(" and its last ")"; empty when the entry has no code: the "(" is its
    // first character, or the ")" does not stand at least two characters after the "(".
    static QString codeOf(const QString &entry);

    // The country and the entry shown for a carrier code: the first entry, walking the rows and each row's
    // entries in order, whose code equals it. An empty code is row 1's "Unknown"; a code that no entry carries
    // gives "Unknown" for both.
    QString locationOfCode(const QString &code) const;
    QString carrierOfCode(const QString &code) const;

    // The operator entries of the first row with this country name; the one entry "Unknown" for a name that is
    // not in the table.
    QStringList carriersOf(const QString &location) const;

    // The carrier code that choosing this entry sets: the code of the first entry equal to the text; empty when
    // no entry equals it or the entry has no code ("Unknown").
    QString codeOfCarrier(const QString &carrier) const;

    // Choosing a country: taken only when it is one of the table's countries; then its first entry is chosen
    // as by codeOfCarrier and *code receives the result. Returns false (and leaves *code alone) otherwise.
    bool chooseLocation(const QString &location, QString *code) const;

private:
    // Row and entry index of the first entry carrying the code; row -1 when none does.
    QPair<int, int> find(const QString &code) const;

    QStringList m_locations;
    QList<QStringList> m_lists;
};
