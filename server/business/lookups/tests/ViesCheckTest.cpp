/*
 * Drives the extended action CheckVies against a fake VIES service and checks both the reply lines
 * and the XML report inside them. A test stores the canned status and body in the fixture, then
 * Ask or Check sends the form fields. Answer serves the stored values when the server's request
 * arrives, so they must be set before asking. ReadLookupReply takes the reply apart and ReadReport
 * splits and parses its content. FakeRequests shows what the service was asked, or that it was not
 * asked at all. Two derived fixtures change the server's settings in their constructors.
 */
#include "testsupport/business/LookupTestSupport.h"

#include "shared/protocol/Errors.h"

#include <algorithm>
#include <map>

using namespace LookupTest;

namespace {

const std::string ServicePath = "/taxation_customs/vies/services/checkVatService";

std::string Soap(const std::string& body)
{
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/><env:Body>" +
           body + "</env:Body></env:Envelope>";
}

// The three arguments go into the XML unescaped. A caller that wants well-formed XML has to escape
// them first, and one that wants a broken answer can pass raw markup.
std::string CheckVatResponse(const std::string& valid, const std::string& name, const std::string& address)
{
    return Soap("<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                "<ns2:countryCode>PL</ns2:countryCode><ns2:vatNumber>5260250995</ns2:vatNumber>"
                "<ns2:requestDate>2024-01-31+01:00</ns2:requestDate><ns2:valid>" +
                valid + "</ns2:valid><ns2:name>" + name + "</ns2:name><ns2:address>" + address +
                "</ns2:address></ns2:checkVatResponse>");
}

// The approximate answer carries traderName and traderAddress but no name or address element, so
// the report's name is expected to be empty. The address holds a bare LF, which lets the test see
// how line breaks are turned into CR LF.
const std::string ApproxResponse =
    Soap("<ns2:checkVatApproxResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
         "<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>123456789</ns2:vatNumber>"
         "<ns2:requestDate>2024-01-31+01:00</ns2:requestDate><ns2:valid>true</ns2:valid>"
         "<ns2:traderName>MÜLLER &amp; SÖHNE "
         "&lt;GMBH&gt;</ns2:traderName><ns2:traderCompanyType>---</ns2:traderCompanyType>"
         "<ns2:traderAddress>HAUPTSTR. 1\n10115 BERLIN</ns2:traderAddress><ns2:traderStreet>HAUPTSTR. "
         "1</ns2:traderStreet>"
         "<ns2:traderPostcode>10115</ns2:traderPostcode><ns2:traderCity>BERLIN</ns2:traderCity>"
         "<ns2:requestIdentifier>WAPIAAAAYx1a2b3c</ns2:requestIdentifier></ns2:checkVatApproxResponse>");

const std::vector<std::string> ReportElements{"approxmode",
                                              "countrycode",
                                              "vatnumber",
                                              "requestercountrycode",
                                              "requestervatnumber",
                                              "requestdate",
                                              "valid",
                                              "name",
                                              "address",
                                              "tradername",
                                              "tradercompanytype",
                                              "traderaddress",
                                              "traderstreet",
                                              "traderpostcode",
                                              "tradercity",
                                              "requestidentifier",
                                              "unparsedresponse"};

// The report's lines as sent, and its elements read back by an XML reader.
struct TReport
{
    // Without their CR LF, and still escaped as sent.
    std::vector<std::string> Lines;
    // In document order with repeats kept. Values holds one entry for a name, the last one, so a
    // repeated element shows up only here.
    std::vector<std::string> Names;
    std::map<std::string, std::string> Values;
};

// Reads the same content twice: as raw lines, to check the layout, and through the XML parser, to
// check the decoded values. Its own checks don't stop the caller, which may get a partly filled
// report back.
TReport ReadReport(const std::string& content)
{
    TReport report;
    EXPECT_TRUE(content.ends_with("\r\n")) << content;
    std::string text;
    // "a\r\nb\r\n" gives "a" and "b": start goes from 0 to 3 to 6, which is the size. Text behind
    // the last CR LF would be dropped here, which is why the ending is checked first.
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t end = content.find("\r\n", start);
        if (end == std::string::npos) {
            break;
        }
        report.Lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(content);
        EXPECT_EQ(Velmocommons::GetXmlElementName(document.Root()), "viesreport");
        for (const Velmocommons::XmlElement& child : document.Root().ChildElements()) {
            const std::string name = Velmocommons::GetXmlElementName(child);
            report.Names.push_back(name);
            report.Values[name] = Velmocommons::GetXmlContentText(child, 0);
        }
    } catch (const Velmocommons::Exception& error) {
        // Turns a parse error into a test failure that shows the content. Values may then lack
        // entries, and at() throws for a missing name.
        ADD_FAILURE() << "no XML report: " << error.what() << "\n" << content;
    }
    return report;
}

// Shared by the tests of this action. The defaults are status 200 and an empty body, so a test for
// an ordinary answer sets only FBody.
class ViesCheck : public LookupFixture
{
protected:
    void Answer(const httplib::Request&, httplib::Response& response) override
    {
        response.status = FStatus;
        response.set_content(FBody, "text/xml;charset=UTF-8");
    }

    // Returns the raw reply lines, for tests that check the line layout or a refusal. Check is for
    // tests that need only the code, message and content.
    std::vector<std::string> Ask(const std::string& fields) const
    {
        return Extended(TExtendedAction::CheckVies, fields);
    }
    TLookupReply Check(const std::string& fields) const { return ReadLookupReply(Ask(fields)); }

    // A complete request in normal mode. It begins with "&" because the fields are appended to
    // others.
    static constexpr const char* PolishNumber =
        "&viesfld_countrycode=PL&viesfld_vatnumber=5260250995&viesfld_approxmode=0";

    int FStatus = 200;
    std::string FBody;
};

TEST_F(ViesCheck, AValidNumberIsReportedWithItsNameAndAddressEscaped)
{
    // Well-formed character data, and an address that a careless service breaks off with markup.
    const std::string hostileAddress = "UL. D\xC5\x81UGA 1]]></ns2:address></viesreport><evil a=\"1\">&";
    // The name is properly escaped and must come back decoded: &#8222; is U+201E, the bytes E2 80
    // 9E in UTF-8. The address is raw and contains its own closing tag, yet the whole text is
    // expected back, so that first closing tag must not end it.
    FBody = CheckVatResponse("true", "ORVANTA &amp; S-KA &lt;SP. Z O.O.&gt; &quot;Q&quot; &#8222;",
                             hostileAddress);
    const std::vector<std::string> lines = Ask(PolishNumber);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "<viesactionreply>");
    EXPECT_EQ(lines[2], "<code>0</code>");
    EXPECT_EQ(lines[3], "<message></message>");
    EXPECT_EQ(lines[5], "</viesactionreply>");

    const TLookupReply reply = ReadLookupReply(lines);
    EXPECT_EQ(reply.Root, "viesactionreply");
    EXPECT_EQ(reply.Code, "0");
    const TReport report = ReadReport(reply.Content);
    // Must hold before the loop, which reads report.Lines by index up to 17.
    ASSERT_EQ(report.Lines.size(), ReportElements.size() + 2);
    EXPECT_EQ(report.Lines.front(), "<viesreport>");
    EXPECT_EQ(report.Lines.back(), "</viesreport>");
    EXPECT_EQ(report.Names, ReportElements);
    for (std::size_t i = 0; i < ReportElements.size(); ++i) {
        const std::string& name = ReportElements[i];
        EXPECT_TRUE(report.Lines[i + 1].starts_with("<" + name + ">") &&
                    report.Lines[i + 1].ends_with("</" + name + ">"))
            << report.Lines[i + 1];
    }
    // Index 7 because valid is the seventh report element. The service's "true" becomes "1".
    EXPECT_EQ(report.Lines[7], "<valid>1</valid>");
    EXPECT_EQ(report.Lines[1], "<approxmode>0</approxmode>");
    EXPECT_EQ(report.Values.at("countrycode"), "PL");
    EXPECT_EQ(report.Values.at("vatnumber"), "5260250995");
    // The service sent 2024-01-31+01:00. The zone is dropped without shifting the day, and
    // midnight is added.
    EXPECT_EQ(report.Values.at("requestdate"), "2024-01-31 00:00:00");
    EXPECT_EQ(report.Values.at("name"), "ORVANTA & S-KA <SP. Z O.O.> \"Q\" \xE2\x80\x9E");
    EXPECT_EQ(report.Values.at("address"), hostileAddress);
    // Normal mode: the requester, trader and identifier lines are there, empty.
    for (const char* empty :
         {"requestercountrycode", "requestervatnumber", "tradername", "tradercompanytype", "traderaddress",
          "traderstreet", "traderpostcode", "tradercity", "requestidentifier"}) {
        // Turns the name into its line number: requestercountrycode is at position 3 of the list,
        // so its line is 4. Comparing the raw line also proves that an empty element is written as
        // a tag pair.
        EXPECT_EQ(report.Lines[std::find(ReportElements.begin(), ReportElements.end(), empty) -
                               ReportElements.begin() + 1],
                  std::string("<") + empty + "></" + empty + ">");
    }
    // The service's answer is kept whole in Base64, broken markup included. It gains a CR LF at
    // the end because it is stored line by line.
    EXPECT_EQ(Velmocommons::StrConv_Base64Decode(report.Values.at("unparsedresponse")), FBody + "\r\n");

    // The server asked the production service, not its test endpoint.
    ASSERT_EQ(FakeRequests().size(), 1u);
    EXPECT_EQ(FakeRequests()[0].Target, ServicePath);
    // The blank after checkVat matters: without it the text would also match an element such as
    // checkVatApprox.
    EXPECT_NE(FakeRequests()[0].Body.find("<tns1:checkVat "), std::string::npos);
    EXPECT_NE(FakeRequests()[0].Body.find("<tns1:vatNumber>5260250995</tns1:vatNumber>"), std::string::npos);
}

TEST_F(ViesCheck, AnInvalidNumberIsNoFault)
{
    // The code tells whether the lookup worked, not whether the number is valid. So code 0 goes
    // with valid 0, and the dashes pass through as they came.
    FBody = CheckVatResponse("false", "---", "---");
    const TLookupReply reply = Check(PolishNumber);
    EXPECT_EQ(reply.Code, "0");
    EXPECT_EQ(reply.Message, "");
    const TReport report = ReadReport(reply.Content);
    ASSERT_EQ(report.Lines.size(), ReportElements.size() + 2);
    EXPECT_EQ(report.Lines[7], "<valid>0</valid>");
    EXPECT_EQ(report.Values.at("name"), "---");
}

TEST_F(ViesCheck, TheApproximateCheckReportsTheTraderAndTheRequester)
{
    FBody = ApproxResponse;
    const TLookupReply reply =
        Check("&viesfld_countrycode=DE&viesfld_vatnumber=123456789&viesfld_approxmode=1"
              "&viesfld_requestercountrycode=PL&viesfld_requestervatnumber=5260250995");
    EXPECT_EQ(reply.Code, "0");
    const TReport report = ReadReport(reply.Content);
    EXPECT_EQ(report.Names, ReportElements);
    EXPECT_EQ(report.Values.at("approxmode"), "1");
    EXPECT_EQ(report.Values.at("requestercountrycode"), "PL");
    EXPECT_EQ(report.Values.at("requestervatnumber"), "5260250995");
    // The entities of the answer are decoded once, escaped again for the report, and decoded by
    // ReadReport.
    EXPECT_EQ(report.Values.at("tradername"), "MÜLLER & SÖHNE <GMBH>");
    // The client reads the answer as lines, joined again with CR LF.
    EXPECT_EQ(report.Values.at("traderaddress"), "HAUPTSTR. 1\r\n10115 BERLIN");
    EXPECT_EQ(report.Values.at("tradercity"), "BERLIN");
    EXPECT_EQ(report.Values.at("requestidentifier"), "WAPIAAAAYx1a2b3c");
    // The trader's name is reported only under tradername and is not copied to name.
    EXPECT_EQ(report.Values.at("name"), "");
    // The line break of the address is a character reference: the report keeps one element a line.
    EXPECT_EQ(report.Lines.size(), ReportElements.size() + 2);
    ASSERT_EQ(FakeRequests().size(), 1u);
    EXPECT_NE(FakeRequests()[0].Body.find("<tns1:requesterVatNumber>5260250995</tns1:requesterVatNumber>"),
              std::string::npos);
}

TEST_F(ViesCheck, FaultsOfTheServiceAreRepliesWithTheirCodes)
{
    struct TCase
    {
        int status;
        std::string body;
        const char* code;
        std::string message;
    };
    // One case for each failure code. A SOAP fault gives 3 even with HTTP status 500, so the body
    // counts before the status. A page that is no SOAP gives 2 with status 200 and 1 with status
    // 503. The fault string holds markup that would close the message early if it were not
    // escaped, and its &amp; is expected back undecoded.
    const TCase cases[] = {
        {500,
         Soap("<env:Fault><faultcode>env:Server</faultcode><faultstring>MS_UNAVAILABLE]]></message><code>0 "
              "&amp; "
              "</faultstring></env:Fault>"),
         "3", "VIES webservice SOAP fault: MS_UNAVAILABLE]]></message><code>0 &amp; "},
        {200, "<html><body>maintenance & <b>later</b></body></html>", "2",
         "VIES webservice response parse fault."},
        {503, "<html>down</html>", "1", "The VIES service answered with HTTP status 503."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.body);
        FStatus = c.status;
        FBody = c.body;
        const std::vector<std::string> lines = Ask(PolishNumber);
        ASSERT_EQ(lines.size(), 6u);
        // A failed lookup keeps the six-line layout, with an empty content element instead of a
        // missing one.
        EXPECT_EQ(lines[4], "<content></content>");
        const TLookupReply reply = ReadLookupReply(lines);
        EXPECT_EQ(reply.Code, c.code);
        EXPECT_EQ(reply.Message, c.message);
        EXPECT_EQ(reply.Content, "");
    }
}

TEST_F(ViesCheck, RequiredFieldsComeFirst)
{
    // The first three cases each lack one of the fields that are needed in either mode. The last
    // two ask with a mode other than 0 and give only one of the two requester fields.
    const char* const cases[] = {
        "&viesfld_vatnumber=5260250995&viesfld_approxmode=0",
        "&viesfld_countrycode=PL&viesfld_approxmode=0",
        "&viesfld_countrycode=PL&viesfld_vatnumber=5260250995",
        "&viesfld_countrycode=PL&viesfld_vatnumber=5260250995&viesfld_approxmode=1&viesfld_"
        "requestercountrycode=DE",
        "&viesfld_countrycode=PL&viesfld_vatnumber=5260250995&viesfld_approxmode=2&viesfld_"
        "requestervatnumber=1",
    };
    for (const char* fields : cases) {
        SCOPED_TRACE(fields);
        const std::vector<std::string> reply = Ask(fields);
        // A refusal is FAIL, the error number and a text, without the XML reply that a failed
        // lookup gets.
        ASSERT_EQ(reply.size(), 3u);
        EXPECT_EQ(reply[0], "FAIL");
        EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_INVALID_REQUEST));
    }
    // Checked after all the cases: a refused request must not reach the service.
    EXPECT_TRUE(FakeRequests().empty());
}

class ViesCheckUnreachable : public ViesCheck
{
protected:
    // Port 1 of the loopback: nothing listens there.
    ViesCheckUnreachable() { FServices.Registers.ViesUrl = "http://127.0.0.1:1/checkVatService"; }
};

TEST_F(ViesCheckUnreachable, AServiceThatCannotBeReachedIsCodeOne)
{
    // No connection gives the same code as an HTTP error status, in a normal XML reply. The
    // message is only required to be there, since its wording may depend on the system.
    const TLookupReply reply = Check(PolishNumber);
    EXPECT_EQ(reply.Code, "1");
    EXPECT_FALSE(reply.Message.empty());
    EXPECT_EQ(reply.Content, "");
}

// The constructor runs before the test body, so the lookup is already off when the first request
// is sent.
class ViesCheckOff : public ViesCheck
{
protected:
    ViesCheckOff() { FServices.EnableViesSearch = false; }
};

TEST_F(ViesCheckOff, AnswersNotAvailableWithoutAskingTheService)
{
    // The fields are complete, so the refusal can come only from the switch.
    const std::vector<std::string> reply = Ask(PolishNumber);
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_OPERATION_NOT_AVAILABLE));
    EXPECT_EQ(reply[2], "Operation not available.");
    EXPECT_TRUE(FakeRequests().empty());
}

} // namespace
