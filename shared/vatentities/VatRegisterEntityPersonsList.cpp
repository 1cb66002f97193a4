/*
 * Rebuilds the list from a JSON array, each appended person reading its own object.
 */
#include "shared/vatentities/VatRegisterEntityPersonsList.h"

#include <jansson.h>

namespace Vatentities {

void TVatRegisterEntityPersonsList::ReadJson(const json_t* array)
{
    Clear();
    for (std::size_t i = 0; i < json_array_size(array); ++i) {
        Append()->ReadJson(json_array_get(array, i));
    }
}

} // namespace Vatentities
