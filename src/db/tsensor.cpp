/*
 * Turns a sensor's four interface flags into words; a sensor without any gives an empty list.
 */
#include "tsensor.h"

QStringList TSensor::interfaces() const
{
    QStringList list;
    if (sdi12)
        list << QStringLiteral("SDI-12");
    if (analog)
        list << QStringLiteral("Analog");
    if (digital)
        list << QStringLiteral("Digital");
    if (other)
        list << QStringLiteral("Other");
    return list;
}
