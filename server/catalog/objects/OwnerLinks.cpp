#include "server/catalog/objects/OwnerLinks.h"

#include "server/catalog/tables/BusinessTypeTables.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Gxserverdatabase {

namespace {

using Datacore::TBasicDataObject;

bool IsBusinessType(std::uint32_t typeId)
{
    return std::ranges::any_of(BusinessTypeTables(),
                               [&](const Kvschema::TTypeTable& table) { return table.TypeId == typeId; });
}

bool SameLink(const TOwnerLink& a, const TOwnerLink& b)
{
    return a.PartType == b.PartType && a.OwnerType == b.OwnerType && a.Member == b.Member &&
           a.LinkColumn == b.LinkColumn && a.ParentTypeColumn == b.ParentTypeColumn;
}

// Adds the links of the owner's sub-objects and goes down each one met for the first time (a
// customer's recipients hold customers, which hold recipients: the second visit adds nothing).
void CollectLinks(TBasicDataObject& owner, std::vector<TOwnerLink>& links)
{
    for (int i = 0; i < owner.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *owner.GetSubObject(i);
        if (sub.IsReferential()) {
            continue;
        }
        auto* list = dynamic_cast<Datacore::TBasicObjectList*>(&sub);
        const TOwnerLink link{sub.GetTypeId(), owner.GetTypeId(), list != nullptr, sub.GetLinkColumn(),
                              list != nullptr ? list->GetParentTypeColumn() : 0};
        if (link.LinkColumn == 0 || !IsBusinessType(link.PartType) || !IsBusinessType(link.OwnerType) ||
            std::ranges::any_of(links, [&](const TOwnerLink& known) { return SameLink(known, link); })) {
            continue;
        }
        links.push_back(link);
        // A sample member of the list's own class shows what the members hold.
        TBasicDataObject* part = list != nullptr ? list->AddNew() : &sub;
        if (part != nullptr) {
            CollectLinks(*part, links);
        }
    }
}

struct TOwnerTable
{
    std::vector<TOwnerLink> Links;
    std::vector<std::uint32_t> Documents;
};

TOwnerTable BuildOwnerTable()
{
    // The server registers the data model before it serves; for whoever asks first (a test, a
    // schema upgrade) the classes are registered here, which again does nothing.
    Gxdataspace::RegisterDataModel();
    TOwnerTable built;
    for (const Kvschema::TTypeTable& table : BusinessTypeTables()) {
        const std::unique_ptr<TBasicDataObject> sample = Datacore::CreateDataObject(table.TypeId, false);
        if (sample == nullptr) {
            continue;
        }
        CollectLinks(*sample, built.Links);
        if (dynamic_cast<const Gxdataspace::TBasicDocument*>(sample.get()) != nullptr) {
            built.Documents.push_back(table.TypeId);
        }
    }
    return built;
}

const TOwnerTable& OwnerTable()
{
    static const TOwnerTable built = BuildOwnerTable();
    return built;
}

} // namespace

std::span<const TOwnerLink> OwnerLinks()
{
    return OwnerTable().Links;
}

bool IsDocumentType(std::uint32_t typeId)
{
    return std::ranges::find(OwnerTable().Documents, typeId) != OwnerTable().Documents.end();
}

} // namespace Gxserverdatabase
