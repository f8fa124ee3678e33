#include "ttestqv3.h"

TTestQV3::TTestQV3()
    : TQV3(&schema)
    , schema([this] { return txCount(); })
{
}
