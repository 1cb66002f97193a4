#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn CustomFieldColumns[] = {
    {2502, "name", TColumnKind::Varchar},
    {2503, "value", TColumnKind::Varchar},
    {2504, "category", TColumnKind::UnsignedInteger},
    {2505, "parent_id", TColumnKind::UnsignedInteger},
    {2506, "parent_type", TColumnKind::UnsignedInteger},
    {2507, "document_type", TColumnKind::UnsignedInteger},
    {2508, "language", TColumnKind::UnsignedInteger, "65535"},
    {2509, "position", TColumnKind::UnsignedInteger, "2"},
};

// A named value that a customer adds to its documents (tb_customfields).
class TCustomField : public TTableObject<113, CustomFieldColumns>
{
public:
    using TTableObject::TTableObject;
};

// A customer's custom fields (query 117).
using TCustomFieldsList = Datacore::TItemsListBase<TCustomField, 113, 117>;

} // namespace Gxdataspace
