#include "tlinegraph.h"

TLineGraph::TLineGraph(QQuickItem *parent)
    : QQuickItem(parent)
{
}
