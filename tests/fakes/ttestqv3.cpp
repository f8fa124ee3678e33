/*
 * Builds the schema before the TQV3 base by passing it through a private constructor, where the
 * base takes the raw pointer before the member takes ownership.
 */
#include "ttestqv3.h"

TTestQV3::TTestQV3()
    : TTestQV3(std::make_unique<TQV3TestSchema>())
{
}

TTestQV3::TTestQV3(std::unique_ptr<TQV3TestSchema> ownSchema)
    : TQV3(ownSchema.get())
    , m_schema(std::move(ownSchema))
    , schema(*m_schema)
{
    // Set only in the body, when the station can answer txCount(); until then the schema counts 8
    // transmitters.
    m_schema->setTxCountSource([this] { return txCount(); });
}
