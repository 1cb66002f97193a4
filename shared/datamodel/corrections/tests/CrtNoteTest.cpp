// The correction note: what its window reports missing, its kind, its lack of amounts and payers,
// and how it is filled from a sale document and read back from object XML.

#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Gxdataspace;
using Velmocommons::Currency;

void SetParty(TCustomer& party, const std::string& name, const std::string& address, const std::string& nip)
{
    party.Prop<"name">().SetValue(name);
    party.Prop<"address">().SetValue(address);
    party.Prop<"nip">().SetValue(nip);
}

// Gives each test its own empty note, which FillComplete brings to a state with no missing data;
// tests then spoil or copy that state.
class CrtNoteTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The XML test creates its note by type id
    // through the factory, which relies on the data model being registered.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Every text filled; the corrected purchaser with a NIP but no address.
    void FillComplete()
    {
        note.Header<"serial_no">().SetValue("NK 1/2026");
        note.Corrected<"ci_serial_no">().SetValue("FV 3/2026");
        SetParty(*note.GetCorrectedSeller(), "Seller", "Street", "");
        // The purchaser passes on the NIP alone, so clearing it in a case below leaves neither NIP
        // nor address and raises 0x4.
        SetParty(*note.GetCorrectedPurchaser(), "Buyer", "", "222");
        SetParty(*note.GetIssuer(), "Buyer", "Road", "");
        SetParty(*note.GetRecipient(), "Seller", "Street", "111");
        note.GetIncorrectDataProperty()->SetValue("Nabywca: Kowalski");
        note.GetCorrectedDataProperty()->SetValue("Nabywca: Nowak");
    }

    TCrtNote note;
};

TEST_F(CrtNoteTest, MissingDataFlags)
{
    struct TCase
    {
        const char* name;
        // A plain function pointer: the lambdas in the table convert to it only as long as they
        // capture nothing.
        void (*spoil)(TCrtNote&);
        std::uint32_t flags;
    };
    // Each fault has its own bit and faults add up. Blank texts raise 0x100 and 0x200 together,
    // and the last case joins them with 0x1, 0x2, 0x4, 0x8, 0x10 and 0x40 to 0x35F. Spaces and
    // tabs count as empty.
    const TCase cases[] = {
        {"Complete", [](TCrtNote&) {}, 0},
        {"OwnNumber", [](TCrtNote& n) { n.Header<"serial_no">().SetValue(" "); }, 0x1},
        {"CorrectedNumber", [](TCrtNote& n) { n.Corrected<"ci_serial_no">().SetValue(""); }, 0x40},
        {"CorrectedSellerAddress",
         [](TCrtNote& n) { n.GetCorrectedSeller()->Prop<"address">().SetValue(""); }, 0x2},
        {"PurchaserWithoutNipOrAddress",
         [](TCrtNote& n) { n.GetCorrectedPurchaser()->Prop<"nip">().SetValue(""); }, 0x4},
        {"IssuerName", [](TCrtNote& n) { n.GetIssuer()->Prop<"name">().SetValue("  "); }, 0x8},
        {"RecipientNip", [](TCrtNote& n) { n.GetRecipient()->Prop<"nip">().SetValue(""); }, 0x10},
        {"BlankTexts",
         [](TCrtNote& n) {
             n.GetIncorrectDataProperty()->SetValue("   ");
             n.GetCorrectedDataProperty()->SetValue("\t ");
         },
         0x300},
        {"Everything",
         [](TCrtNote& n) {
             n.Header<"serial_no">().SetValue("");
             n.Corrected<"ci_serial_no">().SetValue("");
             n.GetCorrectedSeller()->Prop<"name">().SetValue("");
             n.GetCorrectedPurchaser()->Prop<"nip">().SetValue("");
             n.GetIssuer()->Prop<"address">().SetValue("");
             n.GetRecipient()->Prop<"name">().SetValue("");
             n.GetIncorrectDataProperty()->SetValue("");
             n.GetCorrectedDataProperty()->SetValue("");
         },
         0x35F},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCrtNote fresh;
        // One note serves all the cases, so it first takes over the values of an empty one; what
        // an earlier case left behind cannot reach the next.
        note.AssignValuesDeep(fresh, false);
        FillComplete();
        c.spoil(note);
        EXPECT_EQ(note.GetMissingDataFlags(), c.flags);
    }
}

TEST_F(CrtNoteTest, KindStaysFourAndNothingIsPaid)
{
    EXPECT_EQ(note.GetTypeId(), TCrtNote::TypeId);
    EXPECT_EQ(note.Header<"document_type">().GetValue(), 4u);
    // 5 is the correcting invoice's kind; a note refuses it and keeps 4.
    note.Header<"document_type">().SetValue(5);
    EXPECT_EQ(note.Header<"document_type">().GetValue(), 4u);
    EXPECT_EQ(note.GetPayer(), nullptr);
    EXPECT_EQ(note.GetPayee(), nullptr);
    EXPECT_EQ(note.GetPaymentDueDate(), 0.0);
    EXPECT_EQ(note.GetGrossTotal(), Currency());
    EXPECT_EQ(note.GetNetTotal(), Currency());
    EXPECT_EQ(note.GetCrtNoteData()->GetLinkColumn(), 692);
    EXPECT_EQ(note.GetCrtDocumentData()->GetLinkColumn(), 662);
}

TEST_F(CrtNoteTest, LightNoteHasNoLevelsUntilReadFromXml)
{
    FillComplete();
    std::string xml;
    note.WriteXml(xml, true, false);
    TCrtNote light(nullptr, 0, true);
    // Unlike a light correcting invoice, a light note has not even its document levels, so its
    // getters give null and must be checked before use.
    EXPECT_EQ(light.GetCrtDocumentData(), nullptr);
    EXPECT_EQ(light.GetCrtNoteData(), nullptr);
    EXPECT_EQ(light.GetBasicDocumentData(), nullptr);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
    EXPECT_EQ(light.GetCorrectedSeller(), nullptr);

    const auto read = DataObjectFactory().CreateObject(TCrtNote::TypeId, false);
    ASSERT_TRUE(read->UpdateFromXmlText(xml, false));
    // The cast to a reference throws when the factory made another type, which fails the test
    // before copy is used.
    const auto& copy = dynamic_cast<const TCrtNote&>(*read);
    EXPECT_EQ(copy.GetCorrectedDataProperty()->GetValue(), "Nabywca: Nowak");
    EXPECT_EQ(copy.GetCorrectedPurchaser()->Prop<"nip">().GetValue(), "222");
    EXPECT_EQ(copy.Corrected<"ci_serial_no">().GetValue(), "FV 3/2026");
    // Zero flags mean that every text the check looks at came through the XML.
    EXPECT_EQ(copy.GetMissingDataFlags(), 0u);
}

// A note issued by the purchaser: its recipient is the invoice's issuer, and it keeps the corrected
// invoice's number, sale dates and parties.
TEST_F(CrtNoteTest, PreparedFromAnInvoice)
{
    int notified = 0;
    // The hook holds a reference to the local counter, so it has to be emptied before this test
    // ends; a later call would write to a variable that is gone.
    SetDerivedDocumentHook([&](const TBasicDocument&, TBasicDocument&) { ++notified; });
    TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV 9/2026");
    invoice.Header<"date_of_issue">().SetAsString("2026-05-04");
    invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetAsString("2026-05-01");
    invoice.GetSaleDocumentData()->Prop<"continuous_sale">().SetValue(true);
    SetParty(*invoice.GetIssuer(), "Seller", "Street", "111");
    SetParty(*invoice.GetRecipient(), "Buyer", "Road", "222");
    // Fills the note from the invoice and calls the hook exactly once.
    invoice.PrepareCorrection(note, false);
    SetDerivedDocumentHook({});
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(note.Corrected<"ci_serial_no">().GetValue(), "FV 9/2026");
    EXPECT_EQ(note.Corrected<"ci_date_of_issue">().AsString(), "2026-05-04");
    EXPECT_EQ(note.Corrected<"ci_date_of_sale">().AsString(), "2026-05-01");
    EXPECT_TRUE(note.Corrected<"ci_continuous_sale">().GetValue());
    // The parties swap roles: the buyer issues the note, so the seller becomes its recipient,
    // while the corrected seller and purchaser stay as on the invoice.
    EXPECT_EQ(note.GetRecipient()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(note.GetCorrectedSeller()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(note.GetCorrectedPurchaser()->Prop<"name">().GetValue(), "Buyer");
    EXPECT_EQ(note.Header<"document_type">().GetValue(), 4u);
}

} // namespace
