// The seller's data, bank accounts and parties from the company settings.
#include "client/commons/seller/SellerData.h"
#include "client/commons/seller/TemplateFills.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace Clientcommons;

// Gives each test its own empty settings and its own record of the parties handed to the country
// rule, as the framework builds a new fixture object per test. Tests fill the settings, run a fill
// and read the result from the party, document or list.
class SellerDataTest : public testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each one, so the registration is
    // shared by all the tests here.
    static void SetUpTestSuite() { RegisterDataModel(); }

    void AddAccount(const std::string& number, bool isDefault)
    {
        auto& account = *settings->BankAccountTemplates().AddItem();
        account.Number = number;
        account.Default = isDefault;
    }

    // Leaves out entries marked deleted, since a fill may keep saved ones in the list. The numbers
    // come in list order, so a comparison checks the order as well.
    static std::vector<std::string> Numbers(const TBankAccountsList& accounts)
    {
        std::vector<std::string> numbers;
        for (int i = 0; i < accounts.GetItemCount(); ++i) {
            if (!accounts.GetItem(i)->IsDeleted()) {
                numbers.push_back(accounts.GetItem(i)->Prop<"number">().GetValue());
            }
        }
        return numbers;
    }

    // Stands in for the real country rule and notes only whom it was called for. The returned
    // function holds the fixture's address, so it must not outlive the test.
    TPartyCountryRule CountingRule()
    {
        return [this](TCustomer* party) { countried.push_back(party); };
    }

    std::unique_ptr<Companysettings::TMySettings> settings = std::make_unique<Companysettings::TMySettings>();
    // Addresses in call order; comparing them shows which party object was passed and how often,
    // not just an equal one.
    std::vector<TCustomer*> countried;
};

TEST_F(SellerDataTest, TheSellerTakesTheCompanysIdentityAndTheCountryRuleLast)
{
    settings->SellerName = "Orvanta sp. z o.o.";
    settings->SellerAddress = "ul. Piotrkowska 1\n90-001 Łódź";
    settings->SellerNIP = "5260250274";
    // The leading zero shows that the value travels as text; going through a number would lose it.
    settings->SellerREGON = "012345678";
    settings->SellerCountry = 161;
    settings->SellerEmail = "biuro@orvanta.pl";
    settings->SellerTaxPayerStatus = 2;
    auto& field = *settings->SellerCustomFields().AddItem();
    field.Name = "BDO";
    field.Value = "000123";
    TCustomer party;
    // The party starts with old account data, so the checks further down prove that the fill
    // clears it and does not merely leave a fresh party's defaults.
    party.Prop<"account">().SetValue("stary rachunek");
    party.Prop<"legacy_account">().SetValue(true);
    FillSellerData(party, *settings, CountingRule());
    EXPECT_EQ(party.Prop<"name">().GetValue(), "Orvanta sp. z o.o.");
    EXPECT_EQ(party.Prop<"address">().GetValue(), "ul. Piotrkowska 1\n90-001 Łódź");
    EXPECT_EQ(party.Prop<"nip">().GetValue(), "5260250274");
    EXPECT_EQ(party.Prop<"regon">().GetValue(), "012345678");
    EXPECT_EQ(party.Prop<"country">().GetValue(), 161u);
    EXPECT_EQ(party.Prop<"email">().GetValue(), "biuro@orvanta.pl");
    EXPECT_EQ(party.Prop<"taxpayer_status">().GetValue(), 2u);
    EXPECT_EQ(party.Prop<"account">().GetValue(), "");
    EXPECT_FALSE(party.Prop<"legacy_account">().GetValue());
    ASSERT_EQ(party.GetCustomFields()->GetItemCount(), 1);
    EXPECT_EQ(party.GetCustomFields()->GetItem(0)->Prop<"value">().GetValue(), "000123");
    // A vector of one element demands exactly one call, with this very party.
    EXPECT_EQ(countried, std::vector<TCustomer*>{&party});
}

TEST_F(SellerDataTest, OnlyTheDefaultBankAccountsReachTheSeller)
{
    AddAccount("PL61 1090 1014 0000 0712 1981 2874", true);
    AddAccount("PL27 1140 2004 0000 3002 0135 5387", false);
    // Marked default but blank: the number collapses to an empty text, so this account must be
    // dropped although its flag would let it through.
    AddAccount("   ", true);
    // The outer blanks go and the run of three inside shrinks to one, which gives the number
    // expected below.
    AddAccount("  PL10   1050 0099 7603 1234 5678 9123 ", true);
    TCustomer party;
    FillSellerBankAccounts(party, *settings);
    EXPECT_EQ(Numbers(*party.GetBankAccounts()),
              (std::vector<std::string>{"PL61 1090 1014 0000 0712 1981 2874", "PL10 1050 0099 7603 1234 5678 9123"}));
    EXPECT_TRUE(party.GetBankAccounts()->GetItem(0)->IsInserted());

    // With only a non-default account left, the seller must get none; the fill does not fall back
    // to the first account.
    TCustomer noDefaults;
    settings->BankAccountTemplates().ClearItems();
    AddAccount("PL27 1140 2004 0000 3002 0135 5387", false);
    FillSellerBankAccounts(noDefaults, *settings);
    EXPECT_TRUE(Numbers(*noDefaults.GetBankAccounts()).empty());
}

TEST_F(SellerDataTest, AnInvoiceGetsTheSellerPartiesWithTheirCountries)
{
    settings->SellerThirdParties().AddItem()->Name = "Faktor S.A.";
    settings->SellerAuthorizedParties().AddItem()->Name = "Pełnomocnik";
    TRegularInvoice invoice;
    FillSellerParties(invoice, *settings, CountingRule());
    ASSERT_EQ(invoice.GetThirdParties()->CountNotDeleted(), 1);
    EXPECT_EQ(invoice.GetThirdParties()->GetItem(0)->GetParty()->Prop<"name">().GetValue(), "Faktor S.A.");
    EXPECT_TRUE(invoice.GetThirdParties()->GetItem(0)->IsInserted());
    ASSERT_EQ(invoice.GetAuthorizedParties()->CountNotDeleted(), 1);
    // The rule is expected once, for the authorised party; the third party of the same invoice
    // does not appear in the record.
    EXPECT_EQ(countried, std::vector<TCustomer*>{invoice.GetAuthorizedParties()->GetItem(0)->GetParty()});
}

TEST_F(SellerDataTest, AReceiptCarriesNoSellerPartiesAndLosesThoseItHad)
{
    settings->SellerThirdParties().AddItem()->Name = "Faktor S.A.";
    TReceipt receipt;
    // Stops the test early if a new receipt does not already have the document type that the rest
    // of the test relies on.
    ASSERT_EQ(receipt.Header<"document_type">().GetValue(), 7u);
    // One entry with an id stands for a saved row, the next one for a row never saved. Clearing
    // treats them differently: the first stays marked deleted, the second leaves the list, so one
    // item remains and none counts as present.
    TThirdParty& saved = *receipt.GetThirdParties()->AddNew();
    saved.SetId(5);
    receipt.GetThirdParties()->AddNew()->SetInserted(true);
    FillSellerParties(receipt, *settings, CountingRule());
    ASSERT_EQ(receipt.GetThirdParties()->GetItemCount(), 1);
    EXPECT_TRUE(receipt.GetThirdParties()->GetItem(0)->IsDeleted());
    EXPECT_EQ(receipt.GetThirdParties()->CountNotDeleted(), 0);
    // No party was filled, so the country rule must not have been called either.
    EXPECT_TRUE(countried.empty());
}

TEST_F(SellerDataTest, KsefDescriptionTemplatesAreCollapsedAndFillingTwiceKeepsOneSet)
{
    auto& spaced = *settings->KsefAdditionalDescriptionTemplates().AddItem();
    spaced.Key = "  Numer \t  umowy  ";
    spaced.Value = "12/2024";
    // Has a key but no value, so each fill passes over it and the list gains one entry per fill,
    // not two.
    auto& empty = *settings->KsefAdditionalDescriptionTemplates().AddItem();
    empty.Key = "Bez wartości";
    TKsefAdditionalDescriptionsList list;
    FillKsefDescriptions(settings->KsefAdditionalDescriptionTemplates(), list);
    // Makes the entry look saved. Left as inserted and without an id, it would be removed by the
    // second fill and the list would hold one item instead of two.
    list.GetItem(0)->SetInserted(false);
    list.GetItem(0)->SetId(3);
    FillKsefDescriptions(settings->KsefAdditionalDescriptionTemplates(), list);
    // The old entry at index 0 marked deleted, plus the new one at index 1.
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_TRUE(list.GetItem(0)->IsDeleted());
    EXPECT_EQ(list.GetItem(1)->Prop<"key">().GetValue(), "Numer umowy");
    EXPECT_TRUE(list.GetItem(1)->IsInserted());
}

TEST_F(SellerDataTest, ThirdPartiesGoBackToTemplatesWithoutTheDeletedOnes)
{
    auto& first = *settings->SellerThirdParties().AddItem();
    first.Name = "Faktor S.A.";
    first.Role = 3;
    first.Share = 0.5;
    first.Nip = "5260250274";
    settings->SellerThirdParties().AddItem()->Name = "Usunięty";
    TThirdPartiesList list;
    FillThirdParties(settings->SellerThirdParties(), list);
    // The entry stays in the list, so its absence from the stored templates must come from the
    // flag.
    list.GetItem(1)->SetDeleted(true);
    Companysettings::TThirdPartyTemplates stored;
    ThirdPartiesToTemplates(list, stored);
    ASSERT_EQ(stored.GetItemCount(), 1);
    // Compares the whole template, so a field that either direction forgets shows up here once the
    // test gives it a value.
    EXPECT_EQ(*stored.GetItems(0), first);
}

} // namespace
