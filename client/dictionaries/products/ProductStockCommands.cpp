/*
 * Keeps one program-wide set of commands, created empty on first use.
 */
#include "client/dictionaries/products/ProductStockCommands.h"

namespace Clientdictionaries {

TProductStockCommands& ProductStockCommands()
{
    static TProductStockCommands commands;
    return commands;
}

} // namespace Clientdictionaries
