/*
 * Runs TVatRegisterClient against an HTTP server on the loopback address and checks both the
 * address it asks for and what it makes of the reply. Subject and Result build JSON bodies,
 * RegisterFake serves one of them and Ask fills the report; the search tests then call Search and
 * inspect the report and the client's fields. Parameterised suites cover the paths, the failures
 * and the date texts. The server must exist before the client, which takes its settings from it.
 */
#include "server/registers/vatregister/VatRegisterClient.h"

#include "server/registers/transport/ConnectError.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/registers/FakeHttpServer.h"

using namespace Vatentities;
using namespace Vatregisterclient;
using namespace RegisterTest;
using Velmocommons::SqlTextToDate;
using Velmocommons::SqlTextToDateTime;

namespace {

struct TAnswer
{
    int Status;
    std::string Body;
};

// One subject in the register's JSON form. Name and nip are inserted unescaped, so they must hold
// no quotes or backslashes; the other members are fixed.
std::string Subject(const std::string& name, const std::string& nip)
{
    return R"({"name":")" + name + R"(","nip":")" + nip +
           R"(","statusVat":"Czynny","regon":"012345678","pesel":null,"krs":null,"residenceAddress":null,)"
           R"("workingAddress":"UL. DŁUGA 1, 00-001 WARSZAWA","representatives":[],"authorizedClerks":[],)"
           R"("partners":[],"registrationLegalDate":"2010-01-04","registrationDenialBasis":null,)"
           R"("registrationDenialDate":null,"restorationBasis":null,"restorationDate":null,"removalBasis":null,)"
           R"("removalDate":null,"accountNumbers":["61109010140000071219812874"],"hasVirtualAccounts":false})";
}

// Wraps at least one member in a result object with a fixed request time and id. The comma after
// the members is written here, so an empty text would give malformed JSON.
std::string Result(const std::string& members)
{
    return R"({"result":{)" + members + R"(,"requestDateTime":"31-01-2024 10:15:30","requestId":"aBc12-8d5e7f0"}})";
}

// The register's search interface on 127.0.0.1: one answer for every request.
class RegisterFake
{
public:
    explicit RegisterFake(TAnswer answer)
        : FAnswer(std::move(answer)), FServer([this](const httplib::Request&, httplib::Response& response) {
              response.status = FAnswer.Status;
              response.set_content(FAnswer.Body, "application/json");
          })
    {
    }

    Registers::TRegisterSettings Settings() const { return LoopbackSettings(FServer); }
    // The path and query of the one request. With none or several it gives the count instead, such
    // as (0) or (2), so a comparison fails and shows the number.
    std::string Target() const
    {
        const auto requests = FServer.Requests();
        return requests.size() == 1 ? requests[0].Target : std::string("(") + std::to_string(requests.size()) + ")";
    }

private:
    // The server's handler reads FAnswer through this, so FAnswer is declared before FServer: it
    // is constructed earlier and destroyed later.
    TAnswer FAnswer;
    TFakeHttpServer FServer;
};

// Fills the number field that belongs to the kind, and the fixed date that the expected addresses
// end in.
void Ask(TVatRegisterReport& report, int kind, const std::string& numbers)
{
    report.SearchValueType = kind;
    (kind == 1 ? report.Nip : kind == 2 ? report.Regon : report.BankAccount) = numbers;
    report.ReportingDate = SqlTextToDate("2024-01-31");
}

TEST(VatRegisterClient, OneNipFindsTheSubject)
{
    RegisterFake fake({200, Result(R"("subject":)" + Subject("PRZEDSIĘBIORSTWO ŁĄCZNOŚCI", "5260250995"))});
    TVatRegisterClient client(fake.Settings());
    TVatRegisterReport report;
    Ask(report, 1, "5260250995");
    ASSERT_TRUE(client.Search(report));
    EXPECT_EQ(fake.Target(), "/api/search/nip/5260250995?date=2024-01-31");
    ASSERT_EQ(report.Entities.GetCount(), 1);
    const TVatRegisterEntity& entity = *report.Entities.GetItem(0);
    EXPECT_EQ(entity.Name, "PRZEDSIĘBIORSTWO ŁĄCZNOŚCI");
    // The text Czynny in the subject reads as status 0.
    EXPECT_EQ(entity.StatusVat, 0);
    EXPECT_EQ(entity.AccountNumbers.GetItem(0)->Number, "61109010140000071219812874");
    EXPECT_EQ(report.RequestId, "aBc12-8d5e7f0");
    EXPECT_EQ(report.RequestDateTime, SqlTextToDateTime("2024-01-31 10:15:30"));
    EXPECT_EQ(client.StatusCode, 200);
    EXPECT_FALSE(client.ParseFailed);
    EXPECT_FALSE(client.ServiceError);
}

struct TVatAddressCase
{
    int Kind;
    const char* Numbers;
    const char* Target;
};

class VatRegisterClientAddress : public testing::TestWithParam<TVatAddressCase>
{
};

TEST_P(VatRegisterClientAddress, PathByKindAndCount)
{
    // One body serves the three reply shapes, each without a subject: entries for several numbers,
    // subjects for one bank account, subject for one NIP or REGON. Search therefore answers false
    // in each case, and the request target is what is tested.
    RegisterFake fake({200, Result(R"("entries":[],"subjects":[],"subject":null)")});
    TVatRegisterClient client(fake.Settings());
    TVatRegisterReport report;
    Ask(report, GetParam().Kind, GetParam().Numbers);
    EXPECT_FALSE(client.Search(report));
    EXPECT_EQ(fake.Target(), GetParam().Target);
}

// The comma between numbers reaches the server as %2C and also turns nip into nips. The path for a
// single plain NIP is covered by OneNipFindsTheSubject.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VatRegisterClientAddress,
    testing::Values(TVatAddressCase{1, "5260250995,7740001454", "/api/search/nips/5260250995%2C7740001454?date=2024-01-31"},
                    TVatAddressCase{2, "012100784", "/api/search/regon/012100784?date=2024-01-31"},
                    TVatAddressCase{2, "012100784,6120046", "/api/search/regons/012100784%2C6120046?date=2024-01-31"},
                    TVatAddressCase{3, "61109010140000071219812874",
                                 "/api/search/bank-account/61109010140000071219812874?date=2024-01-31"},
                    TVatAddressCase{3, "1,2", "/api/search/bank-accounts/1%2C2?date=2024-01-31"},
                    // A value that would break out of the path stays inside it.
                    TVatAddressCase{1, "52/../x?date=1&", "/api/search/nip/52%2F..%2Fx%3Fdate%3D1%26?date=2024-01-31"}));

TEST(VatRegisterClient, NullSubjectFindsNothingAndKeepsTheEntities)
{
    RegisterFake fake({200, Result(R"("subject":null)")});
    TVatRegisterClient client(fake.Settings());
    TVatRegisterReport report;
    Ask(report, 1, "1111111111");
    // An entity put in beforehand shows that a null subject returns before Search clears the list.
    report.Entities.AddNew()->Name = "kept";
    EXPECT_FALSE(client.Search(report));
    ASSERT_EQ(report.Entities.GetCount(), 1);
    EXPECT_EQ(report.Entities.GetItem(0)->Name, "kept");
    EXPECT_FALSE(client.ParseFailed);
    EXPECT_FALSE(client.ServiceError);
    // Execute reads the request id, so it is filled even though nothing was found.
    EXPECT_EQ(report.RequestId, "aBc12-8d5e7f0");
}

// A single bank account is answered with an array: an empty one gives false, and two subjects give
// two entities.
TEST(VatRegisterClient, BankAccountSubjects)
{
    RegisterFake none({200, Result(R"("subjects":[])")});
    TVatRegisterClient first(none.Settings());
    TVatRegisterReport empty;
    Ask(empty, 3, "61109010140000071219812874");
    EXPECT_FALSE(first.Search(empty));

    RegisterFake two({200, Result(R"("subjects":[)" + Subject("A", "1") + "," + Subject("B", "2") + "]")});
    TVatRegisterClient second(two.Settings());
    TVatRegisterReport found;
    Ask(found, 3, "61109010140000071219812874");
    ASSERT_TRUE(second.Search(found));
    ASSERT_EQ(found.Entities.GetCount(), 2);
    EXPECT_EQ(found.Entities.GetItem(1)->Name, "B");
}

TEST(VatRegisterClient, PluralSearchGathersEveryEntry)
{
    // The first entry holds one subject and the second two, so the list must grow across entries
    // to three, with C last.
    RegisterFake fake({200, Result(R"("entries":[{"identifier":"5260250995","subjects":[)" + Subject("A", "5260250995") +
                                   R"(]},{"identifier":"7740001454","subjects":[)" + Subject("B", "7740001454") + "," +
                                   Subject("C", "7740001454") + "]}]")});
    TVatRegisterClient client(fake.Settings());
    TVatRegisterReport report;
    Ask(report, 1, "5260250995,7740001454");
    ASSERT_TRUE(client.Search(report));
    ASSERT_EQ(report.Entities.GetCount(), 3);
    EXPECT_EQ(report.Entities.GetItem(2)->Name, "C");
}

TEST(VatRegisterClient, PluralEntryWithoutSubjectsEndsWithWhatWasRead)
{
    // The second entry lacks subjects, which makes the search false after A was already appended.
    RegisterFake fake({200, Result(R"("entries":[{"subjects":[)" + Subject("A", "1") + R"(]},{"identifier":"2"}])")});
    TVatRegisterClient client(fake.Settings());
    TVatRegisterReport report;
    Ask(report, 2, "1,2");
    EXPECT_FALSE(client.Search(report));
    EXPECT_EQ(report.Entities.GetCount(), 1);
}

// A reply with the flags and texts the client must show for it; Name becomes the last part of the
// test's name.
struct TVatFailureCase
{
    const char* Name;
    TAnswer Answer;
    bool ParseFailed;
    bool ServiceError;
    const char* Code;
    const char* Message;
};

class VatRegisterClientFailure : public testing::TestWithParam<TVatFailureCase>
{
};

TEST_P(VatRegisterClientFailure, TellsWhy)
{
    const TVatFailureCase& c = GetParam();
    RegisterFake fake(c.Answer);
    TVatRegisterClient client(fake.Settings());
    TVatRegisterReport report;
    Ask(report, 1, "123");
    EXPECT_FALSE(client.Search(report));
    EXPECT_EQ(client.StatusCode, c.Answer.Status);
    EXPECT_EQ(client.ReplyText, c.Answer.Body);
    EXPECT_EQ(client.ParseFailed, c.ParseFailed);
    // The error text is filled exactly when parsing failed; its wording is left open.
    EXPECT_EQ(!client.ParseErrorText.empty(), c.ParseFailed);
    EXPECT_EQ(client.ServiceError, c.ServiceError);
    EXPECT_EQ(client.ServiceErrorCode, c.Code);
    EXPECT_EQ(client.ServiceErrorMessage, c.Message);
    EXPECT_EQ(report.Entities.GetCount(), 0);
}

// Refused has a JSON body with a status other than 200. NotJson has status 500 yet counts as a
// parse failure, since the body is parsed before the status is looked at. The last three leave
// both flags false, which means that nothing was found.
INSTANTIATE_TEST_SUITE_P(
    Answers, VatRegisterClientFailure,
    testing::Values(
        TVatFailureCase{"Refused",
                     {400, R"({"code":"WL-113","message":"Pole 'nip' ma nieprawidłową długość. Wymagane 10 znaków (1234567890)."})"},
                     false, true, "WL-113", "Pole 'nip' ma nieprawidłową długość. Wymagane 10 znaków (1234567890)."},
        TVatFailureCase{"NotJson", {500, "<html>Internal Server Error</html>"}, true, false, "", ""},
        TVatFailureCase{"Malformed", {200, R"({"result":{"subject":)"}, true, false, "", ""},
        TVatFailureCase{"EmptyBody", {200, ""}, false, false, "", ""},
        TVatFailureCase{"NoResult", {200, R"({"other":1})"}, false, false, "", ""},
        TVatFailureCase{"NoSubject", {200, Result(R"("x":1)")}, false, false, "", ""}),
    [](const testing::TestParamInfo<TVatFailureCase>& param) { return param.param.Name; });

struct TDateTimeCase
{
    const char* Text;
    const char* Expected; // "yyyy-mm-dd hh:nn:ss" or "" for 0
};

class VatRegisterClientDateTime : public testing::TestWithParam<TDateTimeCase>
{
};

TEST_P(VatRegisterClientDateTime, ReadsDayMonthYearAndTime)
{
    // Default settings suffice, as ParseDateTime makes no request.
    TVatRegisterClient client{Registers::TRegisterSettings{}};
    EXPECT_EQ(client.ParseDateTime(GetParam().Text), SqlTextToDateTime(GetParam().Expected));
}

// Surrounding spaces are trimmed. The text without seconds has 16 characters, below the 19 needed,
// and 30 February is no date, so both give 0. Hour 25 spoils the time alone and leaves the day.
// The letters xx cause a conversion error, which becomes 0.
INSTANTIATE_TEST_SUITE_P(Texts, VatRegisterClientDateTime,
                         testing::Values(TDateTimeCase{"31-01-2024 10:15:30", "2024-01-31 10:15:30"},
                                         TDateTimeCase{" 31-01-2024 10:15:30 ", "2024-01-31 10:15:30"},
                                         TDateTimeCase{"31-01-2024 10:15", ""},
                                         TDateTimeCase{"30-02-2024 10:15:30", ""},
                                         TDateTimeCase{"31-01-2024 25:15:30", "2024-01-31"},
                                         TDateTimeCase{"xx-01-2024 10:15:30", ""}, TDateTimeCase{"", ""}));

TEST(VatRegisterClient, SlowAnswerRaisesConnectError)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) { AnswerLate(response); });
    TVatRegisterClient client(LoopbackSettings(server, 200));
    TVatRegisterReport report;
    Ask(report, 1, "5260250995");
    // Search lets the transport's error through, so a late answer is not mistaken for an empty
    // result.
    EXPECT_THROW(client.Search(report), Registers::EConnectError);
}

} // namespace
