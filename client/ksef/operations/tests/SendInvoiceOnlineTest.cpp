// Sending a saved invoice online against the fake KSeF and the business server: the columns the
// send stores (and none other), the status rounds, the UPO, the rejections, a resend after the
// reset, and the retry when the server refuses the update.
#include "KsefOperationsFixture.h"

#include "client/ksef/operations/KsefInvoiceColumns.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "client/ksef/operations/KsefTexts.h"
#include "server/framework/sessions/PasswordHash.h"
#include "shared/datacore/properties/ObjectProperty.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"
#include "testsupport/ksef/TestCrypto.h"
#include "testsupport/network/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace KsefOperationsTest {
namespace {

using Ksef2operations::SendColumns;
using Ksef2operations::SendKsef2InvoiceOnline;

// The braces are part of the route text: the fake takes this same string to queue a scripted reply
// and to list the requests that came in, so it covers the status calls of whichever session and
// invoice.
constexpr const char* StatusEndpoint = "GET /sessions/{referenceNumber}/invoices/{invoiceReferenceNumber}";

// Description and details go into the JSON unescaped, so a quote or backslash in them must already
// be escaped. Details are the inside of an array and bring their own quotes: "Brak P_1","Zły NIP"
// becomes a list of two, while an empty string leaves the member out altogether.
std::string StatusReply(int code, const std::string& description, const std::string& details = {})
{
    return std::string("{\"ordinalNumber\":1,\"invoiceNumber\":\"FV 12/03/2026\",\"referenceNumber\":\"") +
           KsefTest::TFakeKsef::InvoiceReferenceNumber +
           "\",\"invoicingDate\":\"2026-03-14T10:00:05+00:00\",\"status\":{\"code\":" + std::to_string(code) +
           ",\"description\":\"" + description + "\"" +
           (details.empty() ? "" : ",\"details\":[" + details + "]") + "}}";
}

// Reads a column by its number and as text, so one table of cases can compare columns of different
// types. The column must exist in the invoice data, as the found property is used at once.
std::string Text(const Gxdataspace::TBasicInvoice& invoice, std::uint32_t column)
{
    return invoice.GetBasicInvoiceData()->FindProperty(column)->AsString();
}

// Each test starts logged in to the fake KSeF with one saved invoice. The answers to the prompts
// are queued before the send, which then runs to its end in one call; afterwards the tests compare
// the prompts shown, the requests the fake got, the updates the store made and the invoice read
// back.
class SendInvoiceOnline : public KsefOperationsFixture
{
protected:
    void SetUp() override
    {
        KsefOperationsFixture::SetUp();
        // A fatal failure in the base SetUp leaves just that function, not this one. Without the
        // check the lines below would run on a half-built fixture and hide the first error.
        if (HasFatalFailure()) {
            return;
        }
        Authenticate();
        document = SavedInvoice();
    }

    // Tests that loop put a new invoice into document, which destroys the old one, so call this
    // again after such a change and don't keep the reference.
    Gxdataspace::TRegularInvoice& Invoice() { return *document; }

    std::unique_ptr<Gxdataspace::TRegularInvoice> document;
};

// The user previews, agrees to send and declines the status round, so what is stored comes from
// the send alone. One update with one exact column list is expected, and the value set in memory
// below must be missing from the stored copy.
TEST_F(SendInvoiceOnline, StoresExactlyTheColumnsOfTheSend)
{
    // Set in memory only: the send must not carry it to the server.
    Invoice().InvoiceData<"ksef_upo_hash">().SetValue("not stored");
    prompts.previewAnswers = {true};
    prompts.sendAnswers = {true};
    // No to retrieving the status now. A yes would start a status round, with a second update and
    // values in ksef_no and ksef_status_code.
    prompts.confirmAnswers = {false};

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, Invoice(), false)) << ::testing::PrintToString(prompts.shown);

    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Preview", "SendPrompt", "Confirm"}))
        << ::testing::PrintToString(prompts.shown);
    EXPECT_EQ(prompts.shown[1], "SendPrompt: demo");
    // Fatal, because the next line takes the first element.
    ASSERT_EQ(fake.Invoices().size(), 1u);
    const std::string sent = fake.Invoices()[0].Plain;
    // The prolog, the CRLF line ends and the closing line break matter: the hash and the stored
    // content below are compared over these very bytes.
    EXPECT_TRUE(sent.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n")) << sent.substr(0, 60);
    EXPECT_TRUE(sent.ends_with("</Faktura>\r\n"));
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
    // Comparing the whole list of updates catches a column too many, a column missing, a changed
    // order and a second update alike.
    EXPECT_EQ(store.updates, std::vector<std::vector<std::uint32_t>>{SendColumns()});

    // A separate copy read back by id. Checking Invoice() instead would prove nothing about what
    // was saved, since the send changes that object too.
    const auto stored = Stored(Invoice().GetId());
    struct TCase
    {
        std::uint32_t column;
        std::string expected;
    };
    using Ksef2operations::InvoiceDataColumn;
    // The expected reference keeps the first 34 characters of the fake's constant and ends in 01
    // in place of the rest.
    const std::string session = std::string(KsefTest::TFakeKsef::SessionReferenceNumber).substr(0, 34) + "01";
    // Hash and content are both worked out from what the fake received, which ties the stored
    // columns to the document actually sent. The empty ksef_upo_hash shows that "not stored"
    // stayed in memory, and ksef_no is empty because no status has been retrieved yet.
    const TCase cases[] = {
        {InvoiceDataColumn<"ksef_session_ref_no">(), session},
        {InvoiceDataColumn<"ksef_ref_no">(), KsefTest::TFakeKsef::InvoiceReferenceNumber},
        {InvoiceDataColumn<"ksef_invoice_hash">(), KsefTest::Sha256Base64(sent)},
        {InvoiceDataColumn<"ksef_status">(), "1"},
        {InvoiceDataColumn<"ksef_offline_content">(), KsefTest::Base64(sent)},
        {InvoiceDataColumn<"ksef_context_id">(), SellerNip},
        {InvoiceDataColumn<"ksef_context_type">(), "1"},
        {InvoiceDataColumn<"ksef_mode">(), "2"},
        {InvoiceDataColumn<"ksef_seller_nip">(), "5265877635"},
        {InvoiceDataColumn<"ksef_upo_hash">(), ""},
        {InvoiceDataColumn<"ksef_no">(), ""},
    };
    for (const TCase& c : cases) {
        // All cases fail on this same line, so the column number is printed to tell them apart.
        EXPECT_EQ(Text(*stored, c.column), c.expected) << c.column;
    }
    // The test's clock stands still here, so the creation and the update time are equal.
    // UpdatesTheTimeOnlyWhenTheCodeChanges moves it to tell the two apart.
    EXPECT_DOUBLE_EQ(stored->InvoiceData<"ksef_status_creation_time">().GetValue(), now);
    EXPECT_DOUBLE_EQ(stored->InvoiceData<"ksef_status_update_time">().GetValue(), now);
    EXPECT_DOUBLE_EQ(stored->InvoiceData<"ksef_date_of_issue">().GetValue(), issued);
}

// Two scripted replies keep the document in progress; the third status request finds no script
// left and gets the fake's own acceptance. That makes three status requests, after which the
// session is closed and the UPO fetched.
TEST_F(SendInvoiceOnline, FollowsTheStatusUntilAcceptedAndKeepsTheUpo)
{
    // Scripted replies are used up in the order they are queued, one for a request, so 100 comes
    // before 150.
    fake.Script(StatusEndpoint, {200, StatusReply(100, "Przyjęto")});
    fake.Script(StatusEndpoint, {200, StatusReply(150, "Trwa przetwarzanie")});
    prompts.previewAnswers = {true};
    prompts.sendAnswers = {true};
    // Retrieve the status; in progress twice: try again; accepted: retrieve the UPO.
    prompts.confirmAnswers = {true, true, true, true};

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, Invoice(), false)) << ::testing::PrintToString(prompts.shown);

    EXPECT_EQ(prompts.shown.back(), "Notify: The UPO has been successfully retrieved.");
    // Entries 0 and 1 are the preview and the send prompt, so the first question about the status
    // is entry 2 and the first retry is entry 3.
    EXPECT_EQ(prompts.shown[2], "Confirm: The document has been sent to KSeF and awaits further processing. "
                                "Retrieve its processing status now?");
    EXPECT_EQ(prompts.shown[3],
              "Confirm: The document is still being processed. Retry retrieving its status (it "
              "can be done also later)?");
    EXPECT_EQ(fake.RequestsTo(StatusEndpoint).size(), 3u);
    // A final status closes the session on the server and also takes it out of the client's list;
    // both sides are checked, since one could happen without the other.
    EXPECT_EQ(fake.RequestsTo("POST /sessions/online/{referenceNumber}/close").size(), 1u);
    EXPECT_EQ(Client().InteractiveSessions.GetCount(), 0u);
    const auto stored = Stored(Invoice().GetId());
    // The local status runs 0 before a send, 1 once sent, 4 accepted and 5 rejected. It is kept
    // apart from ksef_status_code, which holds KSeF's own code.
    EXPECT_EQ(stored->InvoiceData<"ksef_status">().GetValue(), 4u);
    EXPECT_EQ(stored->InvoiceData<"ksef_status_code">().GetValue(), 200u);
    EXPECT_EQ(stored->InvoiceData<"ksef_no">().GetValue(), KsefTest::TFakeKsef::KsefNumber);
    // The fake's acceptance gives 10:00 at +01:00.
    EXPECT_DOUBLE_EQ(stored->InvoiceData<"ksef_invoicing_date">().GetValue(), 46095.0 + 9.0 / 24);
    // The UPO is stored as Base64, but its hash is taken over the decoded document. Hashing the
    // stored text would give another value.
    const std::string upo = Velmocommons::StrConv_Base64Decode(stored->InvoiceData<"ksef_upo">().GetValue());
    EXPECT_TRUE(upo.find("Potwierdzenie") != std::string::npos) << upo;
    EXPECT_EQ(stored->InvoiceData<"ksef_upo_hash">().GetValue(), KsefTest::Sha256Base64(upo));
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
}

// A VAT RR invoice goes in a session opened for FA_RR(1), whose schema the fake checks it against;
// its status, number and UPO are kept as an FA(3) invoice's are, and the seller KSeF knows it by is
// the farmer.
TEST_F(SendInvoiceOnline, AVatRrInvoiceGoesAsFaRr1AndItsUpoIsKept)
{
    // This invoice is the test's own; the one SetUp saved in document stays unused. With no status
    // scripted, the first status request is already accepted, so two confirmations are enough: the
    // status, then the UPO.
    const std::unique_ptr<Gxdataspace::TRRInvoice> rr = SavedRrInvoice();
    prompts.previewAnswers = {true};
    prompts.sendAnswers = {true};
    prompts.confirmAnswers = {true, true};

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, *rr, false)) << ::testing::PrintToString(prompts.shown);

    EXPECT_EQ(prompts.shown.back(), "Notify: The UPO has been successfully retrieved.");
    const auto opened = fake.RequestsTo("POST /sessions/online");
    ASSERT_EQ(opened.size(), 1u);
    // The match includes the line breaks and tabs of the request body, so a change in its layout
    // alone fails here too.
    EXPECT_NE(opened[0].Body.find(
                  "\"systemCode\": \"FA_RR (1)\",\r\n\t\t\"schemaVersion\": \"1-1E\",\r\n\t\t\"value\": "
                  "\"FA_RR\""),
              std::string::npos)
        << opened[0].Body;
    ASSERT_EQ(fake.Invoices().size(), 1u);
    const std::string sent = fake.Invoices()[0].Plain;
    EXPECT_NE(
        sent.find("<KodFormularza kodSystemowy=\"FA_RR (1)\" wersjaSchemy=\"1-1E\">FA_RR</KodFormularza>"),
        std::string::npos);
    EXPECT_NE(sent.find("<P_12_1>2140.00</P_12_1>"), std::string::npos) << sent;
    // The preview was shown once and with the same bytes that were sent, so the user approved
    // exactly what KSeF got.
    EXPECT_EQ(prompts.previewXmls, std::vector<std::string>{sent});
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});

    // The type has to be named to read back a VAT RR invoice; without it Stored gives the regular
    // kind used in the other tests.
    const auto stored = Stored<Gxdataspace::TRRInvoice>(rr->GetId());
    EXPECT_EQ(stored->InvoiceData<"ksef_status">().GetValue(), 4u);
    EXPECT_EQ(stored->InvoiceData<"ksef_no">().GetValue(), KsefTest::TFakeKsef::KsefNumber);
    EXPECT_EQ(stored->InvoiceData<"ksef_seller_nip">().GetValue(), KsefGeneratorTest::FarmerNip);
    // The content is kept for an online send as well, despite the column's name.
    EXPECT_EQ(Velmocommons::StrConv_Base64Decode(stored->InvoiceData<"ksef_offline_content">().GetValue()),
              sent);
    const std::string upo = Velmocommons::StrConv_Base64Decode(stored->InvoiceData<"ksef_upo">().GetValue());
    // The UPO has to name the schema of the session it came from, here FA_RR (1) with the
    // structure 1-1E.
    EXPECT_NE(upo.find("<NazwaStrukturyLogicznej>1-1E</NazwaStrukturyLogicznej><KodFormularza>FA_RR "
                       "(1)</KodFormularza>"),
              std::string::npos)
        << upo;
    EXPECT_EQ(stored->InvoiceData<"ksef_upo_hash">().GetValue(), KsefTest::Sha256Base64(upo));
}

// A VAT RR invoice whose row names no class or quality breaks the FA_RR(1) schema: the breach is
// shown, with what to fill in and where, and nothing is asked, sent or stored, whatever answers wait.
TEST_F(SendInvoiceOnline, AnRrInvoiceTheSchemaRefusesIsReportedAndNeitherSentNorStored)
{
    const std::unique_ptr<Gxdataspace::TRRInvoice> rr = SavedRrInvoice();
    // Emptied in memory after the save. The generator works from this object, so the row loses the
    // value that the refusal reports as P_6C.
    rr->GetRecords()->GetRecord(0)->GetProduct()->Prop<"symbol">().SetValue("");
    // A yes waits for each question that could follow, so a check that merely warned would let the
    // invoice through and the test would notice.
    prompts.continueAnswers = {true};
    prompts.previewAnswers = {true};
    prompts.sendAnswers = {true};

    EXPECT_FALSE(SendKsef2InvoiceOnline(context, *rr, false));

    // The refusal is the single thing shown: neither the preview nor a question whether to
    // continue comes after it.
    ASSERT_EQ(prompts.Kinds(), std::vector<std::string>{"Refused"})
        << ::testing::PrintToString(prompts.shown);
    EXPECT_NE(prompts.shown[0].find("P_6C"), std::string::npos) << prompts.shown[0];
    EXPECT_NE(prompts.shown[0].find("\"Dodatkowy opis / oznaczenie\""), std::string::npos)
        << prompts.shown[0];
    EXPECT_TRUE(fake.Invoices().empty());
    // No session may be opened either: the schema check comes before the first request of the
    // send, not between opening and sending.
    EXPECT_TRUE(fake.RequestsTo("POST /sessions/online").empty());
    EXPECT_TRUE(store.updates.empty());
    EXPECT_EQ(Stored<Gxdataspace::TRRInvoice>(rr->GetId())->InvoiceData<"ksef_status">().GetValue(), 0u);
}

// KSeF out of reach: the message names the server, keeps the transport's own words apart as its
// details and says by which command the invoice can be issued offline; an invoice already offline
// is told no such thing. Nothing is stored.
TEST_F(SendInvoiceOnline, AnUnreachableKsefIsNamedWithTheOfflineCommand)
{
    // The inner block ends the object's life before the port is used. What is left is a port
    // number that was free a moment ago and on which nothing answers.
    int port = 0;
    {
        const TestSupport::TSilentPort closedAfterwards;
        port = closedAfterwards.Port();
    }
    const std::string address = "https://127.0.0.1:" + std::to_string(port) + "/v2/";
    // Changed after SetUp has authenticated against the fake, so the login is in place and the
    // send itself is what meets the dead address.
    Client().Settings.DemoApiUrl = address;
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "already offline" : "not yet offline");
        // Both passes share the prompts and the invoice; clearing the list keeps the second pass
        // from reading the first one's message.
        prompts.shown.clear();
        prompts.previewAnswers = {true};
        prompts.sendAnswers = {true};
        Invoice().InvoiceData<"ksef_offline">().SetValue(offline);

        EXPECT_FALSE(SendKsef2InvoiceOnline(context, Invoice(), false));

        ASSERT_FALSE(prompts.shown.empty());
        const std::string& said = prompts.shown.back();
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test. The transport's own words after "Details: " differ between systems and are left
        // open.
        EXPECT_EQ(said.rfind("Error: Unable to connect to the KSeF server (" + address + ").\n\nDetails: ", 0), 0u)
            << ::testing::PrintToString(prompts.shown);
        // Compares two truths: the hint must be there when the invoice is not yet offline and must
        // be missing when it already is.
        EXPECT_EQ(said.find(Ksef2operations::KsefCommonsText("OfflineIssueHint")) != std::string::npos,
                  !offline)
            << said;
        EXPECT_TRUE(store.updates.empty());
    }
}

// A correction of a VAT RR invoice goes by the same road as FA_RR(1), of the kind KOR_VAT_RR, and
// the fake checks it against that schema; its UPO is kept and its seller is the farmer.
TEST_F(SendInvoiceOnline, ACorrectionOfAVatRrInvoiceGoesAsFaRr1AndItsUpoIsKept)
{
    const std::unique_ptr<Gxdataspace::TRRInvoice> rr = SavedRrInvoice();
    const std::unique_ptr<Gxdataspace::TCrtInvoice> correction = SavedRrCorrection(*rr);
    // Checked first, because a correction of an ordinary invoice would take the FA(3) way and the
    // failures below would mislead.
    ASSERT_TRUE(correction->IsRrCorrection());
    prompts.previewAnswers = {true};
    prompts.sendAnswers = {true};
    prompts.confirmAnswers = {true, true};

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, *correction, false))
        << ::testing::PrintToString(prompts.shown);

    const auto opened = fake.RequestsTo("POST /sessions/online");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Body.find("\"systemCode\": \"FA_RR (1)\""), std::string::npos) << opened[0].Body;
    ASSERT_EQ(fake.Invoices().size(), 1u);
    const std::string sent = fake.Invoices()[0].Plain;
    EXPECT_NE(sent.find("<RodzajFaktury>KOR_VAT_RR</RodzajFaktury>"), std::string::npos) << sent;
    // The correction names the original by its number, which is why the original is saved first
    // and handed to SavedRrCorrection.
    EXPECT_NE(sent.find("<NrFaKorygowanej>RR 7/03/2026</NrFaKorygowanej>"), std::string::npos) << sent;
    // 100 kg of apples at 2.50 less, with their 7 % refund: -250.00 and -17.50.
    EXPECT_NE(sent.find("<P_12_1>-267.50</P_12_1>"), std::string::npos) << sent;
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});

    const auto stored = Stored<Gxdataspace::TCrtInvoice>(correction->GetId());
    EXPECT_EQ(stored->InvoiceData<"ksef_status">().GetValue(), 4u);
    EXPECT_EQ(stored->InvoiceData<"ksef_seller_nip">().GetValue(), KsefGeneratorTest::FarmerNip);
    const std::string upo = Velmocommons::StrConv_Base64Decode(stored->InvoiceData<"ksef_upo">().GetValue());
    EXPECT_NE(upo.find("<KodFormularza>FA_RR (1)</KodFormularza>"), std::string::npos) << upo;
}

// With start as minute 0, the send falls on minute 1, the first status on 2 and the second on 3.
// The code goes from none to 100 at minute 2 and is still 100 at minute 3, so the update time
// stays at minute 2.
TEST_F(SendInvoiceOnline, UpdatesTheTimeOnlyWhenTheCodeChanges)
{
    fake.Script(StatusEndpoint, {200, StatusReply(100, "Przyjęto")});
    fake.Script(StatusEndpoint, {200, StatusReply(100, "Przyjęto")});
    prompts.previewAnswers = {true};
    prompts.sendAnswers = {true};
    // Retrieve the status, try once more, then stop while the document is still in progress.
    prompts.confirmAnswers = {true, true, false};
    // Times count in days, so a minute is 1/1440 of one.
    constexpr double Minute = 1.0 / 1440;
    // A copy taken before the hook is set, as the hook moves now itself.
    const Velmocommons::TDateTime start = now;
    // A minute passes with every call: open and send (one call), status, status.
    runner.before = [this] { now += Minute; };

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, Invoice(), false));

    const auto stored = Stored(Invoice().GetId());
    EXPECT_EQ(stored->InvoiceData<"ksef_status">().GetValue(), 1u);
    EXPECT_EQ(stored->InvoiceData<"ksef_status_code">().GetValue(), 100u);
    // The tolerance of 1e-6 day is under a tenth of a second, far below the minute that separates
    // the expected times.
    EXPECT_NEAR(stored->InvoiceData<"ksef_status_creation_time">().GetValue(), start + Minute, 1e-6);
    EXPECT_NEAR(stored->InvoiceData<"ksef_status_update_time">().GetValue(), start + 2 * Minute, 1e-6);
    // The send and both status rounds each save, even the last one, which brought no new code.
    EXPECT_EQ(store.updates.size(), 3u);
    // The document is still being processed, so the session stays open for a later query.
    EXPECT_EQ(fake.RequestsTo("POST /sessions/online/{referenceNumber}/close").size(), 0u);
}

// A rejection makes the send return false although the document did reach KSeF. The status and the
// code are stored all the same, and the session is closed.
TEST_F(SendInvoiceOnline, ARejectionStoresStatusFiveAndShowsWhy)
{
    struct TCase
    {
        int code;
        std::string description;
        std::string details;
        std::string shown;
    };
    // The shown text is code, description and a space, then each detail with its own line break.
    // The first case therefore ends in a bare space, which is part of the comparison.
    const TCase cases[] = {
        {440, "Duplikat faktury", "", "Code 440 Duplikat faktury "},
        {450, "Błąd weryfikacji semantyki dokumentu faktury", "\"Brak P_1\",\"Zły NIP\"",
         "Code 450 Błąd weryfikacji semantyki dokumentu faktury Brak P_1\r\nZły NIP\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case needs an invoice not yet sent; the one from the pass before is stored as
        // rejected.
        document = SavedInvoice();
        prompts.shown.clear();
        fake.Script(StatusEndpoint, {200, StatusReply(c.code, c.description, c.details)});
        prompts.previewAnswers = {true};
        prompts.sendAnswers = {true};
        prompts.confirmAnswers = {true};

        EXPECT_FALSE(SendKsef2InvoiceOnline(context, Invoice(), false));

        ASSERT_FALSE(prompts.shown.empty());
        EXPECT_TRUE(
            prompts.shown.back().starts_with("Error: The document has been processed and rejected by KSeF."));
        EXPECT_TRUE(prompts.shown.back().ends_with(c.shown)) << prompts.shown.back();
        const auto stored = Stored(Invoice().GetId());
        EXPECT_EQ(stored->InvoiceData<"ksef_status">().GetValue(), 5u);
        EXPECT_EQ(stored->InvoiceData<"ksef_status_code">().GetValue(), static_cast<std::uint32_t>(c.code));
    }
    // Counted after the loop because the fake keeps its requests across the passes: two
    // rejections, one close each.
    EXPECT_EQ(fake.RequestsTo("POST /sessions/online/{referenceNumber}/close").size(), 2u);
}

// The first send is rejected as a duplicate, the KSeF data are cleared, and the same invoice goes
// again as a plain online one, with nothing in the request that ties it to the first attempt.
TEST_F(SendInvoiceOnline, AResendAfterTheResetGoesOnlineWithoutACorrectedHash)
{
    fake.Script(StatusEndpoint, {200, StatusReply(440, "Duplikat faktury")});
    prompts.previewAnswers = {true, true};
    prompts.sendAnswers = {true, true};
    // The yes retrieves the rejection of the first send; the no ends the second right after
    // sending, at status 1.
    prompts.confirmAnswers = {true, false};
    EXPECT_FALSE(SendKsef2InvoiceOnline(context, Invoice(), false));
    Invoice().ClearKsefData();

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, Invoice(), false)) << ::testing::PrintToString(prompts.shown);

    ASSERT_EQ(fake.Invoices().size(), 2u);
    // Body is the request around the encrypted invoice, where these two members stand; Plain holds
    // the invoice's XML and would not show them.
    EXPECT_EQ(fake.Invoices()[1].Body.find("hashOfCorrectedInvoice"), std::string::npos);
    EXPECT_NE(fake.Invoices()[1].Body.find("\"offlineMode\": false"), std::string::npos)
        << fake.Invoices()[1].Body;
    EXPECT_EQ(Stored(Invoice().GetId())->InvoiceData<"ksef_status">().GetValue(), 1u);
}

// Code 300 ends the processing without a verdict. The user is notified, not asked to retry as for
// 100 and 150; the session is closed and the send counts as done, but the local status stays 1
// beside the stored code.
TEST_F(SendInvoiceOnline, ACodeThatNeitherAcceptsNorRejectsKeepsTheInvoiceSent)
{
    fake.Script(StatusEndpoint, {200, StatusReply(300, "Nieznany")});
    prompts.previewAnswers = {true};
    prompts.sendAnswers = {true};
    prompts.confirmAnswers = {true};

    EXPECT_TRUE(SendKsef2InvoiceOnline(context, Invoice(), false));

    EXPECT_TRUE(
        prompts.shown.back().starts_with("Notify: KSeF finished processing the document with the code 300"))
        << prompts.shown.back();
    EXPECT_EQ(fake.RequestsTo("POST /sessions/online/{referenceNumber}/close").size(), 1u);
    const auto stored = Stored(Invoice().GetId());
    EXPECT_EQ(stored->InvoiceData<"ksef_status">().GetValue(), 1u);
    EXPECT_EQ(stored->InvoiceData<"ksef_status_code">().GetValue(), 300u);
}

TEST_F(SendInvoiceOnline, CancellingBeforeTheSendSendsAndStoresNothing)
{
    struct TCase
    {
        std::deque<bool> preview;
        std::deque<bool> send;
        std::vector<std::string> kinds;
    };
    // In the first case no answer is queued for the send prompt, as a declined preview must end
    // the send before that prompt. One invoice serves both cases because neither changes it.
    const TCase cases[] = {
        {{false}, {}, {"Preview"}},
        {{true}, {false}, {"Preview", "SendPrompt"}},
    };
    for (const TCase& c : cases) {
        prompts.shown.clear();
        prompts.previewAnswers = c.preview;
        prompts.sendAnswers = c.send;
        EXPECT_FALSE(SendKsef2InvoiceOnline(context, Invoice(), false));
        EXPECT_EQ(prompts.Kinds(), c.kinds);
    }
    EXPECT_TRUE(fake.Invoices().empty());
    EXPECT_TRUE(store.updates.empty());
}

// KSeF already has the invoice when the server refuses the update, so the send succeeds whatever
// the user picks. Retrying saves the status once the other session is gone; ignoring leaves status
// 1 in memory and 0 on the server.
TEST_F(SendInvoiceOnline, AnInvoiceAnotherSessionHoldsAsksToRetryAndIgnoringKeepsTheStateInMemory)
{
    // A second user is needed, since it is another session that must hold the invoice.
    Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, actions) "
        "VALUES "
        "('clerk', '" +
        Velmoserver::HashPassword("clerkPass1", 1000) + "', 'Clerk', 1, 'clerk', 1, 65535, 2)");
    struct TCase
    {
        bool retry;
        int attempts;
        std::uint32_t storedStatus;
    };
    // With a retry the first attempt is refused and the second saves, giving 2 attempts and status
    // 1. Without it the single attempt fails and the stored status remains 0.
    for (const TCase& c : {TCase{true, 2, 1}, TCase{false, 1, 0}}) {
        SCOPED_TRACE(c.retry);
        document = SavedInvoice();
        // Logged in anew for each pass, because the hook below ends this session when the retry is
        // asked.
        const std::string other = LogIn("clerk", "clerkPass1");
        ASSERT_FALSE(other.empty());
        // The other session opens the invoice for editing, and closes when the user retries.
        Request(ServerTest::ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + other + "&objecttype=" +
                std::to_string(Invoice().GetTypeId()) + "&mode=1&id=" + std::to_string(Invoice().GetId()));
        // The logout releases the invoice between the two attempts. The session id is captured by
        // value, as the hook stays in the fixture's prompts after this pass and its local string
        // are gone.
        prompts.onRetryAsked = [this, other] {
            Request(ServerTest::ActionForm(Protocol::ActionLogout) + "&sessionid=" + other);
        };
        prompts.shown.clear();
        // The counter adds up over sends, so it starts from zero for each pass.
        store.attempts = 0;
        prompts.previewAnswers = {true};
        prompts.sendAnswers = {true};
        prompts.retryAnswers = {c.retry};

        EXPECT_TRUE(SendKsef2InvoiceOnline(context, Invoice(), false));

        EXPECT_EQ(store.attempts, c.attempts);
        // The question about the status still follows in both cases: a failed save does not cut
        // the send short.
        ASSERT_EQ(prompts.Kinds(),
                  (std::vector<std::string>{"Preview", "SendPrompt", "LocalStorage", "Confirm"}))
            << ::testing::PrintToString(prompts.shown);
        EXPECT_TRUE(
            prompts.shown[2].starts_with("LocalStorage: An error occured when trying to save the current "
                                         "document status to the local storage: "))
            << prompts.shown[2];
        EXPECT_EQ(Invoice().InvoiceData<"ksef_status">().GetValue(), 1u);
        EXPECT_EQ(Stored(Invoice().GetId())->InvoiceData<"ksef_status">().GetValue(), c.storedStatus);
    }
}

} // namespace
} // namespace KsefOperationsTest
