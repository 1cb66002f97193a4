// The metadata window's requests as operations: the connection guard before the window, a month
// queried in UTC, a month's export of one, two or three parts as one ZIP fetched only once the
// caller agreed after the export was complete, or nothing once a part fails.
#include "KsefOperationsFixture.h"

#include "client/ksef/operations/KsefInvoiceQueries.h"
#include "testsupport/ksef/TestZip.h"

#include <gtest/gtest.h>

namespace KsefOperationsTest {
namespace {

using namespace Ksef2operations;

// Each test starts with its own fake KSeF and a client that is not yet authorised, so request
// counts begin at zero and a test must call Authenticate before it queries or exports. The helper
// below adds a count of downloads per part, which shows when a part was fetched and how often.
class KsefInvoiceQueries : public KsefOperationsFixture
{
protected:
    // The parts' addresses lie outside the API.
    std::size_t PartFetches(int ordinalNumber) const
    {
        // The paths are compared whole, so part 1 is never mixed up with a part 10. The == binds
        // tighter than ?:, so each request adds 1 or 0.
        std::size_t fetches = 0;
        for (const auto& request : fake.Requests())
            fetches += request.Path == "/exports/part-" + std::to_string(ordinalNumber) ? 1 : 0;
        return fetches;
    }
};

TEST_F(KsefInvoiceQueries, TheMetadataWindowComesOnlyWithAConnection)
{
    // Without an authorisation the call shows the connection window instead and returns false.
    // Authenticate later empties the shown prompts, so the second list holds the metadata window
    // alone.
    EXPECT_FALSE(ShowKsef2InvoicesMetadata(context));
    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Connection"}));

    Authenticate();
    EXPECT_TRUE(ShowKsef2InvoicesMetadata(context));
    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Metadata"}));
}

TEST_F(KsefInvoiceQueries, AMonthGoesOutInUtcAndOneInvoiceComesDownWhole)
{
    Authenticate();
    const TKsefMonthQuery march{2025, 3, 1, 0, 0};

    const auto pages = QueryKsef2Month(context, march);
    ASSERT_TRUE(pages.has_value());
    EXPECT_EQ(pages->Pages.size(), 1u);
    // Both ends of the month are Polish local time, with different offsets because the clocks
    // change on 30 March 2025. Midnight on 1 March is UTC+1, so 23:00 on 28 February; 23:59:59 on
    // 31 March is UTC+2, so 21:59:59.
    const std::string body = fake.RequestsTo("POST /invoices/query/metadata").back().Body;
    EXPECT_NE(body.find("\"from\": \"2025-02-28T23:00:00Z\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"to\": \"2025-03-31T21:59:59Z\""), std::string::npos) << body;

    const auto invoice = DownloadKsef2Invoice(context, KsefTest::TFakeKsef::KsefNumber);
    ASSERT_TRUE(invoice.has_value());
    EXPECT_EQ(*invoice, KsefTest::TFakeKsef::SampleInvoice());
}

TEST_F(KsefInvoiceQueries, AMonthsExportOfAnyPartsComesBackAsTheOneZipTheyAreCutFrom)
{
    Authenticate();
    for (int parts = 1; parts <= 3; ++parts) {
        fake.SetExportParts(parts);
        // The fake's log grows over all three rounds, so the callback compares with this count
        // rather than with zero: in round two part 1 has already been fetched once.
        const std::size_t partsBefore = PartFetches(1);
        std::size_t statusesAsked = 0;
        const std::optional<std::string> zip = ExportKsef2Month(context, {2025, 3}, false, [&] {
            statusesAsked = fake.RequestsTo("GET /invoices/exports/{referenceNumber}").size();
            EXPECT_EQ(PartFetches(1), partsBefore) << "a part fetched before asking";
            return true;
        });
        ASSERT_TRUE(zip.has_value()) << ::testing::PrintToString(prompts.shown);
        EXPECT_GT(statusesAsked, 0u);
        EXPECT_EQ(*zip, KsefTest::TFakeKsef::ExportZip()) << parts;
        const auto files = KsefTest::UnzipAll(*zip);
        ASSERT_EQ(files.size(), 2u) << parts;
        EXPECT_EQ(files[0].first, std::string(KsefTest::TFakeKsef::KsefNumber) + ".xml");
        EXPECT_EQ(files[0].second, KsefTest::TFakeKsef::SampleInvoice());
        EXPECT_EQ(files[1].first, "_metadata.json");
        // The highest part is new in each round, so one fetch is exact. Part 1 would not do here,
        // as round three fetches it for the third time.
        EXPECT_EQ(PartFetches(parts), 1u) << parts;
    }
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
}

TEST_F(KsefInvoiceQueries, AnExportOfNoPartsIsEmptyAndADeclinedOneFetchesNothing)
{
    Authenticate();
    fake.SetExportParts(0);
    bool asked = false;
    // The lambda assigns and returns true in one step. Even an export without parts asks, and its
    // result is an empty string, which differs from the nullopt of a declined or failed export.
    const std::optional<std::string> none = ExportKsef2Month(context, {2025, 3}, false, [&] { return asked = true; });
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(asked);
    EXPECT_EQ(*none, "");

    fake.SetExportParts(2);
    EXPECT_FALSE(ExportKsef2Month(context, {2025, 3}, false, [] { return false; }).has_value());
    EXPECT_EQ(PartFetches(1), 0u);
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
}

TEST_F(KsefInvoiceQueries, AFailedPartOrExportShowsWhyAndGivesNothing)
{
    Authenticate();
    fake.SetExportParts(3);
    // Only the last of three parts is damaged, so two good parts must not come back as a shortened
    // ZIP.
    fake.TamperExportPart(3);
    EXPECT_FALSE(ExportKsef2Month(context, {2025, 3}, false, [] { return true; }).has_value());
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_TRUE(prompts.shown.back().starts_with("CryptoFailure: ")) << prompts.shown.back();

    // The refusal arrives inside an HTTP 200 answer: the code in the body decides, and its
    // description and code make up the text the user sees.
    fake.Script("GET /invoices/exports/{referenceNumber}",
                {200, "{\"status\":{\"code\":415,\"description\":\"Brak możliwości eksportu\"}}"});
    EXPECT_FALSE(ExportKsef2Month(context, {2025, 3}, false, [] { return true; }).has_value());
    EXPECT_EQ(prompts.shown.back(), "Exception: Brak możliwości eksportu (415).");
}

} // namespace
} // namespace KsefOperationsTest
