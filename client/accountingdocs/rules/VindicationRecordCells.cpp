#include "client/accountingdocs/rules/VindicationRecordCells.h"

namespace Clientaccountingdocs {

Gxdataspace::TVindicationDocument* DocumentOf(const Datacore::TBasicDataObject& object)
{
    for (Datacore::TBasicDataObject* owner = object.GetOwner(); owner != nullptr; owner = owner->GetOwner()) {
        if (auto* document = dynamic_cast<Gxdataspace::TVindicationDocument*>(owner))
            return document;
    }
    return nullptr;
}

} // namespace Clientaccountingdocs
