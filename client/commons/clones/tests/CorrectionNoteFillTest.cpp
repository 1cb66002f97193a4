// A correction note filled from the invoice it refers to: the invoice's number, dates, kind, KSeF
// number and sale period, its two parties as the corrected ones and its recipient as the addressee,
// while the note's own number and contents stay.
#include "client/commons/clones/CorrectionNoteFill.h"

#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <gtest/gtest.h>

namespace {

using GxdataspaceTest::Date;

// Each source field gets a value of its own and is looked for in its place on the note, so a
// mix-up of two fields fails. The note's own number and text are set before the fill, because only
// then would an overwrite show.
TEST(CorrectionNoteFillTest, TakesTheInvoicesReferenceAndPartiesAndKeepsTheNotesOwn)
{
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV/7/2026");
    invoice.Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
    invoice.InvoiceData<"ksef_no">().SetValue("5261040828-20260314-0100A0B1C2D3-4E");
    Gxdataspace::TSaleDocumentData& sale = *invoice.GetSaleDocumentData();
    // The sale runs from 1 to 31 March and the issue date is the 14th, so the three dates cannot
    // stand in for one another.
    sale.Prop<"date_of_sale">().SetValue(Date(2026, 3, 1));
    sale.Prop<"date_of_sale_end">().SetValue(Date(2026, 3, 31));
    sale.Prop<"periodical_sale">().SetValue(true);
    invoice.GetSeller()->Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
    invoice.GetPurchaser()->Prop<"name">().SetValue("Hurtownia „Żółw”");
    invoice.GetPurchaser()->Prop<"nip">().SetValue("7771234567");
    // The name differs from the purchaser's by its ending, which tells a recipient taken from the
    // right party from one copied from the purchaser.
    invoice.GetRecipient()->Prop<"name">().SetValue("Hurtownia „Żółw” – magazyn");

    Gxdataspace::TCrtNote note;
    note.Header<"serial_no">().SetValue("NK/1/2026");
    note.GetIncorrectDataProperty()->SetValue("ul. Łąkowa 50");
    Clientcommons::FillCorrectionNote(invoice, note);

    EXPECT_EQ(note.Corrected<"ci_serial_no">().GetValue(), "FV/7/2026");
    EXPECT_EQ(note.Corrected<"ci_date_of_issue">().GetValue(), Date(2026, 3, 14));
    EXPECT_EQ(note.Corrected<"ci_ksef_no">().GetValue(), "5261040828-20260314-0100A0B1C2D3-4E");
    // The invoice's kind 1 belongs in the reference to the corrected document; the note's own kind
    // is checked below to be 4, a value this test never sets itself.
    EXPECT_EQ(note.Corrected<"ci_type">().GetValue(), 1u);
    EXPECT_EQ(note.Corrected<"ci_date_of_sale">().GetValue(), Date(2026, 3, 1));
    EXPECT_EQ(note.Corrected<"ci_date_of_sale_end">().GetValue(), Date(2026, 3, 31));
    EXPECT_TRUE(note.Corrected<"ci_periodical_sale">().GetValue());
    // One field identifies each party here: the name for the seller and the recipient, the tax
    // number for the purchaser.
    EXPECT_EQ(note.GetCorrectedSeller()->Prop<"name">().GetValue(), "Orvanta Handel sp. z o.o.");
    EXPECT_EQ(note.GetCorrectedPurchaser()->Prop<"nip">().GetValue(), "7771234567");
    EXPECT_EQ(note.GetRecipient()->Prop<"name">().GetValue(), "Hurtownia „Żółw” – magazyn");
    EXPECT_EQ(note.Header<"serial_no">().GetValue(), "NK/1/2026");
    EXPECT_EQ(note.Header<"document_type">().GetValue(), 4u);
    EXPECT_EQ(note.GetIncorrectDataProperty()->GetValue(), "ul. Łąkowa 50");
}

} // namespace
