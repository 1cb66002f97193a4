// The extended item rules: what the window shows and stores for each kind of row (a table), and
// the facts read from real rows of a VAT invoice, a VAT RR invoice and a correction of a VAT RR
// invoice.
#include "client/documents/options/ExtendedItemRules.h"

#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;

TEST(ExtendedItemRules, TheViewFollowsTheFacts)
{
    // Both facts and view are filled by position, so a field added to or moved in either struct
    // shifts the meaning of the rows below. The case name is printed on failure to tell the rows
    // apart.
    struct TCase
    {
        const char* name;
        TExtendedItemFacts facts;
        bool translated;
        TExtendedItemView view;
    };
    // hasOptions, rrCorrection, rrItem, legacyProcedures, legacyGroups, intraCommunity, orderSpecification
    // -> translatedValues, attachment15, excise, nmtVisible, nmtEnabled, procedures, groups
    const TCase cases[] = {
        {"vat", {true, false, false, false, false, false, false}, true, {true, true, true, true, false, true, true}},
        {"isg", {true, false, false, false, false, true, false}, false, {false, true, true, true, true, true, true}},
        {"spec", {true, false, false, false, false, true, true}, false, {false, true, true, true, false, true, true}},
        {"rr", {false, false, true, false, false, false, false}, true, {false, false, false, false, false, false, false}},
        {"rrcrt", {true, true, false, false, false, false, false}, true, {false, false, true, true, false, false, false}},
        {"legacy", {true, false, false, true, true, false, false}, false, {false, true, true, true, false, false, false}},
        {"nooptions", {false, false, false, false, false, true, false}, false, {false, true, false, false, false, false, true}},
    };
    // Compared pairwise, the rows isolate one rule at a time. From "vat" to "isg" the
    // intra-community fact turns nmtEnabled on, and in "spec" the order specification turns it off
    // again while nmtVisible stays. "rr" hides everything although translated is true, and "rrcrt"
    // keeps just excise and nmtVisible. "nooptions" shows that attachment15 and groups do not
    // depend on the item having options, while excise, nmt and procedures do.
    for (const TCase& c : cases)
        EXPECT_EQ(ExtendedItemViewFor(c.facts, c.translated), c.view) << c.name;
}

class ExtendedItemFactsTest : public testing::Test
{
protected:
    // The data model is registered once for the suite, before a test builds its first invoice.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

TEST_F(ExtendedItemFactsTest, AVatItemWithTheSupplyFlag)
{
    Gxdataspace::TRegularInvoice invoice;
    // The flag is set on the invoice and not on the row; the facts are read from the row, so they
    // have to find the document it belongs to.
    invoice.GetBasicInvoiceData()->Prop<"isg">().SetValue(true);
    auto* item = invoice.GetRecords()->AddNew();
    // AddNew gives a more general type, and the product and the options are reached through the
    // stock managing base. The assertion stops the test before a null row is used.
    auto* row = dynamic_cast<Gxdataspace::TStockManagingRecordBase*>(item);
    ASSERT_NE(row, nullptr);
    row->GetProduct()->Prop<"name">().SetValue("Skuter");
    const TExtendedItemFacts facts = ExtendedItemFactsOf(item);
    EXPECT_TRUE(facts.hasOptions);
    EXPECT_TRUE(facts.intraCommunity);
    EXPECT_FALSE(facts.rrItem);
    EXPECT_FALSE(facts.legacyProcedures);
    EXPECT_EQ(ItemNameOf(item), "Skuter");
    EXPECT_EQ(ItemOptionsOf(item), row->GetItemOptions());

    // The facts are computed at each call and not kept with the row, so a change on the document
    // after the row was added shows in the next read.
    invoice.GetBasicInvoiceData()->Prop<"legacy_procedures">().SetValue(true);
    EXPECT_TRUE(ExtendedItemFactsOf(item).legacyProcedures);
}

TEST_F(ExtendedItemFactsTest, AVatRrItemAndACorrectionOfOne)
{
    Gxdataspace::TRRInvoice rr;
    auto* rrItem = rr.GetRecords()->AddNew();
    EXPECT_TRUE(ExtendedItemFactsOf(rrItem).rrItem);
    EXPECT_FALSE(ExtendedItemFactsOf(rrItem).hasOptions);

    Gxdataspace::TCrtInvoice correction;
    // The corrected kind decides rrCorrection: 3 sets it, and the same row read again after a
    // change to 1 no longer has it.
    correction.GetCrtDocumentData()->Prop<"ci_type">().SetValue(3);
    auto* item = dynamic_cast<Gxdataspace::TCrtInvoiceRecord*>(correction.GetRecords()->AddNew());
    ASSERT_NE(item, nullptr);
    item->Prop<"name">().SetValue("Żyto");
    // The window's row is one side of a corrected item, not the item itself, so name, product and
    // options have to be found from that side.
    Gxdataspace::TCrtSubrecord* before = item->GetBefore();
    EXPECT_TRUE(ExtendedItemFactsOf(before).rrCorrection);
    // The name was set on the item, and the before side reports it.
    EXPECT_EQ(ItemNameOf(before), "Żyto");
    EXPECT_EQ(ProductCopyOf(before), item->GetAfter()->GetProduct()) << "the after side's copy";
    // Options belong to the whole item, so the before side must return the very same object, not
    // an equal copy.
    EXPECT_EQ(ItemOptionsOf(before), item->GetItemOptions());
    correction.GetCrtDocumentData()->Prop<"ci_type">().SetValue(1);
    EXPECT_FALSE(ExtendedItemFactsOf(before).rrCorrection);
}

TEST_F(ExtendedItemFactsTest, AProcedureForAllItemsReachesEachOtherItemOnce)
{
    Gxdataspace::TRegularInvoice invoice;
    std::vector<Datacore::TBasicDataObject*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(invoice.GetRecords()->AddNew());
    // The source is the middle row, with one row before it and one after. The first has no
    // procedure set and the last has 1, so the copy must both fill an unset value and overwrite
    // another one.
    ItemOptionsOf(rows[1])->Prop<"procedure">().SetValue(4u);
    ItemOptionsOf(rows[2])->Prop<"procedure">().SetValue(1u);
    CopyProcedureToOtherItems(rows, rows[1]);
    for (Datacore::TBasicDataObject* row : rows)
        EXPECT_EQ(ItemOptionsOf(row)->Prop<"procedure">().GetValue(), 4u);

    // A correction shows each item as two rows that share the item's options.
    Gxdataspace::TCrtInvoice correction;
    // The sides end up as before and after of the first item at 0 and 1, and of the second at 2
    // and 3.
    std::vector<Datacore::TBasicDataObject*> sides;
    for (int i = 0; i < 2; ++i) {
        auto* item = dynamic_cast<Gxdataspace::TCrtInvoiceRecord*>(correction.GetRecords()->AddNew());
        ASSERT_NE(item, nullptr);
        sides.push_back(item->GetBefore());
        sides.push_back(item->GetAfter());
    }
    // Setting 16 through the second item's after side also changes sides[2], since both lead to
    // the same options. The copy then has to reach the first item, which is checked through
    // sides[0].
    ItemOptionsOf(sides[3])->Prop<"procedure">().SetValue(16u);
    CopyProcedureToOtherItems(sides, sides[3]);
    EXPECT_EQ(ItemOptionsOf(sides[0])->Prop<"procedure">().GetValue(), 16u);
    EXPECT_EQ(ItemOptionsOf(sides[2])->Prop<"procedure">().GetValue(), 16u);
    // A row without options changes nothing.
    Gxdataspace::TProduct stranger;
    // The product is not among the rows and has no options to copy from, so the 4 set earlier must
    // survive.
    CopyProcedureToOtherItems(rows, &stranger);
    EXPECT_EQ(ItemOptionsOf(rows[0])->Prop<"procedure">().GetValue(), 4u);
}

} // namespace
