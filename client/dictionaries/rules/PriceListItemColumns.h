#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"

// The price list items frame as a declaration, free of Qt: the check, the product's stock and
// fiscal marks ("FS", "S", "F" or none, in section PRODUCTSGRIDFRAME), name and unit, its
// dictionary net price, VAT rate and gross price, and the entry's special net and gross prices;
// a special price typed into an entry becomes its base price and the other follows at the
// product's rate (PriceListRules), so an ended edit takes its cell alone and the row is shown
// again; a typed price that is no number keeps its text and is refused, with the row named, when
// the rows are taken strictly. Checked entries move or go after a question; Sort asks first and
// orders the entries by name. Section PRICELISTITEMSFRAME.
namespace Clientdictionaries {

struct TPriceListItemColumns
{
    enum TColumn : int {
        CheckColumn,
        MarksColumn,
        NameColumn,
        UnitColumn,
        BaseNetColumn,
        RateColumn,
        BaseGrossColumn,
        NetColumn,
        GrossColumn
    };
};

const Clientcommons::TItemsFrameSpec& PriceListItemsSpec();

} // namespace Clientdictionaries
