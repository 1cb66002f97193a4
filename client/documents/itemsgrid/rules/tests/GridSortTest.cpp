// Sorting exchanges the items' values, never the objects: ids and places stay, deleted items keep
// their places, correction pairs stay together and the selection follows its values.
#include "GridRulesFixture.h"

#include "client/documents/itemsgrid/rules/GridSort.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "testsupport/datamodel/CorrectionFixture.h"

namespace {

using namespace Clientdocuments;
using namespace GxdataspaceTest;

// Orders every collation agrees on: plain ASCII letters of one case.
int Plain(const std::string& a, const std::string& b)
{
    // Byte order: the sign of the result says which name goes first, and 0 marks equal names.
    return a.compare(b);
}

class GridSort : public ClientsalesTest::GridRulesTest
{
protected:
    // Prices are in grosze, so 100 is 1.00. Rows of equal name get different prices, which tell
    // them apart after a sort.
    Gxdataspace::TRegInvoiceRecordBase* Add(const std::string& name, std::int64_t price)
    {
        TRowSpec seed{price, 23};
        seed.name = name;
        return AddRow(*document.records, seed);
    }
    // Reads the rows in list order and includes deleted ones, so a deleted item's place can be
    // checked by its index.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < document.records->GetItemCount(); ++i)
            names.push_back(document.records->GetRecord(i)->GetProduct()->Prop<"name">().GetValue());
        return names;
    }
};

TEST_F(GridSort, TheSortIsNotStable)
{
    auto* x1 = Add("x", 100);
    Add("x", 200);
    Add("y", 300);
    // y sorts first here: an order in which "y" comes before "x".
    const auto reversed = [](const std::string& a, const std::string& b) { return b.compare(a); };
    Datacore::TBasicDataObject* selected = SortItems(*document.records, TProductsGridMode::Regular, reversed, x1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"y", "x", "x"}));
    const auto price = [&](int i) { return document.records->GetRecord(i)->GetProduct()->Prop<"net_price">().GetValue(); };
    // y, x2, x1.
    EXPECT_EQ(price(0), Grosze(300));
    // Before the sort the prices stood as 100, 200, 300. Both x rows compare equal, yet 200 ends
    // up ahead of 100, so callers can't rely on equal names keeping their order.
    EXPECT_EQ(price(1), Grosze(200));
    EXPECT_EQ(price(2), Grosze(100));
    // The selected row's values (x1) now lie in the last item.
    EXPECT_EQ(selected, document.records->GetItem(2));
}

TEST_F(GridSort, ObjectsKeepTheirPlacesAndIdsAndStockDataMovesWithTheValues)
{
    auto* b = Add("b", 100);
    auto* a = Add("a", 200);
    b->SetId(11);
    a->SetId(12);
    b->stockItemId = 5;
    b->shortage = true;
    SortItems(*document.records, TProductsGridMode::Regular, Plain, nullptr);
    EXPECT_EQ(document.records->GetItem(0), b);
    EXPECT_EQ(b->GetId(), 11u);
    // The object b is still first and still has id 11, but now carries the name a; stock item 5
    // and the shortage went to the other object along with the name b.
    EXPECT_EQ(b->GetProduct()->Prop<"name">().GetValue(), "a");
    EXPECT_EQ(a->stockItemId, 5u);
    EXPECT_TRUE(a->shortage);
    EXPECT_EQ(b->stockItemId, 0u);
}

TEST_F(GridSort, ADeletedItemKeepsItsPlace)
{
    Add("c", 100);
    auto* deleted = Add("a", 200);
    Add("b", 300);
    Add("a", 400);
    deleted->SetDeleted(true);
    // The live names c, b, a at places 0, 2 and 3 become a, b, c there, while place 1 takes no
    // part.
    SortItems(*document.records, TProductsGridMode::Regular, Plain, nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "a", "b", "c"}));
    EXPECT_TRUE(document.records->GetItem(1)->IsDeleted());
    // Places 0 and 1 both read a now, so the name proves nothing here; the price of 200 identifies
    // the deleted row.
    EXPECT_EQ(document.records->GetRecord(1)->GetProduct()->Prop<"net_price">().GetValue(), Grosze(200));
}

class CorrectionSort : public CorrectionTestBase
{
};

TEST_F(CorrectionSort, PairsStayTogetherInTheOrderOfTheirNames)
{
    // Each braced set holds the rate, net, VAT and gross of one side, the before side first: 23 %
    // of 200 is 46, together 246.
    Gxdataspace::TCrtInvoiceRecord& second = AddItem(correction, {23, 200, 46, 246}, {23, 100, 23, 123});
    second.Prop<"name">().SetValue("b");
    Gxdataspace::TCrtInvoiceRecord& first = AddItem(correction, {8, 300, 24, 324}, {8, 400, 32, 432});
    first.Prop<"name">().SetValue("a");
    // The selection passed in is the after side of the second item, so it has to come back as the
    // after side of the first one.
    Datacore::TBasicDataObject* selected =
        SortItems(*correction.GetRecords(), TProductsGridMode::Correction, Plain, first.GetAfter());
    EXPECT_EQ(second.Prop<"name">().GetValue(), "a");
    EXPECT_EQ(second.GetBefore()->Prop<"net_value">().GetValue(), Grosze(300));
    EXPECT_EQ(second.GetAfter()->Prop<"net_value">().GetValue(), Grosze(400));
    EXPECT_EQ(first.GetBefore()->Prop<"net_value">().GetValue(), Grosze(200));
    EXPECT_EQ(selected, second.GetAfter());
}

} // namespace
