/*
 * A linear search in which the first match wins; the result points into the caller's table and
 * lives only as long.
 */
#include "client/commons/commands/Command.h"

#include <algorithm>

namespace Clientcommons {

const TCommand* FindCommand(std::span<const TCommand> table, std::string_view name)
{
    const auto row = std::find_if(table.begin(), table.end(), [name](const TCommand& c) {
        return c.Name == name && c.Kind != TCommandKind::Place;
    });
    return row == table.end() ? nullptr : &*row;
}

} // namespace Clientcommons
