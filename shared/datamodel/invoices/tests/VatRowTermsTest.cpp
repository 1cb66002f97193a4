// The terms a document gives its rows, asked for by documents in turn: each document gives its own,
// also a new document of another kind made where a freed one lay.
#include "shared/datamodel/invoices/VatRowTerms.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

using namespace Gxdataspace;

// Takes the shared document from the base fixture; the other documents are made inside the tests.
class VatRowTermsTest : public GxdataspaceTest::VatRowsTestBase
{
};

TEST_F(VatRowTermsTest, DocumentsAskedInTurnEachGiveTheirOwn)
{
    document.SetDiscountType(static_cast<unsigned>(TDiscountType::Document));
    document.SetDocumentDiscount(0.1);
    document.invoice.InvoiceData<"territoriality">().SetValue(2u);
    TGoodsReceivedNote note;
    // The second round asks for the invoice again right after the note. An answer remembered from
    // the previous document would show up in either round.
    for (int round = 0; round < 2; ++round) {
        const TVatRowTerms invoiceTerms = VatRowTermsOf(&document.invoice);
        EXPECT_DOUBLE_EQ(invoiceTerms.documentDiscount, 0.1);
        EXPECT_EQ(invoiceTerms.territoriality, 2u);
        const TVatRowTerms noteTerms = VatRowTermsOf(&note);
        EXPECT_DOUBLE_EQ(noteTerms.documentDiscount, 0.0);
        EXPECT_EQ(noteTerms.territoriality, 0u);
    }
    // Without a document the terms still come back, with calculation mode 3.
    EXPECT_EQ(VatRowTermsOf(nullptr).calculationMode, 3u);
}

TEST_F(VatRowTermsTest, ANoteMadeWhereAnInvoiceLayIsNoInvoice)
{
    // One static buffer, sized and aligned for the larger of the two types, lets both objects be
    // built at the same address in turn.
    alignas(std::max_align_t) static unsigned char place[std::max(sizeof(TRegularInvoice), sizeof(TGoodsReceivedNote))];
    auto* invoice = new (place) TRegularInvoice;
    invoice->InvoiceData<"territoriality">().SetValue(2u);
    EXPECT_EQ(VatRowTermsOf(invoice).territoriality, 2u);
    // The destructor is called by hand because the object was placed in a buffer; delete would try
    // to free static storage.
    invoice->~TRegularInvoice();
    auto* note = new (place) TGoodsReceivedNote;
    // Confirms that the address really was reused. Terms kept by address would return the
    // invoice's 2 for the note below.
    EXPECT_EQ(static_cast<void*>(note), static_cast<void*>(invoice));
    EXPECT_EQ(VatRowTermsOf(note).territoriality, 0u);
    note->~TGoodsReceivedNote();
}

} // namespace
