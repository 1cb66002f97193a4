#pragma once

#include <span>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

// Stores a copy of a customer or product from a document as a new entry of its dictionary, with
// the given columns (none: all of them). A copy the dictionary already holds (the server's
// duplicate check: a customer by tax number, PESEL or name, a product by name or fiscal name) is
// not stored again, so documents written for a known party add no second entry; the entry stays
// as it is. Other failures of the connection pass through. GUI thread only.
namespace Clientcommons {

class TObjectStore;

void SaveDictionaryCopy(TObjectStore& store, const Datacore::TBasicDataObject& object,
                        std::span<const unsigned> columns = {});

} // namespace Clientcommons
