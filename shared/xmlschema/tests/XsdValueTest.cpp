// The facets and the reporting path common to all values: length (in characters), pattern,
// enumeration, the digit and range facets of numbers, Coerce, ReadOnly and the structure's events.
#include "XsdTestSupport.h"

#include "shared/xmlschema/types/XsdByte.h"
#include "shared/xmlschema/types/XsdDate.h"
#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/types/XsdInteger.h"
#include "shared/xmlschema/types/XsdNormalizedString.h"
#include "shared/xmlschema/values/XsdPlainDecimal.h"
#include "shared/xmlschema/values/XsdWhiteSpace.h"

#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace XsdTest;
using Velmocommons::TMultiVar;

namespace {

// Puts the value in directly, without a factory. The returned reference points into the node, so
// it ends when the node's value is replaced or the node goes.
template <class T> T& MakeValue(TXsdElement& node)
{
    node.Value = std::make_unique<T>(&node);
    return static_cast<T&>(*node.Value);
}

// A leaf of a bare schema holding a value of class T, whose facets the test sets.
template <class T> struct TLeaf
{
    // The order of these members matters: Node takes the address of Schema, and Value refers to
    // what is stored in Node. Destruction runs the other way round, so the node is gone before its
    // schema.
    TBareSchema Schema;
    // Type code 0 asks for no value of its own; MakeValue supplies it.
    TXsdElement Node{nullptr, "Leaf", 0, &Schema};
    T& Value = MakeValue<T>(Node);
};

struct TReport
{
    // Kept for comparing addresses only; it does not own the value.
    const TXsdValue* value;
    std::string text;
};

} // namespace

TEST(XsdValue, TooShortTextRaisesAndKeepsThePreviousValue)
{
    TLeaf<TXsdString> leaf;
    leaf.Value.MinLength = 3;
    // Three characters meet the minimum exactly, and this text is what must survive the failed
    // attempt below.
    ASSERT_TRUE(leaf.Value.SetText("abc"));
    try {
        leaf.Value.SetText("ab");
        ADD_FAILURE() << "no exception";
    } catch (const EXsdInvalidValueFormat& error) {
        EXPECT_STREQ(error.what(), "Invalid value format");
    }
    EXPECT_EQ(leaf.Value.GetText(), "abc");
}

TEST(XsdValue, IgnoreValidationStoresUnchangedWithoutAskingTheHandler)
{
    TLeaf<TXsdString> leaf;
    leaf.Value.MinLength = 3;
    bool asked = false;
    // Would record a call, but validation is switched off altogether, which comes before any
    // question to the handler.
    leaf.Schema.OnInvalidValue = [&](TXsdValue&, const std::string&, bool&) { asked = true; };
    leaf.Schema.IgnoreValidation = true;
    EXPECT_TRUE(leaf.Value.SetText("ab"));
    EXPECT_EQ(leaf.Value.GetText(), "ab");
    EXPECT_FALSE(asked);
}

TEST(XsdValue, SuppressingHandlerHearsEachFailedCheckOnce)
{
    TLeaf<TXsdString> leaf;
    leaf.Value.MinLength = 3;
    // "ab" breaks both rules: it has two characters where three are needed, and no digits. Since
    // the handler lets the first failure pass, the checking goes on to the second.
    leaf.Value.Pattern = "^\\d+$";
    std::vector<TReport> reports;
    leaf.Schema.OnInvalidValue = [&](TXsdValue& value, const std::string& text, bool& raise) {
        reports.push_back({&value, text});
        raise = false;
    };
    EXPECT_TRUE(leaf.Value.SetText("ab"));
    ASSERT_EQ(reports.size(), 2U); // too short, and no digits
    EXPECT_EQ(reports[0].value, &leaf.Value);
    EXPECT_EQ(reports[0].text, "ab");
    EXPECT_EQ(leaf.Value.GetText(), "ab");
}

TEST(XsdValue, MaxLengthCutsWholeCharactersOrRefuses)
{
    // Lengths count characters, not bytes: "żółćż" is 5 characters in 10 bytes and fits a limit of
    // 5 exactly. A limit of 0 or -1 means none.
    struct Case
    {
        int maxLength;
        bool coerce;
        const char* input;
        const char* stored; // nullptr: refused
    };
    const Case cases[] = {
        {0, true, "abcdefgh", "abcdefgh"},
        {-1, false, "abcdefgh", "abcdefgh"},
        {5, true, "abcdefgh", "abcde"},
        {5, false, "abcdefgh", nullptr},
        {5, true, "żółćżółć", "żółćż"},
        {5, false, "żółćż", "żółćż"},
        {2, true, "€€€", "€€"},
        {3, false, "ąęść", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        TLeaf<TXsdString> leaf;
        leaf.Value.MaxLength = c.maxLength;
        leaf.Value.Coerce = c.coerce;
        // Too long without Coerce is a refusal, and the value keeps its empty start text. With
        // Coerce the text is cut and never in the middle of a letter, as "€€€" to two signs.
        if (c.stored == nullptr) {
            EXPECT_THROW(leaf.Value.SetText(c.input), EXsdInvalidValueFormat);
            EXPECT_EQ(leaf.Value.GetText(), "");
        } else {
            EXPECT_TRUE(leaf.Value.SetText(c.input));
            EXPECT_EQ(leaf.Value.GetText(), c.stored);
        }
    }
}

TEST(XsdValue, PatternIgnoresCaseWhileEnumerationDoesNot)
{
    TLeaf<TXsdString> leaf;
    leaf.Value.Pattern = "^[A-Z]{2}$";
    // The pattern asks for capitals and still accepts small letters; the digit in "p1" fails it.
    EXPECT_TRUE(leaf.Value.SetText("pl"));
    EXPECT_THROW(leaf.Value.SetText("p1"), EXsdInvalidValueFormat);
    leaf.Value.AddEnumItem("PL");
    // The pattern passes here, so it is the enumeration that refuses, with a different exception
    // class than the format checks use.
    try {
        leaf.Value.SetText("pl");
        ADD_FAILURE() << "no exception";
    } catch (const EXsdValueOutOfRange& error) {
        EXPECT_STREQ(error.what(), "Value out of range");
    }
    EXPECT_TRUE(leaf.Value.SetText("PL"));
    // Not anchored at both ends: the pattern applies as written.
    leaf.Value.Pattern = "^(\\d{9})|(\\d{14})$";
    // The list would refuse the texts below before the patterns could be judged by themselves.
    leaf.Value.Enumeration.clear();
    // The alternatives read as "starts with nine digits" or "ends with fourteen digits", so text
    // after the first nine does no harm.
    EXPECT_TRUE(leaf.Value.SetText("123456789 and more"));
    leaf.Value.Pattern = "([";
    // A pattern that cannot be compiled refuses the text as an invalid format, not with an error
    // of its own.
    EXPECT_THROW(leaf.Value.SetText("x"), EXsdInvalidValueFormat);
}

TEST(XsdValue, APatternOutlivesTheTextItWasGivenAndIsKeptOnce)
{
    TLeaf<TXsdString> first;
    TLeaf<TXsdString> second;
    {
        std::string given = "^[0-9]{3}-[0-9]{2}$";
        first.Value.Pattern = given;
        // Overwrites the string the first pattern came from. The value must have kept its own
        // text, not a view of this one.
        given.replace(0, given.size(), "^x$");
        second.Value.Pattern = std::string("^[0-9]{3}-[0-9]{2}$");
    }
    EXPECT_EQ(first.Value.Pattern.Text(), "^[0-9]{3}-[0-9]{2}$");
    // The same address for both: equal patterns lead to one stored text, even though they were
    // given by different strings.
    EXPECT_EQ(&first.Value.Pattern.Text(), &second.Value.Pattern.Text());
    EXPECT_TRUE(first.Value.SetText("123-45"));
    EXPECT_THROW(first.Value.SetText("12-345"), EXsdInvalidValueFormat);
    // An empty pattern switches the check off, so the text refused just before is accepted.
    first.Value.Pattern = "";
    EXPECT_TRUE(first.Value.Pattern.empty());
    EXPECT_TRUE(first.Value.SetText("12-345"));
}

TEST(XsdValue, EnumerationComparesInTheKindOfTheLeftValue)
{
    TLeaf<TXsdString> leaf;
    // The item's value is a number, while the tests below ask with texts, so the result depends on
    // which side decides the comparison.
    leaf.Value.AddEnumItem(1, "One", "The first");
    // Here the given text is on the left and texts are compared: "01" is not "1". In
    // RemoveEnumItem below the numeric item is on the left, so "01" reads as 1 and matches.
    EXPECT_FALSE(leaf.Value.HasEnumItem("01"));
    EXPECT_TRUE(leaf.Value.HasEnumItem("1"));
    EXPECT_EQ(leaf.Value.EnumLabelOf("1"), "One");
    EXPECT_EQ(leaf.Value.EnumDescriptionOf("1"), "The first");
    EXPECT_EQ(leaf.Value.EnumLabelOf("2"), "");
    // Labelling an item that is not there changes nothing and adds nothing, as the count shows
    // once the only item is removed.
    EXPECT_FALSE(leaf.Value.SetEnumLabel("2", "Two"));
    EXPECT_TRUE(leaf.Value.SetEnumDescription("1", "Changed"));
    EXPECT_EQ(leaf.Value.EnumItem(0)->Description, "Changed");
    EXPECT_EQ(leaf.Value.EnumItem(0)->Owner, &leaf.Value);
    EXPECT_TRUE(leaf.Value.RemoveEnumItem("01"));
    EXPECT_EQ(leaf.Value.EnumCount(), 0);
    EXPECT_FALSE(leaf.Value.RemoveEnumItem("01"));
}

TEST(XsdValue, ASharedEnumerationIsCopiedOnlyWhenItChanges)
{
    // The items of a shared table have no owner. They get one only in a value's own copy, as
    // checked after the removal below.
    const std::vector<TXsdEnumeratedItem> table = {{nullptr, "PL", "Poland", ""}, {nullptr, "DE", "", ""}};
    TLeaf<TXsdString> first;
    TLeaf<TXsdString> second;
    first.Value.UseSharedEnumeration(table);
    second.Value.UseSharedEnumeration(table);
    EXPECT_EQ(first.Value.EnumCount(), 2);
    EXPECT_EQ(first.Value.EnumLabelOf("PL"), "Poland");
    EXPECT_TRUE(first.Value.SetText("DE"));
    EXPECT_THROW(first.Value.SetText("FR"), EXsdValueOutOfRange);
    EXPECT_TRUE(first.Value.SharesEnumeration());
    // A removal that finds nothing is no change, so it must not cost the value its shared table.
    EXPECT_FALSE(first.Value.RemoveEnumItem("FR"));
    EXPECT_TRUE(first.Value.SharesEnumeration());

    // The first real change gives this value its own list of one item. The second value still
    // reads both items from the table.
    EXPECT_TRUE(first.Value.RemoveEnumItem("DE"));
    EXPECT_FALSE(first.Value.SharesEnumeration());
    EXPECT_EQ(first.Value.EnumCount(), 1);
    EXPECT_EQ(first.Value.EnumItem(0)->Owner, &first.Value);
    // Changing a label also makes a copy first: the new label shows in this value, while the table
    // keeps its empty one.
    EXPECT_TRUE(second.Value.SetEnumLabel("DE", "Germany"));
    EXPECT_EQ(second.Value.EnumLabelOf("DE"), "Germany");
    EXPECT_EQ(second.Value.EnumLabelOf("PL"), "Poland");
    EXPECT_EQ(table[1].Label, "");
    EXPECT_EQ(table.size(), 2U);
}

// A table added to a value of no items is read where it stands; to a value with items, its own or
// a type's shared ones, it adds copies after them, as one AddEnumItem each would.
TEST(XsdValue, AddedTablesAreSharedOnlyByValuesOfNoItems)
{
    const std::vector<TXsdEnumeratedItem> table = {{nullptr, "23", "", ""}, {nullptr, "zw", "Exempt", ""}};
    const std::vector<TXsdEnumeratedItem> typeItems = {{nullptr, "np", "", ""}};
    // shared says whether the value should still read a table in place after the call; items gives
    // the expected order, with what was there first in front.
    struct TCase
    {
        const char* name;
        std::vector<std::string> ownItems;
        bool typeTable;
        bool shared;
        std::vector<std::string> items;
    };
    const std::vector<TCase> cases = {
        {"no items", {}, false, true, {"23", "zw"}},
        {"own items", {"8"}, false, false, {"8", "23", "zw"}},
        {"the type's items", {}, true, false, {"np", "23", "zw"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TLeaf<TXsdString> leaf;
        if (c.typeTable)
            leaf.Value.UseSharedEnumeration(typeItems);
        for (const std::string& item : c.ownItems)
            leaf.Value.AddEnumItem(item);
        // The steps before decide the outcome: only a value that has no items yet can take the
        // table as it stands. In the last case, np from the type's table is copied along, so
        // neither table is altered.
        leaf.Value.AddEnumItems(table);
        EXPECT_EQ(leaf.Value.SharesEnumeration(), c.shared);
        std::vector<std::string> items;
        // Goes through the const access, which only reads, so collecting the items does not count
        // as changing them.
        for (int i = 0; i < leaf.Value.EnumCount(); ++i)
            items.push_back(std::as_const(leaf.Value).EnumItem(i)->Value.AsString());
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(leaf.Value.EnumLabelOf("zw"), "Exempt");
        EXPECT_TRUE(leaf.Value.SetText("zw"));
        EXPECT_THROW(leaf.Value.SetText("5"), EXsdValueOutOfRange);
    }
    // Changing the items of a value that reads the table leaves the table as it was.
    TLeaf<TXsdString> leaf;
    leaf.Value.AddEnumItems(table);
    EXPECT_TRUE(leaf.Value.RemoveEnumItem("23"));
    EXPECT_EQ(leaf.Value.EnumCount(), 1);
    EXPECT_EQ(table.size(), 2U);
}

TEST(XsdValue, ReadOnlyAndRefusingBeforeSetHandlersStoreNothing)
{
    TLeaf<TXsdString> leaf;
    int asked = 0;
    leaf.Schema.OnBeforeSetText = [&](TXsdValue&, const std::string&, bool& allow) {
        ++asked;
        allow = false;
    };
    leaf.Value.ReadOnly = true;
    EXPECT_FALSE(leaf.Value.SetText("x"));
    EXPECT_FALSE(leaf.Value.SetValue("x"));
    // ReadOnly comes before the events: both attempts were turned down without calling the
    // handler.
    EXPECT_EQ(asked, 0);
    leaf.Value.ReadOnly = false;
    EXPECT_FALSE(leaf.Value.SetText("x"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(leaf.Value.GetText(), "");
    // The text handler is still refusing, but it guards texts only; a typed value passes it and is
    // stored as "42".
    EXPECT_TRUE(leaf.Value.SetValue(42));
    EXPECT_EQ(leaf.Value.GetText(), "42");
    leaf.Schema.OnBeforeSetValue = [&](TXsdValue&, const TMultiVar& value, bool& allow) {
        allow = value == 7;
    };
    // AssignValue goes through the value event, so 8 is refused and 7 stored.
    EXPECT_FALSE(leaf.Value.AssignValue(8));
    EXPECT_TRUE(leaf.Value.AssignValue(7));
    EXPECT_EQ(leaf.Value.GetText(), "7");
}

TEST(XsdValue, DecimalDigitFacetsCheckOrRound)
{
    struct Case
    {
        int totalDigits;
        int fractionDigits;
        bool coerce;
        const char* input;
        const char* written; // nullptr: refused as an invalid format
    };
    // A facet of -1 is switched off. TotalDigits refuses even with Coerce: "123.456" has six
    // digits against five. The zero before the point does not count, so "0.12345" passes.
    // FractionDigits rounds halves away from zero with Coerce, 10.125 to 10.13 and -10.125 to
    // -10.13, and refuses surplus decimals without it.
    const Case cases[] = {
        {5, -1, true, "123.456", nullptr},
        {5, -1, true, "12.345", "12.345"},
        {5, -1, true, "0.12345", "0.12345"},
        {16, 2, true, "10.125", "10.13"},
        {16, 2, true, "-10.125", "-10.13"},
        {16, 2, true, "1.005", "1.01"},
        {16, 2, false, "10.125", nullptr},
        {16, 2, false, "10.12", "10.12"},
        {-1, 2, true, "7", "7.00"},
        {-1, -1, true, "0.125", "0.125"},
        {16, 2, true, "2469.495", "2469.50"},
        {16, 2, true, "0.0000001", "0.00"},
        {16, 2, false, "0.0000001", nullptr},
        {16, 2, true, "100000000000000000000", "100000000000000000000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        TLeaf<TXsdDecimal> leaf;
        leaf.Value.TotalDigits = c.totalDigits;
        leaf.Value.FractionDigits = c.fractionDigits;
        leaf.Value.Coerce = c.coerce;
        if (c.written == nullptr) {
            EXPECT_THROW(leaf.Value.SetText(c.input), EXsdInvalidValueFormat);
        } else {
            EXPECT_TRUE(leaf.Value.SetText(c.input));
            EXPECT_EQ(leaf.Value.GetText(), c.written);
        }
    }
}

TEST(XsdValue, AnAmountRoundsAsItsDoubleDoes)
{
    // Reference: the amount handed over as the double it reads as.
    std::mt19937_64 random(20261230);
    std::vector<std::int64_t> amounts = {0, 5, -5, 49999, -50000, 125, -125, 999999999999999, -999999999999999,
                                         1000000000000000, -1000000000000000};
    // The draw is made signed before the subtraction; in unsigned arithmetic the lower half would
    // wrap to huge numbers instead of turning negative. The fixed seed makes each run use the same
    // amounts.
    for (int i = 0; i < 20000; ++i)
        amounts.push_back(static_cast<std::int64_t>(random() % 2000000000) - 1000000000);
    for (int fractionDigits = 0; fractionDigits <= 5; ++fractionDigits)
        for (const std::int64_t scaled : amounts) {
            // One amount goes in twice, once as the amount and once as its double. Both the stored
            // number and the text must agree exactly, without a tolerance, at every setting from 0
            // to 5 decimals.
            const TMultiVar amount(Velmocommons::Currency::FromScaled(scaled));
            TLeaf<TXsdDecimal> fromAmount;
            TLeaf<TXsdDecimal> fromDouble;
            fromAmount.Value.FractionDigits = fractionDigits;
            fromDouble.Value.FractionDigits = fractionDigits;
            ASSERT_TRUE(fromAmount.Value.SetValue(amount));
            ASSERT_TRUE(fromDouble.Value.SetValue(static_cast<double>(amount.AsFloat())));
            ASSERT_EQ(fromAmount.Value.GetValue().AsFloat(), fromDouble.Value.GetValue().AsFloat())
                << scaled << " " << fractionDigits;
            ASSERT_EQ(fromAmount.Value.GetText(), fromDouble.Value.GetText()) << scaled << " " << fractionDigits;
        }
}

namespace {

// A decimal text as amounts, quantities and rates are written: sign, leading and trailing zeros,
// up to 17 digits and 17 decimals, so that the plain reading and the general one both get texts.
std::string RandomDecimalText(std::mt19937_64& random)
{
    // A quarter of the texts get a minus. Of the others one in eight gets a plus.
    std::string text = random() % 4 == 0 ? "-" : random() % 8 == 0 ? "+" : "";
    const int whole = static_cast<int>(random() % 18);
    const int fraction = static_cast<int>(random() % 18);
    // A first digit is forced to zero about half the time, which yields texts such as "007.5".
    for (int i = 0; i < whole; ++i)
        text += static_cast<char>('0' + (i == 0 && random() % 2 == 0 ? 0 : random() % 10));
    // The point is needed before decimals or when no digit precedes it. Now and then it is added
    // with nothing after it, as in "12.".
    if (fraction > 0 || whole == 0 || random() % 8 == 0)
        text += '.';
    // The second condition writes one digit when both counts are 0, so the text is never just a
    // sign and a point. The last decimal is often made zero to get trailing zeros.
    for (int i = 0; i < fraction || (whole == 0 && i == 0); ++i)
        text += static_cast<char>('0' + (i + 1 == fraction && random() % 3 == 0 ? 0 : random() % 10));
    return text;
}

// Everything a reading shows from outside: how it ended, what was reported and in which order, the
// number kept and its text. Two ways of reading are equal only if all of these are.
struct TDecimalReading
{
    std::string outcome;
    std::vector<std::string> reports;
    double number = 0;
    std::string written;
};

TDecimalReading ReadDecimal(const std::string& text, int totalDigits, int fractionDigits, bool coerce)
{
    TLeaf<TXsdDecimal> leaf;
    leaf.Value.RangeMode = XsdRangeBoth;
    // The limits lie within reach of the generated texts, so some readings run into them.
    leaf.Value.MinValue = -1e9;
    leaf.Value.MaxValue = 1e12;
    leaf.Value.TotalDigits = static_cast<std::int16_t>(totalDigits);
    leaf.Value.FractionDigits = static_cast<std::int16_t>(fractionDigits);
    leaf.Value.Coerce = coerce;
    TDecimalReading reading;
    leaf.Schema.OnInvalidValue = [&](TXsdValue&, const std::string& reported, bool& raise) {
        reading.reports.push_back(reported);
        // The first report is let through and the second raises. One reading can therefore cover
        // both what follows a tolerated failure and how an exception leaves the value.
        raise = reading.reports.size() > 1;
    };
    try {
        reading.outcome = leaf.Value.SetText(text) ? "stored" : "refused";
    } catch (const std::exception& error) {
        reading.outcome = error.what();
    }
    // Read after an exception as well: a refused text must leave the same number on both ways.
    reading.number = static_cast<double>(leaf.Value.GetValue().AsFloat());
    reading.written = leaf.Value.GetText();
    return reading;
}

} // namespace

TEST(XsdValue, PlainDecimalTextsReadAsBlankPaddedOnesDo)
{
    // Blanks around a text send it the general way; the plain way must end where that one does.
    std::mt19937_64 random(20261230);
    std::vector<std::string> texts = {"0", "-0", "-0.00", "+7", "5.", ".5", "0.005", "1.005", "10.125", "-10.125",
                                      "2469.495", "999999999999999", "-999999999999999", "1000000000000000",
                                      "0.000000000000001", "0.0000000000000001", "123456789.123456",
                                      "00000000000000000012.5", "1200", "100000", "1e3", "1,5", "", ".", "+-1"};
    for (int i = 0; i < 1500; ++i)
        texts.push_back(RandomDecimalText(random));
    // Each text is read with 4 x 5 x 2 = 40 settings, twice each: as it is and with blanks around
    // it.
    const int totals[] = {-1, 3, 9, 18};
    const int fractions[] = {-1, 0, 2, 6, 8};
    int plainRead = 0;
    for (const std::string& text : texts)
        for (const int total : totals)
            for (const int fraction : fractions)
                for (const bool coerce : {true, false}) {
                    const TDecimalReading plain = ReadDecimal(text, total, fraction, coerce);
                    const TDecimalReading padded = ReadDecimal(" " + text + " ", total, fraction, coerce);
                    const std::string trace = text + " " + std::to_string(total) + " " + std::to_string(fraction);
                    // When the text is no decimal, the report quotes the input with its blanks, so
                    // the two lists of reports cannot be equal. The plain reading must then have
                    // reported its own text exactly once.
                    if (!padded.reports.empty() && padded.reports.front() == " " + text + " ") {
                        // Not a decimal at all: each way names the text it was given.
                        ASSERT_EQ(plain.reports, std::vector<std::string>{text}) << trace;
                        continue;
                    }
                    ASSERT_EQ(plain.outcome, padded.outcome) << trace;
                    ASSERT_EQ(plain.reports, padded.reports) << trace;
                    // Needed besides the comparison of numbers, because 0.0 and -0.0 compare equal
                    // and a lost sign in "-0.00" would go unseen.
                    ASSERT_EQ(std::signbit(plain.number), std::signbit(padded.number)) << trace;
                    ASSERT_EQ(plain.number, padded.number) << trace;
                    ASSERT_EQ(plain.written, padded.written) << trace;
                    // Counts only readings stored without any report, as the others say little
                    // about the reading itself.
                    plainRead += plain.outcome == "stored" && plain.reports.empty() ? 1 : 0;
                }
    EXPECT_GT(plainRead, 4000); // the sweep reaches the plain way, not only refusals
}

TEST(XsdValue, DecimalsAreWrittenAsTheFloatTextOfTheirDigits)
{
    // Reference: the locale-free float text with the fraction digits.
    std::mt19937_64 random(20261231);
    std::vector<double> numbers = {0.0, -0.0, 0.005, 1.005, -1.005, 2469.495, 0.1 + 0.2, 999999999999999.0,
                                   1e15, -1e15, 123456789.123456, 1e-15, 5e-16, 1e300, 4.9e-324};
    for (int i = 0; i < 6000; ++i) {
        // Whole numbers of up to 15 digits, divided by a power of ten from 1 to 10^15: numbers
        // with a short decimal form.
        const double units = static_cast<double>(random() % 1'000'000'000'000'000);
        const double digits = static_cast<double>(std::pow(10.0, static_cast<double>(random() % 16)));
        numbers.push_back((random() % 2 == 0 ? 1 : -1) * units / digits);
        // Any 53-bit whole number scaled by a power of two from -90 to 29, which mostly has no
        // short decimal form and has to be left to the general way.
        numbers.push_back(std::ldexp(static_cast<double>(random() % (1ULL << 53)), static_cast<int>(random() % 120) - 90));
    }
    int plainWritten = 0;
    for (const double number : numbers)
        for (int fraction = -1; fraction <= 17; ++fraction) {
            const std::string reference = Velmocommons::FloatToSqlText(number, fraction);
            // The plain writer may decline by returning nothing, and that is no failure. What it
            // does return must equal the reference to the character.
            if (const std::optional<std::string> plain = XsdPlainDecimalText(number, fraction)) {
                ASSERT_EQ(*plain, reference) << number << " " << fraction;
                ++plainWritten;
            }
            TLeaf<TXsdDecimal> leaf;
            leaf.Value.FractionDigits = static_cast<std::int16_t>(fraction);
            // Checked whether or not the plain writer answered, so the value has to choose
            // correctly between the two ways.
            ASSERT_EQ(leaf.Value.FormatValue(TMultiVar(number)), reference) << number << " " << fraction;
        }
    EXPECT_GE(plainWritten, 6000); // each plain decimal at least at its own decimals
}

TEST(XsdValue, DecimalWithTooManyFractionDigitsIsReportedOnBothPaths)
{
    TLeaf<TXsdDecimal> leaf;
    leaf.Value.FractionDigits = 2;
    leaf.Value.Coerce = false;
    std::vector<std::string> texts;
    leaf.Schema.OnInvalidValue = [&](TXsdValue&, const std::string& text, bool& raise) {
        texts.push_back(text);
        raise = false;
    };
    // Two checks look at the decimals, one on the text and one on the number read from it. As the
    // handler does not raise, both run and both quote the same text.
    EXPECT_TRUE(leaf.Value.SetText("10.125"));
    EXPECT_EQ(texts, (std::vector<std::string>{"10.125", "10.125"}));
    EXPECT_EQ(leaf.Value.GetText(), "10.13"); // written with its two decimals
}

TEST(XsdValue, RangesClampWithCoerceAndRefuseWithout)
{
    TLeaf<TXsdDecimal> percent;
    percent.Value.RangeMode = XsdRangeBoth;
    percent.Value.MinValue = 0.0;
    percent.Value.MaxValue = 100.0;
    // Coerce is not set here, so a decimal limits by default: 150 becomes 100, and -1.5 becomes 0.
    // The integers further down refuse by default.
    EXPECT_TRUE(percent.Value.SetText("150"));
    EXPECT_EQ(percent.Value.GetText(), "100");
    EXPECT_TRUE(percent.Value.SetValue(-1.5));
    EXPECT_EQ(percent.Value.GetText(), "0");
    EXPECT_TRUE(percent.Value.SetText("100"));

    TLeaf<TXsdInteger> digits;
    digits.Value.TotalDigits = 3;
    EXPECT_THROW(digits.Value.SetText("1000"), EXsdValueOutOfRange);
    EXPECT_TRUE(digits.Value.SetText("999"));
    EXPECT_TRUE(digits.Value.SetText("-5000"));
    EXPECT_EQ(digits.Value.GetText(), "-5000");

    TLeaf<TXsdInteger> year;
    year.Value.RangeMode = XsdRangeBoth;
    year.Value.MinValue = 1900;
    year.Value.MaxValue = 2030;
    // The bounds belong to the range, so 2030 itself is accepted and 2031 is the first year
    // refused.
    EXPECT_TRUE(year.Value.SetText("2030"));
    EXPECT_THROW(year.Value.SetText("2031"), EXsdValueOutOfRange);
    // Typed values go through the same range check as texts, and after both refusals the last
    // accepted year is still there.
    EXPECT_THROW(year.Value.SetValue(1899), EXsdValueOutOfRange);
    EXPECT_EQ(year.Value.GetText(), "2030");
}

TEST(XsdValue, AValuesOwnBoundLeavesTheSharedBoundOfItsTypeAlone)
{
    TLeaf<TXsdByte> narrowed;
    TLeaf<TXsdByte> plain;
    // Gives this value a bound of its own. The other byte value must go on accepting everything up
    // to 255.
    narrowed.Value.MaxValue = 100;
    EXPECT_THROW(narrowed.Value.SetText("101"), EXsdValueOutOfRange);
    EXPECT_TRUE(plain.Value.SetText("255"));
    EXPECT_THROW(plain.Value.SetText("256"), EXsdValueOutOfRange);
    // Shared again, the type's bound is read once more.
    static const Velmocommons::TMultiVar wide = 200;
    // Sharing replaces the value's own 100, so 200 is now accepted. The bound is static, so it is
    // still there for as long as the value may read it.
    narrowed.Value.MaxValue.Share(wide);
    EXPECT_TRUE(narrowed.Value.SetText("200"));
    EXPECT_THROW(narrowed.Value.SetText("201"), EXsdValueOutOfRange);
    EXPECT_EQ(TXsdValue::TextOf(plain.Value.MaxValue), "255");
}

TEST(XsdValue, DatesStartTodayAndWriteTheEmptyDateAsNothing)
{
    // Fixes the day before the leaf is made, because a date takes its starting value from it.
    // Otherwise a test running over midnight could compare two different days.
    const TestSupport::TFixedToday fixedToday(2024, 2, 29);
    TLeaf<TXsdDate> leaf;
    const Velmocommons::TDateParts today = Velmocommons::DecodeDate(Velmocommons::Now());
    char expected[16];
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", today.year, today.month, today.day);
    EXPECT_EQ(leaf.Value.GetText(), expected);
    // The date number 0 stands for "no date" and is written as an empty text.
    EXPECT_TRUE(leaf.Value.SetValue(TMultiVar::FromDateTime(0)));
    EXPECT_EQ(leaf.Value.GetText(), "");

    // An impossible day let through goes on as the empty date.
    leaf.Value.SetText("2024-01-02");
    leaf.Schema.IgnoreValidation = true;
    // The form is right, but 2023 has no 29 February. With validation off the text is accepted,
    // and the value becomes empty instead of moving to a neighbouring day.
    EXPECT_TRUE(leaf.Value.SetText("2023-02-29"));
    EXPECT_EQ(leaf.Value.GetText(), "");
    // A text that does not match keeps what was there.
    leaf.Value.SetText("2024-01-02");
    // True only says that the text was not refused. Slashes do not fit the form, so no date can be
    // read and the earlier one stays.
    EXPECT_TRUE(leaf.Value.SetText("2024/01/03"));
    EXPECT_EQ(leaf.Value.GetText(), "2024-01-02");
}

TEST(XsdValue, StringTypesTakeTypedValuesAsText)
{
    TLeaf<TXsdString> text;
    EXPECT_TRUE(text.Value.SetValue(42));
    EXPECT_EQ(text.Value.GetText(), "42");
    EXPECT_TRUE(text.Value.SetValue(2.5));
    EXPECT_EQ(text.Value.GetText(), "2.5");

    TLeaf<TXsdNormalizedString> normalized;
    // Each tab, carriage return and line feed turns into one blank, and nothing is merged: the two
    // characters between c and d leave two blanks, and the double blank after a stays.
    EXPECT_TRUE(normalized.Value.SetText("a  b\tc\r\nd"));
    EXPECT_EQ(normalized.Value.GetText(), "a  b c  d");
}

TEST(XsdWhiteSpace, CollapsedTextsStayAsTheyAre)
{
    // Reference: replace, trim, then merge the blanks pair by pair.
    const auto collapsed = [](std::string text) {
        for (char& c : text)
            if (c == '\t' || c == '\n' || c == '\r')
                c = ' ';
        // The ends lose every character up to the blank, control characters such as 0x01 included.
        // The cast matters: bytes of multi-byte letters would be negative as signed characters and
        // would be trimmed away.
        const auto kept = [](char c) { return static_cast<unsigned char>(c) > ' '; };
        text.erase(text.begin(), std::find_if(text.begin(), text.end(), kept));
        // base() turns the reverse position into the one just after the last kept character, where
        // the erasing has to start.
        text.erase(std::find_if(text.rbegin(), text.rend(), kept).base(), text.end());
        // Drops one blank of the first pair and searches again from the front, so three blanks
        // become two and then one. It is slow but plain, which suits a reference.
        for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  "))
            text.erase(at, 1);
        return text;
    };
    std::mt19937_64 random(20261229);
    // The blank is listed twice to make runs of blanks more likely. The letter ł and the no-break
    // space take several bytes each and must come through whole.
    const std::string pieces[] = {"a", "b", " ", " ", "\t", "\n", "\r", "\x01", "ł", "\u00A0"};
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        // Up to 11 pieces, and sometimes none, so that the empty text is covered as well.
        for (std::size_t length = random() % 12; length > 0; --length)
            text += pieces[random() % std::size(pieces)];
        ASSERT_EQ(XsdCollapseWhiteSpace(text), collapsed(text)) << text;
    }
}

TEST(XsdWhiteSpace, ReplaceAndCollapse)
{
    struct Case
    {
        std::string input;
        std::string replaced;
        std::string collapsed;
    };
    // Replacing keeps the number of characters: the carriage return, line feed and blank before c
    // become three blanks. Collapsing then merges them and trims the ends, so a text of blanks
    // alone becomes empty. No-break spaces are left alone by both.
    const Case cases[] = {
        {"  a \t b\r\n c  ", "  a   b   c  ", "a b c"},
        {"line1\r\nline2", "line1  line2", "line1 line2"},
        {"Handcrafted\nWooden", "Handcrafted Wooden", "Handcrafted Wooden"},
        {"", "", ""},
        {"\t\r\n", "   ", ""},
        {"a\u00A0\u00A0b", "a\u00A0\u00A0b", "a\u00A0\u00A0b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(XsdReplaceWhiteSpace(c.input), c.replaced);
        EXPECT_EQ(XsdCollapseWhiteSpace(c.input), c.collapsed);
    }
}
