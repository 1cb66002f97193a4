// The JPK_V7(3) value types: which codes the factory answers, and one table of texts set on fresh
// values of a code, stored (as which text) or refused (with which failure).
#include "shared/statutory/jpkv7/generated/JpkV7Types.h"

#include "shared/xmlschema/tree/XsdExceptions.h"

#include <gtest/gtest.h>

namespace {

// InvalidFormat and OutOfRange stand for two different exception types. The table tells them
// apart, so a refusal for the wrong reason fails as well.
enum class TOutcome { Stored, InvalidFormat, OutOfRange };

// One text set on a new value of the given code, with what should become of it.
struct TValueCase
{
    int Code;
    std::string Input;
    TOutcome Outcome;
    std::string Stored; // when Stored; empty: the input
};

constexpr auto Stored = TOutcome::Stored;
constexpr auto InvalidFormat = TOutcome::InvalidFormat;
constexpr auto OutOfRange = TOutcome::OutOfRange;

// The well-formed number from which the refused cases of code 331 are made: one lacks the last
// group, one starts with 0, and one has 13 as the month of its date.
const std::string KsefNumber = "5265877635-20260305-0123456789AB-CD";

// Checks which codes yield a value, the concrete class behind two of them, and that enumeration
// lists are not shared between values.
TEST(JpkV7Value, TheFactoryAnswersItsOwnCodesOnly)
{
    JpkV7_v3_0::TJpkV7ValueFactory factory;
    // Mostly codes at the edges of the answered ones: 295 and 297 around 296, 307 just below 308,
    // 314 in the gap between 313 and 315, and 332 just past 331. An unknown code gives null and
    // does not throw.
    for (const int code : {0, 150, 295, 297, 300, 307, 314, 332})
        EXPECT_EQ(factory.CreateValue(code, nullptr), nullptr) << code;
    for (int code : {296, 308, 309, 310, 311, 312, 313})
        EXPECT_NE(factory.CreateValue(code, nullptr), nullptr) << code;
    for (int code = 315; code <= 331; ++code)
        EXPECT_NE(factory.CreateValue(code, nullptr), nullptr) << code;

    const auto country = factory.CreateValue(321, nullptr);
    const auto jpkCountry = factory.CreateValue(322, nullptr);
    // The counts are asserted, not just expected, because the lines below read items 254 and 255,
    // the last two of a list of 256 counted from 0.
    ASSERT_EQ(country->EnumCount(), 256);
    ASSERT_EQ(jpkCountry->EnumCount(), 255);
    EXPECT_EQ(Xsd::TXsdValue::TextOf(country->EnumItem(254)->Value), "XU");
    EXPECT_EQ(Xsd::TXsdValue::TextOf(country->EnumItem(255)->Value), "EL");
    // The casts check the class itself, since a plain value with the right texts would pass the
    // other checks. Code 296 is answered with a type from the eDStruct namespace, not from JpkV7's
    // own.
    EXPECT_NE(dynamic_cast<JpkV7_v3_0::TJpkV7_KodKraju*>(jpkCountry.get()), nullptr);
    EXPECT_NE(dynamic_cast<eDStruct_v12_0E::TeDNaturalny*>(factory.CreateValue(296, nullptr).get()), nullptr);
    // Two values of one code have lists of their own.
    const auto other = factory.CreateValue(321, nullptr);
    // If the list were shared by code, removing PL here would also bring the count of the first
    // value down to 255.
    EXPECT_TRUE(other->RemoveEnumItem(Velmocommons::TMultiVar("PL")));
    EXPECT_EQ(other->EnumCount(), 255);
    EXPECT_EQ(country->EnumCount(), 256);
}

// Date-times are compared with the bounds in UTC: the cases stand a day and a half off them, so that
// they hold in any time zone.
TEST(JpkV7Value, TextsAreStoredOrRefusedByTheirFacets)
{
    // Many cases come in pairs on both sides of a bound: for code 296 the largest number stored
    // has 14 digits, and one more is refused. Stored texts may differ from the input: code 313
    // pads 1234.5 to 1234.50, code 320 cuts 17 characters to 16, code 330 cuts 513 to 512, and
    // code 328 stores 2 as 1. Texts outside a list or a bound are OutOfRange, while texts that are
    // too short or miss the pattern are InvalidFormat.
    const TValueCase cases[] = {
        {296, "0", OutOfRange, ""},
        {296, "1", Stored, ""},
        {296, "99999999999999", Stored, ""},
        {296, "100000000000000", OutOfRange, ""},
        {308, "JPK_VAT", Stored, ""},
        {308, "JPK_FA", OutOfRange, ""},
        {309, "2026-01-30T12:00:00", OutOfRange, ""},
        {309, "2026-02-02T12:00:00", Stored, ""},
        {309, "2050-12-30T12:00:00", Stored, ""},
        {309, "2051-01-02T12:00:00", OutOfRange, ""},
        {310, "2005-12-31", OutOfRange, ""},
        {310, "2006-01-01", Stored, ""},
        {310, "2150-06-30", Stored, ""},
        {329, "2015-12-31", OutOfRange, ""},
        {329, "2016-01-01", Stored, ""},
        {312, "2025", OutOfRange, ""},
        {312, "2026", Stored, ""},
        {312, "2100", Stored, ""},
        {313, "1234.5", Stored, "1234.50"},
        {313, "-0.01", Stored, ""},
        {316, "VAT_RR", Stored, ""},
        {316, "RO", OutOfRange, ""},
        {317, "RO", Stored, ""},
        {317, "MK", OutOfRange, ""},
        {318, "a@b", Stored, ""},
        {318, "ab", InvalidFormat, ""},
        {318, "abc", InvalidFormat, ""},
        {320, "12345678901234567", Stored, "1234567890123456"},
        {321, "GR", Stored, ""},
        {321, "EL", Stored, ""},
        {321, "XX", OutOfRange, ""},
        {322, "EL", Stored, ""},
        {322, "GR", OutOfRange, ""},
        {323, "VAT-7", Stored, ""},
        {324, "VAT-7", OutOfRange, ""},
        {325, "23", Stored, ""},
        {325, "22", OutOfRange, ""},
        {326, "17", Stored, ""},
        {326, "16", OutOfRange, ""},
        {327, "0", Stored, ""},
        {327, "-5", Stored, ""},
        {327, "1", OutOfRange, ""},
        {328, "1", Stored, ""},
        {328, "2", Stored, "1"},
        {330, "", InvalidFormat, ""},
        {330, std::string(513, 'x'), Stored, std::string(512, 'x')},
        // The KSeF number keeps the official pattern: a malformed stored number is refused.
        {331, KsefNumber, Stored, ""},
        {331, "5265877635-20260305-0123456789AB", InvalidFormat, ""},
        {331, "0265877635-20260305-0123456789AB-CD", InvalidFormat, ""},
        {331, "5265877635-20261305-0123456789AB-CD", InvalidFormat, ""},
    };
    JpkV7_v3_0::TJpkV7ValueFactory factory;
    for (const TValueCase& c : cases) {
        // Each case gets a value of its own, so a text stored by one case cannot affect the next.
        const auto value = factory.CreateValue(c.Code, nullptr);
        ASSERT_NE(value, nullptr) << c.Code;
        // Taken before the attempt, because a refused text must leave the value exactly as it was,
        // whatever a fresh value of this code holds.
        const std::string before = value->GetText();
        // The input is cut to 40 characters, which keeps the 513-character case readable in a
        // failure message.
        const std::string label = std::to_string(c.Code) + " \"" + c.Input.substr(0, 40) + "\"";
        switch (c.Outcome) {
        case TOutcome::Stored:
            EXPECT_TRUE(value->SetText(c.Input)) << label;
            // An empty Stored in the table means that the text comes back unchanged.
            EXPECT_EQ(value->GetText(), c.Stored.empty() ? c.Input : c.Stored) << label;
            break;
        case TOutcome::InvalidFormat:
            EXPECT_THROW(value->SetText(c.Input), Xsd::EXsdInvalidValueFormat) << label;
            EXPECT_EQ(value->GetText(), before) << label;
            break;
        case TOutcome::OutOfRange:
            EXPECT_THROW(value->SetText(c.Input), Xsd::EXsdValueOutOfRange) << label;
            EXPECT_EQ(value->GetText(), before) << label;
            break;
        }
    }
}

// The older versions: the same factory form with their own codes and bounds.
TEST(JpkV7Value, TheOlderVersionsKeepTheirOwnBounds)
{
    JpkV7_v1_0::TJpkV7ValueFactory first;
    JpkV7_v2_0::TJpkV7ValueFactory second;
    // The code ranges grow with the versions: the first has no 329, and the second answers 329 but
    // neither 330 nor 331.
    EXPECT_EQ(first.CreateValue(329, nullptr), nullptr);
    EXPECT_EQ(second.CreateValue(330, nullptr), nullptr);
    EXPECT_EQ(second.CreateValue(331, nullptr), nullptr);
    EXPECT_NE(second.CreateValue(329, nullptr), nullptr);
    // The rows refer to the two factories above by reference, so the factories have to outlive the
    // table. Stored is a plain bool here and hides the outcome constant of the same name.
    const struct
    {
        Xsd::TXsdValueFactory& Factory;
        int Code;
        std::string Input;
        bool Stored;
    } cases[] = {
        {first, 310, "2030-01-01", true},
        {first, 310, "2030-01-02", false},
        {second, 310, "2030-01-02", true},
        {first, 312, "2020", true},
        {first, 312, "2031", false},
        {second, 312, "2021", false},
        {second, 312, "2031", true},
        {first, 309, "2020-06-29T12:00:00", false},
        {first, 309, "2020-07-02T12:00:00", true},
        {second, 309, "2021-12-30T12:00:00", false},
        {first, 325, "21", true},
        {first, 325, "22", false},
        {second, 325, "22", true},
        {first, 326, "15", true},
        {second, 326, "16", true},
        {second, 326, "17", false},
        {first, 322, "EL", true},
        {second, 322, "GR", false},
    };
    // The rows show bounds that moved. For code 310 the day 2030-01-02 is refused by the first
    // version and stored by the second. For code 326 the second version stores 16 and refuses 17,
    // the reverse of version 3 in the table of the test before.
    for (const auto& c : cases) {
        const auto value = c.Factory.CreateValue(c.Code, nullptr);
        ASSERT_NE(value, nullptr) << c.Code;
        // Any exception counts as a refusal here; the kind of failure is checked in the version 3
        // test only.
        if (c.Stored)
            EXPECT_TRUE(value->SetText(c.Input)) << c.Code << " " << c.Input;
        else
            EXPECT_ANY_THROW(value->SetText(c.Input)) << c.Code << " " << c.Input;
    }
}

} // namespace
