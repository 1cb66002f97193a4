// Pages of an invoice-metadata query: the example reply of KSeF's API description read with exact
// amounts, pages appended in order, missing or mistyped members empty, refused pages appending nothing.
#include "shared/statutory/ksef/model/KsefInvoicesMetadata.h"

#include "shared/foundation/application/Exceptions.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ksef::TKsefInvoicesMetadata;
using Velmocommons::Currency;

// The text of the JSON object that starts at from, as written (strings may hold braces).
std::string ObjectTextAt(const std::string& text, std::size_t from)
{
    // Counts the braces open outside strings. For {"a":{"b":"}"}} it goes 1, 2, passes over the
    // quoted brace, then 1 and 0, where the text is cut. The closing brace lowers the count within
    // its condition, so an inner one needs no further step.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string early.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return text.substr(from, i - from + 1);
        }
    }
    // Also reached when the start is npos, as the loop then never runs; a missing example in the
    // API description ends here too.
    throw std::runtime_error("unclosed JSON object");
}

// The reply's example as the API description writes it: its numbers as KSeF sends them.
std::string ExamplePage()
{
    const std::string api = TestSupport::ReadFile(TestSupport::OfficialSchemaFile("ksef-api/open-api.json"));
    // Finds the first reference to the reply's schema and takes the first example after it, so the
    // result depends on the order of the description's text.
    const std::size_t reply = api.find("\"$ref\": \"#/components/schemas/QueryInvoicesMetadataResponse\"");
    if (reply == std::string::npos)
        throw std::runtime_error("no reply of the metadata query in the API description");
    const std::size_t example = api.find("\"example\":", reply);
    return ObjectTextAt(api, api.find('{', example));
}

// The count is in ten-thousandths: Money(352606300) is 35260.63.
Currency Money(std::int64_t scaled)
{
    return Currency::FromScaled(scaled);
}

// Takes the items as ready JSON text, parted by commas where there are several. AddFromJson looks
// only at the invoices key, so hasMore has no effect on the result.
std::string PageOf(const std::string& items)
{
    return "{\"hasMore\": false, \"invoices\": [" + items + "]}";
}

// The number is pasted in unescaped, so it must hold no quotes or backslashes.
std::string Numbered(const std::string& number)
{
    return "{\"ksefNumber\": \"" + number + "\"}";
}

// Keeps order and repeats, so one comparison checks which invoices are listed, how often and in
// what sequence.
std::vector<std::string> Numbers(const TKsefInvoicesMetadata& metadata)
{
    std::vector<std::string> numbers;
    for (const auto& invoice : metadata.Invoices)
        numbers.push_back(invoice.ksefNumber);
    return numbers;
}

// Reads numbers as the API description itself writes them. The three amounts of the first invoice
// also agree with each other: 35260.63 + 8109.94 = 43370.57.
TEST(KsefInvoicesMetadata, TheApiExampleReadsWithExactAmounts)
{
    TKsefInvoicesMetadata metadata;
    metadata.AddFromJson(ExamplePage());
    ASSERT_EQ(metadata.Invoices.size(), 2u);
    // A reference into the vector, which holds because no page is appended after this point.
    const auto& first = metadata.Invoices[0];
    EXPECT_EQ(first.ksefNumber, "5555555555-20250828-010080615740-E4");
    EXPECT_EQ(first.invoiceNumber, "FA/KUDYO1a7dddfe-610e-4843-84ba-6b887e35266e");
    EXPECT_EQ(first.issueDate, "2025-08-27");
    EXPECT_EQ(first.invoicingDate, "2025-08-28T09:22:13.3881234+00:00");
    EXPECT_EQ(first.acquisitionDate, "2025-08-28T09:22:56.3881234+00:00");
    EXPECT_EQ(first.permanentStorageDate, "2025-08-28T09:23:01.388123+00:00");
    EXPECT_EQ(first.seller.nip, "5555555555");
    EXPECT_EQ(first.seller.name, "Test Company 1");
    EXPECT_EQ(first.buyer.identifier.type, "Nip");
    EXPECT_EQ(first.buyer.identifier.value, "7352765225");
    EXPECT_EQ(first.buyer.name, "Test Company 4");
    EXPECT_EQ(first.netAmount, Money(352606300));
    EXPECT_EQ(first.grossAmount, Money(433705700));
    EXPECT_EQ(first.vatAmount, Money(81099400));
    EXPECT_EQ(first.currency, "PLN");
    EXPECT_EQ(first.invoicingMode, "Offline");
    EXPECT_EQ(first.invoiceType, "Vat");
    EXPECT_EQ(first.formCode.systemCode, "FA (3)");
    EXPECT_EQ(first.formCode.schemaVersion, "1-0E");
    EXPECT_EQ(first.formCode.value, "FA");
    EXPECT_FALSE(first.isSelfInvoicing);
    EXPECT_FALSE(first.hasAttachment);
    EXPECT_EQ(first.invoiceHash, "mkht+3m5trnfxlTYhq3QFn74LkEO69MFNlsMAkCDSPA=");
    const auto& second = metadata.Invoices[1];
    EXPECT_EQ(second.invoiceNumber, "5265877635-20250925-010020A0A242-0A");
    EXPECT_EQ(second.buyer.identifier.value, "3225081610");
    EXPECT_EQ(second.invoicingMode, "Online");
    EXPECT_TRUE(second.hasAttachment);
}

// A stands on both pages, so dropping repeats or sorting by number would change the expected five.
TEST(KsefInvoicesMetadata, PagesAppendInPageOrder)
{
    TKsefInvoicesMetadata metadata;
    metadata.AddFromJson(PageOf(Numbered("A") + "," + Numbered("B") + "," + Numbered("C")));
    metadata.AddFromJson(PageOf(Numbered("D") + "," + Numbered("A")));
    EXPECT_EQ(Numbers(metadata), (std::vector<std::string>{"A", "B", "C", "D", "A"}));
}

TEST(KsefInvoicesMetadata, PagesWithoutAnInvoicesArrayAppendNothing)
{
    // The key missing, null, an object in place of the array, an empty array, and an array as the
    // root. The last is accepted by the parser but has no keys to look up.
    for (const char* page : {"{}", "{\"invoices\": null}", "{\"invoices\": {\"ksefNumber\": \"A\"}}",
                             "{\"invoices\": []}", "[{\"ksefNumber\": \"A\"}]"}) {
        SCOPED_TRACE(page);
        TKsefInvoicesMetadata metadata;
        metadata.AddFromJson(page);
        EXPECT_TRUE(metadata.Invoices.empty());
    }
}

TEST(KsefInvoicesMetadata, MissingOrMistypedMembersReadAsEmptyZeroOrFalse)
{
    TKsefInvoicesMetadata metadata;
    // Three items: an empty object, a bare number, and an object whose members have wrong types.
    // Nothing is converted: the text "12.50" is no amount, the text "true" is not true, and
    // neither is the number 1.
    metadata.AddFromJson(PageOf(
        "{}, 7, {\"ksefNumber\": 5, \"seller\": \"Firma\", \"buyer\": {\"name\": \"Jan\"}, \"netAmount\": \"12.50\","
        " \"grossAmount\": null, \"vatAmount\": true, \"isSelfInvoicing\": \"true\", \"hasAttachment\": 1,"
        " \"formCode\": [\"FA\"]}"));
    // Stops the test on a wrong count, as the last check indexes the third record.
    ASSERT_EQ(metadata.Invoices.size(), 3u);
    for (const auto& invoice : metadata.Invoices) {
        EXPECT_EQ(invoice.ksefNumber, "");
        EXPECT_EQ(invoice.seller.nip, "");
        EXPECT_EQ(invoice.seller.name, "");
        EXPECT_EQ(invoice.buyer.identifier.type, "");
        EXPECT_EQ(invoice.buyer.identifier.value, "");
        EXPECT_EQ(invoice.netAmount, Currency());
        EXPECT_EQ(invoice.grossAmount, Currency());
        EXPECT_EQ(invoice.vatAmount, Currency());
        EXPECT_EQ(invoice.formCode.value, "");
        EXPECT_FALSE(invoice.isSelfInvoicing);
        EXPECT_FALSE(invoice.hasAttachment);
    }
    // The buyer is an object without an identifier: its name is still read, while the identifier's
    // members come out empty.
    EXPECT_EQ(metadata.Invoices[2].buyer.name, "Jan");
}

TEST(KsefInvoicesMetadata, AmountsAreExactMoney)
{
    // The amounts are JSON text and not C++ doubles, so the parser's own reading is part of what
    // is tested. Scaled counts ten-thousandths: 1230.5 is 12305000. The cases cover integers, an
    // exponent, negative values and an amount of sixteen digits.
    const struct
    {
        const char* Json;
        std::int64_t Scaled;
    } cases[] = {
        {"1230.5", 12305000},
        {"1230", 12300000},
        {"-17.25", -172500},
        {"0.1", 1000},
        {"1e3", 10000000},
        {"12345678901.23", 123456789012300},
        {"922337203685.4775", 9223372036854775},
        {"0.00005", 1}, // more decimals than money holds: rounded half away from zero
        {"-0.00005", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        TKsefInvoicesMetadata metadata;
        metadata.AddFromJson(PageOf(std::string("{\"netAmount\": ") + c.Json + "}"));
        ASSERT_EQ(metadata.Invoices.size(), 1u);
        EXPECT_EQ(metadata.Invoices[0].netAmount, Money(c.Scaled));
    }
}

TEST(KsefInvoicesMetadata, PolishLettersComeOutIntact)
{
    TKsefInvoicesMetadata metadata;
    metadata.AddFromJson(PageOf("{\"seller\": {\"name\": \"Zakład Łódź \\u017c\\u00f3\\u0142\\u0107\"}}"));
    ASSERT_EQ(metadata.Invoices.size(), 1u);
    EXPECT_EQ(metadata.Invoices[0].seller.name, "Zakład Łódź żółć");
}

TEST(KsefInvoicesMetadata, ARefusedPageIsAnErrorAndAppendsNothing)
{
    // The first item is good and only the second fails, so X would be left in the list if records
    // were appended as they are read.
    const std::string tooLarge = PageOf(Numbered("X") + ", {\"ksefNumber\": \"Y\", \"grossAmount\": 1e300}");
    // Empty, cut and non-JSON texts, a bare number that cannot be a root, a page without its
    // opening brace, and the amount out of range.
    for (const std::string& page : {std::string(), std::string("{"), std::string("<invoices/>"),
                                    std::string("42"), PageOf(Numbered("X")).substr(1), tooLarge}) {
        SCOPED_TRACE(page);
        TKsefInvoicesMetadata metadata;
        // A good page comes first, so the last check shows both that the refused page added
        // nothing and that the earlier record is still there.
        metadata.AddFromJson(PageOf(Numbered("A")));
        EXPECT_THROW(metadata.AddFromJson(page), Velmocommons::EConvertError);
        EXPECT_EQ(Numbers(metadata), std::vector<std::string>{"A"});
    }
}

} // namespace
