// What the party frame shows and checks: the controls by kind, flags and category, the identity
// document around 2019-09-01, and the order of the checks with the kind of each.
#include "client/dictionaries/customers/CustomerFrameRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientdictionaries;

// The result is dereferenced without a check, so the callers pass only dates that exist in the
// calendar.
Velmocommons::TDateTime Day(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

// Visible, enabled (-1: left as it is, 0 off, 1 on).
struct TState
{
    bool visible;
    int enabled;
};

// Puts the control's name in the failure message, because one case runs eleven of these
// comparisons and the values alone would not tell which of them failed.
void ExpectState(const TControlState& state, TState expected, const char* control)
{
    EXPECT_EQ(state.visible, expected.visible) << control;
    // An empty optional becomes -1, so a control the layout leaves alone is told apart from one it
    // switches off: empty against an expected 0 fails as -1 and 0.
    EXPECT_EQ(state.enabled.has_value() ? (*state.enabled ? 1 : 0) : -1, expected.enabled) << control;
}

// One row of the layout table. The states are filled by position and share one type, so two of
// them swapped in a row still compile; the order here has to match the column list above the
// table.
struct TLayoutCase
{
    const char* name;
    TCustomerFrameFlags flags;
    TState pickButtons, peselPick, country, nameAndAddress, pesel, details, account, discount, identity,
        notice, supplierIsPerson;
};

class CustomerFrameLayoutCases : public testing::TestWithParam<TLayoutCase>
{
};

TEST_P(CustomerFrameLayoutCases, ShowAndEnableByKindFlagsAndDate)
{
    const TLayoutCase& c = GetParam();
    const TCustomerFrameLayout layout = CustomerFrameLayout(c.flags);
    ExpectState(layout.pickButtons, c.pickButtons, "pick buttons");
    ExpectState(layout.peselPick, c.peselPick, "PESEL pick");
    ExpectState(layout.country, c.country, "country");
    ExpectState(layout.nameAndAddress, c.nameAndAddress, "name and address");
    ExpectState(layout.pesel, c.pesel, "PESEL");
    ExpectState(layout.details, c.details, "details");
    ExpectState(layout.account, c.account, "account");
    ExpectState(layout.discount, c.discount, "discount");
    ExpectState(layout.identityDocument, c.identity, "identity document");
    ExpectState(layout.legalNotice, c.notice, "legal notice");
    ExpectState(layout.supplierIsPerson, c.supplierIsPerson, "supplier is a person");
    // The labels have no column of their own and follow the notice's visibility, not its enabling:
    // on the cutoff day the notice is expected visible but off, {true, 0}, and the labels still
    // show.
    EXPECT_EQ(layout.noticeLabels, c.notice.visible);
}

// Builds the flags of a table row. A date of 0 stands for no document, since hasDocument is
// derived from it, and the details argument arrives as actualRecipientsAllowed. The identifier
// type and the country are switched on in every row, so their absence is tested apart.
TCustomerFrameFlags Flags(int kind, bool picks, bool simplified, bool details, std::uint32_t category,
                          Velmocommons::TDateTime date)
{
    return {.kind = kind,
            .showPickButtons = picks,
            .simplified = simplified,
            .showNipType = true,
            .showCountry = true,
            .actualRecipientsAllowed = details,
            .hasDocument = date != 0,
            .category = category,
            .documentDate = date};
}

// Columns: pick buttons, PESEL pick, country, name and address, PESEL, details, account, discount,
// identity document, legal notice, supplier is a person.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CustomerFrameLayoutCases,
    testing::Values(
        // The customer window: no picks, every person's field shown and enabled.
        TLayoutCase{"CustomerWindow", Flags(1, false, false, false, 1, 0),
                    {false, 1}, {false, -1}, {true, 1}, {true, 1}, {true, 1}, {false, 1}, {true, -1}, {true, -1},
                    {true, 1}, {false, 1}, {false, -1}},
        TLayoutCase{"SaleDocumentParty", Flags(0, true, false, true, 1, Day(2024, 5, 1)),
                    {true, 1}, {false, -1}, {true, 1}, {true, 1}, {false, 0}, {true, 1}, {false, -1}, {false, -1},
                    {false, 0}, {false, 0}, {false, -1}},
        TLayoutCase{"SimplifiedInvoiceParty", Flags(0, true, true, true, 1, Day(2024, 5, 1)),
                    {true, 0}, {false, -1}, {true, 0}, {true, 0}, {false, 0}, {true, 0}, {false, -1}, {false, -1},
                    {false, 0}, {false, 0}, {false, -1}},
        TLayoutCase{"RrSupplierPersonOnTheLastDay", Flags(2, true, false, false, 1, Day(2019, 8, 31)),
                    {true, 1}, {true, -1}, {true, 1}, {true, 1}, {true, 1}, {false, 1}, {true, -1}, {false, -1},
                    {true, 1}, {true, 1}, {true, -1}},
        TLayoutCase{"RrSupplierPersonOnTheCutoff", Flags(2, true, false, false, 1, Day(2019, 9, 1)),
                    {true, 1}, {true, -1}, {true, 1}, {true, 1}, {true, 1}, {false, 1}, {true, -1}, {false, -1},
                    {true, 0}, {true, 0}, {true, -1}},
        TLayoutCase{"RrSupplierCompany", Flags(2, true, false, false, 2, Day(2019, 8, 31)),
                    {true, 1}, {false, -1}, {true, 1}, {true, 1}, {true, 0}, {false, 1}, {true, -1}, {false, -1},
                    {true, 0}, {true, 0}, {true, -1}}),
    [](const testing::TestParamInfo<TLayoutCase>& param) { return std::string(param.param.name); });
// clang-format on

TEST(CustomerFrameLayout, LabelsFollowTheKindAndCountrySwitches)
{
    // Both switches are on in default flags, which the first two label keys show. Turning them off
    // exchanges the keys and hides the controls as well.
    TCustomerFrameFlags flags;
    EXPECT_STREQ(CustomerFrameLayout(flags).nipLabelKey, "LIdentifier");
    EXPECT_STREQ(CustomerFrameLayout(flags).addressLabelKey, "LAddressEx");
    flags.showNipType = false;
    flags.showCountry = false;
    const TCustomerFrameLayout layout = CustomerFrameLayout(flags);
    EXPECT_STREQ(layout.nipLabelKey, "LNIP");
    EXPECT_STREQ(layout.addressLabelKey, "LAddress");
    EXPECT_FALSE(layout.nipType.visible);
    EXPECT_FALSE(layout.country.visible);
}

TEST(CustomerFrameLayout, IdentityDataIsCutOffFromTheFirstOfSeptember2019)
{
    TCustomerFrameFlags flags;
    EXPECT_FALSE(IdentityDataCutOff(flags)) << "no document";
    flags.documentDate = Day(2019, 8, 31);
    EXPECT_FALSE(IdentityDataCutOff(flags));
    flags.documentDate = Day(2019, 9, 1);
    EXPECT_TRUE(IdentityDataCutOff(flags));
    // Three quarters of a day after midnight is still the cutoff day. The rule has to hold for a
    // date with a time part, so a test for equality with the bare date would break here.
    flags.documentDate = Day(2019, 9, 1) + 0.75;
    EXPECT_TRUE(IdentityDataCutOff(flags));
}

struct TCheckCase
{
    const char* name;
    TCustomerInput input;
    std::vector<TCustomerCheck> failed;
};

class CustomerCheckCases : public testing::TestWithParam<TCheckCase>
{
};

// The vectors are compared whole, so the order and the number of failed checks count, and an empty
// list means the input passes.
TEST_P(CustomerCheckCases, FailInTheFramesOrder)
{
    EXPECT_EQ(FailedCustomerChecks(GetParam().input), GetParam().failed);
}

TCustomerInput Input(const char* name, const char* nip, bool verified, const char* pesel, const char* address,
                     std::uint32_t country, bool simplified = false)
{
    return {.name = name,
            .nip = nip,
            .nipVerified = verified,
            .peselUsed = true,
            .pesel = pesel,
            .address = address,
            .countryUsed = true,
            .country = country,
            .simplified = simplified};
}

// The refused numbers differ from accepted ones in the last digit. For 526000124 the weights 6, 5,
// 7, 2, 3, 4, 5, 6, 7 give 127, which leaves 6 modulo 11, so a final 6 passes and 7 is suspect.
// The first ten PESEL digits give 101, so the last has to be 9, not 8. A missing country matters
// only beside a non-blank address.
INSTANTIATE_TEST_SUITE_P(
    Table, CustomerCheckCases,
    testing::Values(
        TCheckCase{"AllGood", Input("Żabka", "526-000-12-46", true, "44051401359", "Wrocław", 161), {}},
        TCheckCase{"EverythingWrong",
                   Input("  ", "5260001247", true, "44051401358", "ul. Długa 1", 0),
                   {TCustomerCheck::NoName, TCustomerCheck::SuspectedNip, TCustomerCheck::SuspectedPesel,
                    TCustomerCheck::NoCountry}},
        TCheckCase{"EuPrefixPassesWithoutChecksum", Input("Müller", "DE123456789", true, "", "", 0), {}},
        TCheckCase{"OtherKindIsNotVerified", Input("Acme", "12345", false, "", "", 0), {}},
        TCheckCase{"SimplifiedNeedsNoName", Input("", "5260001246", true, "", "", 0, true), {}},
        TCheckCase{"BlankAddressNeedsNoCountry", Input("Acme", "", true, "", " \n ", 0), {}}),
    [](const testing::TestParamInfo<TCheckCase>& param) { return std::string(param.param.name); });

TEST(CustomerChecks, OnlyTheMissingNameIsAnError)
{
    EXPECT_FALSE(IsCustomerPrompt(TCustomerCheck::NoName));
    // The checks are named one by one, so a check added to the enumeration is covered only when it
    // is listed here too.
    for (const TCustomerCheck check :
         {TCustomerCheck::SuspectedNip, TCustomerCheck::SuspectedPesel, TCustomerCheck::NoCountry}) {
        EXPECT_TRUE(IsCustomerPrompt(check));
    }
    EXPECT_STREQ(CustomerCheckMessageKey(TCustomerCheck::NoCountry), "NoCountryPrompt");
}

// The value 123 is too short for a PESEL, so the empty result shows that peselUsed alone switches
// the check off. Country 0 adds no failure because the address is empty.
TEST(CustomerChecks, AnUnusedPeselIsNotChecked)
{
    TCustomerInput input = Input("Acme", "", true, "123", "", 0);
    input.peselUsed = false;
    EXPECT_TRUE(FailedCustomerChecks(input).empty());
}

} // namespace
