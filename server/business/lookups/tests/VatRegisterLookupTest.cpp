#include "testsupport/business/LookupTestSupport.h"

#include "shared/protocol/Errors.h"

#include <jansson.h>

using namespace LookupTest;

namespace {

std::string Subject(const std::string& name)
{
    return R"({"name":")" + name +
           R"(","nip":"5260250995","statusVat":"Czynny","regon":"012345678","pesel":null,"krs":null,)"
           R"("residenceAddress":null,"workingAddress":"UL. DŁUGA 1, 00-001 WARSZAWA","representatives":[],)"
           R"("authorizedClerks":[],"partners":[],"registrationLegalDate":"2010-01-04",)"
           R"("registrationDenialBasis":null,"registrationDenialDate":null,"restorationBasis":null,)"
           R"("restorationDate":null,"removalBasis":null,"removalDate":null,)"
           R"("accountNumbers":["61109010140000071219812874"],"hasVirtualAccounts":false})";
}

std::string Result(const std::string& members)
{
    return R"({"result":{)" + members + R"(,"requestDateTime":"31-01-2024 10:15:30","requestId":"aBc\"12"}})";
}

class VatRegisterLookup : public LookupFixture
{
protected:
    void Answer(const httplib::Request& request, httplib::Response& response) override
    {
        if (FLate) {
            RegisterTest::AnswerLate(response);
            return;
        }
        response.status = FStatus;
        // A search by account answers a list of subjects.
        response.set_content(request.target.find("bank-account") == std::string::npos ? FBody : FAccountBody,
                             "application/json");
    }

    std::vector<std::string> Ask(const std::string& fields) const
    {
        return Extended(TExtendedAction::GetVatRegisterEntries, fields);
    }
    TLookupReply Lookup(const std::string& fields) const { return ReadLookupReply(Ask(fields)); }

    int FStatus = 200;
    std::string FBody = Result(R"("subject":)" + Subject(R"(PRZEDSIĘBIORSTWO \"ŁĄCZNOŚĆ\" <&>)"));
    std::string FAccountBody = Result(R"("subjects":[)" + Subject("FIRMA") + "]");
    bool FLate = false;
};

TEST_F(VatRegisterLookup, AFoundSubjectIsAnsweredAsJson)
{
    const TLookupReply reply =
        Lookup("&vatregfld_searchvaluetype=1&vatregfld_nip=5260250995&vatregfld_reportingdate=2024-01-31");
    EXPECT_EQ(reply.Root, "vatregisteractionreply");
    EXPECT_EQ(reply.Code, "0");
    EXPECT_EQ(reply.Message, "");
    ASSERT_EQ(FakeRequests().size(), 1u);
    EXPECT_EQ(FakeRequests()[0].Target, "/api/search/nip/5260250995?date=2024-01-31");

    const std::string head =
        "{\r\n\"searchValue\": 1,\r\n\"nip\": \"5260250995\",\r\n\"regon\": null,\r\n"
        "\"bankAccount\": null,\r\n\"reportingDate\": \"2024-01-31\",\r\n"
        "\"requestDateTime\": \"2024-01-31 10:15:30\",\r\n\"requestId\": \"aBc\\\"12\",\r\n"
        "\"entities\": \r\n[\r\n{\r\n";
    EXPECT_EQ(reply.Content.substr(0, head.size()), head);
    EXPECT_TRUE(reply.Content.ends_with("}\r\n]\r\n}\r\n")) << reply.Content;

    // The content is JSON that gives back every value.
    json_error_t error;
    json_t* document = json_loads(reply.Content.c_str(), 0, &error);
    ASSERT_NE(document, nullptr) << error.text << "\n" << reply.Content;
    json_t* entities = json_object_get(document, "entities");
    ASSERT_EQ(json_array_size(entities), 1u);
    EXPECT_STREQ(json_string_value(json_object_get(json_array_get(entities, 0), "name")),
                 "PRZEDSIĘBIORSTWO \"ŁĄCZNOŚĆ\" <&>");
    EXPECT_STREQ(json_string_value(json_object_get(document, "requestId")), "aBc\"12");
    json_decref(document);
}

TEST_F(VatRegisterLookup, EachKindSearchesItsOwnField)
{
    struct TCase
    {
        const char* fields;
        const char* target;
        const char* line;
    };
    const TCase cases[] = {
        {"&vatregfld_searchvaluetype=2&vatregfld_regon=012345678&vatregfld_nip=1",
         "/api/search/regon/012345678?date=2024-02-01", "\"regon\": \"012345678\",\r\n"},
        {"&vatregfld_searchvaluetype=3&vatregfld_bankaccount=61109010140000071219812874",
         "/api/search/bank-account/61109010140000071219812874?date=2024-02-01",
         "\"nip\": null,\r\n\"regon\": null,\r\n\"bankAccount\": \"61109010140000071219812874\",\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::size_t before = FakeRequests().size();
        const TLookupReply reply = Lookup(std::string(c.fields) + "&vatregfld_reportingdate=2024-02-01");
        EXPECT_EQ(reply.Code, "0");
        ASSERT_EQ(FakeRequests().size(), before + 1);
        EXPECT_EQ(FakeRequests()[before].Target, c.target);
        EXPECT_NE(reply.Content.find(c.line), std::string::npos) << reply.Content;
    }
}

TEST_F(VatRegisterLookup, FailedSearchesAreAnsweredWithTheirCodes)
{
    struct TCase
    {
        int status;
        std::string body;
        const char* code;
        std::string message;
    };
    const TCase cases[] = {
        {400, R"({"code":"WL-113","message":"Pole 'nip' ma <nieprawidłową> długość."})", "2",
         "Service error. Pole 'nip' ma <nieprawidłową> długość."},
        {200, "{\"result\": <html>", "3", "Error parsing service response. "},
        {200, R"({"result":{"subject":null,"requestDateTime":"31-01-2024 10:15:30","requestId":"x"}})", "4",
         "Object not found."},
        // An empty answer holds nothing found.
        {200, "", "4", "Object not found."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.body);
        FStatus = c.status;
        FBody = c.body;
        const TLookupReply reply = Lookup(
            "&vatregfld_searchvaluetype=1&vatregfld_nip=5260250995&vatregfld_reportingdate=2024-01-31");
        EXPECT_EQ(reply.Code, c.code);
        EXPECT_TRUE(reply.Message.starts_with(c.message)) << reply.Message;
        EXPECT_EQ(reply.Content, "");
    }
}

TEST_F(VatRegisterLookup, RequiredFieldsAndUnknownKinds)
{
    struct TCase
    {
        const char* fields;
        int error;
    };
    const TCase cases[] = {
        {"&vatregfld_nip=5260250995&vatregfld_reportingdate=2024-01-31", Protocol::ERROR_INVALID_REQUEST},
        {"&vatregfld_searchvaluetype=1&vatregfld_nip=5260250995", Protocol::ERROR_INVALID_REQUEST},
        {"&vatregfld_searchvaluetype=2&vatregfld_nip=5260250995&vatregfld_reportingdate=2024-01-31",
         Protocol::ERROR_INVALID_REQUEST},
        {"&vatregfld_searchvaluetype=3&vatregfld_reportingdate=2024-01-31", Protocol::ERROR_INVALID_REQUEST},
        {"&vatregfld_searchvaluetype=4&vatregfld_nip=1&vatregfld_reportingdate=2024-01-31",
         Protocol::ERROR_INVALID_REQUEST_PARAM},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::vector<std::string> reply = Ask(c.fields);
        ASSERT_EQ(reply.size(), 3u);
        EXPECT_EQ(reply[0], "FAIL");
        EXPECT_EQ(reply[1], std::to_string(c.error));
    }
    EXPECT_TRUE(FakeRequests().empty());
}

class VatRegisterLookupSlow : public VatRegisterLookup
{
protected:
    VatRegisterLookupSlow() { FServices.Registers.TimeoutMs = LateTimeoutMs; }
};

TEST_F(VatRegisterLookupSlow, ARegisterThatAnswersTooLateIsAnException)
{
    FLate = true;
    const TLookupReply reply =
        Lookup("&vatregfld_searchvaluetype=1&vatregfld_nip=5260250995&vatregfld_reportingdate=2024-01-31");
    EXPECT_EQ(reply.Code, "1");
    EXPECT_FALSE(reply.Message.empty());
    EXPECT_EQ(reply.Content, "");
}

class VatRegisterLookupOff : public VatRegisterLookup
{
protected:
    VatRegisterLookupOff() { FServices.EnableVatRegisterSearch = false; }
};

TEST_F(VatRegisterLookupOff, FieldChecksFirstThenNotAvailable)
{
    const std::vector<std::string> incomplete =
        Ask("&vatregfld_searchvaluetype=1&vatregfld_reportingdate=2024-01-31");
    ASSERT_EQ(incomplete.size(), 3u);
    EXPECT_EQ(incomplete[1], std::to_string(Protocol::ERROR_INVALID_REQUEST));
    const std::vector<std::string> complete =
        Ask("&vatregfld_searchvaluetype=1&vatregfld_nip=5260250995&vatregfld_reportingdate=2024-01-31");
    ASSERT_EQ(complete.size(), 3u);
    EXPECT_EQ(complete[1], std::to_string(Protocol::ERROR_OPERATION_NOT_AVAILABLE));
    EXPECT_TRUE(FakeRequests().empty());
}

} // namespace
