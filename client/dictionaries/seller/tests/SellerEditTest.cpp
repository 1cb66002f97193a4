// The seller window's working state without Qt: which buttons a document offers, applying twice
// leaves what applying once left, a cancelled edit changes nothing that a later apply writes, and
// clearing the accounts marks the stored ones deleted and drops the others.
#include "client/dictionaries/seller/SellerEdit.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TBankAccountsList;
using Gxdataspace::TCustomer;

// Each account as "number" with "*" for a deleted one and "+" for an inserted one.
std::vector<std::string> Accounts(const TBankAccountsList& accounts)
{
    std::vector<std::string> shown;
    // Walks all items, deleted ones included, since the marks left in the list are what the tests
    // compare; CountNotDeleted would hide them.
    for (int i = 0; i < accounts.GetItemCount(); ++i) {
        const Gxdataspace::TBankAccount& account = *accounts.GetItem(i);
        shown.push_back(account.Prop<"number">().GetValue() + (account.IsDeleted() ? "*" : "") +
                        (account.IsInserted() ? "+" : ""));
    }
    return shown;
}

// Gives the tests an issuer with one stored and one unstored account and a document with one third
// party, so a replaced list can be told from an untouched one.
class SellerEditTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        issuer.Prop<"name">().SetValue("Sprzedawca");
        // One account stored with the document, one added since.
        Gxdataspace::TBankAccount& stored = *issuer.GetBankAccounts()->AddNew();
        stored.Prop<"number">().SetValue("11111111111111111111111111");
        // The id and the cleared inserted flag make this account a stored one, which a removal
        // must mark instead of dropping.
        stored.SetId(7);
        stored.SetInserted(false);
        Gxdataspace::TBankAccount& added = *issuer.GetBankAccounts()->AddNew();
        added.Prop<"number">().SetValue("22222222222222222222222222");
        added.SetInserted(true);
        document.GetThirdParties()->AddNew()->Prop<"role_description">().SetValue("faktor");
    }

    TSellerData Renamed(const char* name)
    {
        // Commit takes the whole data, so the other fields are carried over from the current
        // state.
        TSellerData data = edit.Data();
        data.name = name;
        return data;
    }

    TCustomer issuer;
    Gxdataspace::TRegularInvoice document;
    TSellerEdit edit;
};

TEST_F(SellerEditTest, ApplyingTwiceLeavesWhatApplyingOnceLeft)
{
    edit.Load(issuer, document);
    // Follows the window's own path: copy the list, change the copy, hand it back.
    TBankAccountsList edited;
    edited.AssignAsNew(edit.BankAccounts(), false);
    edited.AddNew()->Prop<"number">().SetValue("33333333333333333333333333");
    edit.AcceptBankAccounts(edited);
    // Left empty on purpose: accepting it removes the document's third party, which the count of 0
    // below confirms.
    Gxdataspace::TThirdPartiesList parties;
    Gxdataspace::TAuthorizedPartiesList authorized;
    authorized.AddNew()->Prop<"role">().SetValue(3);
    edit.AcceptDetails(parties, authorized);
    edit.Commit(Renamed("  Nowa nazwa "));

    edit.Apply(issuer, document);
    const std::vector<std::string> once = Accounts(*issuer.GetBankAccounts());
    // The copies made by AssignAsNew come back as new records, even that of the stored account.
    // Apply therefore marks the stored one deleted, drops the unstored one and adds the three
    // accepted accounts, which makes four entries.
    EXPECT_EQ(once, (std::vector<std::string>{"11111111111111111111111111*", "11111111111111111111111111+",
                                              "22222222222222222222222222+", "33333333333333333333333333+"}))
        << "the unstored one is replaced, the stored one marked deleted";
    // The second call replaces the three accounts inserted by the first and leaves the deleted one
    // in place, so there are again four entries and not seven.
    edit.Apply(issuer, document);
    EXPECT_EQ(Accounts(*issuer.GetBankAccounts()), once);
    EXPECT_EQ(issuer.Prop<"name">().GetValue(), "Nowa nazwa");
    EXPECT_EQ(document.GetThirdParties()->CountNotDeleted(), 0);
    EXPECT_EQ(document.GetAuthorizedParties()->CountNotDeleted(), 1);
    EXPECT_EQ(document.GetAuthorizedParties()->GetVisibleItem(0)->Prop<"role">().GetValue(), 3U);
}

TEST_F(SellerEditTest, ACancelledEditChangesNothingALaterApplyWrites)
{
    edit.Load(issuer, document);
    // This is the state to fall back on; everything changed after it and not committed has to
    // vanish.
    edit.Commit(Renamed("Po pierwszym OK"));
    // The window shown again: the accounts cleared and the name typed, then Cancel.
    edit.BeginEdit();
    edit.ClearBankAccounts();
    // Stands for the next showing, which discards the cleared accounts because no Commit came
    // between.
    edit.BeginEdit();

    edit.Apply(issuer, document);
    EXPECT_EQ(issuer.Prop<"name">().GetValue(), "Po pierwszym OK");
    // The stored account carries no mark here. Had the list counted as accepted, it would appear
    // once deleted and once as a new copy.
    EXPECT_EQ(Accounts(*issuer.GetBankAccounts()),
              (std::vector<std::string>{"11111111111111111111111111", "22222222222222222222222222+"}))
        << "no list was accepted, none is touched";
    EXPECT_EQ(document.GetThirdParties()->CountNotDeleted(), 1);
    EXPECT_EQ(edit.BankAccounts().CountNotDeleted(), 2) << "the next showing starts from the last OK";
}

TEST_F(SellerEditTest, ClearedAccountsAreMarkedDeletedOrDropped)
{
    edit.Load(issuer, document);
    // Clearing counts as a change of the list without a call to AcceptBankAccounts, but it still
    // needs the Commit below to reach Apply.
    edit.ClearBankAccounts();
    EXPECT_EQ(edit.BankAccounts().CountNotDeleted(), 0);
    edit.Commit(edit.Data());
    edit.Apply(issuer, document);
    // Just the stored account remains, marked deleted; the unstored one leaves no trace.
    EXPECT_EQ(Accounts(*issuer.GetBankAccounts()), (std::vector<std::string>{"11111111111111111111111111*"}));
}

TEST_F(SellerEditTest, TheDocumentKindDecidesTheButtons)
{
    struct TCase
    {
        std::uint32_t kind;
        bool details;
        bool customFields;
    };
    // The two switches are independent: kinds 4 and 7 offer the custom fields without the details.
    const TCase cases[] = {{1, true, true},    {2, true, true},   {3, false, false},  {4, false, true},
                           {5, true, true},    {7, false, true},  {11, false, false}, {12, false, false},
                           {13, false, false}, {22, false, false}, {23, true, true},  {25, false, false}};
    for (const TCase& c : cases) {
        Gxdataspace::TBasicDocument document_;
        // The trailing underscore keeps the local from hiding the fixture's document.
        document_.Header<"document_type">().SetValue(c.kind);
        // Makes sure the header took the kind; otherwise the checks below would judge some other
        // value.
        ASSERT_EQ(document_.Header<"document_type">().GetValue(), c.kind);
        const TSellerButtons buttons = SellerButtonsFor(document_);
        EXPECT_EQ(buttons.details, c.details) << c.kind;
        EXPECT_EQ(buttons.customFields, c.customFields) << c.kind;
    }
    Gxdataspace::TCrtInvoice correction;
    correction.Header<"document_type">().SetValue(2);
    EXPECT_TRUE(SellerButtonsFor(correction).customFields);
    // The corrected invoice's type overrides the correction's own kind: document_type is still 2,
    // which offers both buttons in the table above, yet ci_type 3 switches both off.
    correction.Corrected<"ci_type">().SetValue(3);
    const TSellerButtons rr = SellerButtonsFor(correction);
    EXPECT_FALSE(rr.details) << "a correction of a VAT RR invoice";
    EXPECT_FALSE(rr.customFields);
}

} // namespace
