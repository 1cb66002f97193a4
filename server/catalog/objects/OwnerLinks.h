#pragma once

// Where a row of one business type stands in the stored tree of another: as a plain part, whose id
// a link column of the owner's row holds, or as a list member, whose own link column holds the
// owner's id (and, for a list shared by several owner types, whose parent type column holds the
// owner's type id). Read off the data model's classes (the owned, not referential, sub-objects of
// an object of each business type, to any depth) when first asked for, then constant: any thread,
// once the data model is registered.
#include <cstdint>
#include <span>

namespace Gxserverdatabase {

struct TOwnerLink
{
    std::uint16_t PartType;
    std::uint16_t OwnerType;
    // A list member; otherwise a plain part.
    bool Member;
    // A plain part: the owner's column; a member: its own.
    std::uint32_t LinkColumn;
    // A member's column that holds the owner's type id; 0 when the list has none.
    std::uint32_t ParentTypeColumn;
};

// Every link between two business types, once each.
std::span<const TOwnerLink> OwnerLinks();

// Whether the business type is a document (a class with the common document header).
bool IsDocumentType(std::uint32_t typeId);

} // namespace Gxserverdatabase
