// Drawing a sale document from a goods dispatched note, as tables: the refusals of an invoice and
// of a fiscal receipt in their order (the first failing fact wins), the questions before the save,
// and the openers that never draw.
#include "client/warehouse/rules/NoteDraws.h"

#include <gtest/gtest.h>

namespace NoteDrawsTest {

using namespace Clientwarehouse;

// A stored, complete note that draws either document.
TNoteDrawFacts Drawable()
{
    // Automatic numbering is the one fact that has to be set; the other defaults already describe
    // a note that draws both documents.
    TNoteDrawFacts facts;
    facts.autoNumbering = true;
    return facts;
}

// Takes a plain function pointer, so only lambdas without captures can be passed. Each call starts
// from a new drawable note, and no change leaks into another case.
TNoteDrawFacts With(void (*change)(TNoteDrawFacts&))
{
    TNoteDrawFacts facts = Drawable();
    change(facts);
    return facts;
}

const TNoteDrawRefusal None{};
const TNoteDrawRefusal OrderRelated{"ORDERS", "ErrorInvoiceToOrderRelated"};
// The only refusal here that sets the third member.
const TNoteDrawRefusal Invoiced{"", "ErrorNoteAlreadyInvoiced", true};
const TNoteDrawRefusal NoAutoNumbering{"", "ErrorDrawInvoiceNoAutoNumbering"};
const TNoteDrawRefusal NoRecipient{"", "ErrorDrawInvoiceNoRecipient"};
const TNoteDrawRefusal NotInPln{"", "ErrorFiscalReceiptNotInPLN"};
const TNoteDrawRefusal NonFiscal{"", "ErrorNonFiscalProducts"};

TEST(NoteDrawsTest, RefusalsComeInTheirOrder)
{
    // Everything wrong at once: each step refuses in turn once the earlier ones are mended.
    const auto everything = [](TNoteDrawFacts& f) {
        f.orderRelated = f.invoiced = f.undefinedRecipient = true;
        f.autoNumbering = f.homeCurrency = f.fiscalProducts = false;
    };
    // Two stages are tested. The start refuses both documents for an order-related or already
    // invoiced note, in that order; manual numbering and then a missing recipient stop only the
    // invoice. After the checks only the receipt can be refused, first for a foreign currency,
    // then for non-fiscal products.
    const struct
    {
        const char* name;
        TNoteDrawFacts facts;
        // There is no column for the invoice after the checks, because the loop expects no refusal
        // there in any case.
        TNoteDrawRefusal invoiceStart, receiptStart, receiptAfterChecks;
    } cases[] = {
        {"drawable", Drawable(), None, None, None},
        {"everything wrong", With(everything), OrderRelated, OrderRelated, NotInPln},
        {"invoiced, manual numbering", With([](TNoteDrawFacts& f) { f.invoiced = true; f.autoNumbering = false; }),
         Invoiced, Invoiced, None},
        {"manual numbering, no recipient",
         With([](TNoteDrawFacts& f) { f.autoNumbering = false; f.undefinedRecipient = true; }), NoAutoNumbering, None,
         None},
        {"undefined recipient", With([](TNoteDrawFacts& f) { f.undefinedRecipient = true; }), NoRecipient, None, None},
        {"foreign currency, non-fiscal",
         With([](TNoteDrawFacts& f) { f.homeCurrency = false; f.fiscalProducts = false; }), None, None, NotInPln},
        {"non-fiscal product", With([](TNoteDrawFacts& f) { f.fiscalProducts = false; }), None, None, NonFiscal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoteDrawStart(TNoteDraw::Invoice, c.facts), c.invoiceStart) << c.name;
        EXPECT_EQ(NoteDrawAfterChecks(TNoteDraw::Invoice, c.facts), None) << c.name;
        EXPECT_EQ(NoteDrawStart(TNoteDraw::FiscalReceipt, c.facts), c.receiptStart) << c.name;
        // This stage does not repeat the start's conditions: with everything wrong it answers with
        // the currency, not with the order.
        EXPECT_EQ(NoteDrawAfterChecks(TNoteDraw::FiscalReceipt, c.facts), c.receiptAfterChecks) << c.name;
    }
    // A default refusal means the draw may go on.
    EXPECT_FALSE(None.Refused());
    EXPECT_TRUE(NoRecipient.Refused());
}

TEST(NoteDrawsTest, QuestionsBeforeTheSave)
{
    using TQuestions = std::vector<std::string_view>;
    // An invoice always asks its own question last, with the save question before it for a new
    // note, and ignores the calculation mode. A receipt asks nothing for a stored gross note; net
    // calculation and an unsaved note each add a question, the calculation mode first.
    const struct
    {
        const char* name;
        TNoteDrawFacts facts;
        TQuestions invoice, receipt;
    } cases[] = {
        {"stored, gross", Drawable(), {"DrawInvoicePrompt"}, {}},
        {"new, gross",
         With([](TNoteDrawFacts& f) { f.newNote = true; }),
         {"BeforeDrawInvoiceSavePrompt", "DrawInvoicePrompt"},
         {"BeforeDrawFiscalReceiptSavePrompt"}},
        {"stored, net", With([](TNoteDrawFacts& f) { f.grossCalculation = false; }), {"DrawInvoicePrompt"},
         {"CalculationModesDifferPrompt"}},
        {"new, net",
         With([](TNoteDrawFacts& f) { f.newNote = true; f.grossCalculation = false; }),
         {"BeforeDrawInvoiceSavePrompt", "DrawInvoicePrompt"},
         {"CalculationModesDifferPrompt", "BeforeDrawFiscalReceiptSavePrompt"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NoteDrawQuestions(TNoteDraw::Invoice, c.facts), c.invoice) << c.name;
        EXPECT_EQ(NoteDrawQuestions(TNoteDraw::FiscalReceipt, c.facts), c.receipt) << c.name;
    }
}

TEST(NoteDrawsTest, SaleWindowsAreOpenersThatNeverDraw)
{
    for (const char* name : {"FiscalReceiptWnd", "FiscalReceiptsListWnd", "InvoicesListWnd"})
        EXPECT_TRUE(IsSaleDocumentOpener(name)) << name;
    // Names must match exactly, including case, so "invoiceslistwnd" is not an opener, and neither
    // is an empty name.
    for (const char* name : {"", "InventoryDocumentsListWnd", "RegularInvoiceWnd", "invoiceslistwnd"})
        EXPECT_FALSE(IsSaleDocumentOpener(name)) << name;
}

} // namespace NoteDrawsTest
