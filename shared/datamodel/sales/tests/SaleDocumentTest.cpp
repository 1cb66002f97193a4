#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/InvoiceCorrectionTarget.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/datamodel/DocumentStandIns.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;

// A selling document with rows, as the invoice classes build it.
class TTestSale : public TSaleDocument
{
public:
    explicit TTestSale(bool light = false) : TSaleDocument(nullptr, 0, light)
    {
        // A light sale must own no sub-objects, so the row list is created for a full one only.
        if (!light)
            m_records = new Datacore::TBasicObjectList(RowTypeId, this, RowsLinkColumn);
    }
};

// The inventory data level of a warehouse note: its order (1585).
class TTestInventoryData : public TBasicDataObject
{
public:
    explicit TTestInventoryData(TBasicDataObject* owner) : TBasicDataObject(77, owner, 1592) {}
    // Unlike the pricing columns, this one is not handed to the base class through a pointer. The
    // sale has to find it among the note's sub-objects, so the type and column numbers used here
    // matter.
    Datacore::TUnsignedIntegerProperty orderId{*this, 0, 1585};
};

// The note's own pricing columns.
class TTestNoteData : public TBasicDataObject
{
public:
    explicit TTestNoteData(TBasicDataObject* owner) : TBasicDataObject(1, owner, 4001) {}
    // The tests set these fields directly, while the sale reaches them through the pointers that
    // TTestNote stores in its base class.
    Datacore::TUnsignedIntegerProperty priceList{*this, 0, 4002};
    Datacore::TUnsignedIntegerProperty relation{*this, 0, 4003};
    Datacore::TUnsignedIntegerProperty discountType{*this, 0, 4004};
    Datacore::TDoubleProperty discount{*this, 0.0, 4005};
    Datacore::TUnsignedIntegerProperty calculationMode{*this, 0, 4006};
};

// A goods dispatched note: type 81, kind 18.
class TTestNote : public TStockManagingDocument
{
public:
    TTestNote()
    {
        // Set in the constructor body, after the base class has been built, so it replaces the
        // type id the base class left.
        m_typeId = 81;
        Header<"document_type">().SetValue(18);
        inventory = new TTestInventoryData(this);
        data = new TTestNoteData(this);
        m_records = new Datacore::TBasicObjectList(RowTypeId, this, 1600);
        // These pointers lead into data, so data must be created first and must live as long as
        // the note uses them. The sale reads and writes the note's pricing through them.
        m_priceList = &data->priceList;
        m_priceListRelation = &data->relation;
        m_discountType = &data->discountType;
        m_discount = &data->discount;
        m_calculationMode = &data->calculationMode;
    }
    TTestInventoryData* inventory;
    TTestNoteData* data;
};

// Writes these three fields even when a value is empty. Other fields, such as the country and the
// PESEL, keep what they had.
void SetParty(TCustomer& party, const char* name, const char* address, const char* nip)
{
    party.Prop<"name">().SetValue(name);
    party.Prop<"address">().SetValue(address);
    party.Prop<"nip">().SetValue(nip);
}

class SaleDocumentTest : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first test of the suite, so the data model is
    // registered before a fixture builds its documents.
    static void SetUpTestSuite() { RegisterDataModel(); }
    void SetUp() override
    {
        // The hooks are installed outside the fixture object but capture this, so they must be
        // taken out again in TearDown, before the vectors they write to are gone.
        SetPreparedDocumentHook([this](const TBasicDocument& s, TBasicDocument& p) { prepared.emplace_back(&s, &p); });
        SetDerivedDocumentHook([this](const TBasicDocument& s, TBasicDocument& d) { derived.emplace_back(&s, &d); });
    }
    void TearDown() override
    {
        SetPreparedDocumentHook({});
        SetDerivedDocumentHook({});
    }

    TStandInFactory standIns;
    TestSupport::TFixedToday fixedToday{2024, 2, 29};
    TTestSale sale;
    // Holds addresses, with the source first and the target second, in the order of the calls. The
    // tests compare identity and do not need the documents' contents.
    std::vector<std::pair<const TBasicDocument*, TBasicDocument*>> prepared;
    std::vector<std::pair<const TBasicDocument*, TBasicDocument*>> derived;
};

TEST_F(SaleDocumentTest, OwnsTheSaleHeaderWithPaymentTerms)
{
    EXPECT_EQ(sale.GetTypeId(), 26);
    TSaleDocumentData* data = sale.GetSaleDocumentData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetTypeId(), 25);
    EXPECT_EQ(data->GetLinkColumn(), 202);
    EXPECT_EQ(sale.GetProperty(2)->GetColumnId(), 202);
    ASSERT_NE(sale.GetPaymentTerms(), nullptr);
    EXPECT_EQ(sale.GetPaymentTerms(), data->GetPaymentTerms());
    EXPECT_EQ(sale.GetPaymentTerms()->GetLinkColumn(), 1924);
    // The whole part of a date value counts days and the fraction is the time, so floor leaves the
    // day alone. Both ends of the sale period start on the same day.
    EXPECT_EQ(data->Prop<"date_of_sale">().GetValue(), std::floor(Velmocommons::Now()));
    EXPECT_EQ(data->Prop<"date_of_sale_end">().GetValue(), std::floor(Velmocommons::Now()));
    // These compare pointers: seller and issuer are one object under two names, and so are
    // purchaser and recipient. Writing to one is writing to the other.
    EXPECT_EQ(sale.GetSeller(), sale.GetIssuer());
    EXPECT_EQ(sale.GetPurchaser(), sale.GetRecipient());
    EXPECT_EQ(sale.GetPayer(), sale.GetRecipient());
    EXPECT_EQ(sale.GetPayee(), sale.GetIssuer());

    const TTestSale light(true);
    EXPECT_EQ(light.GetTypeId(), 26);
    EXPECT_EQ(light.GetSaleDocumentData(), nullptr);
    EXPECT_EQ(light.GetPaymentTerms(), nullptr);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
    EXPECT_EQ(TSaleDocumentData(nullptr, 0, true).GetPaymentTerms(), nullptr);
}

struct TPartyValues
{
    const char* name;
    const char* address;
    const char* nip;
    const char* pesel;
    std::uint32_t country;
};

TEST_F(SaleDocumentTest, MissingSellerAndPurchaserData)
{
    const TPartyValues full = {"ACME", "Street 1", "1234567890", "", 1};
    const struct
    {
        // The kind decides what is required. A seller with a name and address but no NIP or PESEL
        // is flagged for kind 3, and adding the PESEL clears it. A purchaser with name and address
        // but no NIP and country 0 is flagged for kind 1, yet passes for kinds 3 and 4.
        std::uint32_t kind;
        // A simplified invoice needs just the purchaser's NIP: "PL1" with no name or address
        // passes, while a full name and address with a blank NIP gives 4.
        bool simplified;
        // Lifts the purchaser's requirements for kinds 1 and 4, simplified or not. For kind 3 it
        // does not help: a purchaser without a name still gives 4.
        bool undefinedRecipient;
        TPartyValues seller;
        TPartyValues purchaser;
        // A sum of bits: 2 for the seller and 4 for the purchaser, so 6 when both lack data. Bit
        // 1, the document number, is added by the second check in the loop.
        std::uint32_t flags;
    } cases[] = {
        {1, false, false, full, full, 0},
        {1, false, false, {" ", "Street", "", "", 0}, full, 2},
        {1, false, false, {"A", "", "", "", 0}, full, 2},
        {1, false, false, full, {"B", "Road", "", "", 0}, 4},
        {1, false, false, full, {"B", " ", "", "", 1}, 4},
        {1, false, true, full, {"", "", "", "", 0}, 0},
        {3, false, false, {"Farmer", "Village", "", "", 0}, full, 2},
        {3, false, false, {"Farmer", "Village", "", "80010112345", 0}, full, 0},
        {3, false, true, full, {"", "Road", "", "", 0}, 4},
        {3, false, false, full, {"B", "Road", "", "", 0}, 0},
        {4, false, false, full, {"B", "Road", "", "", 0}, 0},
        {4, false, false, full, {"B", "", "", "", 1}, 4},
        {4, false, true, full, {"", "", "", "", 0}, 0},
        {1, true, false, full, {"B", "Road", "  ", "", 1}, 4},
        {1, true, true, full, {"", "", "", "", 0}, 0},
        {1, true, false, full, {"", "", "PL1", "", 0}, 0},
        {1, false, false, {"", "", "", "", 0}, {"", "", "", "", 0}, 6},
    };
    for (const auto& c : cases) {
        TTestSale document;
        // A number is filled in first so that bit 1 is clear and the flags compared below come
        // from the parties alone.
        document.Header<"serial_no">().SetValue("FV 1");
        document.Header<"document_type">().SetValue(c.kind);
        document.InvoiceData<"simplified">().SetValue(c.simplified);
        document.Header<"undefined_recipient">().SetValue(c.undefinedRecipient);
        for (const auto& [party, values] : {std::pair{document.GetSeller(), c.seller}, {document.GetPurchaser(), c.purchaser}}) {
            SetParty(*party, values.name, values.address, values.nip);
            party->Prop<"pesel">().SetValue(values.pesel);
            party->Prop<"country">().SetValue(values.country);
        }
        EXPECT_EQ(document.GetMissingDataFlags(), c.flags)
            << "kind " << c.kind << " simplified " << c.simplified << " undefined " << c.undefinedRecipient
            << " seller '" << c.seller.name << "' purchaser '" << c.purchaser.name << "'";
        // A number made of blanks counts as missing. It must add bit 1 and leave the party bits as
        // they were.
        document.Header<"serial_no">().SetValue(" ");
        EXPECT_EQ(document.GetMissingDataFlags(), c.flags | 1);
    }
}

TEST_F(SaleDocumentTest, PartyRolesFollowTheKind)
{
    TCustomer copy;
    // Has the same values as the seller but is another object. Its role of 0 shows that a party is
    // recognised by identity, not by its data.
    copy.AssignValuesDeep(*sale.GetSeller(), false);
    for (const std::uint32_t kind : {1u, 2u, 3u, 7u}) {
        sale.Header<"document_type">().SetValue(kind);
        // For this kind the roles are turned round: the seller answers 2 and the purchaser 1.
        const bool rr = kind == Protocol::Code(Protocol::TDocumentKind::VatRr);
        EXPECT_EQ(sale.GetSeller()->GetRoleInDocument(&sale), rr ? 2 : 1) << kind;
        EXPECT_EQ(sale.GetPurchaser()->GetRoleInDocument(&sale), rr ? 1 : 2) << kind;
        EXPECT_EQ(copy.GetRoleInDocument(&sale), 0) << kind;
    }
}

TEST_F(SaleDocumentTest, PaymentDueDateByTheTerms)
{
    // Chosen because the month after it has no 30th day, which the last step of the test needs.
    sale.Header<"date_of_issue">().SetAsString("2026-01-30");
    const Velmocommons::TDateTime issued = sale.Header<"date_of_issue">().GetValue();
    TPaymentTerms& terms = *sale.GetPaymentTerms();
    const struct
    {
        std::uint32_t mode;
        std::uint32_t timing;
        std::int32_t counter;
        // Days from the issue date to the due date; -1 marks terms without a due date, for which
        // the answer is 0.0. Timing 1 counts days and timing 2 weeks, so a counter of 2 with
        // timing 2 gives 14. A counter of 0 makes the payment due on the day of issue.
        double daysAfter;
    } cases[] = {{0, 1, 14, 14}, {1, 2, 2, 14}, {1, 1, 0, 0}, {7, 1, 14, -1}, {2, 1, 14, -1}, {12, 1, 3, -1}};
    for (const auto& c : cases) {
        terms.Prop<"mode">().SetValue(c.mode);
        terms.Prop<"timing">().SetValue(c.timing);
        terms.Prop<"counter">().SetValue(c.counter);
        EXPECT_EQ(sale.GetPaymentDueDate(), c.daysAfter < 0 ? 0.0 : issued + c.daysAfter) << c.mode;
    }
    terms.Prop<"mode">().SetValue(1);
    // Timing 3 counts calendar months. One month after 30 January 2026 is cut back to 28 February,
    // the last day of that month; adding thirty days would give 1 March.
    terms.Prop<"timing">().SetValue(3);
    terms.Prop<"counter">().SetValue(1);
    // Serves just to turn the expected date into a value by the same parsing as the issue date.
    TTestSale reference;
    reference.Header<"date_of_issue">().SetAsString("2026-02-28");
    EXPECT_EQ(sale.GetPaymentDueDate(), reference.Header<"date_of_issue">().GetValue());
}

TEST_F(SaleDocumentTest, FillFromDocumentTakesTheHeaderOnly)
{
    TTestNote note;
    note.SetId(501);
    SetParty(*note.GetIssuer(), "Seller", "Street 1", "111");
    SetParty(*note.GetRecipient(), "Buyer", "Road 2", "222");
    note.Header<"base_currency">().SetValue(2);
    note.data->calculationMode.SetValue(1);
    note.data->discountType.SetValue(2);
    note.data->discount.SetValue(0.15);
    note.data->relation.SetValue(4);
    note.data->priceList.SetValue(9);
    note.inventory->orderId.SetValue(33);
    // Put in to show that the row is left behind: the sale must still have no rows after the call.
    AddRow(*note.GetRecords(), "Widget", 2);
    // A value the note cannot supply. Filling from a note must set it back to 0, not keep the
    // sale's earlier scope.
    sale.InvoiceData<"scope">().SetValue(2);

    sale.FillFromDocument(note);
    EXPECT_EQ(sale.GetIssuer()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(sale.GetRecipient()->Prop<"nip">().GetValue(), "222");
    EXPECT_EQ(sale.Header<"base_currency">().GetValue(), 2u);
    EXPECT_EQ(sale.InvoiceData<"calculation_mode">().GetValue(), 1u);
    EXPECT_EQ(sale.InvoiceData<"inventory_parent_id">().GetValue(), 501u);
    // The note's document kind, not its type id: the catalog joins on the kind.
    EXPECT_EQ(sale.InvoiceData<"inventory_parent_type">().GetValue(), 18u);
    EXPECT_EQ(sale.InvoiceData<"discount_type">().GetValue(), 2u);
    EXPECT_EQ(sale.InvoiceData<"discount">().GetValue(), 0.15);
    EXPECT_EQ(sale.InvoiceData<"price_list_relation">().GetValue(), 4u);
    EXPECT_EQ(sale.InvoiceData<"price_list">().GetValue(), 9u);
    EXPECT_EQ(sale.InvoiceData<"scope">().GetValue(), 0u);
    EXPECT_EQ(sale.InvoiceData<"order_id">().GetValue(), 33u);
    EXPECT_EQ(sale.GetRecords()->GetItemCount(), 0);
    // Copying the header alone announces nothing; the version that also copies rows calls the
    // prepared hook.
    EXPECT_TRUE(prepared.empty());
    EXPECT_TRUE(derived.empty());
}

TEST_F(SaleDocumentTest, FillFromDocumentWithRecordsCopiesActiveRows)
{
    TTestNote note;
    AddRow(*note.GetRecords(), "Widget", 2.5).product->Prop<"net_price">().SetAsString("12.34");
    // Stands between two active rows, so the test also shows that the copies close up: Bolt moves
    // from position 2 in the note to position 1 in the sale.
    AddRow(*note.GetRecords(), "Gone", 1).SetDeleted(true);
    AddRow(*note.GetRecords(), "Bolt", 7);

    sale.FillFromDocumentWithRecords(note);
    ASSERT_EQ(sale.GetRecords()->GetItemCount(), 2);
    // A cast to a reference throws when the row is of another class, so a wrong row type fails the
    // test here and is not read as a TTestRow.
    const auto& first = dynamic_cast<const TTestRow&>(*sale.GetRecords()->GetItem(0));
    const auto& second = dynamic_cast<const TTestRow&>(*sale.GetRecords()->GetItem(1));
    // Copied rows must count as new in the sale, even though they come from rows that belong to
    // another document.
    EXPECT_TRUE(first.IsInserted());
    EXPECT_TRUE(second.IsInserted());
    EXPECT_EQ(first.product->Prop<"name">().GetValue(), "Widget");
    EXPECT_EQ(first.product->Prop<"net_price">().AsString(), "12.340000");
    EXPECT_EQ(first.quantity->Prop<"value">().GetValue(), 2.5);
    EXPECT_EQ(second.product->Prop<"name">().GetValue(), "Bolt");
    EXPECT_EQ(second.quantity->Prop<"value">().GetValue(), 7.0);
    // Copies, not the note's own objects.
    EXPECT_NE(first.product, dynamic_cast<TTestRow&>(*note.GetRecords()->GetItem(0)).product);
    // Stops the test when the hook was not called exactly once, since the next lines index into
    // the vector.
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].first, &note);
    EXPECT_EQ(prepared[0].second, &sale);
}

TEST_F(SaleDocumentTest, FillFromDocumentsMergesRowsByName)
{
    TTestNote first;
    TTestNote second;
    first.SetId(1);
    second.SetId(2);
    SetParty(*first.GetIssuer(), "Seller", "Street", "111");
    SetParty(*second.GetIssuer(), "Other seller", "Elsewhere", "999");
    // The first note names no recipient, so the second fills the header again.
    SetParty(*second.GetRecipient(), "Buyer", "Road", "222");
    // The trailing blank is deliberate. Names are matched without outer blanks and without regard
    // to case, so "Widget ", "widget" and " WIDGET" become one row with 2 + 3 + 0.5 = 5.5. "Wid
    // get" has its blank inside and stays a row of its own.
    AddRow(*first.GetRecords(), "Widget ", 2).product->Prop<"net_price">().SetAsString("5");
    AddRow(*first.GetRecords(), "Nut", 1);
    AddRow(*second.GetRecords(), "widget", 3).product->Prop<"net_price">().SetAsString("9");
    AddRow(*second.GetRecords(), "Deleted", 4).SetDeleted(true);
    AddRow(*second.GetRecords(), " WIDGET", 0.5);
    AddRow(*second.GetRecords(), "Wid get", 1);

    sale.FillFromDocuments({&first, &second});
    const Datacore::TBasicObjectList& rows = *sale.GetRecords();
    ASSERT_EQ(rows.GetItemCount(), 3);
    const auto row = [&](int i) -> const TTestRow& { return dynamic_cast<const TTestRow&>(*rows.GetItem(i)); };
    // The merged row keeps the name exactly as the first note spelled it, blank included; the
    // trimming serves the comparison alone.
    EXPECT_EQ(row(0).product->Prop<"name">().GetValue(), "Widget ");
    EXPECT_EQ(row(0).quantity->Prop<"value">().GetValue(), 5.5);
    // The matching row keeps its own price.
    EXPECT_EQ(row(0).product->Prop<"net_price">().AsString(), "5.000000");
    EXPECT_EQ(row(1).product->Prop<"name">().GetValue(), "Nut");
    EXPECT_EQ(row(2).product->Prop<"name">().GetValue(), "Wid get");
    EXPECT_EQ(sale.GetRecipient()->Prop<"name">().GetValue(), "Buyer");
    // The second filling replaces the whole header, so the issuer and the parent id also come from
    // the second note, not just the recipient that was missing.
    EXPECT_EQ(sale.GetIssuer()->Prop<"name">().GetValue(), "Other seller");
    EXPECT_EQ(sale.InvoiceData<"inventory_parent_id">().GetValue(), 2u);
    ASSERT_EQ(prepared.size(), 1u);
    // The hook is called once for the whole set and names the first note, even though the header
    // was last filled from the second.
    EXPECT_EQ(prepared[0].first, &first);

    // With both parties named after the first note, a later one leaves the header alone.
    TTestSale other;
    // A name is enough to count the recipient as given; the address and NIP are left empty on
    // purpose.
    SetParty(*first.GetRecipient(), "Buyer 1", "", "");
    other.FillFromDocuments({&first, &second});
    EXPECT_EQ(other.GetIssuer()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(other.InvoiceData<"inventory_parent_id">().GetValue(), 1u);

    TTestSale empty;
    empty.FillFromDocuments({});
    // The two entries come from the two fillings above. An empty set of documents adds none.
    EXPECT_EQ(prepared.size(), 2u);
}

TEST_F(SaleDocumentTest, FillDerivedDocumentTakesTheRowsOnStock)
{
    SetParty(*sale.GetIssuer(), "Seller", "Street", "111");
    sale.Header<"base_currency">().SetValue(3);
    sale.InvoiceData<"calculation_mode">().SetValue(2);
    sale.InvoiceData<"discount_type">().SetValue(1);
    sale.InvoiceData<"discount">().SetValue(0.5);
    sale.InvoiceData<"price_list_relation">().SetValue(6);
    sale.InvoiceData<"price_list">().SetValue(8);
    sale.InvoiceData<"order_id">().SetValue(44);
    // A row goes onto the note when its stockItem is not 0. The service has 0 and is left out; the
    // deleted row has 11 but is left out because it is deleted.
    AddRow(*sale.GetRecords(), "On stock", 2).stockItem = 10;
    AddRow(*sale.GetRecords(), "Service", 1).stockItem = 0;
    TTestRow& deleted = AddRow(*sale.GetRecords(), "Deleted", 1);
    deleted.stockItem = 11;
    deleted.SetDeleted(true);
    AddRow(*sale.GetRecords(), "Also on stock", 4).stockItem = 12;

    TTestNote note;
    sale.FillDerivedDocument(note);
    EXPECT_EQ(note.GetIssuer()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(note.Header<"base_currency">().GetValue(), 3u);
    // The same pricing fields as in FillFromDocument, now travelling the other way, from the sale
    // into the note through the pointers it gave its base class.
    EXPECT_EQ(note.data->calculationMode.GetValue(), 2u);
    EXPECT_EQ(note.data->discountType.GetValue(), 1u);
    EXPECT_EQ(note.data->discount.GetValue(), 0.5);
    EXPECT_EQ(note.data->relation.GetValue(), 6u);
    EXPECT_EQ(note.data->priceList.GetValue(), 8u);
    EXPECT_EQ(note.inventory->orderId.GetValue(), 44u);
    ASSERT_EQ(note.GetRecords()->GetItemCount(), 2);
    EXPECT_EQ(dynamic_cast<TTestRow&>(*note.GetRecords()->GetItem(0)).product->Prop<"name">().GetValue(), "On stock");
    // Position 1 holds the fourth row of the sale, since the two rows between were skipped.
    EXPECT_EQ(dynamic_cast<TTestRow&>(*note.GetRecords()->GetItem(1)).quantity->Prop<"value">().GetValue(), 4.0);
    EXPECT_TRUE(note.GetRecords()->GetItem(1)->IsInserted());
    ASSERT_EQ(derived.size(), 1u);
    // Here the sale is the source, and it is the derived hook that reports the pair.
    EXPECT_EQ(derived[0].first, &sale);
    EXPECT_EQ(derived[0].second, &note);
}

using TTestSaleCorrection = TTestCorrectionOf<TTestSale>;

// Gives the sale date, its end and the issue date three different values, and switches both sale
// flags on, so a field that is mixed up or not copied shows in the comparison. Seller and
// purchaser are also the issuer and recipient of this sale, which later checks rely on.
void FillCorrectedInvoice(TTestSale& sale)
{
    sale.Header<"serial_no">().SetValue("FV 5/2026");
    sale.Header<"date_of_issue">().SetAsString("2026-04-02");
    sale.GetSaleDocumentData()->Prop<"date_of_sale">().SetAsString("2026-03-31");
    sale.GetSaleDocumentData()->Prop<"date_of_sale_end">().SetAsString("2026-04-30");
    sale.GetSaleDocumentData()->Prop<"continuous_sale">().SetValue(true);
    sale.GetSaleDocumentData()->Prop<"periodical_sale">().SetValue(true);
    sale.InvoiceData<"ksef_no">().SetValue("1234567890-20260402-ABCDEF-12");
    SetParty(*sale.GetSeller(), "Seller", "Street", "111");
    SetParty(*sale.GetPurchaser(), "Buyer", "Road", "222");
}

TEST_F(SaleDocumentTest, PrepareCorrectionAddsSaleDatesAndParties)
{
    FillCorrectedInvoice(sale);
    TTestSaleCorrection note;
    sale.PrepareCorrection(note, true);
    EXPECT_EQ(note.serialNo, "FV 5/2026");
    EXPECT_EQ(note.dateOfIssue, sale.Header<"date_of_issue">().GetValue());
    EXPECT_EQ(note.dateOfSale, sale.GetSaleDocumentData()->Prop<"date_of_sale">().GetValue());
    EXPECT_EQ(note.dateOfSaleEnd, sale.GetSaleDocumentData()->Prop<"date_of_sale_end">().GetValue());
    EXPECT_TRUE(note.continuousSale);
    EXPECT_TRUE(note.periodicalSale);
    EXPECT_EQ(note.ksefNo, "unset");
    EXPECT_EQ(note.GetCorrectedSeller()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(note.GetCorrectedPurchaser()->Prop<"name">().GetValue(), "Buyer");
    // The buyer is copied twice, into the data of the corrected invoice and into the note's own
    // recipient.
    EXPECT_EQ(note.GetRecipient()->Prop<"name">().GetValue(), "Buyer");
    ASSERT_EQ(derived.size(), 1u);
    EXPECT_EQ(derived[0].first, &sale);
    EXPECT_EQ(derived[0].second, &note);
}

TEST_F(SaleDocumentTest, FillCorrectionDocumentCopiesIdentityAndHeader)
{
    FillCorrectedInvoice(sale);
    // Third parties can hang on the document and on its recipient. Different roles, 6 and 2, show
    // that the two lists are copied separately and not mixed.
    sale.GetThirdParties()->AddNew()->Prop<"role">().SetValue(6);
    sale.GetRecipient()->GetThirdParties()->AddNew()->Prop<"role">().SetValue(2);
    // Sets header fields by column number and text, so one loop can fill fields of different types
    // and a second one can compare them.
    for (const auto& [column, value] : std::vector<std::pair<unsigned, const char*>>{
             {1809, "3"}, {1816, "4"}, {1817, "1"}, {1802, "2"}, {1803, "1"}, {1804, "1"}, {1815, "0"},
             {1805, "4.25"}, {1806, "100"}, {1818, "12/A/NBP/2026"}, {1819, "2"}, {1808, "2"}})
        sale.GetBasicDocumentData()->FindProperty(column)->SetAsString(value);
    TBasicInvoiceData& data = *sale.GetBasicInvoiceData();
    data.Prop<"scope">().SetValue(2);
    data.Prop<"order_id">().SetValue(5);
    data.Prop<"territoriality">().SetValue(1);
    data.Prop<"discount_type">().SetValue(2);
    data.Prop<"discount">().SetValue(0.1);
    data.Prop<"store_payment_information">().SetValue(true);
    data.Prop<"calculation_mode">().SetValue(1);
    data.Prop<"split_payment">().SetValue(true);
    data.Prop<"exemption_title">().SetValue(3);
    data.Prop<"exemption_title_description">().SetValue("art. 43");
    data.Prop<"eu_transaction_rate">().SetValue(19.0);
    data.Prop<"oss">().SetValue(true);
    data.Prop<"render_procedures">().SetValue(true);
    // Must not reach the correction, which is expected to end with 0 here.
    data.Prop<"procedures">().SetValue(0x2000);

    TTestSaleCorrection correction;
    correction.Header<"language">().SetValue(1);
    // The correction starts with product groups and two legacy flags set, to prove that filling
    // clears them and does not merely skip them.
    correction.InvoiceData<"product_groups">().SetValue(7);
    correction.InvoiceData<"legacy_procedures">().SetValue(true);
    correction.InvoiceData<"legacy_product_groups">().SetValue(true);
    auto* payment = new TBasicDataObject(59);
    // The pointer is kept because the payment is read again after filling. It must still exist
    // then, marked as deleted, and not have been removed from memory.
    correction.GetPayments()->AddItem(payment);
    sale.FillCorrectionDocument(correction, true);

    EXPECT_EQ(correction.serialNo, "FV 5/2026");
    EXPECT_EQ(correction.ksefNo, "1234567890-20260402-ABCDEF-12");
    EXPECT_EQ(correction.correctedKind, sale.Header<"document_type">().GetValue());
    EXPECT_EQ(correction.dateOfIssue, sale.Header<"date_of_issue">().GetValue());
    // The sale dates and flags are not passed on by this method; PrepareCorrection is the one that
    // hands them over.
    EXPECT_EQ(correction.dateOfSale, 0.0);
    EXPECT_EQ(correction.dateOfSaleEnd, 0.0);
    EXPECT_FALSE(correction.continuousSale);
    EXPECT_FALSE(correction.periodicalSale);
    EXPECT_EQ(correction.GetIssuer()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(correction.GetRecipient()->Prop<"name">().GetValue(), "Buyer");
    EXPECT_EQ(correction.GetCorrectedSeller()->Prop<"nip">().GetValue(), "111");
    EXPECT_EQ(correction.GetCorrectedPurchaser()->Prop<"nip">().GetValue(), "222");
    // Counts without deleted entries, because the target list may keep those; the visible item at
    // 0 is then the copied one.
    ASSERT_EQ(correction.GetThirdParties()->CountNotDeleted(), 1);
    EXPECT_EQ(correction.GetThirdParties()->GetVisibleItem(0)->Prop<"role">().GetValue(), 6u);
    ASSERT_EQ(correction.GetRecipient()->GetThirdParties()->CountNotDeleted(), 1);
    EXPECT_EQ(correction.GetRecipient()->GetThirdParties()->GetVisibleItem(0)->Prop<"role">().GetValue(), 2u);
    // Column 1808 was set above but is missing here, because the recalculation mode is copied
    // conditionally and has its own check.
    for (const unsigned column : {1809u, 1816u, 1817u, 1802u, 1803u, 1804u, 1815u, 1805u, 1806u, 1818u, 1819u})
        EXPECT_EQ(correction.GetBasicDocumentData()->FindProperty(column)->AsString(),
                  sale.GetBasicDocumentData()->FindProperty(column)->AsString())
            << column;
    // Calculation mode 1 is not the mixed mode, so the recalculation mode follows too.
    EXPECT_EQ(correction.Header<"currency_recalc_mode">().GetValue(), 2u);
    // The number and dates of the correction itself stay its own.
    EXPECT_EQ(correction.Header<"serial_no">().GetValue(), "");
    const TBasicInvoiceData& target = *correction.GetBasicInvoiceData();
    EXPECT_EQ(target.Prop<"scope">().GetValue(), 2u);
    EXPECT_EQ(target.Prop<"order_id">().GetValue(), 5u);
    EXPECT_EQ(target.Prop<"territoriality">().GetValue(), 1u);
    EXPECT_EQ(target.Prop<"discount_type">().GetValue(), 2u);
    EXPECT_EQ(target.Prop<"discount">().GetValue(), 0.1);
    EXPECT_TRUE(target.Prop<"store_payment_information">().GetValue());
    EXPECT_EQ(target.Prop<"calculation_mode">().GetValue(), 1u);
    EXPECT_TRUE(target.Prop<"split_payment">().GetValue());
    EXPECT_EQ(target.Prop<"exemption_title">().GetValue(), 3u);
    EXPECT_EQ(target.Prop<"exemption_title_description">().GetValue(), "art. 43");
    EXPECT_EQ(target.Prop<"eu_transaction_rate">().GetValue(), 19.0);
    EXPECT_TRUE(target.Prop<"oss">().GetValue());
    EXPECT_TRUE(target.Prop<"render_procedures">().GetValue());
    EXPECT_EQ(target.Prop<"procedures">().GetValue(), 0u);
    EXPECT_EQ(target.Prop<"product_groups">().GetValue(), 0u);
    EXPECT_FALSE(target.Prop<"legacy_procedures">().GetValue());
    EXPECT_FALSE(target.Prop<"legacy_product_groups">().GetValue());
    EXPECT_TRUE(payment->IsDeleted());
    // Neither hook is called, in contrast to PrepareCorrection, which reports a derived document.
    EXPECT_TRUE(derived.empty());
    EXPECT_TRUE(prepared.empty());

    // In the mixed mode the correction keeps its own recalculation mode.
    data.Prop<"calculation_mode">().SetValue(3);
    TTestSaleCorrection mixed;
    // Differs from the source's 2, so a copy made by mistake would be seen.
    mixed.Header<"currency_recalc_mode">().SetValue(3);
    sale.FillCorrectionDocument(mixed, false);
    EXPECT_EQ(mixed.Header<"currency_recalc_mode">().GetValue(), 3u);
}

TEST_F(SaleDocumentTest, WholeDocumentTravelsAsObjectXml)
{
    FillCorrectedInvoice(sale);
    sale.SetId(12);
    sale.GetPaymentTerms()->Prop<"counter">().SetValue(21);
    sale.SetKsefStatus(Protocol::TKsefStatus::Accepted);
    sale.InvoiceData<"discount">().SetValue(0.25);
    AddRow(*sale.GetRecords(), "Widget", 3).SetInserted(true);
    std::string xml;
    sale.WriteXml(xml, true, true);
    TTestSale copy;
    ASSERT_TRUE(copy.UpdateFromXmlText(xml, false)) << xml;
    std::string again;
    copy.WriteXml(again, true, true);
    // Writing the copy again and comparing the texts covers whatever the XML holds without naming
    // each field. A field missing from the XML would escape this, so two values are also checked
    // directly below.
    EXPECT_EQ(again, xml);
    EXPECT_EQ(copy.GetPaymentTerms()->Prop<"counter">().GetValue(), 21);
    EXPECT_EQ(copy.GetRecords()->GetItemCount(), 1);

    std::string bytes;
    Datacore::TStreamWriter writer(bytes);
    sale.GetSaleDocumentData()->SaveToStream(writer);
    // Has no owner and no sale around it: the sale header must be readable from the stream by
    // itself.
    TSaleDocumentData data;
    Datacore::TStreamReader reader(bytes);
    data.LoadFromStream(reader, "");
    // Nothing may be left over. Reader and writer must agree on the exact length, or whatever
    // follows in a longer stream would be read from the wrong place.
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(data.Prop<"date_of_sale">().GetValue(), sale.GetSaleDocumentData()->Prop<"date_of_sale">().GetValue());
    EXPECT_TRUE(data.Prop<"periodical_sale">().GetValue());
}

} // namespace
