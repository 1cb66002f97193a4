/*
 * Fills the list from a JSON array: an empty entity is appended first, then reads its own object.
 */
#include "shared/vatentities/VatRegisterEntitiesList.h"

#include <jansson.h>

namespace Vatentities {

void TVatRegisterEntitiesList::ReadJson(const json_t* array, bool append)
{
    if (!append) {
        Clear();
    }
    for (std::size_t i = 0; i < json_array_size(array); ++i) {
        AddNew()->ReadJson(json_array_get(array, i));
    }
}

} // namespace Vatentities
