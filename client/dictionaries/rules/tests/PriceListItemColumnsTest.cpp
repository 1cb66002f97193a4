// The price list items' declaration as tables: a sound declaration whose typed prices name their
// refusal, each special price cell entering its own price as the base one, and a refused text
// leaving the entry as it was.
#include "client/dictionaries/rules/PriceListItemColumns.h"

#include "shared/datamodel/products/PriceListItem.h"
#include "shared/datamodel/products/Product.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;
using Clientcommons::TCellValue;
using EntryColumn = TPriceListItemColumns;

const Clientcommons::TItemCell& Cell(int column)
{
    return PriceListItemsSpec().Columns[static_cast<std::size_t>(column)].Cell;
}

TEST(PriceListItemColumns, TheDeclarationIsSoundAndItsPricesNameTheirRefusal)
{
    const Clientcommons::TItemsFrameSpec& spec = PriceListItemsSpec();
    EXPECT_TRUE(Clientcommons::ItemsFrameFaults(spec).empty());
    EXPECT_TRUE(spec.TakeChangedCellsOnly) << "one price follows the other";
    for (const int column : {EntryColumn::NetColumn, EntryColumn::GrossColumn})
        EXPECT_EQ(spec.Columns[static_cast<std::size_t>(column)].RefusedKey, "ErrorPriceNotNumber") << column;
    EXPECT_EQ(spec.Columns[EntryColumn::BaseGrossColumn].Caption, "BaseGrossPriceCol");
}

TEST(PriceListItemColumns, EachPriceCellEntersItsPriceAsTheBaseOne)
{
    struct TCase
    {
        int column;
        const char* typed;
        bool taken;
        unsigned calcBy;
        std::int64_t net;
        std::int64_t gross;
    } const cases[] = {
        {EntryColumn::NetColumn, "100", true, 1, 1000000, 1230000},
        {EntryColumn::GrossColumn, "123", true, 2, 1000000, 1230000},
        // Refused: the entry keeps its prices and its base.
        {EntryColumn::GrossColumn, "sto", false, 1, 500000, 615000},
    };
    for (const TCase& c : cases) {
        Gxdataspace::TPriceListItem entry;
        entry.GetProduct()->Prop<"tax_rate">().SetValue(23.0);
        entry.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(500000));
        entry.Prop<"gross_price">().SetValue(Velmocommons::Currency::FromScaled(615000));
        entry.Prop<"calc_by">().SetValue(1u);
        EXPECT_EQ(Cell(c.column).Take(entry, TCellValue(std::string(c.typed))), c.taken) << c.typed;
        EXPECT_EQ(entry.Prop<"calc_by">().GetValue(), c.calcBy) << c.typed;
        EXPECT_EQ(entry.Prop<"net_price">().GetValue().Scaled(), c.net) << c.typed;
        EXPECT_EQ(entry.Prop<"gross_price">().GetValue().Scaled(), c.gross) << c.typed;
    }
}

} // namespace
