/*
 * Constructs remark objects with the class's fixed type id and hands the ownership arguments on.
 */
#include "shared/datacore/dictionaries/MemoDictItem.h"

namespace Datacore {

TMemoDictItem::TMemoDictItem(TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TBasicDataObject(TypeId, owner, linkColumn, referential)
{
}

TMemoDictItem::~TMemoDictItem() = default;

} // namespace Datacore
