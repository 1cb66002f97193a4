// Sale documents drawn from goods dispatched notes: the kind's class with the company's defaults,
// the rows of one note or of several merged by product, the note as inventory parent; nothing for
// a kind without a sale document or without notes.
#include "testsupport/client/FactoryFixture.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"

#include <memory>
#include <string>

namespace {

using namespace Gxdataspace;
using Clientcommons::NewInvoiceFromNotes;
using CommonsTest::FactoryFixture;

// Builds goods dispatched notes in memory, passes them to NewInvoiceFromNotes and reads the
// resulting sale document while the recording editor holds it open. AddNote fills the list of
// sources, and Drawn installs the inspection, runs the factory and hands back what it saw through
// its reference parameters. Notes must therefore be added before Drawn is called.
class NewInvoiceFromNotesTest : public FactoryFixture
{
protected:
    TGoodsDispatchedNote& AddNote(std::uint32_t id, const char* product, double quantity)
    {
        // The notes are owned through pointers, so the addresses kept in sources stay valid when
        // the vector grows.
        auto& note = *notes.emplace_back(std::make_unique<TGoodsDispatchedNote>());
        note.SetId(id);
        note.Header<"document_type">().SetValue(TGoodsDispatchedNote::Kind);
        auto* row = static_cast<TGoodsDispatchedNoteRecord*>(note.GetNoteRecords()->AddNew());
        row->GetProduct()->Prop<"name">().SetValue(product);
        row->SetQuantity(quantity);
        sources.push_back(&note);
        return note;
    }
    // The kind and rows (product, quantity) of the document the editor was given, saved as 41.
    std::uint32_t Drawn(TDocumentType kind, std::uint32_t& shownKind, std::vector<std::pair<std::string, double>>& rows,
                        std::uint32_t& parent)
    {
        // A nonzero id makes the editor report a saved window; with 0 the factory would return 0.
        editor.savedId = 41;
        // The callback runs inside the factory call below and writes straight into the caller's
        // variables, which must outlive that call.
        editor.inspect = [&](Datacore::TBasicDataObject& object) {
            // A reference cast throws when the document is not a sale document, so a wrong class
            // fails the test here.
            auto& invoice = dynamic_cast<TSaleDocument&>(object);
            shownKind = invoice.Header<"document_type">().GetValue();
            parent = invoice.InvoiceData<"inventory_parent_id">().GetValue();
            Datacore::TBasicObjectList& records = *invoice.GetRecords();
            for (int index = 0; index < records.GetItemCount(); ++index) {
                Datacore::TBasicDataObject& record = *records.GetItem(index);
                // Rows are appended in list order, which lets the tests compare order as well as
                // content.
                rows.emplace_back(RowProduct(record)->Prop<"name">().GetValue(), RowQuantity(record)->Prop<"value">().GetValue());
            }
        };
        return NewInvoiceFromNotes(kind, sources, Context());
    }

    std::vector<std::unique_ptr<TGoodsDispatchedNote>> notes;
    std::vector<const TStockManagingDocument*> sources;
};

TEST_F(NewInvoiceFromNotesTest, OneNoteGivesItsRowsAndBecomesTheParent)
{
    AddNote(501, "Śruba M8", 3);
    std::uint32_t kind = 0;
    std::uint32_t parent = 0;
    std::vector<std::pair<std::string, double>> rows;
    EXPECT_EQ(Drawn(1, kind, rows, parent), 41u);
    EXPECT_EQ(kind, 1u);
    EXPECT_EQ(parent, 501u);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, double>>{{"Śruba M8", 3}}));
}

TEST_F(NewInvoiceFromNotesTest, SeveralNotesMergeTheirRowsByProduct)
{
    AddNote(501, "Śruba M8", 3);
    AddNote(502, "Śruba M8", 2);
    AddNote(503, "Łożysko 6204", 1);
    std::uint32_t kind = 0;
    std::uint32_t parent = 0;
    std::vector<std::pair<std::string, double>> rows;
    EXPECT_EQ(Drawn(7, kind, rows, parent), 41u);
    EXPECT_EQ(kind, 7u);
    // The two notes with the same product become one row, 3 + 2 = 5, and the products keep the
    // order in which the notes first bring them.
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, double>>{{"Śruba M8", 5}, {"Łożysko 6204", 1}}));
}

TEST_F(NewInvoiceFromNotesTest, NothingWithoutNotesOrForAKindWithoutASaleDocument)
{
    EXPECT_EQ(NewInvoiceFromNotes(1, sources, Context()), 0u);
    AddNote(501, "Śruba M8", 3);
    // A note is present from here on, so the zero results come from the kinds 0 and 18 and not
    // from an empty source list.
    EXPECT_EQ(NewInvoiceFromNotes(0, sources, Context()), 0u);
    EXPECT_EQ(NewInvoiceFromNotes(18, sources, Context()), 0u);
    // The editor's savedId is 0 here, so a window opened and cancelled would give 0 too; the empty
    // list of modes shows that none was opened.
    EXPECT_TRUE(editor.modes.empty());
}

} // namespace
