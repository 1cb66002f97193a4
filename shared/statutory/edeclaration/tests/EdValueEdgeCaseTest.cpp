// The edge cases of the generated types as one table: a text set on a fresh value of a version's
// code is stored (as which text) or refused (with which failure).
#include "EdFactories.h"

#include "shared/xmlschema/tree/XsdExceptions.h"

#include <gtest/gtest.h>

namespace {

// How SetText ends: it returns true, throws EXsdInvalidValueFormat or throws EXsdValueOutOfRange.
enum class TOutcome { Stored, InvalidFormat, OutOfRange };

// One row: a text given to a fresh value of a type code in a version, and what has to come of it.
struct TEdgeCase
{
    std::string Version;
    // The same number can behave differently from version to version, so it has a meaning only
    // together with Version.
    int Code;
    std::string Input;
    TOutcome Outcome;
    std::string Stored; // when Stored; empty: the input
};

// Short names for the table's fourth column; inside TEdgeCase the name Stored is the field
// instead.
constexpr auto Stored = TOutcome::Stored;
constexpr auto InvalidFormat = TOutcome::InvalidFormat;
constexpr auto OutOfRange = TOutcome::OutOfRange;

// The rows also fix the order of the checks. In version 4 code 160 cuts PLN to PL before its
// pattern is tried, so it is stored. In version 10 code 162 refuses PL by its pattern
// (InvalidFormat), while AB passes the pattern and fails on the list (OutOfRange). Patterns ignore
// case but lists do not: pl is stored for code 161 in version 4 and is out of range for code 160
// in version 10. The listed codes are not trimmed either, so "0202 " is refused.
const TEdgeCase EdgeCases[] = {
    // Lengths: tokens and strings are cut (Coerce), and the length acts before the pattern.
    {"eDElem_v10_0E", 156, std::string(66, 'u'), Stored, std::string(65, 'u')},
    {"eDElem_v10_0E", 156, "", InvalidFormat, ""},
    {"eDElem_v4_0E", 160, "PLN", Stored, "PL"},
    {"eDElem_v4_0E", 162, "PLN", InvalidFormat, ""},
    {"eDElem_v10_0E", 150, std::string(40, 'n'), Stored, ""},
    {"eDElem_v4_0E", 150, std::string(40, 'n'), Stored, std::string(30, 'n')},
    {"eDStruct_v12_0E", 168, std::string(2000, 't'), Stored, ""},
    {"eDStruct_v12_0E", 168, std::string(2001, 't'), Stored, std::string(2000, 't')},
    {"eDStruct_v12_0E", 168, "", InvalidFormat, ""},
    // Bytes and integers refuse what lies outside; decimals are clamped.
    {"eDElem_v10_0E", 143, "5", OutOfRange, ""},
    {"eDElem_v10_0E", 143, "0", OutOfRange, ""},
    {"eDElem_v10_0E", 142, "12", Stored, ""},
    {"eDElem_v10_0E", 142, "13", OutOfRange, ""},
    {"eDElem_v10_0E", 131, "150", Stored, "100.00"},
    {"eDElem_v10_0E", 136, "-1.5", Stored, "0.00"},
    {"eDElem_v10_0E", 135, "-1.5", Stored, "0.00"},
    {"eDElem_v10_0E", 138, "-1", OutOfRange, ""},
    {"eDElem_v10_0E", 163, "3", OutOfRange, ""},
    {"eDElem_v10_0E", 165, "1", Stored, ""},
    {"eDElem_v10_0E", 165, "2", OutOfRange, ""},
    // Years and dates: 2030 in versions 4 to 6, 2050 in 8 and 10 as their files say, 2090 and 2100 in 12.
    {"eDElem_v5_0E", 141, "2030", Stored, ""},
    {"eDElem_v6_0E", 141, "2031", OutOfRange, ""},
    {"eDElem_v5_0E", 139, "2030-12-31", Stored, ""},
    {"eDElem_v6_0E", 139, "2031-01-01", OutOfRange, ""},
    {"eDElem_v8_0E", 141, "2050", Stored, ""},
    {"eDElem_v10_0E", 141, "2051", OutOfRange, ""},
    {"eDElem_v8_0E", 139, "2031-01-01", Stored, ""},
    {"eDElem_v10_0E", 139, "2050-12-31", Stored, ""},
    {"eDElem_v10_0E", 139, "2051-01-01", OutOfRange, ""},
    {"eDStruct_v12_0E", 141, "2090", Stored, ""},
    {"eDStruct_v12_0E", 141, "2091", OutOfRange, ""},
    {"eDStruct_v12_0E", 139, "2100-12-31", Stored, ""},
    {"eDStruct_v12_0E", 139, "2101-01-01", OutOfRange, ""},
    // Patterns: the whole alternation is anchored; the match ignores case.
    {"eDElem_v10_0E", 147, "123456789", Stored, ""},
    {"eDElem_v10_0E", 147, "12345678901234", Stored, ""},
    {"eDElem_v10_0E", 147, "123456789AB", InvalidFormat, ""},
    {"eDElem_v10_0E", 162, "PL", InvalidFormat, ""},
    {"eDElem_v10_0E", 162, "DE", Stored, ""},
    {"eDElem_v10_0E", 162, "AB", OutOfRange, ""},
    {"eDElem_v10_0E", 164, "12/34", Stored, ""},
    {"eDElem_v10_0E", 164, "1/234", InvalidFormat, ""},
    {"eDElem_v10_0E", 144, "a b@c", Stored, ""},
    {"eDElem_v4_0E", 144, "a b@c", InvalidFormat, ""},
    {"eDElem_v4_0E", 161, "pl", Stored, ""},
    // The elementary country code: the pattern alone in version 4, the included list from version 5.
    {"eDElem_v4_0E", 160, "XX", Stored, ""},
    {"eDElem_v5_0E", 160, "XX", OutOfRange, ""},
    {"eDElem_v10_0E", 160, "pl", OutOfRange, ""},
    {"eDElem_v10_0E", 160, "EL", OutOfRange, ""},
    {"eDElem_v8_0E", 160, "UK", OutOfRange, ""},
    {"eDElem_v8_0E", 160, "XI", Stored, ""},
    {"eDElem_v6_0E", 160, "XI", OutOfRange, ""},
    {"eDElem_v6_0E", 160, "SS", Stored, ""},
    {"eDElem_v5_0E", 160, "SS", OutOfRange, ""},
    {"eDElem_v10_0E", 162, "EL", OutOfRange, ""},
    // Country codes: exact members only.
    {"eDKodyKraj_v13_0E", 240, "XU", Stored, ""},
    {"eDKodyKraj_v4_1E", 240, "XI", OutOfRange, ""},
    {"eDKodyKraj_v4_1E", 240, "AN", Stored, ""},
    {"eDKodyKraj_v5_0E", 240, "SX", OutOfRange, ""},
    {"eDKodyKraj_v6_0E", 240, "SX", Stored, ""},
    {"eDKodyKraj_v6_0E", 240, "XU", OutOfRange, ""},
    {"eDKodyKraj_v8_0E", 240, "GR", Stored, ""},
    {"eDKodyKraj_v8_0E", 240, "Pl", OutOfRange, ""},
    {"eDKodyKraj_v8_0E", 240, " PL", OutOfRange, ""},
    {"eDKodyKraj_v8_0E", 240, "PL ", OutOfRange, ""},
    {"eDKodyKraj_v8_0E", 240, "", OutOfRange, ""},
    {"eDKodyKraj_v8_0E", 240, "EU", OutOfRange, ""},
    {"eDKodyKraj_v13_0E", 240, "POL", OutOfRange, ""},
    // Country features.
    {"eDKodyCechKraj_v3_0E", 224, "PL", Stored, ""},
    {"eDKodyCechKraj_v3_0E", 225, "EL", Stored, ""},
    {"eDKodyCechKraj_v3_0E", 225, "GR", OutOfRange, ""},
    {"eDKodyCechKraj_v3_0E", 225, "UK", OutOfRange, ""},
    {"eDKodyCechKraj_v3_0E", 225, "pl", OutOfRange, ""},
    {"eDKodyCechKraj_v3_0E", 225, " PL", OutOfRange, ""},
    {"eDKodyCechKraj_v3_0E", 225, "XJ", Stored, ""},
    {"eDKodyCechKraj_v3_0E", 226, "TVD", Stored, ""},
    {"eDKodyCechKraj_v3_0E", 226, "XAU", OutOfRange, ""},
    {"eDKodyCechKraj_v3_0E", 226, "ZMW", OutOfRange, ""},
    {"eDKodyCechKraj_v3_0E", 227, "PLN", Stored, ""},
    {"eDKodyCechKraj_v3_0E", 228, "PLN", OutOfRange, ""},
    {"eDKodyCechKraj_v3_0E", 228, "EEK", Stored, ""},
    {"eDKodyCechKraj_v3_0E", 229, "tr", Stored, ""},
    {"eDKodyCechKraj_v3_0E", 229, "no", OutOfRange, ""},
    {"eDKodyCechKraj_v3_0E", 229, "PL", OutOfRange, ""},
    // Tax offices: four digits of a listed office.
    {"eDUs_v4_0E", 192, "0202", Stored, ""},
    {"eDUs_v8_0E", 192, "202", OutOfRange, ""},
    {"eDUs_v8_0E", 192, "0202 ", OutOfRange, ""},
    {"eDUs_v6_0E", 192, "3024", OutOfRange, ""},
    {"eDUs_v5_0E", 192, "", OutOfRange, ""},
};

TEST(EdValue, EdgeCasesOfEveryFamily)
{
    for (const TEdgeCase& c : EdgeCases) {
        // Each row gets a new value, so no row depends on what an earlier one stored.
        const auto value = EdTest::FactoryNamed(c.Version)->CreateValue(c.Code, nullptr);
        // A row whose code the version does not answer stops the test here, before the value is
        // used.
        ASSERT_NE(value, nullptr) << c.Version << " " << c.Code;
        // The text of the untouched value, kept so that the refused rows can show that nothing
        // changed.
        const std::string before = value->GetText();
        // Names the row in each message; the input is cut to 20 characters because some rows hold
        // up to 2001.
        const std::string label = c.Version + " " + std::to_string(c.Code) + " \"" + c.Input.substr(0, 20) + "\"";
        switch (c.Outcome) {
        case TOutcome::Stored:
            EXPECT_TRUE(value->SetText(c.Input)) << label;
            // An empty Stored means that the input comes back unchanged, so 12 for code 142 is
            // expected as 12, while 150 for code 131 is expected as 100.00.
            EXPECT_EQ(value->GetText(), c.Stored.empty() ? c.Input : c.Stored) << label;
            break;
        case TOutcome::InvalidFormat:
            // The kind of exception matters here: the text fails on its form, such as its pattern
            // or a missing minimum length.
            EXPECT_THROW(value->SetText(c.Input), Xsd::EXsdInvalidValueFormat) << label;
            // A refused text must leave the old one in place, not a half-changed or empty value.
            EXPECT_EQ(value->GetText(), before) << label;
            break;
        case TOutcome::OutOfRange:
            // The text has an acceptable form but lies outside the limits or the list, such as
            // month 13 or country XX from version 5 on.
            EXPECT_THROW(value->SetText(c.Input), Xsd::EXsdValueOutOfRange) << label;
            // The same rule as for a wrong format: the value still holds what it held before the
            // call.
            EXPECT_EQ(value->GetText(), before) << label;
            break;
        }
    }
}

} // namespace
