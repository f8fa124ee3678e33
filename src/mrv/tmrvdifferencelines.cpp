/*
 * Turns pairs of values into difference lines, kept in the order of the calls. The methods compare
 * the raw arguments first and format afterwards, so neither shortening nor wording a value can
 * hide a difference, and equal values leave the list untouched.
 */
#include "tmrvdifferencelines.h"

#include "tmrvmodule.h"

void TMrvDifferenceLines::text(const QString &label, const QString &program, const QString &station)
{
    if (program != station)
        m_lines << TMrvModule::differenceLine(label, program, station);
}

void TMrvDifferenceLines::elidedText(const QString &label, const QString &program, const QString &station)
{
    // Compared in full before eliding: two long texts that differ only in the elided part still
    // give a line, though its two sides may then look alike.
    if (program != station)
        m_lines << TMrvModule::differenceLine(label, TMrvModule::elidedText(program), TMrvModule::elidedText(station));
}

void TMrvDifferenceLines::number(const QString &label, quint32 program, quint32 station)
{
    if (program != station)
        m_lines << TMrvModule::differenceLine(label, TMrvModule::numberText(program), TMrvModule::numberText(station));
}

void TMrvDifferenceLines::choice(const QString &label, quint32 program, quint32 station, const QString &programText,
                                 const QString &stationText)
{
    if (program != station)
        m_lines << TMrvModule::differenceLine(label, programText, stationText);
}

void TMrvDifferenceLines::secret(const QString &line, const QString &program, const QString &station)
{
    if (program != station)
        m_lines << line;
}
