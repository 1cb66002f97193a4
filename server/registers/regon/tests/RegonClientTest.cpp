/*
 * Runs TRegonClient against HTTP servers on the loopback address and checks both what the caller
 * gets back and what went over the wire. BirFake plays the service: it hands out a session for the
 * one known key, answers searches that carry this session and accepts the log-out, while its
 * recorded requests show the order of the exchanges. Tests that need a broken log-in answer or a
 * late one set up a TFakeHttpServer of their own. Failures are checked by exception type together
 * with LastErrorCode.
 */
#include "server/registers/regon/RegonClient.h"

#include "server/registers/regon/RegonExceptions.h"
#include "server/registers/transport/ConnectError.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"
#include "testsupport/registers/FakeHttpServer.h"

using namespace Regonclient;
using namespace RegisterTest;

namespace {

const std::string Key = "abcde12345abcde12345";
const std::string Sid = "x5f8kqtwvn3sf2bv4bh0";

// A reply of the service as it sends it: an MTOM multipart message around the SOAP envelope.
std::string Mtom(const std::string& operation, const std::string& result)
{
    // The result goes in as it stands, so callers pass text already escaped for XML. The character
    // references in SessionIdThatWouldEndItsHeaderIsRefused reach the client undecoded because of
    // this.
    return "\r\n--uuid:0b6b4dd4-1ad5-4b0f-8c8e-4c2e6c1f2b1a+id=1\r\n"
           "Content-ID: <http://tempuri.org/0>\r\n"
           "Content-Transfer-Encoding: 8bit\r\n"
           "Content-Type: application/xop+xml;charset=utf-8;type=\"application/soap+xml\"\r\n\r\n"
           "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:a=\"http://www.w3.org/2005/08/addressing\"><s:Header><a:Action s:mustUnderstand=\"1\">"
           "http://CIS/BIR/PUBL/2014/07/IUslugaBIRzewnPubl/" +
           operation + "Response</a:Action></s:Header><s:Body><" + operation +
           "Response xmlns=\"http://CIS/BIR/PUBL/2014/07\"><" + operation + "Result>" + result + "</" + operation +
           "Result></" + operation + "Response></s:Body></s:Envelope>\r\n"
           "--uuid:0b6b4dd4-1ad5-4b0f-8c8e-4c2e6c1f2b1a+id=1--\r\n";
}

// The search result: a document of "dane" elements, written escaped into the SOAP result element.
std::string Found(const std::string& dane)
{
    // There are two layers to read: the SOAP result element yields the text of this document,
    // which is then parsed as XML of its own. The argument is pasted in unchecked, so a caller can
    // close the first record and open a second one, as NotFoundKeepsTheSession does.
    return Velmocommons::FilterEntitiesIn("<root>\r\n  <dane>\r\n" + dane + "  </dane>\r\n</root>");
}

// The values exercise the reading as well as the look-up: quotes written as entities and Polish
// letters in the name, an empty flat number, and a locality equal to the post office's, which the
// address must not repeat.
const std::string Company = "    <Regon>012100784</Regon>\r\n    <Nip>5260250995</Nip>\r\n"
                            "    <StatusNip />\r\n    <Nazwa>PRZEDSIĘBIORSTWO &quot;ŁĄKA&quot; SP. Z O.O.</Nazwa>\r\n"
                            "    <Wojewodztwo>MAZOWIECKIE</Wojewodztwo>\r\n    <Miejscowosc>Warszawa</Miejscowosc>\r\n"
                            "    <KodPocztowy>00-916</KodPocztowy>\r\n    <Ulica>ul. Świętokrzyska</Ulica>\r\n"
                            "    <NrNieruchomosci>12</NrNieruchomosci>\r\n    <NrLokalu />\r\n"
                            "    <Typ>P</Typ>\r\n    <MiejscowoscPoczty>Warszawa</MiejscowoscPoczty>\r\n";

// A record that carries an error code in place of the company's fields; it arrives with HTTP
// status 200 like any other search result.
const std::string NotFound = "    <ErrorCode>4</ErrorCode>\r\n    <ErrorMessagePl>Nie znaleziono podmiotu</ErrorMessagePl>\r\n";

// The BIR service on 127.0.0.1: logs in the one key, searches with the session it gave.
class BirFake
{
public:
    // The status applies to searches made with the right session only; log-in and log-out keep the
    // default status, so a test can fail the search after a good log-in.
    explicit BirFake(std::string searchResult, int searchStatus = 200)
        : FSearchResult(std::move(searchResult)), FSearchStatus(searchStatus),
          FServer([this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); })
    {
    }

    // Another key, or an empty one, can be passed to provoke a refusal; the fake itself goes on
    // knowing only Key.
    Registers::TRegisterSettings Settings(const std::string& key = Key) const
    {
        Registers::TRegisterSettings settings = LoopbackSettings(FServer);
        settings.RegonUserKey = key;
        return settings;
    }
    std::vector<TRecordedRequest> Requests() const { return FServer.Requests(); }

private:
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const auto contentType = "multipart/related; type=\"application/xop+xml\"";
        // Log-in is tested first because it is the one request that cannot carry a session id yet.
        // The session check comes next, so log-out and search are reached only with the right sid
        // header.
        if (request.body.find("<ns:Zaloguj>") != std::string::npos) {
            // The "<" after the key makes the end of the element part of the match: a longer key
            // that merely starts with Key is not accepted.
            const bool known = request.body.find("<ns:pKluczUzytkownika>" + Key + "<") != std::string::npos;
            // A refusal is an ordinary reply with an empty session id, not an HTTP error. That is
            // why the client reports it as EProtocolError and not as a connect error.
            response.set_content(Mtom("Zaloguj", known ? Sid : ""), contentType);
        } else if (request.get_header_value("sid") != Sid) {
            // Without the session the caller still gets a well-formed reply to its own operation,
            // only with nothing in it.
            response.set_content(Mtom(request.body.find("Wyloguj") != std::string::npos ? "Wyloguj" : "DaneSzukajPodmioty",
                                      ""),
                                 contentType);
        } else if (request.body.find("<ns:Wyloguj>") != std::string::npos) {
            response.set_content(Mtom("Wyloguj", "true"), contentType);
        } else {
            response.status = FSearchStatus;
            response.set_content(Mtom("DaneSzukajPodmioty", FSearchResult), contentType);
        }
    }

    std::string FSearchResult;
    int FSearchStatus;
    // Declared last, so it is built after the two fields above, which its handler reads from the
    // server's side, and is destroyed before them.
    TFakeHttpServer FServer;
};

// The complete course of a successful look-up: log-in, search and log-out, in three requests.
TEST(RegonClient, FindsACompanyByNipAndLogsOut)
{
    BirFake bir(Found(Company));
    TRegonClient client(bir.Settings());
    TCompanyInfo info;
    info.Nip = "PL 526-025-09-95";
    info.Krs = "0000-012345";
    ASSERT_TRUE(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info));
    EXPECT_EQ(info.Name, "PRZEDSIĘBIORSTWO \"ŁĄKA\" SP. Z O.O.");
    EXPECT_EQ(info.Nip, "5260250995");
    EXPECT_EQ(info.Regon, "012100784");
    // Krs is not part of the registry's record here: this is the caller's "0000-012345" with the
    // hyphen taken out.
    EXPECT_EQ(info.Krs, "0000012345");
    EXPECT_EQ(info.Address, "ul. Świętokrzyska 12\r\n00-916 Warszawa");
    // Empty again after the call, which shows that the log-out went through: a failed one would
    // have left the session in place.
    EXPECT_EQ(client.SessionId, "");
    EXPECT_EQ(client.NativeServer, "");
    EXPECT_EQ(client.LastErrorCode, 0);

    const auto requests = bir.Requests();
    // A fatal check, since the lines below index the three requests.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NE(requests[0].Body.find("<ns:pKluczUzytkownika>" + Key + "</ns:pKluczUzytkownika>"), std::string::npos);
    const TRecordedRequest& search = requests[1];
    EXPECT_EQ(search.Header("sid"), Sid);
    EXPECT_EQ(search.Header("Content-Type"), "application/soap+xml");
    // The prefix typed by the caller is sent along, with only blanks and hyphens removed: "PL
    // 526-025-09-95" goes out as PL5260250995, while info.Nip ends up with the registry's plain
    // digits.
    EXPECT_NE(search.Body.find("\t\t\t\t<dat:Nip>PL5260250995</dat:Nip>\r\n"), std::string::npos);
    // Only the number chosen by the search key is sent, although Krs was filled in too.
    EXPECT_EQ(search.Body.find("dat:Krs"), std::string::npos);
    EXPECT_NE(search.Body.find("<wsa:To>" + bir.Settings().RegonUrl + "</wsa:To>"), std::string::npos);
    EXPECT_NE(search.Body.find("<wsa:Action>http://CIS/BIR/PUBL/2014/07/IUslugaBIRzewnPubl/DaneSzukajPodmioty"
                               "</wsa:Action>"),
              std::string::npos);
    EXPECT_NE(requests[2].Body.find("<ns:pIdentyfikatorSesji>" + Sid + "</ns:pIdentyfikatorSesji>"), std::string::npos);
}

TEST(RegonClient, RegonAndKrsAreSentAsTheirDigits)
{
    BirFake bir(Found(Company));
    TRegonClient client(bir.Settings());
    TCompanyInfo byRegon;
    byRegon.Regon = " 012-100-784 ";
    ASSERT_TRUE(client.SearchCompanies(TRegonClient::TSearchKey::Regon, byRegon));
    TCompanyInfo byKrs;
    byKrs.Krs = "KRS 0000 012345";
    ASSERT_TRUE(client.SearchCompanies(TRegonClient::TSearchKey::Krs, byKrs));
    const auto requests = bir.Requests();
    // Each found company ends its session, so the second look-up on the same client logs in again:
    // two times three requests, with the searches at index 1 and 4.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_NE(requests[1].Body.find("<dat:Regon>012100784</dat:Regon>"), std::string::npos);
    EXPECT_NE(requests[4].Body.find("<dat:Krs>0000012345</dat:Krs>"), std::string::npos);
}

TEST(RegonClient, NotFoundKeepsTheSession)
{
    // The error record comes first and a complete company follows it. The company must be ignored,
    // so info.Name stays empty.
    BirFake bir(Found(NotFound + "  </dane>\r\n  <dane>\r\n" + Company));
    TRegonClient client(bir.Settings());
    TCompanyInfo info;
    info.Nip = "1111111111";
    EXPECT_FALSE(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info));
    EXPECT_EQ(info.Name, "");
    EXPECT_EQ(client.SessionId, Sid);
    EXPECT_EQ(client.LastErrorCode, 0);
    // Log-in and search only: no log-out follows when nothing was found.
    EXPECT_EQ(bir.Requests().size(), 2u);
}

class RegonClientEmptyAnswer : public testing::TestWithParam<std::string>
{
};

// Answers without a company: no result element, an empty one, a malformed document, no names.
TEST_P(RegonClientEmptyAnswer, FindsNothing)
{
    BirFake bir(GetParam());
    TRegonClient client(bir.Settings());
    TCompanyInfo info;
    info.Nip = "5260250995";
    EXPECT_FALSE(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info));
    EXPECT_EQ(client.LastErrorCode, 0);
}

// In order: an empty result, tags left open, a record without a name, and a root without records.
// The documents are escaped here because the parameter goes through Mtom unchanged.
INSTANTIATE_TEST_SUITE_P(Answers, RegonClientEmptyAnswer,
                         testing::Values(std::string(), Velmocommons::FilterEntitiesIn("<root><dane>"),
                                         Found("    <Typ>P</Typ>\r\n"), Velmocommons::FilterEntitiesIn("<root/>")));

TEST(RegonClient, NoUserKeyIsNotAvailable)
{
    BirFake bir(Found(Company));
    TRegonClient client(bir.Settings(""));
    TCompanyInfo info;
    info.Nip = "5260250995";
    EXPECT_THROW(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info), ERegonNotAvailable);
    EXPECT_EQ(client.LastErrorCode, Protocol::ERROR_OPERATION_NOT_AVAILABLE);
    // The missing key is noticed before any exchange, so the service is never contacted.
    EXPECT_TRUE(bir.Requests().empty());
}

TEST(RegonClient, RefusedKeyIsTheServicesAnswer)
{
    BirFake bir(Found(Company));
    // The markup characters also check the escaping: the key has to arrive as text inside its
    // element and must not break the envelope.
    TRegonClient client(bir.Settings("wrong<key>&"));
    TCompanyInfo info;
    info.Nip = "5260250995";
    EXPECT_THROW(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info), EProtocolError);
    EXPECT_EQ(client.LastErrorCode, 0);
    ASSERT_EQ(bir.Requests().size(), 1u);
    EXPECT_NE(bir.Requests()[0].Body.find("<ns:pKluczUzytkownika>wrong&lt;key&gt;&amp;</ns:pKluczUzytkownika>"),
              std::string::npos);
}

TEST(RegonClient, HttpErrorStatusIsAConnectError)
{
    // Log-in succeeds; the 500 comes with the search, whose body would otherwise hold a company.
    // The status alone has to raise the error.
    BirFake bir(Found(Company), 500);
    TRegonClient client(bir.Settings());
    TCompanyInfo info;
    info.Nip = "5260250995";
    EXPECT_THROW(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info), Registers::EConnectError);
    EXPECT_EQ(client.LastErrorCode, 12);
}

// A page without a log-in result differs from a refusal, where the result is present but empty:
// this one sets code 13, the refusal leaves 0.
TEST(RegonClient, UnreadableLoginAnswerIsAnInvalidResponse)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>maintenance</html>", "text/html");
    });
    Registers::TRegisterSettings settings = LoopbackSettings(server);
    settings.RegonUserKey = Key;
    TRegonClient client(settings);
    TCompanyInfo info;
    info.Nip = "5260250995";
    EXPECT_THROW(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info), Datacore::EInvalidResponse);
    EXPECT_EQ(client.LastErrorCode, 13);
}

TEST(RegonClient, SessionIdThatWouldEndItsHeaderIsRefused)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) {
        // Reading the XML turns the two references into CR and LF. The session id travels in the
        // "sid" header, where a line break would start another header line.
        response.set_content(Mtom("Zaloguj", "abc&#xD;&#xA;X-Injected: 1"), "application/soap+xml");
    });
    Registers::TRegisterSettings settings = LoopbackSettings(server);
    settings.RegonUserKey = Key;
    TRegonClient client(settings);
    TCompanyInfo info;
    info.Nip = "5260250995";
    EXPECT_THROW(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info), Datacore::EInvalidResponse);
    EXPECT_EQ(client.LastErrorCode, 13);
    // Just the log-in: the refused id was not used for a search or a log-out.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(RegonClient, SlowServiceIsAConnectError)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) { AnswerLate(response); });
    // The time-out is cut to 200 ms, so the late answer misses it without holding up the test run.
    Registers::TRegisterSettings settings = LoopbackSettings(server, 200);
    settings.RegonUserKey = Key;
    TRegonClient client(settings);
    TCompanyInfo info;
    info.Nip = "5260250995";
    EXPECT_THROW(client.SearchCompanies(TRegonClient::TSearchKey::Nip, info), Registers::EConnectError);
    EXPECT_EQ(client.LastErrorCode, 12);
}

} // namespace
