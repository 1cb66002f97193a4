/*
 * Holds the client's table against the protocol's list of kinds, so that a kind added there
 * without a full row here fails by name. The tests walk the protocol's rows, look up each client
 * row and check its cells, then try the lookups on sample kinds, the stated text keys in both
 * shells and each design's template in the settings. The last ones cover numbers that are no kind
 * and the defaults that make a forgotten cell visible.
 */
#include "client/commons/kinds/ClientKindTable.h"

#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/DocumentKindTable.h"
#include "testsupport/storage/ServerShells.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

using namespace Clientcommons;

// A stated name is not empty; a kind without the thing says None.
void ExpectStated(TKindCell cell, std::string_view text, std::string_view kind, const char* column)
{
    // EXPECT and not ASSERT, so that one run reports all the bad cells of a row.
    EXPECT_NE(cell, TKindCell::Missing) << kind << ": " << column << " missing";
    if (cell == TKindCell::Stated) {
        EXPECT_FALSE(text.empty()) << kind << ": " << column << " stated empty";
    } else {
        // A text next to None would mean the row's author set one half of the cell; readers that
        // test the state would ignore the text.
        EXPECT_TRUE(text.empty()) << kind << ": " << column << " is None with a text";
    }
}

TEST(ClientKindTableTest, EveryKindHasACompleteRow)
{
    // Walks the protocol's kinds and not the client's rows, since a row that doesn't exist could
    // not report itself.
    for (const Protocol::TDocumentKindRow& kind : Protocol::DocumentKindRows) {
        const TClientKindRow* row = ClientKindRowOf(Protocol::Code(kind.Kind));
        // ASSERT, because the lines below read through the pointer. The first kind without a row
        // therefore ends this test.
        ASSERT_NE(row, nullptr) << kind.Name << " has no client row";
        EXPECT_EQ(row->Kind, kind.Kind);
        // Compares addresses: both lookups must lead to the one row in the table, not to a copy.
        EXPECT_EQ(&ClientKindRow(kind.Kind), row);
        ExpectStated(row->NameKey.Cell, row->NameKey.Text, kind.Name, "name key");
        ExpectStated(row->IssuerCaption.Cell, row->IssuerCaption.Key, kind.Name, "issuer caption");
        // Issuer with one key fills both captions with it, so this holds for kinds that make no
        // difference by who prints.
        ExpectStated(row->IssuerCaption.Cell, row->IssuerCaption.KeyPrintedBySupplier, kind.Name,
                     "issuer caption printed by the supplier");
        ExpectStated(row->NewAction.Cell, row->NewAction.Text, kind.Name, "new-document command");
        EXPECT_NE(row->DrawsDispatchedNote, TKindFlag::Missing)
            << kind.Name << ": draws a dispatched note missing";
        ExpectStated(row->ListWindow.Cell, row->ListWindow.Text, kind.Name, "list window");
        EXPECT_NE(row->PrintLayout.Cell, TKindCell::Missing) << kind.Name << ": print layout missing";
        // Ties the pointer to the state in both directions. KindTemplate and LayoutTemplate test
        // only the state before they call the getter, so a stated cell with a null getter would
        // crash them.
        EXPECT_EQ(row->PrintLayout.Template != nullptr, row->PrintLayout.Cell == TKindCell::Stated)
            << kind.Name << ": a stated layout has its template, None has none";
        // Only the state can be checked for these cells, as a None cell's value is a valid
        // enumerator too.
        EXPECT_NE(row->Paper.Cell, TKindCell::Missing) << kind.Name << ": paper family missing";
        EXPECT_NE(row->PrintRange.Cell, TKindCell::Missing) << kind.Name << ": print-range window missing";
        ExpectStated(row->CorrectionCaption.Cell, row->CorrectionCaption.Text, kind.Name, "correction caption");
        ExpectStated(row->DuplicateAction.Cell, row->DuplicateAction.Text, kind.Name, "duplicate command");
        EXPECT_NE(row->Factory.Cell, TKindCell::Missing) << kind.Name << ": factory missing";
        EXPECT_NE(row->Department.Cell, TKindCell::Missing) << kind.Name << ": department missing";
        EXPECT_NE(row->FromCustomer, TKindFlag::Missing) << kind.Name << ": started from a customer missing";
        EXPECT_NE(row->FromProducts, TKindFlag::Missing) << kind.Name << ": started from products missing";
    }
}

// The windows read the cells: a kind's paper, none where it prints on any sheet, and its list's
// print range, refused where its list has none.
TEST(ClientKindTableTest, PaperAndPrintRangeAreTheKindsCells)
{
    using K = Protocol::TDocumentKind;
    EXPECT_EQ(KindPaper(K::Demand), TPaperFamily::Vindication);
    EXPECT_EQ(KindPaper(K::RemittanceForm), TPaperFamily::Slip);
    // A correction answers with the same sheet as the note it corrects.
    EXPECT_EQ(KindPaper(K::GoodsReceivedCorrection), TPaperFamily::InventoryDocument);
    EXPECT_EQ(KindPaper(K::Stocktaking), TPaperFamily::StockTaking);
    // None comes back as an empty optional and not as an exception.
    EXPECT_EQ(KindPaper(K::Order), std::nullopt);
    EXPECT_EQ(KindPrintRange(K::Demand), TPrintRangeKind::Reminders);
    EXPECT_EQ(KindPrintRange(K::OutgoingPaymentReceipt), TPrintRangeKind::PaymentDocuments);
    EXPECT_EQ(KindPrintRange(K::GoodsDispatchedNote), TPrintRangeKind::InventoryDocuments);
    // The VAT row holds NoPrintRange, so the call must throw and not return the 0 value,
    // Reminders.
    EXPECT_THROW(KindPrintRange(K::Vat), std::logic_error);
}

// Both languages hold the name of every kind that states one, and its correction's caption.
TEST(ClientKindTableTest, EveryStatedNameHasItsTextInBothShells)
{
    // The shells' texts have to be loaded before one can be activated and searched.
    StorageTest::LoadServerShells();
    // Shell 0 comes last, so it is the active one when the loop has run through.
    for (const int shell : {1, 0}) {
        ASSERT_TRUE(Velmocommons::GTL_ActivateShell(shell));
        for (const Protocol::TDocumentKindRow& kind : Protocol::DocumentKindRows) {
            const TClientKindRow& row = ClientKindRow(kind.Kind);
            // The two keys live in different sections, so each is paired with its own.
            for (const auto& [section, name] : {std::pair{"DBALIASES", row.NameKey},
                                                std::pair{"INVOICEBASEWND", row.CorrectionCaption}}) {
                // NoName cells are skipped: a stocktaking has no name key, and most kinds have no
                // correction caption.
                if (name.Cell == TKindCell::Stated) {
                    EXPECT_TRUE(Velmocommons::GTL_FindText(section, name.Text).has_value())
                        << kind.Name << " in shell " << shell << ": " << section << "." << name.Text;
                }
            }
        }
    }
}

// Every designed layout is printed by a kind, and the kinds that print with one share its template.
TEST(ClientKindTableTest, EveryLayoutHasItsKindsTemplate)
{
    // One settings object serves the whole test, as the templates are compared by address.
    Companysettings::TMySettings settings;
    // Relies on the designs being numbered 0 to 7 without gaps. A ninth design is covered only
    // once LayoutDesignKindCount is raised with it.
    for (int design = 0; design < LayoutDesignKindCount; ++design) {
        SCOPED_TRACE(design);
        // Throws, and so fails the test, when no kind prints with the design.
        const Docoutput::TDocumentTemplate& layout =
            LayoutTemplate(settings, static_cast<TLayoutDesignKind>(design));
        for (const Protocol::TDocumentKindRow& kind : Protocol::DocumentKindRows) {
            const TKindLayout& cell = ClientKindRow(kind.Kind).PrintLayout;
            if (cell.Cell == TKindCell::Stated && cell.Design == static_cast<TLayoutDesignKind>(design)) {
                // Addresses, not contents: two templates with equal default contents would
                // otherwise hide a row that names the wrong getter.
                EXPECT_EQ(&KindTemplate(settings, kind.Kind), &layout) << kind.Name;
            }
        }
    }
    // Checks against the getter itself, since the loop above only shows that the two lookups agree
    // with each other. The cast brings both sides to the same pointer type.
    EXPECT_EQ(&KindTemplate(settings, Protocol::TDocumentKind::Demand),
              static_cast<Docoutput::TDocumentTemplate*>(&settings.DemandTemplate()));
    EXPECT_EQ(&KindTemplate(settings, Protocol::TDocumentKind::CorrectingInvoice),
              static_cast<Docoutput::TDocumentTemplate*>(&settings.InvoiceTemplate()));
    // Stocktaking holds NoLayout, so there is no getter to call.
    EXPECT_THROW(KindTemplate(settings, Protocol::TDocumentKind::Stocktaking), std::logic_error);
}

TEST(ClientKindTableTest, NoKindHasNoRow)
{
    EXPECT_EQ(ClientKindRowOf(0), nullptr) << "0 is any kind";
    // One past the last kind's number, the nearest number above the table that must find nothing.
    EXPECT_EQ(ClientKindRowOf(Protocol::Code(Protocol::LastDocumentKind) + 1), nullptr);
}

// The cells' helpers as a row states them: an unstated cell stays Missing for the test above.
TEST(ClientKindTableTest, AnUnstatedCellStaysMissing)
{
    // Built like a table row whose author stopped after the name key.
    TClientKindRow row{};
    row.Kind = Protocol::TDocumentKind::Vat;
    row.NameKey = Named("DOCUMENT_VAT");
    EXPECT_EQ(row.NewAction.Cell, TKindCell::Missing);
    // Flags have their own Missing, so a forgotten one is not read as No.
    EXPECT_EQ(row.DrawsDispatchedNote, TKindFlag::Missing);
    EXPECT_EQ(row.PrintLayout.Cell, TKindCell::Missing);
    EXPECT_EQ(row.Paper.Cell, TKindCell::Missing);
    EXPECT_EQ(row.PrintRange.Cell, TKindCell::Missing);
    EXPECT_EQ(row.CorrectionCaption.Cell, TKindCell::Missing);
    EXPECT_EQ(row.Factory.Cell, TKindCell::Missing);
    EXPECT_EQ(row.Department.Cell, TKindCell::Missing);
    EXPECT_EQ(row.FromProducts, TKindFlag::Missing);
    // The ready-made None cells must differ from Missing, or a row that uses them would look
    // unfilled.
    EXPECT_EQ(NoFactory.Cell, TKindCell::None);
    EXPECT_EQ(AnyPaper.Cell, TKindCell::None);
    EXPECT_EQ(NoPrintRange.Cell, TKindCell::None);
    EXPECT_EQ(NoLayout.Cell, TKindCell::None);
    EXPECT_EQ(NoIssuerFrame.Cell, TKindCell::None);
    // The supplier's key is the second argument; swapped arguments would still compile, as both
    // are plain strings.
    EXPECT_STREQ(Issuer("RRIssuerPurchaser", "RRIssuerSeller").KeyPrintedBySupplier, "RRIssuerSeller");
}

} // namespace
