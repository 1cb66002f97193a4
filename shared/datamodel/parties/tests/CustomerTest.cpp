/*
 * Checks a customer's discount limit, duplicate test, sorting, texts, account migration, role in a
 * document and copying. Each test builds its customers in memory, sets columns through Prop and
 * compares what the methods give back. The data model is registered once before them all. A small
 * document class with two parties of its own serves the role test.
 */
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/PartyRoleSource.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;

namespace {

class CustomerTest : public ::testing::Test
{
protected:
    // gtest runs this once, before the first test of the suite, so the model is registered before
    // any customer is made.
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_F(CustomerTest, DiscountStaysWithinOne)
{
    TCustomer customer;
    // Exact comparison of doubles works here because a value is either replaced by the bound 0 or
    // 1 or stored untouched.
    const std::pair<double, double> cases[] = {{1.5, 1.0}, {-0.2, 0.0}, {0.05, 0.05}, {1.0, 1.0}};
    for (const auto& [given, stored] : cases) {
        customer.Prop<"discount">().SetValue(given);
        EXPECT_EQ(customer.Prop<"discount">().GetValue(), stored) << given;
    }
    // Setting the discount as text passes through the same limit.
    customer.Prop<"discount">().SetAsString("7");
    EXPECT_EQ(customer.Prop<"discount">().GetValue(), 1.0);
}

struct TDuplicateCase
{
    const char* nipA;
    const char* peselA;
    const char* nameA;
    const char* nipB;
    const char* peselB;
    const char* nameB;
    bool same;
};

TEST_F(CustomerTest, DuplicatesByNipThenPeselThenName)
{
    // The first number that either side has decides alone. In the second row the cleaned
    // "PL1234567890" and "1234567890" differ, so the equal names no longer count; in the third a
    // NIP on one side only is already a difference. The fourth row's NIP is a single space, which
    // counts as none, so the PESEL digits decide. The Łódź row needs lower-casing beyond ASCII.
    const TDuplicateCase cases[] = {
        {"1234567890", "", "A", "123-456-78-90", "", "B", true},
        {"PL 1234567890", "", "A", "1234567890", "", "A", false},
        {"1234567890", "", "ACME", "", "", "ACME", false},
        {" ", "44051401458", "A", "", "440514 01458", "B", true},
        {"", "44051401458", "ACME", "", "44051401459", "ACME", false},
        {"", "", "ACME", "", "", "acme", true},
        {"", "", "Łódź", "", "", "ŁÓDŹ", true},
        {"", "", "ACME", "", "", "ACME Sp.", false},
    };
    for (const TDuplicateCase& c : cases) {
        TCustomer a, b;
        a.Prop<"nip">().SetValue(c.nipA);
        a.Prop<"pesel">().SetValue(c.peselA);
        a.Prop<"name">().SetValue(c.nameA);
        b.Prop<"nip">().SetValue(c.nipB);
        b.Prop<"pesel">().SetValue(c.peselB);
        b.Prop<"name">().SetValue(c.nameB);
        EXPECT_EQ(a.IsDuplicateOf(b), c.same) << c.nipA << "|" << c.peselA << "|" << c.nameA;
        // The answer must be the same both ways round, also where only one side has a NIP.
        EXPECT_EQ(b.IsDuplicateOf(a), c.same);
    }
    TCustomer customer;
    // The number equals TCustomer::TypeId, but the object is no TCustomer and so is never a
    // duplicate.
    Datacore::TBasicDataObject other(16);
    EXPECT_FALSE(customer.IsDuplicateOf(other));
}

TEST_F(CustomerTest, CompareByColumnInPolishOrder)
{
    TCustomer a, b;
    a.Prop<"name">().SetValue("Łukasz");
    b.Prop<"name">().SetValue("lech");
    // Polish order puts Ł after L, whatever the case.
    EXPECT_GT(a.CompareByColumn(b, 422), 0);
    EXPECT_LT(b.CompareByColumn(a, 422), 0);
    // Ł sorts before M. In UTF-8 its bytes are above every ASCII letter, so a plain byte
    // comparison would fail here.
    b.Prop<"name">().SetValue("Mariusz");
    EXPECT_LT(a.CompareByColumn(b, 422), 0);
    // Separators do not count: both NIPs compare as the number 1234567890.
    a.Prop<"nip">().SetValue("123-456-78-90");
    b.Prop<"nip">().SetValue("1234567890");
    EXPECT_EQ(a.CompareByColumn(b, 424), 0);
    a.Prop<"pesel">().SetValue("440514-01458");
    b.Prop<"pesel">().SetValue("44051401458");
    EXPECT_EQ(a.CompareByColumn(b, 432), 0);
    // Column 423 is not one of the compared columns, so even "A" and "Z" give 0.
    a.Prop<"address">().SetValue("A");
    b.Prop<"address">().SetValue("Z");
    EXPECT_EQ(a.CompareByColumn(b, 423), 0);
}

TEST_F(CustomerTest, NameAndAddressText)
{
    TCustomer customer;
    customer.Prop<"name">().SetValue("ACME");
    // Without an address the comma stays; only the space after it is trimmed away.
    EXPECT_EQ(customer.CustomerNameAndAddressText(), "ACME,");
    // The CR LF pair becomes one ", ", not two.
    customer.Prop<"address">().SetValue("ul. Długa 1\r\n00-001 Warszawa");
    EXPECT_EQ(customer.CustomerNameAndAddressText(), "ACME, ul. Długa 1, 00-001 Warszawa");
    // Name and address are filled by now, so only the country is lacking.
    EXPECT_FALSE(customer.HasNameAddressAndCountry());
    customer.Prop<"country">().SetValue(161);
    EXPECT_TRUE(customer.HasNameAddressAndCountry());
    // A name of spaces counts as missing.
    customer.Prop<"name">().SetValue("  ");
    EXPECT_FALSE(customer.HasNameAddressAndCountry());
    // The country prefix stays, since letters are kept; only the space and dashes go.
    customer.Prop<"nip">().SetValue("PL 123-456-78-90");
    EXPECT_EQ(customer.GetCleanNip(), "PL1234567890");
}

TEST_F(CustomerTest, MigrateLegacyAccount)
{
    TCustomer blank;
    blank.Prop<"legacy_account">().SetValue(true);
    // A blank account adds nothing to the list, yet the flag is cleared, so the migration counts
    // as done.
    blank.Prop<"account">().SetValue("   ");
    blank.MigrateLegacyAccount();
    EXPECT_EQ(blank.GetBankAccounts()->GetItemCount(), 0);
    EXPECT_FALSE(blank.Prop<"legacy_account">().GetValue());

    TCustomer customer;
    customer.Prop<"legacy_account">().SetValue(true);
    // Only the outer spaces are trimmed; those between the digit groups stay in the migrated
    // number.
    customer.Prop<"account">().SetValue(" 12 1020 1026 0000 0402 0000 1234 ");
    customer.MigrateLegacyAccount();
    ASSERT_EQ(customer.GetBankAccounts()->GetItemCount(), 1);
    const TBankAccount& account = *customer.GetBankAccounts()->GetItem(0);
    EXPECT_EQ(account.Prop<"number">().GetValue(), "12 1020 1026 0000 0402 0000 1234");
    // The migrated account is marked as a new row.
    EXPECT_TRUE(account.IsInserted());
    EXPECT_FALSE(customer.Prop<"legacy_account">().GetValue());
    // Only once.
    customer.MigrateLegacyAccount();
    EXPECT_EQ(customer.GetBankAccounts()->GetItemCount(), 1);

    // A list with an account keeps the flag.
    TCustomer holding;
    // The account is empty, but its presence alone blocks the migration: "999" is not added.
    holding.GetBankAccounts()->AddNew();
    holding.Prop<"legacy_account">().SetValue(true);
    holding.Prop<"account">().SetValue("999");
    holding.MigrateLegacyAccount();
    EXPECT_EQ(holding.GetBankAccounts()->GetItemCount(), 1);
    EXPECT_TRUE(holding.Prop<"legacy_account">().GetValue());
}

// A document whose issuer and recipient are two customers it owns.
class TTwoPartyDocument : public Datacore::TBasicDataObject, public TPartyRoleSource
{
public:
    TTwoPartyDocument() : TBasicDataObject(21) {}
    int RoleOfParty(const TCustomer& party) const override
    {
        // Addresses are compared, so a customer with equal values is still neither party.
        return &party == issuer ? 1 : &party == recipient ? 2 : 0;
    }

    // The base classes are built before these members, so the document can already be passed as
    // the owner.
    TCustomer* issuer = new TCustomer(this, 2000);
    TCustomer* recipient = new TCustomer(this, 2001);
};

TEST_F(CustomerTest, RoleInDocumentIsByIdentity)
{
    TTwoPartyDocument document;
    EXPECT_EQ(document.issuer->GetRoleInDocument(&document), 1);
    EXPECT_EQ(document.recipient->GetRoleInDocument(&document), 2);
    // The copy has the issuer's values but is another object, hence role 0.
    TCustomer copy;
    copy.CopyFromCustomer(*document.issuer);
    EXPECT_EQ(copy.GetRoleInDocument(&document), 0);
    // A plain data object is no TPartyRoleSource and so names no parties; null is answered the
    // same way.
    Datacore::TBasicDataObject plain(99);
    EXPECT_EQ(document.issuer->GetRoleInDocument(&plain), 0);
    EXPECT_EQ(document.issuer->GetRoleInDocument(nullptr), 0);
}

TEST_F(CustomerTest, CopyFromCustomerTakesValuesAndLists)
{
    TCustomer source;
    // The ids differ on purpose: the target must keep its own 9 while it takes the other values.
    source.SetId(5);
    source.Prop<"name">().SetValue("Źródło");
    source.GetBankAccounts()->AddNew()->Prop<"number">().SetValue("111");
    // Role 6 is RolePayer, which lets FindPayer find the copied party below.
    source.GetThirdParties()->AddNew()->Prop<"role">().SetValue(6);
    TCustomer target;
    target.SetId(9);
    target.CopyFromCustomer(source);
    EXPECT_EQ(target.GetId(), 9u);
    EXPECT_EQ(target.Prop<"name">().GetValue(), "Źródło");
    ASSERT_EQ(target.GetBankAccounts()->GetItemCount(), 1);
    EXPECT_EQ(target.GetBankAccounts()->GetItem(0)->Prop<"number">().GetValue(), "111");
    ASSERT_NE(target.GetThirdParties()->FindPayer(), nullptr);
}

} // namespace
