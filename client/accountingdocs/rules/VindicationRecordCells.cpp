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

bool RowLeftEmpty(bool refersToDocument, const std::string& number,
                  std::initializer_list<Velmocommons::Currency> amounts)
{
    if (refersToDocument || !Velmocommons::AnsiTrimText(number).empty())
        return false;
    for (const Velmocommons::Currency amount : amounts)
        if (amount != Velmocommons::Currency())
            return false;
    return true;
}

} // namespace Clientaccountingdocs
