#pragma once

#include "tqv3measurements.h"

// The QV3 measurement editor completed as QML completes it (it finds its partners then).
class TTestQV3Editor : public TQV3Measurements
{
    Q_OBJECT

public:
    void complete()
    {
        classBegin();
        componentComplete();
    }
};
