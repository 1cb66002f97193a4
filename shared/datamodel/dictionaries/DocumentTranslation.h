#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn DocumentTranslationColumns[] = {
    // -1: none.
    {1982, "code", TColumnKind::Integer, "-1"},
    {1983, "contents", TColumnKind::Text},
    {1984, "parent_id", TColumnKind::UnsignedInteger},
    {1985, "parent_type", TColumnKind::UnsignedInteger},
};

// A translation text that belongs to a user or to the system settings (tb_documenttranslations).
class TDocumentTranslation : public TTableObject<88, DocumentTranslationColumns>
{
public:
    using TTableObject::TTableObject;
};

// The document translations of a user or of the settings, loaded with their owner.
using TDocumentTranslationsList = Datacore::TItemsListBase<TDocumentTranslation, 88, 0>;

// The owner's translations list on parent_id and parent_type; none (null) for a light owner.
inline TDocumentTranslationsList* CreateDocumentTranslations(Datacore::TBasicDataObject& owner, bool light)
{
    return light ? nullptr
                 : new TDocumentTranslationsList(&owner, TDocumentTranslation::ColumnId<"parent_id">(),
                                                 TDocumentTranslation::ColumnId<"parent_type">());
}

} // namespace Gxdataspace
