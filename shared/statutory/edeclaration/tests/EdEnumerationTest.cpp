// The shared lists: their spot values, and values that behave as owning their items.
#include "EdFactories.h"

#include "shared/xmlschema/tree/XsdExceptions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One list to check: the type code in a version, its exact length and a few items at known places.
struct TListCase
{
    std::string Version;
    int Code;
    // 0 means that the type carries no list in this version, as code 160 in eDElem_v4_0E.
    int Count;
    std::map<int, std::string> Items; // by index
};

// The items chosen are mostly the ends of a list and the places where versions differ. The last
// index is Count - 1, so XU at 254 closes the 255 countries of version 13. In eDUs_v8_0E the
// neighbours 362 and 363 hold 3023 and 3025, which shows that 3024 is not between them.
const TListCase ListCases[] = {
    {"eDKodyKraj_v13_0E", 240, 255, {{0, "AF"}, {28, "BQ"}, {253, "XI"}, {254, "XU"}}},
    {"eDKodyKraj_v8_0E", 240, 254, {{0, "AF"}, {1, "AX"}, {64, "GR"}, {252, "AE"}, {253, "XI"}}},
    {"eDKodyKraj_v6_0E", 240, 253, {{0, "AF"}, {252, "AE"}}},
    {"eDKodyKraj_v5_0E", 240, 249, {{0, "AF"}, {5, "AO"}, {248, "AE"}}},
    {"eDKodyKraj_v4_1E", 240, 249, {{0, "AF"}, {248, "AE"}}},
    {"eDElem_v5_0E", 160, 249, {{0, "AF"}}},
    {"eDElem_v6_0E", 160, 253, {{252, "AE"}}},
    {"eDElem_v8_0E", 162, 254, {{253, "XI"}}},
    {"eDElem_v10_0E", 160, 254, {{253, "XI"}}},
    {"eDElem_v4_0E", 160, 0, {}},
    {"eDKodyCechKraj_v3_0E", 224, 0, {}},
    {"eDKodyCechKraj_v3_0E", 225, 32, {{0, "AT"}, {10, "EL"}, {31, "MC"}}},
    {"eDKodyCechKraj_v3_0E", 226, 166, {{0, "AED"}, {165, "ZWL"}}},
    {"eDKodyCechKraj_v3_0E", 227, 13, {{0, "BGN"}, {12, "SEK"}}},
    {"eDKodyCechKraj_v3_0E", 228, 12, {{10, "RON"}, {11, "SEK"}}},
    {"eDKodyCechKraj_v3_0E", 229, 25, {{0, "bg"}, {24, "tr"}}},
    {"eDUs_v4_0E", 192, 400, {{0, "0202"}, {399, "3271"}}},
    {"eDUs_v8_0E", 192, 400, {{0, "0202"}, {362, "3023"}, {363, "3025"}, {399, "3271"}}},
    {"eDElem_v10_0E", 167, 3, {{0, "1"}, {1, "2"}, {2, "3"}}},
    {"eDStruct_v12_0E", 166, 2, {{0, "1"}, {1, "2"}}},
};

TEST(EdEnumeration, ListsHoldTheirItemsInOrder)
{
    for (const TListCase& c : ListCases) {
        // The factory is a temporary that is gone after this statement, so the value has to stand
        // without it.
        const auto value = EdTest::FactoryNamed(c.Version)->CreateValue(c.Code, nullptr);
        ASSERT_NE(value, nullptr) << c.Version << " " << c.Code;
        // Through a const reference only const members can be called, so the checks read the list
        // as the constructor left it.
        const Xsd::TXsdValue& shown = *value;
        // The length must hold before items are fetched by index; a shorter list would be read
        // past its end.
        ASSERT_EQ(shown.EnumCount(), c.Count) << c.Version << " " << c.Code;
        for (const auto& [index, text] : c.Items)
            EXPECT_EQ(Xsd::TXsdValue::TextOf(shown.EnumItem(index)->Value), text) << c.Version << " " << index;
        // Only tax offices have labels; no item has a description.
        for (int i = 0; i < shown.EnumCount(); ++i) {
            EXPECT_TRUE(shown.EnumItem(i)->Description.empty());
            // Works both ways: each tax office must have a label, and an item of any other family
            // must have none.
            EXPECT_EQ(shown.EnumItem(i)->Label.empty(), !c.Version.starts_with("eDUs"));
        }
    }
}

TEST(EdEnumeration, TaxOfficesCarryTheirNames)
{
    // A value can be made without an owner, which is enough to look up its list.
    const eDUs_v8_0E::TeDKodUS offices(nullptr);
    EXPECT_EQ(offices.EnumLabelOf("0202"), "URZĄD SKARBOWY W BOLESŁAWCU");
    EXPECT_EQ(offices.EnumLabelOf("3271"), "ZACHODNIOPOMORSKI URZĄD SKARBOWY W SZCZECINIE");
    EXPECT_EQ(offices.EnumLabelOf("1473"), "TRZECI MAZOWIECKI URZĄD SKARBOWY W RADOMIU");
    // A name the table leaves to the official file.
    EXPECT_EQ(offices.EnumLabelOf("0203"), "URZĄD SKARBOWY W BYSTRZYCY KŁODZKIEJ");
    EXPECT_EQ(offices.EnumLabelOf("3025"), "URZĄD SKARBOWY POZNAŃ-WINOGRADY");
    // A code that is not in this version's list gives an empty label, not an exception; 9999 below
    // does the same.
    EXPECT_EQ(offices.EnumLabelOf("3024"), "");
    EXPECT_EQ(offices.EnumLabelOf("9999"), "");
    EXPECT_EQ(offices.EnumDescriptionOf("0202"), "");
    EXPECT_EQ(eDUs_v4_0E::TeDKodUS(nullptr).EnumLabelOf("2806"), "URZĄD SKARBOWY W EŁKU");
}

TEST(EdEnumeration, AChangeTouchesOnlyItsOwnValue)
{
    // One factory makes all three values, so a list changed through the first would show in the
    // others.
    eDKodyKraj_v8_0E::TeDKodyKrajValueFactory factory;
    const auto first = factory.CreateValue(240, nullptr);
    const auto second = factory.CreateValue(240, nullptr);
    EXPECT_TRUE(first->RemoveEnumItem("GR"));
    EXPECT_FALSE(first->HasEnumItem("GR"));
    EXPECT_EQ(first->EnumCount(), 253);
    EXPECT_TRUE(second->HasEnumItem("GR"));
    // Made after the removal and still complete: 254 items against the 253 left in the first
    // value.
    EXPECT_EQ(factory.CreateValue(240, nullptr)->EnumCount(), 254);

    eDUs_v8_0E::TeDKodUS renamed(nullptr);
    EXPECT_TRUE(renamed.SetEnumLabel("0202", "BOLESŁAWIEC"));
    EXPECT_EQ(renamed.EnumLabelOf("0202"), "BOLESŁAWIEC");
    // A new label also stays with its own value; a fresh one shows the name from the table.
    EXPECT_EQ(eDUs_v8_0E::TeDKodUS(nullptr).EnumLabelOf("0202"), "URZĄD SKARBOWY W BOLESŁAWCU");
}

// A later binding derives its own kind and changes the list in its constructor.
class TDerivedCountry : public eDKodyKraj_v8_0E::TeDKodKraju
{
public:
    // The base constructor has filled the list by the time the body runs, so the body can add to
    // it and remove from it.
    explicit TDerivedCountry(Xsd::TXsdAtom* owner) : eDKodyKraj_v8_0E::TeDKodKraju(owner)
    {
        AddEnumItem("EL");
        RemoveEnumItem("GR");
    }
};

TEST(EdEnumeration, ACountryCodeStaysDerivable)
{
    TDerivedCountry derived(nullptr);
    // 254 items, one added and one removed, are 254 again, so the count alone would not show the
    // change; the texts below do.
    EXPECT_EQ(derived.EnumCount(), 254);
    EXPECT_TRUE(derived.SetText("EL"));
    EXPECT_THROW(derived.SetText("GR"), Xsd::EXsdValueOutOfRange);
    // The base class still has GR, so the derived constructor changed a list of its own.
    EXPECT_TRUE(eDKodyKraj_v8_0E::TeDKodKraju(nullptr).HasEnumItem("GR"));
}

} // namespace
