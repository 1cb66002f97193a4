/*
 * Pins down the rules for currency rates without a window or a server: reading and writing the
 * rate as text, deciding whether a rate is usable or needed at all, building the update and
 * restore requests, and reading the server's reply. A typed rate passes two of them in turn:
 * parsing turns text into a number or nothing, and the usability check then refuses numbers that
 * parse but can't be applied, such as 0.
 */
#include "client/dictionaries/currencies/CurrencyRules.h"

#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Clientdictionaries {
namespace {

// An expected value of nullopt means that the text is no number, which differs from 0.0, the
// result for empty text.
struct TRateTextCase
{
    std::string text;
    std::optional<double> expected;
};

TEST(CurrencyRulesTest, ReadsRatesWithEitherSeparator)
{
    // Either separator is accepted, but only one per text: "4.2,1" is refused. Five decimals round
    // to four, so "4,25675" gives 4.2568, and an exponent as in "1e3" is no rate.
    const std::vector<TRateTextCase> cases{
        {"4,2567", 4.2567},    {"4.2567", 4.2567},      {" 4,2 ", 4.2},
        {"4.25678", 4.2568},   {"4,25675", 4.2568},     {"", 0.0},
        {"   ", 0.0},          {"1 234,5", 1234.5},     {"-0,5", -0.5},
        {"+3", 3.0},           {"4,2,1", std::nullopt}, {"4.2,1", std::nullopt},
        {"abc", std::nullopt}, {"1e3", std::nullopt},   {",", std::nullopt},
    };
    for (const TRateTextCase& c : cases) {
        EXPECT_EQ(RateFromEditText(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(CurrencyRulesTest, WrittenRateReadsBackUnchanged)
{
    for (const double rate : {4.2567, 1234.5, 12345.6789, 0.0001, 1.0}) {
        for (const char* separator : {",", "."}) {
            const std::string text = RateToEditText(rate, separator);
            // Looks for a space and for the byte C2, which begins a UTF-8 no-break space: the text
            // must not group thousands, whichever space the locale uses.
            EXPECT_EQ(text.find_first_of(" \xC2"), std::string::npos) << text;
            EXPECT_EQ(RateFromEditText(text), rate) << text;
        }
    }
    // Four decimals are written even when they are zeros.
    EXPECT_EQ(RateToEditText(1234.5, ","), "1234,5000");
}

TEST(CurrencyRulesTest, RefusesRatesThatWouldBreakAmounts)
{
    struct TCase
    {
        double rate;
        long long denominator;
        bool usable;
    };
    // Both values have to be above zero. 0.0001 is the smallest rate that four decimals can
    // express, and it is usable.
    for (const TCase& c : std::vector<TCase>{{4.2567, 1, true},
                                             {0.0001, 100, true},
                                             {0, 1, false},
                                             {-1, 1, false},
                                             {4.2, 0, false},
                                             {4.2, -1, false}}) {
        EXPECT_EQ(IsUsableRate(c.rate, c.denominator), c.usable) << c.rate << " : " << c.denominator;
    }
}

TEST(CurrencyRulesTest, NeedsRateWhenExactlyOneCurrencyIsHome)
{
    struct TCase
    {
        unsigned document;
        unsigned second;
        bool needed;
    };
    // Id 1 is the home currency and 0 means none. Two foreign currencies, as in 2 and 3, need no
    // rate here, nor do two equal ones.
    for (const TCase& c : std::vector<TCase>{{1, 0, false},
                                             {1, 1, false},
                                             {1, 2, true},
                                             {2, 1, true},
                                             {2, 0, false},
                                             {2, 3, false},
                                             {2, 2, false}}) {
        EXPECT_EQ(IsRateNeeded(c.document, c.second), c.needed) << c.document << " / " << c.second;
    }
}

TEST(CurrencyRulesTest, BuildsTheServerRequests)
{
    const Velmocommons::TDateTime date = *Velmocommons::TryEncodeDate(2026, 3, 9);
    const TRequestFields withNumbers{
        {"action", "51"}, {"exaction", "4"}, {"nbpfld_exchangeratedate", "2026-03-09"}};
    EXPECT_EQ(UpdateRatesRequest(date, true), withNumbers);
    TRequestFields withoutNumbers = withNumbers;
    // Appended last because the fields are compared in order. Naming the columns limits the
    // update; with table numbers the field is left out altogether.
    withoutNumbers.emplace_back("columns", "328;331;330");
    EXPECT_EQ(UpdateRatesRequest(date, false), withoutNumbers);
    EXPECT_EQ(RestoreCurrenciesRequest(), (TRequestFields{{"action", "51"}, {"exaction", "3"}}));
}

TEST(CurrencyRulesTest, ReadsTheRatesUpdateReply)
{
    struct TCase
    {
        std::string reply;
        bool updated;
        std::string message;
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nbpactionreply>";
    // Only OK, with or without a line end, counts as updated. An XML reply never does, even with
    // code 0, whose message is dropped; a message of blanks becomes empty.
    const std::vector<TCase> cases{
        {"OK", true, ""},
        {"OK\r\n", true, ""},
        {head + "<code>2</code><message>Internal error</message><content></content></nbpactionreply>", false,
         "Internal error"},
        {head + "<code>0</code><message></message><content/></nbpactionreply>", false, ""},
        {head + "<code>0</code><message>ignored</message><content/></nbpactionreply>", false, ""},
        {head + "<code>4</code><message>  </message><content/></nbpactionreply>", false, ""},
    };
    for (const TCase& c : cases) {
        const TRatesUpdateOutcome outcome = ReadRatesUpdateReply(c.reply);
        EXPECT_EQ(outcome.updated, c.updated) << c.reply;
        EXPECT_EQ(outcome.message, c.message) << c.reply;
    }
    // Plain text other than OK, XML that breaks off, a reply without its content element and a
    // foreign root element throw instead of passing for a failed update.
    for (const std::string& invalid :
         {std::string("Error"), std::string("<nbpactionreply><code>1"),
          head + "<code>1</code><message>x</message></nbpactionreply>",
          std::string("<other><code>1</code><message>x</message><content/></other>")}) {
        EXPECT_THROW(ReadRatesUpdateReply(invalid), Datacore::EInvalidResponse) << invalid;
    }
}

} // namespace
} // namespace Clientdictionaries
