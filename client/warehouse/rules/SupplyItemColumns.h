#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"

// The supply items frame as a declaration, free of Qt: a check column, the stock marks, the
// product's name and unit, the ordered quantity and the purchase price the user types (the price
// keeps the decimals it was typed with), the value and what was received so far; each finished
// cell goes into its row at once and the value follows; checked rows move or go after a question;
// Sort asks first and orders the rows by name; every other row a shade darker. Section
// SUPPLYITEMSFRAME.
namespace Clientwarehouse {

struct TSupplyItemColumns
{
    enum TColumn : int {
        CheckColumn,
        MarksColumn,
        NameColumn,
        UnitColumn,
        QuantityColumn,
        PriceColumn,
        ValueColumn,
        ReceivedColumn
    };
};

const Clientcommons::TItemsFrameSpec& SupplyItemsSpec();

} // namespace Clientwarehouse
