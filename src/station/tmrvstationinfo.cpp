/*
 * Defines the interface's virtual destructor in one place, outside the header.
 */
#include "tmrvstationinfo.h"

TMrvStationInfo::~TMrvStationInfo() = default;
