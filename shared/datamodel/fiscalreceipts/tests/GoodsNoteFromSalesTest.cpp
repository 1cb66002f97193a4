// A goods dispatched note derived from a sale document gets one row per row that draws on a stock
// item, with the source row's product, quantity and stock item: from a VAT invoice, a fiscal
// receipt and a receipt alike, since all their rows are stock-moving rows.

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;

struct TRowValues
{
    std::string name;
    double quantity;
    // 0: a service, on no stock.
    std::uint32_t stockItem;
};

// Three goods on stock and a service between them; a deleted row on stock goes nowhere.
const std::vector<TRowValues> SourceRows = {
    {"Śruba M6", 10, 101}, {"Montaż", 1, 0}, {"Nakrętka", 2.5, 102}, {"Podkładka", 40, 103}};
const TRowValues DeletedRow = {"Kołek", 7, 104};
const std::vector<TRowValues> NoteRows = {
    {"Śruba M6", 10, 101}, {"Nakrętka", 2.5, 102}, {"Podkładka", 40, 103}};

struct TSourceCase
{
    const char* name;
    std::function<std::unique_ptr<TSaleDocument>()> make;
};

const TSourceCase Sources[] = {
    {"VatInvoice", [] { return std::make_unique<TRegularInvoice>(); }},
    {"FiscalReceipt", [] { return std::make_unique<TFiscalReceipt>(); }},
    {"Receipt", [] { return std::make_unique<TReceipt>(); }},
};

TStockManagingRecordBase& AddRow(TSaleDocument& document, const TRowValues& values)
{
    auto* row = dynamic_cast<TStockManagingRecordBase*>(document.GetRecords()->AddNew());
    EXPECT_NE(row, nullptr) << "every sale row is a stock-moving row";
    row->GetProduct()->Prop<"name">().SetValue(values.name);
    row->GetProduct()->Prop<"unit_type">().SetValue("szt.");
    row->SetQuantity(values.quantity);
    row->stockItemId = values.stockItem;
    return *row;
}

class GoodsNoteFromSalesTest : public ::testing::TestWithParam<TSourceCase>
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_P(GoodsNoteFromSalesTest, OneNoteRowPerRowOnStock)
{
    const std::unique_ptr<TSaleDocument> source = GetParam().make();
    for (const TRowValues& values : SourceRows)
        AddRow(*source, values);
    AddRow(*source, DeletedRow).SetDeleted(true);
    const auto* sourceRows = dynamic_cast<const TStockManagingRecordsListBase*>(source->GetRecords());
    ASSERT_NE(sourceRows, nullptr);
    EXPECT_EQ(sourceRows->CountStockRecords(), 3);

    TGoodsDispatchedNote note;
    source->FillDerivedDocument(note);
    ASSERT_EQ(note.GetNoteRecords()->GetItemCount(), static_cast<int>(NoteRows.size()));
    for (std::size_t i = 0; i < NoteRows.size(); ++i) {
        SCOPED_TRACE(NoteRows[i].name);
        const TStockManagingRecordBase& row = *note.GetNoteRecords()->GetRecordAt(static_cast<int>(i));
        EXPECT_EQ(row.GetProduct()->Prop<"name">().GetValue(), NoteRows[i].name);
        EXPECT_EQ(row.GetQuantity(), NoteRows[i].quantity);
        EXPECT_EQ(row.GetStockItemId(), NoteRows[i].stockItem);
        EXPECT_TRUE(row.IsInserted());
    }
    EXPECT_EQ(note.GetNoteRecords()->CountStockRecords(), 3);
}

INSTANTIATE_TEST_SUITE_P(Sources, GoodsNoteFromSalesTest, ::testing::ValuesIn(Sources),
                         [](const ::testing::TestParamInfo<TSourceCase>& test) { return test.param.name; });

} // namespace
