/*
 * Builds invoice data objects and stock documents directly and checks what their constructors and
 * setters leave behind: a limited discount, the values of a new header, the column order, the
 * child lists and the link to a stock document. Passing true as the third constructor argument
 * makes a light object, which has its columns but creates no child objects, so some checks cover
 * both forms.
 */
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace {

using namespace Gxdataspace;

TEST(BasicInvoiceDataTest, DiscountIsHeldWithinZeroAndOne)
{
    // Values outside 0 to 1 are pulled to the nearer end and not refused: 1.5 is stored as 1.0 and
    // -0.1 as 0.0, while 0.25 and both ends pass unchanged.
    const struct
    {
        double written;
        double stored;
    } cases[] = {{1.5, 1.0}, {-0.1, 0.0}, {0.25, 0.25}, {1.0, 1.0}, {0.0, 0.0}, {-1e300, 0.0}, {7.0, 1.0}};
    for (const bool light : {false, true}) {
        TBasicInvoiceData data(nullptr, 0, light);
        for (const auto& c : cases) {
            data.Prop<"discount">().SetValue(c.written);
            EXPECT_EQ(data.Prop<"discount">().GetValue(), c.stored) << c.written << " light " << light;
        }
        // Text input goes through the same limits as SetValue, so "2.5" also ends as 1.0.
        data.Prop<"discount">().SetAsString("2.5");
        EXPECT_EQ(data.Prop<"discount">().GetValue(), 1.0);
    }
}

TEST(BasicInvoiceDataTest, NewHeaderDefaults)
{
    // The day is fixed before the object is built, because a new header takes its VAT date from
    // the current day.
    const TestSupport::TFixedToday fixedToday(2024, 2, 29);
    const TBasicInvoiceData data;
    EXPECT_EQ(data.GetTypeId(), 22);
    EXPECT_EQ(data.Prop<"calculation_mode">().GetValue(), 3u);
    EXPECT_EQ(data.Prop<"order_specification_mode">().GetValue(), 3u);
    EXPECT_EQ(data.Prop<"invoice_chain_mode">().GetValue(), 3u);
    EXPECT_EQ(data.Prop<"exemption_title">().GetValue(), 1u);
    EXPECT_TRUE(data.Prop<"ksef_render_qrs">().GetValue());
    EXPECT_EQ(data.Prop<"vat_date">().GetValue(), std::floor(Velmocommons::Now()));
    EXPECT_EQ(data.Prop<"ksef_date_of_issue">().GetValue(), 0.0);
    EXPECT_EQ(data.Prop<"discount">().GetValue(), 0.0);
    EXPECT_FALSE(data.Prop<"simplified">().GetValue());
    // The columns in their order: 1868 scope, then the price list pair, then the exemption.
    EXPECT_EQ(data.GetProperty(16)->GetColumnId(), 1868);
    // Ids do not rise with position: 1872 stands at index 17 and 1869 at 19, so code that goes by
    // index must follow the column table and not the numbers.
    EXPECT_EQ(data.GetProperty(17)->GetColumnId(), 1872);
    EXPECT_EQ(data.GetProperty(19)->GetColumnId(), 1869);
    EXPECT_EQ(data.GetPropertyCount(), static_cast<int>(std::size(BasicInvoiceDataColumns)));
}

TEST(BasicInvoiceDataTest, OwnsSevenListsUnlessLight)
{
    const TBasicInvoiceData data;
    // Rows stand in sub-object order, since the loop compares row 0 with GetSubObject(0) and so
    // on. Only payments and settlements have a parent type column, 1193 and 2685; the other five
    // report 0.
    const struct
    {
        const Datacore::TBasicObjectList* list;
        std::uint16_t itemType;
        std::uint16_t link;
        std::uint32_t parentType;
        std::uint32_t query;
    } lists[] = {
        {data.GetPaymentReceipts(), 52, 842, 0, 56},
        {data.GetRemittanceForms(), 51, 823, 0, 57},
        {data.GetPayments(), 59, 1192, 1193, 65},
        {data.GetOrderSpecificationItems(), 111, 2462, 0, 114},
        {data.GetInvoiceChainItems(), 112, 2484, 0, 115},
        {data.GetKsefAdditionalDescriptions(), 118, 2647, 0, 123},
        {data.GetSettlements(), 120, 2684, 2685, 124},
    };
    ASSERT_EQ(data.GetSubObjectCount(), 7);
    int index = 0;
    for (const auto& l : lists) {
        ASSERT_NE(l.list, nullptr) << index;
        EXPECT_EQ(data.GetSubObject(index++), l.list);
        EXPECT_EQ(l.list->GetTypeId(), l.itemType);
        EXPECT_EQ(l.list->GetLinkColumn(), l.link);
        EXPECT_EQ(l.list->GetParentTypeColumn(), l.parentType);
        EXPECT_EQ(const_cast<Datacore::TBasicObjectList*>(l.list)->GetQuery().GetQueryId(), l.query);
    }

    // A light object has none of the lists and these accessors return null, so callers must test
    // the pointer first.
    const TBasicInvoiceData light(nullptr, 0, true);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
    EXPECT_EQ(light.GetPaymentReceipts(), nullptr);
    EXPECT_EQ(light.GetSettlements(), nullptr);
}

TEST(BasicInvoiceDataTest, InventoryParentHoldsTheSourcesDocumentKind)
{
    // A goods dispatched note: type id 81, document kind 18; the catalog joins on the kind.
    const struct
    {
        std::uint16_t typeId;
        std::uint32_t kind;
        std::uint32_t id;
    } sources[] = {{81, 18, 501}, {81, 19, 7}, {84, 20, 12}, {96, 23, 99}};
    for (const auto& s : sources) {
        TStockManagingDocument note;
        note.SetId(s.id);
        note.Header<"document_type">().SetValue(s.kind);
        TBasicInvoiceData data;
        // The link takes the note's id and the document_type in its header: the first note leaves
        // 501 and 18.
        data.LinkInventoryParent(note);
        EXPECT_EQ(data.Prop<"inventory_parent_id">().GetValue(), s.id);
        EXPECT_EQ(data.Prop<"inventory_parent_type">().GetValue(), s.kind);
    }
}

TEST(StockManagingDocumentTest, PricingPropertiesAreNullUntilAClassSetsThem)
{
    const TStockManagingDocument document;
    EXPECT_EQ(document.GetTypeId(), 21);
    EXPECT_EQ(document.GetRecords(), nullptr);
    // This class leaves the pricing pointers null. TBasicInvoice points them at its own columns,
    // so code written for the plain class must expect null.
    EXPECT_EQ(document.GetPriceListProperty(), nullptr);
    EXPECT_EQ(document.GetPriceListRelationProperty(), nullptr);
    EXPECT_EQ(document.GetDiscountTypeProperty(), nullptr);
    EXPECT_EQ(document.GetDiscountProperty(), nullptr);
    EXPECT_EQ(document.GetCalculationModeProperty(), nullptr);
    EXPECT_NE(document.GetBasicDocumentData(), nullptr);
    EXPECT_EQ(TStockManagingDocument(nullptr, 0, true).GetBasicDocumentData(), nullptr);
}

} // namespace
