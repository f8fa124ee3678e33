#include "tdataview.h"

QString TDataView::seriesToSelect;
