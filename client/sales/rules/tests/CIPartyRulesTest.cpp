// The original party windows' rules as tables: per window what the "to be corrected" box and a
// simplified correction enable and what OK requires; which record and flag each edits; the reset
// refused for an incomplete current party and clearing the flag otherwise; and the pairing rule of
// an additional purchaser's "corrected" mark.
#include "client/sales/rules/CIPartyRules.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientsales;
using Gxdataspace::TCrtInvoice;
using W = TCIPartyWindow;

// The section from the window's traits labels failure messages, so a failing table row can be
// traced to its window.
std::string Name(W window)
{
    return CIPartyTraitsOf(window).section;
}

// An unchecked box leaves everything disabled even for a simplified correction, as the first
// RRPurchaser row shows. Simplification only takes controls away: the purchaser loses identity and
// third parties but keeps nipLabel, while the seller is unaffected.
TEST(CIPartyRulesTest, TheBoxAndASimplifiedCorrectionEnableTheFields)
{
    struct TCase
    {
        W window;
        bool checked;
        bool simplified;
        // Members not named in a row's initialiser keep their defaults and are compared too, so a
        // control that becomes enabled unexpectedly also fails the row.
        TCIPartyControls enabled;
    } const cases[] = {
        {W::Seller, false, false, {}},
        {W::Seller, true, false, {.identity = true, .nipLabel = true, .gln = true}},
        {W::Seller, true, true, {.identity = true, .nipLabel = true, .gln = true}},
        {W::Purchaser, false, false, {}},
        {W::Purchaser, true, false, {.identity = true, .nipLabel = true, .gln = true, .thirdParties = true}},
        {W::Purchaser, true, true, {.nipLabel = true}},
        {W::RRSeller, false, false, {}},
        {W::RRSeller, true, false, {.identity = true, .nipLabel = true, .pesel = true}},
        {W::RRSeller, true, true, {.nipLabel = true, .pesel = true}},
        {W::RRPurchaser, false, true, {}},
        {W::RRPurchaser, true, false, {.identity = true, .nipLabel = true}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CIPartyControlsOf(c.window, c.checked, c.simplified), c.enabled)
            << Name(c.window) << " checked " << c.checked << " simplified " << c.simplified;
}

// The same input is judged differently per window: a name and address satisfy RRPurchaser but
// leave Seller with ErrorEmptyFields. With the box unchecked, even an empty input passes.
TEST(CIPartyRulesTest, OkRequiresWhatEachWindowNames)
{
    const TCIPartyInput all{true, true, true, true};
    const TCIPartyInput nameOnly{.name = true};
    const TCIPartyInput nameAndAddress{.name = true, .address = true};
    // Enough for a simplified purchaser, where nameAndAddress fails with ErrorEmptyNIP; the two
    // inputs together show that the VAT number alone decides there.
    const TCIPartyInput nipOnly{.nip = true};
    struct TCase
    {
        W window;
        bool checked;
        bool simplified;
        TCIPartyInput input;
        std::string error;
    } const cases[] = {
        {W::Seller, false, false, {}, ""},
        {W::Seller, true, false, nameAndAddress, "ErrorEmptyFields"},
        {W::Seller, true, false, all, ""},
        {W::Purchaser, true, false, {.address = true, .nip = true}, "ErrorEmptyName"},
        {W::Purchaser, true, false, nameOnly, ""},
        {W::Purchaser, true, true, nameAndAddress, "ErrorEmptyNIP"},
        {W::Purchaser, true, true, nipOnly, ""},
        {W::Purchaser, false, true, {}, ""},
        {W::RRSeller, true, false, nameOnly, "ErrorEmptyNAR"},
        {W::RRSeller, true, true, nameAndAddress, ""},
        {W::RRPurchaser, true, false, {.address = true, .country = true}, "ErrorEmptyFields"},
        {W::RRPurchaser, true, false, nameAndAddress, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(std::string(CIPartyOkErrorKey(c.window, c.checked, c.simplified, c.input)), c.error)
            << Name(c.window) << " checked " << c.checked << " simplified " << c.simplified;
    // The simplified purchaser is the one whose identity controls stay disabled in the test above,
    // and its fields are not written either. A seller under the same flag is still written.
    EXPECT_FALSE(CIPartyWritesFields(W::Purchaser, true));
    EXPECT_TRUE(CIPartyWritesFields(W::Purchaser, false));
    EXPECT_TRUE(CIPartyWritesFields(W::Seller, true));
}

// The RR windows swap the flags but not the records: RRSeller edits the corrected seller yet
// raises adjust_recipient, and RRPurchaser edits the corrected purchaser yet raises adjust_issuer.
TEST(CIPartyRulesTest, EachWindowEditsItsRecordAndFlag)
{
    Gxdataspace::RegisterDataModel();
    TCrtInvoice correction;
    struct TCase
    {
        W window;
        Gxdataspace::TCustomer* record;
        const char* flag;
    } const cases[] = {
        {W::Seller, correction.GetCorrectedSeller(), "adjust_issuer"},
        {W::Purchaser, correction.GetCorrectedPurchaser(), "adjust_recipient"},
        {W::RRSeller, correction.GetCorrectedSeller(), "adjust_recipient"},
        {W::RRPurchaser, correction.GetCorrectedPurchaser(), "adjust_issuer"},
    };
    for (const TCase& c : cases) {
        // All cases share one correction, so both flags are lowered first. A flag left up by the
        // previous window would fail the check on the one that must stay down.
        correction.CrtData<"adjust_issuer">().SetValue(false);
        correction.CrtData<"adjust_recipient">().SetValue(false);
        // Addresses are compared, so the window has to hand out the correction's own record; an
        // equal copy would fail.
        EXPECT_EQ(&CIPartyOf(correction, c.window), c.record) << Name(c.window);
        SetCIPartyAdjusted(correction, c.window, true);
        const bool issuers = correction.CrtData<"adjust_issuer">().GetValue();
        const bool recipients = correction.CrtData<"adjust_recipient">().GetValue();
        // Both flags are checked for each window, which catches a setter that raises the right
        // flag and the wrong one together.
        EXPECT_EQ(issuers, std::string(c.flag) == "adjust_issuer") << Name(c.window);
        EXPECT_EQ(recipients, std::string(c.flag) == "adjust_recipient") << Name(c.window);
        EXPECT_TRUE(CIPartyAdjusted(correction, c.window)) << Name(c.window);
    }
    EXPECT_EQ(CISellerWindowFor(true), W::RRSeller);
    EXPECT_EQ(CIPurchaserWindowFor(true), W::RRPurchaser);
    EXPECT_EQ(CISellerWindowFor(false), W::Seller);
    EXPECT_EQ(CIPurchaserWindowFor(false), W::Purchaser);
}

// The two halves share one correction: an ordinary seller first, then a purchaser under the
// simplified rules. In each, the reset is tried only after CanResetCIParty has turned from false
// to true.
TEST(CIPartyRulesTest, AResetIsRefusedForAnIncompletePartyAndOtherwiseClearsTheFlag)
{
    Gxdataspace::RegisterDataModel();
    TCrtInvoice correction;
    // Kind 1 is not an RR kind, which the refusal of RRSeller at the end of this test depends on.
    correction.Corrected<"ci_type">().SetValue(1u);
    Gxdataspace::TCustomer& issuer = *correction.GetIssuer();
    issuer.Prop<"name">().SetValue("Sprzedawca Żółw");
    issuer.Prop<"address">().SetValue("ul. Długa 1");
    issuer.Prop<"nip">().SetValue("1231234567");
    // Name, address and VAT number are already filled, so the missing country alone causes the
    // refusal.
    EXPECT_FALSE(CanResetCIParty(correction, W::Seller)) << "no country";
    issuer.Prop<"country">().SetValue(1u);
    ASSERT_TRUE(CanResetCIParty(correction, W::Seller));
    correction.CrtData<"adjust_issuer">().SetValue(true);
    ResetCIParty(correction, W::Seller);
    EXPECT_EQ(correction.GetCorrectedSeller()->Prop<"name">().GetValue(), "Sprzedawca Żółw");
    EXPECT_FALSE(correction.CrtData<"adjust_issuer">().GetValue());

    correction.InvoiceData<"simplified">().SetValue(true);
    correction.GetRecipient()->Prop<"name">().SetValue("Nabywca");
    correction.GetRecipient()->Prop<"address">().SetValue("Kraków");
    EXPECT_FALSE(CanResetCIParty(correction, W::Purchaser)) << "a simplified one needs the VAT ID";
    correction.GetRecipient()->Prop<"nip">().SetValue("5250000000");
    // An old name is planted in the corrected record so that the reset has something to erase.
    correction.GetCorrectedPurchaser()->Prop<"name">().SetValue("Stara nazwa");
    ASSERT_TRUE(CanResetCIParty(correction, W::Purchaser));
    ResetCIParty(correction, W::Purchaser);
    // The current recipient is named "Nabywca", yet the corrected name ends up empty while the VAT
    // number is carried over. A simplified reset therefore clears the name instead of copying it.
    EXPECT_EQ(correction.GetCorrectedPurchaser()->Prop<"name">().GetValue(), "");
    EXPECT_EQ(correction.GetCorrectedPurchaser()->Prop<"nip">().GetValue(), "5250000000");
    EXPECT_FALSE(CanResetCIParty(correction, W::RRSeller)) << "not an RR correction";
}

// The mark is refused only when a recipient's third party with the same purchaser_id exists and
// its use flag is off. Without a match, or with an empty key, marking is allowed.
TEST(CIPartyRulesTest, AnAdditionalPurchaserStaysCorrectedUnlessItsCounterpartIsNotInUse)
{
    Gxdataspace::RegisterDataModel();
    TCrtInvoice correction;
    Gxdataspace::TCustomer& recipient = *correction.GetRecipient();
    Gxdataspace::TThirdParty& counterpart = *recipient.GetThirdParties()->AddNew();
    counterpart.Prop<"role">().SetValue(TCrtInvoice::RoleAdditionalPurchaser);
    counterpart.GetParty()->Prop<"purchaser_id">().SetValue("1");
    Gxdataspace::TThirdParty& original = *correction.GetCorrectedPurchaser()->GetThirdParties()->AddNew();
    // Both sides hold the additional purchaser role, so the cases vary nothing but the key and the
    // use flag.
    original.Prop<"role">().SetValue(TCrtInvoice::RoleAdditionalPurchaser);
    struct TCase
    {
        const char* key;
        bool counterpartUsed;
        bool mayMark;
    } const cases[] = {
        {"1", false, false}, {" 1 ", false, false}, {"1", true, true}, {"2", false, true}, {"", false, true},
    };
    for (const TCase& c : cases) {
        // The counterpart's key is "1", and " 1 " is refused just like it, so blanks around a key
        // do not prevent a match.
        original.GetParty()->Prop<"purchaser_id">().SetValue(c.key);
        counterpart.Prop<"use">().SetValue(c.counterpartUsed);
        EXPECT_EQ(MayMarkAdditionalPurchaserCorrected(original, recipient), c.mayMark)
            << "key '" << c.key << "' used " << c.counterpartUsed;
    }
}

} // namespace
