// The country and tax-number kind a party without a country gets from its number or the company's
// default: VAT prefixes name their country (EL Greece), the non-union scheme's EU numbers none, and
// only a valid Polish NIP names Poland.
#include "client/commons/countries/DefaultCountry.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace Clientcommons;
using Gxdataspace::TCustomer;

// The ids must suit IsEuCountryId, which NipTypeOfCountry asks directly, not through the test's
// lookup: 64 must count as a member state and 190 must not.
constexpr std::uint32_t Greece = 64;
constexpr std::uint32_t Germany = 142;
constexpr std::uint32_t UnitedStates = 190;
constexpr std::uint32_t NorthernIreland = 242;

// Takes the place of the countries dictionary; an unlisted code gives 0, as TCountryIdOfCode
// demands. Greece is listed only as GR, so the EL row passes only through the VAT prefix rule.
std::uint32_t TestCountryId(std::string_view code)
{
    // std::less<> lets find compare the string_view directly, without building a std::string.
    static const std::map<std::string, std::uint32_t, std::less<>> ids{
        {"PL", PolandCountryId}, {"GR", Greece}, {"DE", Germany}, {"US", UnitedStates}, {"XI", NorthernIreland}};
    const auto found = ids.find(code);
    return found == ids.end() ? 0 : found->second;
}

struct TCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* nip;
    bool autoSearch;
    std::uint32_t defaultCountry;
    std::uint32_t country;
    std::uint32_t nipType;
};

class DefaultCountryCases : public testing::TestWithParam<TCase>
{};

TEST_P(DefaultCountryCases, SetBothCountriesAndTheKind)
{
    const TCase& c = GetParam();
    TCustomer party;
    party.Prop<"nip">().SetValue(c.nip);
    // NipTypeOfCountry never gives 9, so a 9 afterwards shows that the field was not written.
    party.Prop<"nip_type">().SetValue(9);
    ApplyDefaultCountry(&party, {.autoSearch = c.autoSearch, .defaultCountry = c.defaultCountry}, TestCountryId);
    EXPECT_EQ(party.Prop<"country">().GetValue(), c.country);
    EXPECT_EQ(party.Prop<"correspondence_country">().GetValue(), c.country);
    EXPECT_EQ(party.Prop<"nip_type">().GetValue(), c.nipType);
}

// The NIP rows take the United States as default, so Poland can come only from the number. For
// 526-000-12-46 the weighted sum of the first nine digits is 127, and 127 mod 11 is 6, the last
// digit; ending in 7 the number is invalid and the default applies, with kind 4.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultCountryCases,
    testing::Values(TCase{"GreekPrefixEL", "EL 123456789", true, PolandCountryId, Greece, 2},
                    TCase{"LowerCaseGermanPrefix", "de-123 456 789", true, PolandCountryId, Germany, 2},
                    TCase{"NonUnionSchemeEU", "EU372000041", true, PolandCountryId, 0, 9},
                    TCase{"NipWithDashes", "526-000-12-46", true, UnitedStates, PolandCountryId, 1},
                    TCase{"PolishPrefix", "PL5260001246", true, UnitedStates, PolandCountryId, 1},
                    TCase{"InvalidNipTakesTheDefault", "526-000-12-47", true, UnitedStates, UnitedStates, 4},
                    TCase{"UnknownPrefixTakesTheDefault", "ZZ12345", true, Germany, Germany, 2},
                    TCase{"NorthernIrelandPrefix", "XI123456789", true, PolandCountryId, NorthernIreland, 2},
                    TCase{"EmptyNipTakesTheDefault", "", true, Germany, Germany, 2},
                    TCase{"NoSearchTakesTheDefault", "EL123456789", false, PolandCountryId, PolandCountryId, 1},
                    TCase{"DefaultZeroLeavesTheParty", "", true, 0, 0, 9},
                    TCase{"DefaultZeroNoMatch", "123", true, 0, 0, 9}),
    [](const testing::TestParamInfo<TCase>& param) { return std::string(param.param.name); });

TEST(DefaultCountry, APartyWithACountryIsLeftAlone)
{
    // Each round sets one column on a fresh party, to show that either alone stops the defaults.
    for (const unsigned column : {446u, 447u}) {
        SCOPED_TRACE(column);
        TCustomer party;
        party.Prop<"nip">().SetValue("DE123456789");
        party.Prop<"nip_type">().SetValue(4);
        party.FindProperty(column)->SetAsUtf8("190");
        ApplyDefaultCountry(&party, {.autoSearch = true, .defaultCountry = PolandCountryId}, TestCountryId);
        // The number would give kind 2 and the default kind 1, so a remaining 4 shows that neither
        // was applied.
        EXPECT_EQ(party.Prop<"nip_type">().GetValue(), 4u);
        EXPECT_EQ(party.FindProperty(column)->AsUtf8(), "190");
    }
    // A null party must be accepted; the check is that the call returns.
    ApplyDefaultCountry(nullptr, {.autoSearch = true, .defaultCountry = PolandCountryId}, TestCountryId);
}

TEST(DefaultCountry, ThirdPartiesGetItExceptTheDeletedOnes)
{
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TThirdPartiesList list;
    Gxdataspace::TThirdParty& kept = *list.AddNew();
    kept.GetParty()->Prop<"nip">().SetValue("EL123456789");
    Gxdataspace::TThirdParty& deleted = *list.AddNew();
    // With the inserted state cleared, MarkDeletedOrRemove keeps the entry in the list, marked as
    // deleted.
    deleted.SetInserted(false);
    list.MarkDeletedOrRemove(&deleted);
    // Stops the test if the entry was removed, as the skip would then go untested and the
    // reference is used again below.
    ASSERT_EQ(list.GetItemCount(), 2);
    ApplyDefaultCountryToThirdParties(list, {.autoSearch = true, .defaultCountry = PolandCountryId}, TestCountryId);
    EXPECT_EQ(kept.GetParty()->Prop<"country">().GetValue(), Greece);
    // This party has no tax number, so without the skip it would get the default, 161.
    EXPECT_EQ(deleted.GetParty()->Prop<"country">().GetValue(), 0u);
}

} // namespace
