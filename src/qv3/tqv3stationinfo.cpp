/*
 * Anchors the destructor of the station facts interface in one source file.
 */
#include "tqv3stationinfo.h"

TQV3StationInfo::~TQV3StationInfo() = default;
