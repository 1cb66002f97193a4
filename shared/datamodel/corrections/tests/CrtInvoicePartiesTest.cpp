// The corrected parties of a correcting invoice: the resets from the issuer and recipient, the
// additional purchasers, and the reversed roles of an RR correction.

#include "testsupport/datamodel/CorrectionFixture.h"

#include "shared/datamodel/parties/ThirdPartiesList.h"

#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;

// Checks how a correcting invoice fills and keeps its own copy of the parties as they stood on the
// corrected invoice. SetUp gives the issuer and recipient known values, the tests add third
// parties or flags, run a reset or a sync, and compare both the copy and its source, since
// numbering writes back to the recipient. For corrected kind 3 the ordinary resets and the sync do
// nothing and the RR resets copy crosswise, issuer to purchaser and recipient to seller. The last
// tests cover when a reset is allowed and the legacy layout.
class CrtInvoicePartiesTest : public CorrectionTestBase
{
protected:
    void SetUp() override
    {
        // The two parties differ in each value set on both, so a copy taken from the wrong party
        // shows up in the comparisons. The pesel and nip_type are set on the recipient alone.
        SetParty(*correction.GetIssuer(), "Seller", "Street 1", "111", 1);
        correction.GetIssuer()->Prop<"gln">().SetValue("5900000000001");
        SetParty(*correction.GetRecipient(), "Buyer", "Road 2", "222", 3);
        correction.GetRecipient()->Prop<"gln">().SetValue("5900000000002");
        correction.GetRecipient()->Prop<"pesel">().SetValue("85010112345");
        correction.GetRecipient()->Prop<"nip_type">().SetValue(2);
    }

    // Role 4 marks the additional purchasers that the resets and the sync work on; role 2 serves
    // as a party they must leave alone. An empty id stands for a purchaser not numbered yet. The
    // returned reference is to the entry in the customer's list, so a test can go on changing it.
    static TThirdParty& AddThirdParty(TCustomer& customer, std::uint32_t role, const std::string& name,
                                      const std::string& id = "", bool use = true)
    {
        TThirdParty& party = *customer.GetThirdParties()->AddNew();
        party.Prop<"role">().SetValue(role);
        party.Prop<"use">().SetValue(use);
        party.GetParty()->Prop<"name">().SetValue(name);
        party.GetParty()->Prop<"purchaser_id">().SetValue(id);
        return party;
    }

    // "name:id:use" of the active third parties, in list order.
    static std::vector<std::string> Parties(const TCustomer& customer)
    {
        std::vector<std::string> texts;
        const TThirdPartiesList& list = *customer.GetThirdParties();
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const TThirdParty& party = *list.GetItem(i);
            // Deleted entries stay in the list with a mark, so they have to be skipped here. A
            // party without a number reads as "Receiver::1".
            if (!party.IsDeleted())
                texts.push_back(party.GetParty()->Prop<"name">().GetValue() + ":" +
                                party.GetParty()->Prop<"purchaser_id">().GetValue() + ":" +
                                (party.Prop<"use">().GetValue() ? "1" : "0"));
        }
        return texts;
    }

    // Both references are bound while the fixture is constructed, before a test sets any flag, so
    // they name the separate corrected parties even if a test later turns on the legacy layout.
    TCustomer& seller = *correction.GetCorrectedSeller();
    TCustomer& purchaser = *correction.GetCorrectedPurchaser();
};

TEST_F(CrtInvoicePartiesTest, ResetCorrectedSellerCopiesTheIssuer)
{
    // Set beforehand so that the check below proves the reset clears it.
    correction.CrtData<"adjust_issuer">().SetValue(true);
    correction.ResetCorrectedSeller();
    EXPECT_EQ(seller.Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(seller.Prop<"address">().GetValue(), "Street 1");
    EXPECT_EQ(seller.Prop<"nip">().GetValue(), "111");
    EXPECT_EQ(seller.Prop<"country">().GetValue(), 1u);
    EXPECT_EQ(seller.Prop<"gln">().GetValue(), "5900000000001");
    EXPECT_FALSE(correction.CrtData<"adjust_issuer">().GetValue());
    // The copy is separate from the issuer.
    seller.Prop<"name">().SetValue("Old seller");
    EXPECT_EQ(correction.GetIssuer()->Prop<"name">().GetValue(), "Seller");
}

// The recipient holds role 4, role 2 and role 4 in that order. Numbering counts the role 4 entries
// alone, so "Third buyer" gets 2 although it is third in the list, and "Receiver" is neither
// numbered nor copied. The use flag travels with the copy, as the 0 of "Second buyer" shows.
TEST_F(CrtInvoicePartiesTest, ResetCorrectedPurchaserCopiesTheRecipientAndItsAdditionalPurchasers)
{
    AddThirdParty(*correction.GetRecipient(), 4, "Second buyer", "", false);
    AddThirdParty(*correction.GetRecipient(), 2, "Receiver");
    AddThirdParty(*correction.GetRecipient(), 4, "Third buyer");
    TThirdParty& saved = AddThirdParty(purchaser, 4, "Stale buyer", "7");
    // The id makes this entry count as one already stored, which is why the reset has to keep it
    // with a deletion mark.
    saved.SetId(40);
    correction.CrtData<"adjust_recipient">().SetValue(true);
    correction.ResetCorrectedPurchaser();
    EXPECT_EQ(purchaser.Prop<"name">().GetValue(), "Buyer");
    EXPECT_EQ(purchaser.Prop<"address">().GetValue(), "Road 2");
    EXPECT_EQ(purchaser.Prop<"country">().GetValue(), 3u);
    EXPECT_EQ(purchaser.Prop<"gln">().GetValue(), "5900000000002");
    EXPECT_EQ(purchaser.Prop<"nip">().GetValue(), "222");
    EXPECT_EQ(purchaser.Prop<"nip_type">().GetValue(), 2u);
    // The main purchaser takes number 0 on both sides, which leaves 1 and up for the additional
    // ones. The recipient is checked too because the reset writes the numbers into it, and a later
    // sync matches by them.
    EXPECT_EQ(purchaser.Prop<"purchaser_id">().GetValue(), "0");
    EXPECT_EQ(correction.GetRecipient()->Prop<"purchaser_id">().GetValue(), "0");
    EXPECT_EQ(Parties(purchaser), (std::vector<std::string>{"Second buyer:1:0", "Third buyer:2:1"}));
    EXPECT_EQ(Parties(*correction.GetRecipient()),
              (std::vector<std::string>{"Second buyer:1:0", "Receiver::1", "Third buyer:2:1"}));
    // The saved party is marked deleted, not removed; the copies are inserted.
    EXPECT_TRUE(saved.IsDeleted());
    EXPECT_TRUE(purchaser.GetThirdParties()->GetVisibleItem(0)->IsInserted());
    EXPECT_FALSE(correction.CrtData<"adjust_recipient">().GetValue());
}

// The purchaser starts with old values in each checked field, so the blanks below prove that the
// reset clears them and does not merely skip them. Neither the recipient's additional purchaser
// nor the old one survives on the corrected side.
TEST_F(CrtInvoicePartiesTest, SimplifiedCorrectedPurchaserKeepsTheNipOnly)
{
    correction.InvoiceData<"simplified">().SetValue(true);
    SetParty(purchaser, "Old", "Old road", "999", 5);
    purchaser.Prop<"gln">().SetValue("123");
    AddThirdParty(*correction.GetRecipient(), 4, "Second buyer");
    AddThirdParty(purchaser, 4, "Old second buyer", "1");
    correction.ResetCorrectedPurchaser();
    EXPECT_EQ(purchaser.Prop<"name">().GetValue(), "");
    EXPECT_EQ(purchaser.Prop<"address">().GetValue(), "");
    EXPECT_EQ(purchaser.Prop<"gln">().GetValue(), "");
    EXPECT_EQ(purchaser.Prop<"country">().GetValue(), 0u);
    EXPECT_EQ(purchaser.Prop<"nip">().GetValue(), "222");
    EXPECT_EQ(purchaser.GetThirdParties()->CountNotDeleted(), 0);
}

// New numbers continue from the highest one on the recipient: 2 is taken, so "New A" gets 3 and
// "New B" 4, and the 9 on the corrected side has no influence. A match by number keeps the
// corrected name but takes over the use flag, here from 1 to 0. "Gone" has no partner with number
// 9 and drops out, while "Unnumbered" cannot be matched and stays.
TEST_F(CrtInvoicePartiesTest, SyncAdditionalPurchasersNumbersAndMatchesById)
{
    TCustomer& recipient = *correction.GetRecipient();
    AddThirdParty(recipient, 4, "Two", "2", false);
    AddThirdParty(recipient, 4, "New A");
    AddThirdParty(recipient, 4, "New B");
    AddThirdParty(purchaser, 4, "Two as it stood", "2", true);
    AddThirdParty(purchaser, 4, "Gone", "9");
    AddThirdParty(purchaser, 4, "Unnumbered");
    correction.SyncAdditionalPurchasers();
    EXPECT_EQ(Parties(recipient), (std::vector<std::string>{"Two:2:0", "New A:3:1", "New B:4:1"}));
    EXPECT_EQ(Parties(purchaser),
              (std::vector<std::string>{"Two as it stood:2:0", "Unnumbered::1", "New A:3:1", "New B:4:1"}));
}

TEST_F(CrtInvoicePartiesTest, RrCorrectionReversesTheRoles)
{
    SetCorrectedKind(3);
    // The issuer gets a pesel only here, so that the empty pesel on the purchaser further down
    // proves it is left out of the copy. In the other direction the recipient's pesel does reach
    // the seller.
    correction.GetIssuer()->Prop<"pesel">().SetValue("70010112345");
    const std::string before = seller.Prop<"name">().GetValue() + purchaser.Prop<"name">().GetValue();
    correction.ResetCorrectedSeller();
    correction.ResetCorrectedPurchaser();
    AddThirdParty(*correction.GetRecipient(), 4, "Second buyer");
    correction.SyncAdditionalPurchasers();
    EXPECT_EQ(seller.Prop<"name">().GetValue() + purchaser.Prop<"name">().GetValue(), before);
    // GetItemCount is used in place of CountNotDeleted, so even an entry added and then marked
    // deleted would fail the check.
    EXPECT_EQ(purchaser.GetThirdParties()->GetItemCount(), 0);

    correction.CrtData<"adjust_issuer">().SetValue(true);
    correction.CrtData<"adjust_recipient">().SetValue(true);
    correction.ResetRRCorrectedPurchaser();
    correction.ResetRRCorrectedSeller();
    EXPECT_EQ(purchaser.Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(purchaser.Prop<"gln">().GetValue(), "5900000000001");
    EXPECT_EQ(purchaser.Prop<"pesel">().GetValue(), "");
    EXPECT_EQ(seller.Prop<"name">().GetValue(), "Buyer");
    EXPECT_EQ(seller.Prop<"pesel">().GetValue(), "85010112345");
    EXPECT_EQ(seller.Prop<"country">().GetValue(), 3u);
    EXPECT_FALSE(correction.CrtData<"adjust_issuer">().GetValue());
    EXPECT_FALSE(correction.CrtData<"adjust_recipient">().GetValue());
}

// The kind is left as the fixture sets it, and the corrected parties start with empty names. A
// reset that ignored the kind would bring in "Seller" or "Buyer".
TEST_F(CrtInvoicePartiesTest, RrResetsChangeNothingOnOtherCorrections)
{
    correction.ResetRRCorrectedPurchaser();
    correction.ResetRRCorrectedSeller();
    EXPECT_EQ(seller.Prop<"name">().GetValue(), "");
    EXPECT_EQ(purchaser.Prop<"name">().GetValue(), "");
}

// Which reset each kind of correction allows, by what its parties hold.
TEST_F(CrtInvoicePartiesTest, ResetPredicates)
{
    struct TCase
    {
        std::uint32_t correctedKind;
        bool simplified;
        const char* blankIssuerColumn;
        const char* blankRecipientColumn;
        bool seller, purchaser, rrSeller, rrPurchaser;
    };
    // An ordinary seller reset is refused when the issuer's nip or country is blank. The purchaser
    // reset accepts a blank nip but not a blank address; on a simplified invoice this turns round,
    // as the nip is what gets copied, so a blank name passes and a blank nip does not. For kind 3
    // the same demands follow the crossed source: a blank issuer nip stops rrPurchaser, a blank
    // recipient name stops rrSeller.
    const TCase cases[] = {
        {1, false, "", "", true, true, false, false},
        {1, false, "nip", "nip", false, true, false, false},
        {1, false, "country", "address", false, false, false, false},
        {1, true, "", "name", true, true, false, false},
        {1, true, "", "nip", true, false, false, false},
        {3, false, "", "", false, false, true, true},
        {3, false, "nip", "nip", false, false, true, false},
        {3, false, "", "name", false, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.correctedKind) + c.blankIssuerColumn + "/" + c.blankRecipientColumn);
        // Each case gets a fresh invoice, so a column blanked in one row cannot affect the next.
        TCrtInvoice invoice;
        invoice.Corrected<"ci_type">().SetValue(c.correctedKind);
        invoice.InvoiceData<"simplified">().SetValue(c.simplified);
        SetParty(*invoice.GetIssuer(), "Seller", "Street", "111", 1);
        SetParty(*invoice.GetRecipient(), "Buyer", "Road", "222", 1);
        // The country is a number and is blanked with 0. Text columns get a single space and not
        // an empty string, so the predicates must treat whitespace as blank. An empty column name
        // leaves the party complete.
        for (const auto& [party, column] : {std::pair{invoice.GetIssuer(), c.blankIssuerColumn},
                                            std::pair{invoice.GetRecipient(), c.blankRecipientColumn}})
            if (std::string(column) == "country")
                party->Prop<"country">().SetValue(0);
            else if (*column != '\0')
                party->FindProperty(CustomerColumns[IndexOfColumn(CustomerColumns, column)].id)
                    ->SetAsString(" ");
        EXPECT_EQ(invoice.CanResetCorrectedSeller(), c.seller);
        EXPECT_EQ(invoice.CanResetCorrectedPurchaser(), c.purchaser);
        EXPECT_EQ(invoice.CanResetRRCorrectedSeller(), c.rrSeller);
        EXPECT_EQ(invoice.CanResetRRCorrectedPurchaser(), c.rrPurchaser);
    }
}

// Pointers are compared, not values: in this layout the getters hand out the issuer and recipient
// themselves, so a change made through the corrected party changes the current one.
TEST_F(CrtInvoicePartiesTest, LegacyLayoutNamesTheCurrentParties)
{
    correction.CrtData<"legacy_layout">().SetValue(true);
    EXPECT_EQ(correction.GetCorrectedSeller(), correction.GetIssuer());
    EXPECT_EQ(correction.GetCorrectedPurchaser(), correction.GetRecipient());
}

} // namespace
