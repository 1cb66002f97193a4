// The FA(3) value types, one table per family: a text set on a fresh value of a code is stored (as
// which text) or refused (with which failure). Negatives are taken from the official schema.
#include "shared/statutory/fa3/generated/KsefFaTypes.h"

#include "shared/xmlschema/tree/XsdExceptions.h"

#include <gtest/gtest.h>

#include <span>

namespace {

// The two refusals are kept apart because SetText reports them by different exceptions: a text
// that does not have the form of the type, and a well-formed one that the type does not admit.
enum class TOutcome { Stored, InvalidFormat, OutOfRange };

struct TValueCase
{
    int Code;
    std::string Input;
    TOutcome Outcome;
    // Because empty stands for the input, a row cannot say that a non-empty input is stored as an
    // empty text. For an empty input both readings agree, as with code 309.
    std::string Stored; // when Stored; empty: the input
};

constexpr auto Stored = TOutcome::Stored;
constexpr auto InvalidFormat = TOutcome::InvalidFormat;
constexpr auto OutOfRange = TOutcome::OutOfRange;

// Runs the rows against one factory but a new value for each, so no row depends on the text of an
// earlier one. A null value ends this function at once, leaving the later rows untried, and fails
// the calling test.
void Expect(std::span<const TValueCase> cases)
{
    KsefFa_v3_0::TKsefFaValueFactory factory;
    for (const TValueCase& c : cases) {
        const auto value = factory.CreateValue(c.Code, nullptr);
        ASSERT_NE(value, nullptr) << c.Code;
        // Taken before the attempt, because a refused text must leave the value as it was; both
        // refusal branches compare against it.
        const std::string before = value->GetText();
        // Inputs run up to 600 characters, so the label shows only the first 30.
        const std::string label = std::to_string(c.Code) + " \"" + c.Input.substr(0, 30) + "\"";
        switch (c.Outcome) {
        case TOutcome::Stored:
            // True is expected even when the text is altered on the way in, by cutting, rounding
            // or conversion to UTC. The next line checks what was really kept.
            EXPECT_TRUE(value->SetText(c.Input)) << label;
            EXPECT_EQ(value->GetText(), c.Stored.empty() ? c.Input : c.Stored) << label;
            break;
        case TOutcome::InvalidFormat:
            // EXPECT_THROW also accepts a class derived from the one named.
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

TEST(KsefFaValue, TheFactoryAnswersItsOwnCodesOnly)
{
    KsefFa_v3_0::TKsefFaValueFactory factory;
    // 297 and 346 are the direct neighbours of the factory's range. An unknown code is answered
    // with null, not with an exception.
    for (const int code : {0, 2, 160, 297, 346})
        EXPECT_EQ(factory.CreateValue(code, nullptr), nullptr) << code;
    // Both ends belong to the range, which makes 48 codes without a gap.
    for (int code = 298; code <= 345; ++code)
        EXPECT_NE(factory.CreateValue(code, nullptr), nullptr) << code;
    // Two calls for one code must give two objects; otherwise two elements of the same type would
    // share one text.
    const auto first = factory.CreateValue(299, nullptr);
    const auto second = factory.CreateValue(299, nullptr);
    EXPECT_NE(first.get(), second.get());
    ASSERT_NE(dynamic_cast<KsefFa_v3_0::TKsefFa_KodWaluty*>(first.get()), nullptr);
    // An assertion that stops the test, because the last item is read below at index 181.
    ASSERT_EQ(first->EnumCount(), 182);
    EXPECT_EQ(Xsd::TXsdValue::TextOf(first->EnumItem(0)->Value), "AED");
    EXPECT_EQ(Xsd::TXsdValue::TextOf(first->EnumItem(181)->Value), "ZWL");
    // The classes derive as the schema's types do, across the elementary types too.
    const auto natural = factory.CreateValue(307, nullptr);
    EXPECT_NE(dynamic_cast<eDElem_v10_0E::TeDNaturalny*>(natural.get()), nullptr);
    const auto phone = factory.CreateValue(328, nullptr);
    EXPECT_NE(dynamic_cast<KsefFa_v3_0::TKsefFa_Znakowy*>(phone.get()), nullptr);
}

// Too long a text is cut at the end and not refused: 600 letters become 512 for code 301, and
// twelve digits become the first nine for code 344. Emptiness depends on the type: 301 refuses it,
// 309 stores it.
TEST(KsefFaValue, Texts)
{
    const TValueCase cases[] = {
        {301, std::string(600, 'a'), Stored, std::string(512, 'a')},
        {301, "", InvalidFormat, ""},
        {309, "", Stored, ""},
        {308, std::string(257, 'z'), Stored, std::string(256, 'z')},
        {328, "+48 12 345 67 890", Stored, "+48 12 345 67 89"},
        {344, "000012345678", Stored, "000012345"},
        {337, std::string(40, 'x'), Stored, std::string(32, 'x')},
        {318, "PL12345", InvalidFormat, ""},
        {318, "12345678901234567890123456", Stored, ""},
    };
    Expect(cases);
}

// Refused inputs mostly differ from a stored one in a single respect. For 317 only the second and
// third digits change, 26 against 00; for 319 lengths 8 and 11 pass while 9 does not; for 342 the
// third character must be a digit. Ignoring letter case concerns the match alone: "atu12345678" is
// kept in small letters.
TEST(KsefFaValue, Patterns)
{
    const TValueCase cases[] = {
        {316, "ATU12345678", Stored, ""},
        {316, "atu12345678", Stored, ""}, // patterns ignore letter case
        {316, "ATU-1234567", InvalidFormat, ""},
        {316, "ABCDEFGHIJKLM", InvalidFormat, ""},
        {317, "5265877635-00001", Stored, ""},
        {317, "5005877635-00001", InvalidFormat, ""},
        {317, "5265877635", InvalidFormat, ""},
        {310, "5265877635-20260301-0123456789AB-CD", Stored, ""},
        {310, "5265877635-20260301-012345-6789AB-CD", Stored, ""},
        {310, "5265877635-20260301-0123456789AB", InvalidFormat, ""},
        {310, "0234567890-20260301-0123456789AB-CD", InvalidFormat, ""},
        {310, "FA/1/2026", InvalidFormat, ""},
        {319, "BPKOPLPW", Stored, ""},
        {319, "BPKOPLPWXXX", Stored, ""},
        {319, "BPKO12PW", InvalidFormat, ""},
        {319, "BPKOPLPWX", InvalidFormat, ""},
        {342, "123ABCDEFGHIJ", Stored, ""},
        {342, "12AABCDEFGHIJ", InvalidFormat, ""},
        {342, "123ABCDEFGHI", InvalidFormat, ""},
    };
    Expect(cases);
}

TEST(KsefFaValue, Numbers)
{
    const TValueCase cases[] = {
        {305, "5", Stored, "5.00"},       {305, "1.127", Stored, "1.13"},
        {305, "12,5", InvalidFormat, ""}, {306, "12.5", Stored, "12.50000000"},
        {311, "1", Stored, "1.000000"},   {322, "100.5", Stored, "100.000000"},
        {322, "-1", Stored, "0.000000"},  {307, "0", OutOfRange, ""},
        {307, "1", Stored, ""},           {336, "3", Stored, ""},
        {336, "2", OutOfRange, ""},
    };
    Expect(cases);
}

// The limits are inclusive, so each is tested with the last value admitted and the first refused:
// 2016-06-30 fails for 312 and 2016-07-01 passes. 2026-02-30 lies between the limits but is no
// calendar day, hence a format failure. For the zone, 05:27:54 at +02:00 less two hours gives
// 03:27:54Z. A given fraction of a second is kept.
TEST(KsefFaValue, DatesAndTimes)
{
    const TValueCase cases[] = {
        {312, "2016-07-01", Stored, ""},
        {312, "2050-01-01", Stored, ""},
        {312, "2016-06-30", OutOfRange, ""},
        {312, "2050-01-02", OutOfRange, ""},
        {313, "2006-01-01", Stored, ""},
        {313, "2005-12-31", OutOfRange, ""},
        {314, "1990-01-01", Stored, ""},
        {312, "2026-02-30", InvalidFormat, ""},
        // Date-times are written in UTC, whatever the zone they were given in.
        {315, "2025-09-01T00:00:00Z", Stored, ""},
        {315, "2050-01-01T23:59:59Z", Stored, ""},
        {315, "2025-08-31T23:59:59Z", OutOfRange, ""},
        {315, "2026-03-22T03:27:54.0792168Z", Stored, ""},
        {315, "2026-03-22T05:27:54+02:00", Stored, "2026-03-22T03:27:54Z"},
        {343, "2021-10-01T00:00:00Z", Stored, ""},
        {343, "2021-09-30T23:59:59Z", OutOfRange, ""},
    };
    Expect(cases);
}

// A text missing from the list counts as out of range, not as a bad format. Close pairs guard
// against mixing up lists: I_42 belongs to 332 but not to 333, and 331 takes "0 KR", "0 WDT" and
// "0 EX" but no bare "0". Code 298 knows Greece as EL, not GR.
TEST(KsefFaValue, Enumerations)
{
    const TValueCase cases[] = {
        {298, "EL", Stored, ""},
        {298, "XI", Stored, ""},
        {298, "GR", OutOfRange, ""},
        {299, "XXX", Stored, ""},
        {299, "EUR", Stored, ""},
        {299, "ZMK", OutOfRange, ""},
        {300, "FA", Stored, ""},
        {300, "FA_RR", OutOfRange, ""},
        {331, "23", Stored, ""},
        {331, "24", OutOfRange, ""},
        {331, "0 KR", Stored, ""},
        {331, "0 WDT", Stored, ""},
        {331, "0 EX", Stored, ""},
        {331, "zw", Stored, ""},
        {331, "oo", Stored, ""},
        {331, "np I", Stored, ""},
        {331, "np II", Stored, ""},
        {331, "0", OutOfRange, ""},
        {332, "I_42", Stored, ""},
        {333, "I_42", OutOfRange, ""},
        {333, "I_63", OutOfRange, ""},
        {333, "B_SPV", Stored, ""},
        {335, "6", OutOfRange, ""},
        {335, "8", Stored, ""},
        {339, "1", Stored, ""},
        {339, "3", OutOfRange, ""},
        {340, "2", Stored, ""},
        {321, "20", Stored, ""},
        {321, "21", OutOfRange, ""},
        {329, "KOR_ZAL", Stored, ""},
        {329, "KOR_ROZLICZ", OutOfRange, ""},
        {345, "txt", Stored, ""},
        {345, "text", OutOfRange, ""},
    };
    Expect(cases);
}

TEST(KsefFaValue, ItemsCarryTheirTexts)
{
    KsefFa_v3_0::TKsefFaValueFactory factory;
    const auto roles = factory.CreateValue(327, nullptr);
    // Stops the test on another count, since index 10 below is the last of eleven.
    ASSERT_EQ(roles->EnumCount(), 11);
    EXPECT_EQ(roles->EnumItem(10)->Label, "Pracownik");
    EXPECT_EQ(roles->EnumItem(6)->Description, "JST - wystawca");
    const auto forms = factory.CreateValue(320, nullptr);
    EXPECT_EQ(forms->EnumItem(0)->Label, "Gotówka");
    // An item may have a label without a description, which then reads as an empty text.
    EXPECT_EQ(forms->EnumItem(0)->Description, "");
    const auto procedures = factory.CreateValue(333, nullptr);
    EXPECT_EQ(procedures->EnumCount(), 6);
}

} // namespace
