/*
 * Turns a simple-type code into a new value object for a node, from the built-in types or from
 * sub-factories that the composite owns. FindValue asks the factory's own CreateValue first, then
 * the sub-factory remembered for the code, and only then searches the whole tree through
 * SearchFactories. What the search finds is remembered by code, so later values of that code skip
 * it.
 */
#include "shared/xmlschema/values/XsdValueFactory.h"

#include "shared/xmlschema/types/XsdBoolean.h"
#include "shared/xmlschema/types/XsdByte.h"
#include "shared/xmlschema/types/XsdDate.h"
#include "shared/xmlschema/types/XsdDateTime.h"
#include "shared/xmlschema/types/XsdDecimal.h"
#include "shared/xmlschema/types/XsdGYear.h"
#include "shared/xmlschema/types/XsdInteger.h"
#include "shared/xmlschema/types/XsdNonNegativeInteger.h"
#include "shared/xmlschema/types/XsdString.h"
#include "shared/xmlschema/types/XsdToken.h"

namespace Xsd {

TXsdValueFactory::~TXsdValueFactory() = default;

std::unique_ptr<TXsdValue> TXsdValueFactory::CreateValue(int typeCode, TXsdAtom* owner)
{
    switch (typeCode) {
    case XsdToken:
        return TXsdValue::Make<TXsdToken>(owner);
    case XsdString:
        return TXsdValue::Make<TXsdString>(owner);
    case XsdDecimal:
        return TXsdValue::Make<TXsdDecimal>(owner);
    case XsdDate:
        return TXsdValue::Make<TXsdDate>(owner);
    case XsdDateTime:
        return TXsdValue::Make<TXsdDateTime>(owner);
    case XsdInteger:
        return TXsdValue::Make<TXsdInteger>(owner);
    case XsdNonNegativeInteger:
        return TXsdValue::Make<TXsdNonNegativeInteger>(owner);
    case XsdByte:
        return TXsdValue::Make<TXsdByte>(owner);
    case XsdBoolean:
        return TXsdValue::Make<TXsdBoolean>(owner);
    case XsdGYear:
        return TXsdValue::Make<TXsdGYear>(owner);
    // Null is no error here: it tells FindValue and SearchFactories to go on to the next factory.
    default:
        return nullptr;
    }
}

namespace {

// Codes are small; a code beyond this is searched every time.
constexpr int MostRememberedCode = 4096;

} // namespace

std::unique_ptr<TXsdValue> TXsdValueFactory::FindValue(int typeCode, TXsdAtom* owner)
{
    if (std::unique_ptr<TXsdValue> value = CreateValue(typeCode, owner))
        return value;
    const bool remembered = typeCode >= 0 && typeCode < MostRememberedCode;
    // A negative code turns into a huge index here, so it is used only behind the test of
    // remembered.
    const auto at = static_cast<std::size_t>(typeCode);
    // A factory added later answers only codes that those before it leave, so the one found stays
    // the first to answer; should it not answer this time, the search decides again.
    if (remembered && at < m_answering.size() && m_answering[at] != nullptr)
        if (std::unique_ptr<TXsdValue> value = m_answering[at]->CreateValue(typeCode, owner))
            return value;
    TXsdValueFactory* answering = nullptr;
    std::unique_ptr<TXsdValue> value = SearchFactories(typeCode, owner, answering);
    // A code that nobody answers is not remembered, so a factory added later can still answer it.
    if (value && remembered) {
        // With an empty table, code 200 grows it to 201 entries, all null but the last.
        if (at >= m_answering.size())
            m_answering.resize(at + 1);
        m_answering[at] = answering;
    }
    return value;
}

std::unique_ptr<TXsdValue> TXsdValueFactory::SearchFactories(int typeCode, TXsdAtom* owner,
                                                             TXsdValueFactory*& answering)
{
    for (const std::unique_ptr<TXsdValueFactory>& factory : m_factories) {
        if (std::unique_ptr<TXsdValue> value = factory->CreateValue(typeCode, owner)) {
            answering = factory.get();
            return value;
        }
        // The sub-factory's own codes come before those of the factories nested in it. The nested
        // call sets answering to the factory that made the value, not to the branch it was found
        // in.
        if (std::unique_ptr<TXsdValue> value = factory->SearchFactories(typeCode, owner, answering))
            return value;
    }
    return nullptr;
}

bool TXsdValueFactory::AddFactory(std::unique_ptr<TXsdValueFactory> factory)
{
    if (!factory)
        return false;
    // Growing the vector moves the pointers, not the factories, so the plain pointers in
    // m_answering stay valid.
    m_factories.push_back(std::move(factory));
    return true;
}

} // namespace Xsd
