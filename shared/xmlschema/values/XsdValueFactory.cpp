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
        return std::make_unique<TXsdToken>(owner);
    case XsdString:
        return std::make_unique<TXsdString>(owner);
    case XsdDecimal:
        return std::make_unique<TXsdDecimal>(owner);
    case XsdDate:
        return std::make_unique<TXsdDate>(owner);
    case XsdDateTime:
        return std::make_unique<TXsdDateTime>(owner);
    case XsdInteger:
        return std::make_unique<TXsdInteger>(owner);
    case XsdNonNegativeInteger:
        return std::make_unique<TXsdNonNegativeInteger>(owner);
    case XsdByte:
        return std::make_unique<TXsdByte>(owner);
    case XsdBoolean:
        return std::make_unique<TXsdBoolean>(owner);
    case XsdGYear:
        return std::make_unique<TXsdGYear>(owner);
    default:
        return nullptr;
    }
}

std::unique_ptr<TXsdValue> TXsdValueFactory::FindValue(int typeCode, TXsdAtom* owner)
{
    if (std::unique_ptr<TXsdValue> value = CreateValue(typeCode, owner))
        return value;
    for (const std::unique_ptr<TXsdValueFactory>& factory : m_factories)
        if (std::unique_ptr<TXsdValue> value = factory->FindValue(typeCode, owner))
            return value;
    return nullptr;
}

bool TXsdValueFactory::AddFactory(std::unique_ptr<TXsdValueFactory> factory)
{
    if (!factory)
        return false;
    m_factories.push_back(std::move(factory));
    return true;
}

} // namespace Xsd
