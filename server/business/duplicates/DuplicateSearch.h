#pragma once

#include <cstdint>
#include <vector>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// The stored objects that an object being saved duplicates, for customers and products (dictionary
// entries only), customer assistants and price lists; ids appended in the query's order. Other
// types have none. False with 5 when the search fails. Request thread, inside the save's
// transaction.
bool FindDictionaryDuplicates(TGxRequest& request, const Datacore::TBasicDataObject& object,
                              std::vector<std::uint32_t>& ids, int& code);

} // namespace Gxserver
