#include "testsupport/business/LookupTestSupport.h"

#include "shared/protocol/Errors.h"

using namespace LookupTest;

namespace {

const std::string Key = "abcde12345abcde12345";
const std::string Sid = "x5f8kqtwvn3sf2bv4bh0";

// A SOAP reply of the BIR service.
std::string Soap(const std::string& operation, const std::string& result)
{
    return "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><" + operation +
           "Response xmlns=\"http://CIS/BIR/PUBL/2014/07\"><" + operation + "Result>" + result + "</" +
           operation + "Result></" + operation + "Response></s:Body></s:Envelope>";
}

std::string Found(const std::string& dane)
{
    return Velmocommons::FilterEntitiesIn("<root><dane>" + dane + "</dane></root>");
}

const std::string CompanyDane =
    "<Regon>012100784</Regon><Nip>5260250995</Nip>"
    "<Nazwa>ZAKŁAD &quot;ŁĄKA&quot; &amp; SYN &lt;SP. J.&gt;</Nazwa>"
    "<Miejscowosc>Warszawa</Miejscowosc><KodPocztowy>00-916</KodPocztowy>"
    "<Ulica>ul. Świętokrzyska</Ulica><NrNieruchomosci>12</NrNieruchomosci><NrLokalu />"
    "<MiejscowoscPoczty>Warszawa</MiejscowoscPoczty>";

enum class TBehaviour { Company, NoCompany, ServerError, Garbled, Late };

class RegonSearch : public LookupFixture
{
protected:
    RegonSearch() { FServices.Registers.RegonUserKey = Key; }

    void Answer(const httplib::Request& request, httplib::Response& response) override
    {
        const auto type = "application/soap+xml";
        if (FBehaviour == TBehaviour::Late) {
            RegisterTest::AnswerLate(response);
        } else if (FBehaviour == TBehaviour::ServerError) {
            response.status = 500;
            response.set_content("busy", "text/plain");
        } else if (request.body.find("<ns:Zaloguj>") != std::string::npos) {
            response.set_content(
                FBehaviour == TBehaviour::Garbled ? "<html>maintenance</html>" : Soap("Zaloguj", Sid), type);
        } else if (request.body.find("<ns:Wyloguj>") != std::string::npos) {
            response.set_content(Soap("Wyloguj", "true"), type);
        } else {
            const std::string dane =
                FBehaviour == TBehaviour::Company
                    ? CompanyDane
                    : "<ErrorCode>4</ErrorCode><ErrorMessagePl>Nie znaleziono</ErrorMessagePl>";
            response.set_content(Soap("DaneSzukajPodmioty", Found(dane)), type);
        }
    }

    TLookupReply Search(const std::string& fields)
    {
        return ReadLookupReply(Extended(TExtendedAction::SearchRegon, fields));
    }

    // The search request the fake received (the second one, after the log-in).
    std::string SearchBody() const
    {
        const auto requests = FakeRequests();
        return requests.size() >= 2 ? requests[1].Body : std::string();
    }

    TBehaviour FBehaviour = TBehaviour::Company;
};

TEST_F(RegonSearch, FindsACompanyByNipAndSendsItsDataEscaped)
{
    const TLookupReply reply = Search("&nip=%20526-025-09-95%20&regon=&krs=0000012345");
    EXPECT_EQ(reply.Root, "regonactionreply");
    EXPECT_EQ(reply.Code, "0");
    EXPECT_EQ(reply.Message, "");
    EXPECT_EQ(reply.Content, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<companyinfo>\r\n"
                             "<name>ZAKŁAD &quot;ŁĄKA&quot; &amp; SYN &lt;SP. J.&gt;</name>\r\n"
                             "<address>ul. Świętokrzyska 12&#13;&#10;00-916 Warszawa</address>\r\n"
                             "<nip>5260250995</nip>\r\n<regon>012100784</regon>\r\n<krs></krs>\r\n"
                             "</companyinfo>\r\n");
    // The content is a document the client reads back to the registry's values.
    const auto document = Velmocommons::XmlDocument::Parse(reply.Content);
    const auto children = document.Root().ChildElements();
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(Velmocommons::GetXmlContentText(children[0], 0), "ZAKŁAD \"ŁĄKA\" & SYN <SP. J.>");
    EXPECT_EQ(Velmocommons::GetXmlContentText(children[1], 0), "ul. Świętokrzyska 12\r\n00-916 Warszawa");

    const std::string body = SearchBody();
    EXPECT_NE(body.find("<dat:Nip>5260250995</dat:Nip>"), std::string::npos) << body;
    EXPECT_EQ(body.find("dat:Krs"), std::string::npos);
    const auto requests = FakeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_NE(requests[0].Body.find("<ns:pKluczUzytkownika>" + Key + "</ns:pKluczUzytkownika>"),
              std::string::npos);
}

TEST_F(RegonSearch, TheFirstNonBlankNumberIsTheOnlyOneSearched)
{
    struct TCase
    {
        const char* fields;
        const char* sent;
        const char* notSent;
    };
    const TCase cases[] = {
        {"&nip=&regon=012100784&krs=0000012345", "<dat:Regon>012100784</dat:Regon>", "dat:Krs"},
        {"&nip=%20%20&regon=&krs=12345", "<dat:Krs>12345</dat:Krs>", "dat:Nip"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::size_t before = FakeRequests().size();
        EXPECT_EQ(Search(c.fields).Code, "0");
        const auto requests = FakeRequests();
        ASSERT_GE(requests.size(), before + 2);
        EXPECT_NE(requests[before + 1].Body.find(c.sent), std::string::npos) << requests[before + 1].Body;
        EXPECT_EQ(requests[before + 1].Body.find(c.notSent), std::string::npos);
    }
}

TEST_F(RegonSearch, NoCompanyIsCodeZeroWithEmptyContent)
{
    FBehaviour = TBehaviour::NoCompany;
    const TLookupReply reply = Search("&nip=5260250995&regon=&krs=");
    EXPECT_EQ(reply.Code, "0");
    EXPECT_EQ(reply.Message, "");
    EXPECT_EQ(reply.Content, "");
}

TEST_F(RegonSearch, FailuresOfTheServiceGoOutInTheReply)
{
    struct TCase
    {
        TBehaviour behaviour;
        const char* code;
    };
    for (const TCase c : {TCase{TBehaviour::ServerError, "12"}, TCase{TBehaviour::Garbled, "13"}}) {
        SCOPED_TRACE(c.code);
        FBehaviour = c.behaviour;
        const TLookupReply reply = Search("&nip=5260250995&regon=&krs=");
        EXPECT_EQ(reply.Code, c.code);
        EXPECT_FALSE(reply.Message.empty());
        EXPECT_EQ(reply.Content, "");
    }
}

class RegonSearchSlow : public RegonSearch
{
protected:
    RegonSearchSlow() { FServices.Registers.TimeoutMs = LateTimeoutMs; }
};

TEST_F(RegonSearchSlow, AServiceThatAnswersTooLateIsUnreachable)
{
    FBehaviour = TBehaviour::Late;
    const TLookupReply reply = Search("&nip=5260250995&regon=&krs=");
    EXPECT_EQ(reply.Code, "12");
    EXPECT_FALSE(reply.Message.empty());
    EXPECT_EQ(reply.Content, "");
}

TEST_F(RegonSearch, FieldChecksComeFirst)
{
    const std::vector<std::string> missingKrs =
        Extended(TExtendedAction::SearchRegon, "&nip=5260250995&regon=");
    ASSERT_EQ(missingKrs.size(), 3u);
    EXPECT_EQ(missingKrs[1], std::to_string(Protocol::ERROR_INVALID_REQUEST));
    const std::vector<std::string> blank = Extended(TExtendedAction::SearchRegon, "&nip=%20&regon=&krs=");
    ASSERT_EQ(blank.size(), 3u);
    EXPECT_EQ(blank[0], "FAIL");
    EXPECT_EQ(blank[1], "87");
    EXPECT_EQ(blank[2], "");
    EXPECT_TRUE(FakeRequests().empty());
}

class RegonSearchOff : public RegonSearch
{
protected:
    RegonSearchOff() { FServices.EnableRegonSearch = false; }
};

TEST_F(RegonSearchOff, AnswersNotAvailableEvenWithEveryFieldEmpty)
{
    const std::vector<std::string> reply = Extended(TExtendedAction::SearchRegon, "&nip=&regon=&krs=");
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_OPERATION_NOT_AVAILABLE));
    EXPECT_EQ(reply[2], "Operation not available.");
    EXPECT_TRUE(FakeRequests().empty());
}

class RegonSearchWithoutKey : public RegonSearch
{
protected:
    RegonSearchWithoutKey() { FServices.Registers.RegonUserKey.clear(); }
};

TEST_F(RegonSearchWithoutKey, AnswersNotAvailableWithoutAskingTheService)
{
    const std::vector<std::string> reply =
        Extended(TExtendedAction::SearchRegon, "&nip=5260250995&regon=&krs=");
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_OPERATION_NOT_AVAILABLE));
    EXPECT_TRUE(FakeRequests().empty());
}

} // namespace
