#include "client/accountingdocs/rules/VindicationRecordCells.h"

namespace Clientaccountingdocs {

const Gxdataspace::TVindicationDocument* DocumentOf(const Datacore::TBasicDataObject& object)
{
    for (const Datacore::TBasicDataObject* owner = object.GetOwner(); owner != nullptr; owner = owner->GetOwner()) {
        if (const auto* document = dynamic_cast<const Gxdataspace::TVindicationDocument*>(owner))
            return document;
    }
    return nullptr;
}

} // namespace Clientaccountingdocs
