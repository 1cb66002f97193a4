#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// A stored row: its type and id.
struct TRowRef
{
    std::uint32_t TypeId = 0;
    std::uint32_t Id = 0;

    bool operator==(const TRowRef&) const = default;
};

// The rows above a row in the stored trees, read from the database inside the request's
// transaction (Gxserverdatabase::OwnerLinks): its owner first, the root of its tree last; empty for
// a row that no other row holds. None, with code 5, when a statement fails.
std::optional<std::vector<TRowRef>> StoredOwners(TGxRequest& request, TRowRef row, int& code);

// Whether the save writes a column that ties a list member to its owner (its link or parent type
// column).
bool WritesOwnerLink(const Datacore::TBasicDataObject& object);

// The stored row that the object's member link columns name as its owner (the list it joins on
// insert, or moves to on update when the save writes them, a column it leaves keeping its stored
// value); a zero id when it names none. None, with code 5, when a statement fails, and with
// GXERROR_OWNER_NOT_STORED and its reply, whoever sends it, when the links name only owners that
// are not stored.
std::optional<TRowRef> NamedOwner(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
