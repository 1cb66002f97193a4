/*
 * Holds the table of document kinds against the code that depends on it: the classes the factory
 * builds, the type ids and the lookup from query to kind. Three tests walk DocumentKindRows, so a
 * new row is checked with no change here; the others pin chosen kinds, or numbers that are no
 * kind. Objects come straight from DataObjectFactory(), so the data model need not be registered
 * first.
 */
#include "shared/datamodel/documents/DocumentKinds.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/protocol/DocumentKindTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Gxdataspace;
using Protocol::Code;
using Protocol::TDocumentKind;
using Protocol::TPredefinedQuery;

// Derived from the last kind, so it stays the nearest number above the kinds when one is added.
constexpr TDocumentType PastTheLastKind = Code(Protocol::LastDocumentKind) + 1;

// The traits agree with the kind's class: an invoice is a basic invoice (so is a fiscal receipt,
// which is no invoice), an inventory note a goods note.
TEST(DocumentKindsTest, TheInvoiceAndNoteTraitsFollowTheKindsClass)
{
    for (const Protocol::TDocumentKindRow& row : Protocol::DocumentKindRows) {
        // The factory goes by type id, not by kind, so the kind is mapped first. The light form is
        // enough, as only the object's class is looked at.
        const std::unique_ptr<Datacore::TBasicDataObject> object =
            DataObjectFactory().CreateObject(DocumentTypeToObjectType(Code(row.Kind)), true);
        // Stops here because a dynamic_cast of null gives null: a kind without a class would
        // otherwise pass for one that is neither invoice nor note.
        ASSERT_NE(object, nullptr) << row.Name;
        const bool basicInvoice = dynamic_cast<TBasicInvoice*>(object.get()) != nullptr;
        // For a fiscal receipt the cast succeeds but the second operand is false, so its Invoice
        // trait must be false.
        EXPECT_EQ(basicInvoice && row.Kind != TDocumentKind::FiscalReceipt, row.Traits.Invoice) << row.Name;
        EXPECT_EQ(dynamic_cast<TInventoryDocument*>(object.get()) != nullptr, row.Traits.InventoryNote)
            << row.Name;
    }
}

TEST(DocumentKindsTest, AKindsTraitsAnswerWhatItsDocumentsOffer)
{
    const Protocol::TKindTraits& order = Protocol::Traits(Code(TDocumentKind::Order));
    EXPECT_TRUE(order.SplitPayment);
    EXPECT_TRUE(order.ReverseCharge);
    EXPECT_FALSE(order.Simplified) << "a simplified invoice is an invoice's";
    EXPECT_FALSE(order.Payments);
    const Protocol::TKindTraits& rr = Protocol::Traits(Code(TDocumentKind::VatRr));
    EXPECT_TRUE(rr.InvoiceMode);
    EXPECT_FALSE(rr.Exemption) << "a VAT RR invoice takes no VAT procedure";
    EXPECT_FALSE(rr.Ksef);
    const Protocol::TKindTraits& receipt = Protocol::Traits(Code(TDocumentKind::Receipt));
    EXPECT_TRUE(receipt.ListedWithInvoices);
    EXPECT_FALSE(receipt.Ksef);
    EXPECT_TRUE(Protocol::Traits(Code(TDocumentKind::Margin)).Ksef);
    EXPECT_TRUE(Protocol::Traits(Code(TDocumentKind::AccountingNote)).StoresPaymentInformation);
    EXPECT_FALSE(Protocol::Traits(Code(TDocumentKind::RemittanceForm)).StoresPaymentInformation);
}

// 0 ("any kind") and a number past the last kind have no trait.
TEST(DocumentKindsTest, NoKindHasNoTrait)
{
    // Cell is a pointer to member, so each trait listed in KindTraitCells is read without being
    // named here. Traits must answer these numbers too, with nothing set.
    for (const TDocumentType code : {TDocumentType{0}, PastTheLastKind, TDocumentType{0xFFFFFFFFu}})
        for (const Protocol::TKindTraitCell& cell : Protocol::KindTraitCells)
            EXPECT_FALSE(Protocol::Traits(code).*cell.Cell) << cell.Name << " of " << code;
}

TEST(DocumentKindsTest, EveryKindHasItsClassAndNoKindNone)
{
    for (const Protocol::TDocumentKindRow& row : Protocol::DocumentKindRows)
        EXPECT_EQ(DocumentTypeToObjectType(Code(row.Kind)), row.TypeId) << row.Name;
    // Type id 0 is the answer for "no class", which callers can test for.
    EXPECT_EQ(DocumentTypeToObjectType(0), 0u);
    EXPECT_EQ(DocumentTypeToObjectType(PastTheLastKind), 0u);
}

// A kind's own list and its export give the kind; a list of several kinds and any other query none.
TEST(DocumentKindsTest, AQueryGivesTheKindItListsOrExports)
{
    EXPECT_EQ(QueryIdToDocumentType(Code(TPredefinedQuery::VatInvoices)), Code(TDocumentKind::Vat));
    EXPECT_EQ(QueryIdToDocumentType(Code(TPredefinedQuery::AccountingNotesExport)),
              Code(TDocumentKind::AccountingNote));
    EXPECT_EQ(QueryIdToDocumentType(Code(TPredefinedQuery::DemandsExport)), Code(TDocumentKind::Demand));
    EXPECT_EQ(QueryIdToDocumentType(Code(TPredefinedQuery::Supplies)), Code(TDocumentKind::Supply));
    for (const TPredefinedQuery shared : {TPredefinedQuery::Reminders, TPredefinedQuery::InventoryDocuments,
                                          TPredefinedQuery::SalesDocuments, TPredefinedQuery::Users})
        EXPECT_EQ(QueryIdToDocumentType(Code(shared)), 0u) << Code(shared);
    EXPECT_EQ(QueryIdToDocumentType(0), 0u);
    for (const Protocol::TDocumentKindRow& row : Protocol::DocumentKindRows) {
        for (const Protocol::TKindQuery& query : {row.ListQuery, row.ExportQuery}) {
            // A kind may lack a list or an export of its own; its query is then empty and must not
            // be dereferenced.
            if (query.Query) {
                EXPECT_EQ(QueryIdToDocumentType(Code(*query.Query)), Code(row.Kind)) << row.Name;
            }
        }
    }
}

} // namespace
