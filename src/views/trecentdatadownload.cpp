/*
 * Keeps the installed factory in a function-local static, built on first use, so setFactory() and
 * create() do not depend on static initialization order.
 */
#include "trecentdatadownload.h"

namespace {
TRecentDataDownload::Factory &factory()
{
    static TRecentDataDownload::Factory f;
    return f;
}
} // namespace

TRecentDataDownload::TRecentDataDownload(QObject *parent)
    : QObject(parent)
{
}

TRecentDataDownload::~TRecentDataDownload() = default;

void TRecentDataDownload::setFactory(Factory f)
{
    factory() = std::move(f);
}

TRecentDataDownload *TRecentDataDownload::create()
{
    return factory() ? factory()() : nullptr;
}
