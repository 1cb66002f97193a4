// The metadata window's requests as operations: the connection guard before the window, a month
// queried in UTC, and a month's export of three parts as one ZIP, or nothing once a part fails.
#include "KsefOperationsFixture.h"

#include "client/ksef/operations/KsefInvoiceQueries.h"
#include "testsupport/ksef/TestZip.h"

#include <gtest/gtest.h>

namespace KsefOperationsTest {
namespace {

using namespace Ksef2operations;

class KsefInvoiceQueries : public KsefOperationsFixture
{
};

TEST_F(KsefInvoiceQueries, TheMetadataWindowComesOnlyWithAConnection)
{
    EXPECT_FALSE(ShowKsef2InvoicesMetadata(context));
    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Connection"}));

    Authenticate();
    EXPECT_TRUE(ShowKsef2InvoicesMetadata(context));
    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Metadata"}));
}

TEST_F(KsefInvoiceQueries, AMonthGoesOutInUtcAndItsExportComesBackAsOneZip)
{
    Authenticate();
    const TKsefMonthQuery march{2025, 3, 1, 0, 0};

    const auto pages = QueryKsef2Month(context, march);
    ASSERT_TRUE(pages.has_value());
    EXPECT_EQ(pages->Pages.size(), 1u);
    const std::string body = fake.RequestsTo("POST /invoices/query/metadata").back().Body;
    EXPECT_NE(body.find("\"from\": \"2025-02-28T23:00:00Z\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"to\": \"2025-03-31T21:59:59Z\""), std::string::npos) << body;

    fake.SetExportParts(3);
    const std::optional<std::string> zip = ExportKsef2Month(context, march, false);
    ASSERT_TRUE(zip.has_value()) << ::testing::PrintToString(prompts.shown);
    const auto files = KsefTest::UnzipAll(*zip);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].first, std::string(KsefTest::TFakeKsef::KsefNumber) + ".xml");
    EXPECT_EQ(files[1].first, "_metadata.json");
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});

    const auto invoice = DownloadKsef2Invoice(context, KsefTest::TFakeKsef::KsefNumber);
    ASSERT_TRUE(invoice.has_value());
    EXPECT_EQ(*invoice, KsefTest::TFakeKsef::SampleInvoice());
}

TEST_F(KsefInvoiceQueries, AFailedPartOrExportShowsWhyAndGivesNothing)
{
    Authenticate();
    fake.SetExportParts(3);
    fake.TamperExportPart(3);
    EXPECT_FALSE(ExportKsef2Month(context, {2025, 3}, false).has_value());
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_TRUE(prompts.shown.back().starts_with("CryptoFailure: ")) << prompts.shown.back();

    fake.Script("GET /invoices/exports/{referenceNumber}",
                {200, "{\"status\":{\"code\":415,\"description\":\"Brak możliwości eksportu\"}}"});
    EXPECT_FALSE(ExportKsef2Month(context, {2025, 3}, false).has_value());
    EXPECT_EQ(prompts.shown.back(), "Exception: Brak możliwości eksportu (415).");
}

} // namespace
} // namespace KsefOperationsTest
