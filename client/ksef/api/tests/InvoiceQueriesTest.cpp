// The metadata queries, the single download and the exports against the fake KSeF: the pages by
// "hasMore" and "isTruncated", the filter's body, a month's local bounds in UTC, the parts fetched
// outside the API without a token and checked before anything is handed back.
#include "Ksef2Fixture.h"

#include "client/ksef/api/Ksef2Exceptions.h"
#include "testsupport/ksef/TestZip.h"

#include <gtest/gtest.h>

namespace {

using namespace Ksef2client;
using KsefTest::TFakeKsef;

// The fake's endpoint keys hold the method and the path pattern, without the "/v2" prefix and the
// query that a request's Target has. The same key scripts replies and looks up requests.
constexpr const char* QueryEndpoint = "POST /invoices/query/metadata";
constexpr const char* StatusEndpoint = "GET /invoices/exports/{referenceNumber}";

// The arguments go in as raw JSON, so a case can pass "\"true\"" to make the member a string
// instead of a boolean.
std::string Page(const std::string& hasMore, const std::string& isTruncated)
{
    return "{\"hasMore\":" + hasMore + ",\"isTruncated\":" + isTruncated + ",\"invoices\":[]}";
}

class InvoiceQueries : public TKsef2Fixture
{
protected:
    void SetUp() override { Authenticate(); }

    TInvoicesQueryMetadataParams March()
    {
        TInvoicesQueryMetadataParams params;
        const TUtcRange range = LocalMonthInUtc(2025, 3);
        params.From = range.From;
        params.To = range.To;
        return params;
    }
};

TEST_F(InvoiceQueries, PagesFollowHasMoreUntilKsefCutsTheResult)
{
    struct TCase
    {
        std::vector<std::string> pages;
        // How many of the scripted pages must be requested and stored, which is also where the
        // paging has to stop.
        std::size_t received;
        bool truncated;
    };
    // Paging ends when hasMore is not true or isTruncated is true: the second case stops after one
    // page although hasMore is true. In the third, hasMore is the string "true", which does not
    // count as true.
    const TCase cases[] = {
        {{Page("true", "false"), Page("false", "false")}, 2, false},
        {{Page("true", "true")}, 1, true},
        {{Page("\"true\"", "false")}, 1, false},
        {{Page("true", "false"), Page("false", "true")}, 2, true},
    };
    // The fake's request log runs on through the cases, so this marks where the current case's
    // requests begin: 0, 2, 3 and 4.
    std::size_t before = 0;
    for (const TCase& c : cases) {
        for (const std::string& page : c.pages) {
            FFake.Script(QueryEndpoint, {200, page});
        }
        TInvoicesQueryMetadataParams params = March();
        ASSERT_TRUE(FClient.QueryInvoicesMetadata(params));
        EXPECT_EQ(params.Pages, std::vector<std::string>(c.pages.begin(), c.pages.begin() + c.received));
        EXPECT_EQ(params.IsTruncated, c.truncated);
        const auto requests = FFake.RequestsTo(QueryEndpoint);
        ASSERT_EQ(requests.size(), before + c.received);
        for (std::size_t i = 0; i < c.received; ++i) {
            // pageOffset counts pages, not invoices: the second request has 1, not 250.
            EXPECT_EQ(requests[before + i].Target, "/v2/invoices/query/metadata?sortOrder=Asc&pageOffset=" +
                                                       std::to_string(i) + "&pageSize=250");
            // The filter must stay the same from page to page, or the pages would not belong to
            // one result.
            EXPECT_EQ(requests[before + i].Body, requests[before].Body);
        }
        before = requests.size();
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(InvoiceQueries, TheBodyNamesTheKindsAndTheMonthInUtc)
{
    struct TCase
    {
        std::uint8_t kinds;
        int subjectType;
        bool descending;
        std::string expectedKinds;
        std::string subject;
    };
    // Without kinds the invoiceTypes member is left out altogether, while 0x7F sets seven bits and
    // lists seven names. Subject type 4 has no name and gives an empty text.
    const TCase cases[] = {
        {0, 1, false, "", "Subject2"},
        {KindVat | KindKor, 0, true, "\t\"invoiceTypes\": [\"Vat\",\"Kor\"],\r\n", "Subject1"},
        {0x7F, 4, false, "\t\"invoiceTypes\": [\"Vat\",\"Zal\",\"Roz\",\"Upr\",\"Kor\",\"KorZal\",\"KorRoz\"],\r\n", ""},
    };
    for (const TCase& c : cases) {
        TInvoicesQueryMetadataParams params = March();
        params.InvoiceKinds = c.kinds;
        params.SubjectType = c.subjectType;
        params.SortDescending = c.descending;
        ASSERT_TRUE(FClient.QueryInvoicesMetadata(params));
        const KsefTest::TReceivedRequest request = FFake.RequestsTo(QueryEndpoint).back();
        // March 2025 starts in Polish winter time (UTC+1) and ends in summer time (UTC+2), so the
        // bounds shift by one hour and by two: 23:00 on 28 February and 21:59:59 on 31 March.
        EXPECT_EQ(request.Body, "{\r\n\t\"subjectType\": \"" + c.subject + "\",\r\n" + c.expectedKinds +
                                    "\t\"dateRange\": {\r\n\t\t\"dateType\": \"Issue\",\r\n\t\t\"from\": "
                                    "\"2025-02-28T23:00:00Z\",\r\n\t\t\"to\": \"2025-03-31T21:59:59Z\"\r\n\t}\r\n}\r\n");
        EXPECT_NE(request.Target.find(c.descending ? "sortOrder=Desc" : "sortOrder=Asc"), std::string::npos);
    }
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(InvoiceQueries, TheSingleDownloadHandsBackTheBytesAsReceived)
{
    TInvoicesKsefParams params;
    params.KsefNumber = TFakeKsef::KsefNumber;
    ASSERT_TRUE(FClient.GetInvoiceByKsefNumber(params));
    EXPECT_EQ(params.Invoice, TFakeKsef::SampleInvoice());

    // A number that would change the request's path must be refused before anything is sent, so
    // the count below stays at the one earlier download.
    params.KsefNumber = "../auth/sessions/current";
    EXPECT_THROW(FClient.GetInvoiceByKsefNumber(params), Velmocommons::Exception);
    EXPECT_EQ(FFake.RequestsTo("GET /invoices/ksef/{ksefNumber}").size(), 1u);
}

class InvoiceExports : public InvoiceQueries
{
protected:
    // Starts a metadata-only export of March and returns parameters ready for the status call. It
    // also sets FExport, so it has to run before Joined or a part's retrieval. EXPECT_TRUE is used
    // because ASSERT_TRUE needs a function returning void.
    TInvoicesExportsStatusParams Started()
    {
        TInvoicesExportParams start;
        const TUtcRange range = LocalMonthInUtc(2025, 3);
        start.From = range.From;
        start.To = range.To;
        start.OnlyMetadata = true;
        EXPECT_TRUE(FClient.StartInvoicesExport(start));
        FExport = start.Export;
        TInvoicesExportsStatusParams status;
        status.ReferenceNumber = start.Export->ReferenceNumber;
        status.Wait = true;
        return status;
    }

    // Every part fetched and joined in order; raises on the first that fails.
    std::string Joined(const TInvoicesExportsStatusParams& status)
    {
        std::string joined;
        for (const TInvoicesExportsStatusPart& part : status.Package.Parts) {
            TInvoicesExportsRetrievePartParams retrieve;
            retrieve.Export = FExport;
            retrieve.Part = part;
            FClient.RetrieveInvoicesExportPart(retrieve);
            joined += retrieve.Content;
        }
        return joined;
    }

    // The export last begun by Started, which each part's retrieval takes; the fixture does not
    // free it.
    TInvoicesExport* FExport = nullptr;
};

TEST_F(InvoiceExports, OneAndThreePartsJoinIntoTheZip)
{
    for (const int parts : {1, 3}) {
        FFake.SetExportParts(parts);
        TInvoicesExportsStatusParams status = Started();
        ASSERT_TRUE(FClient.GetInvoicesExportStatus(status));
        ASSERT_EQ(status.Package.Parts.size(), static_cast<std::size_t>(parts));
        // The parts are slices of one archive, so they are joined before unzipping.
        const auto files = KsefTest::UnzipAll(Joined(status));
        ASSERT_EQ(files.size(), 2u) << parts;
        EXPECT_EQ(files[0].first, std::string(TFakeKsef::KsefNumber) + ".xml");
        EXPECT_EQ(files[0].second, TFakeKsef::SampleInvoice());
        EXPECT_EQ(files[1].first, "_metadata.json");
    }
    const std::string body = FFake.RequestsTo("POST /invoices/exports").back().Body;
    EXPECT_NE(body.find("\t\"onlyMetadata\": true,\r\n"), std::string::npos) << body;
    EXPECT_NE(body.find("\"publicKeyId\": \"key\""), std::string::npos) << body;
    // One export for each pass of the loop: the client keeps the first when the second starts.
    EXPECT_EQ(FClient.InvoicesExports.GetCount(), 2u);
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

TEST_F(InvoiceExports, ATamperedPartOrAPlainAddressGivesNothingBack)
{
    struct TCase
    {
        // The number of the damaged part, counted from 1; 0 damages none, and that case fails on
        // its http address instead.
        int tampered;
        std::string scheme;
    };
    for (const TCase& c : {TCase{2, "https"}, TCase{0, "http"}}) {
        FFake.SetExportParts(3);
        FFake.TamperExportPart(c.tampered);
        FFake.SetExportPartScheme(c.scheme);
        TInvoicesExportsStatusParams status = Started();
        ASSERT_TRUE(FClient.GetInvoicesExportStatus(status));
        // Taken after the status call, so the checks below count only the part's own request: a
        // damaged part is fetched once and then rejected, a plain http address is refused without
        // a request.
        const std::size_t fetched = FFake.Requests().size();
        // Filled beforehand to show that a failed retrieval empties the content instead of leaving
        // old bytes behind.
        std::string content = "untouched";
        TInvoicesExportsRetrievePartParams retrieve;
        retrieve.Export = FExport;
        // Index 1 is part 2, the damaged one; the address case takes the first part.
        retrieve.Part = status.Package.Parts[c.tampered > 0 ? 1 : 0];
        retrieve.Content = content;
        if (c.tampered > 0) {
            EXPECT_THROW(FClient.RetrieveInvoicesExportPart(retrieve), EKsef2CryptoFailure);
            EXPECT_EQ(FFake.Requests().size(), fetched + 1);
        } else {
            EXPECT_THROW(FClient.RetrieveInvoicesExportPart(retrieve), Velmocommons::Exception);
            EXPECT_EQ(FFake.Requests().size(), fetched);
        }
        EXPECT_TRUE(retrieve.Content.empty()) << c.scheme;
    }
}

TEST_F(InvoiceExports, AFailedExportNamesItsCodeAndDetails)
{
    struct TCase
    {
        std::string status;
        std::string message;
    };
    // The message is the description, the code in brackets, then each detail ended by a full stop:
    // code 415 with "a" and "b" ends in "(415). a. b.".
    const TCase cases[] = {
        {"{\"code\":210,\"description\":\"Eksport w toku wstrzymany\"}", "Eksport w toku wstrzymany (210)."},
        {"{\"code\":415,\"description\":\"Błąd eksportu\",\"details\":[\"a\",\"b\"]}", "Błąd eksportu (415). a. b."},
    };
    TInvoicesExportsStatusParams status = Started();
    for (const TCase& c : cases) {
        FFake.Script(StatusEndpoint, {200, "{\"status\":" + c.status + "}"});
        try {
            FClient.GetInvoicesExportStatus(status);
            // Reached only when the call returns normally; without it a missing exception would
            // let the case pass.
            ADD_FAILURE() << "no error for " << c.status;
        } catch (const EKsef2Exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(InvoiceExports, AFurtherRoundStartsThroughTheWaitEvent)
{
    TInvoicesExportsStatusParams status = Started();
    status.Tries = 2;
    status.IntervalMs = 5000;
    // Three "in progress" replies against two tries a round: the first round uses up two, and the
    // second gets the third and then the fake's own finished reply.
    for (int i = 0; i < 3; ++i) {
        FFake.Script(StatusEndpoint, {200, "{\"status\":{\"code\":100,\"description\":\"W toku\"}}"});
    }
    std::vector<bool> asked;
    FClient.OnExportStatusWaitExpired = [&asked](TKsef2Client&, bool& stop) {
        asked.push_back(stop);
        // Lets the first request for a further round through and would stop at a second, so a
        // client that went on asking could not loop for ever.
        stop = asked.size() > 1;
    };

    EXPECT_TRUE(FClient.GetInvoicesExportStatus(status));

    // The event came once, and stop was false on arrival, so going on is what happens unless the
    // handler sets it.
    EXPECT_EQ(asked, (std::vector<bool>{false}));
    EXPECT_EQ(FFake.RequestsTo(StatusEndpoint).size(), 4u);
    // Four status requests have three pauses between them, each of the set interval.
    EXPECT_EQ(FPauses, (std::vector<int>{5000, 5000, 5000}));
    EXPECT_FALSE(status.Package.Parts.empty());
}

} // namespace
