/*
 * Exercises the VIES client at two levels. Tests that call Check run a real HTTP exchange with a
 * fake server on the loopback address, then look at the client's public fields and at the request
 * the server recorded. Tests that call ParseReply leave the network out: they supply the reply
 * themselves and look at how it is matched against the country and number set beforehand. Failures
 * are told apart by exception type: a SOAP fault, a connection fault or a parse fault.
 */
#include "server/registers/vies/ViesClient.h"

#include "server/registers/vies/ViesExceptions.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/registers/FakeHttpServer.h"

using namespace Viesclient;
using namespace RegisterTest;
using Velmocommons::SqlTextToDate;

namespace {

// The replies use the prefix env while the client's own request uses s11, so a passing test also
// shows that the client does not expect its own prefix back.
std::string Soap(const std::string& body)
{
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/><env:Body>" + body +
           "</env:Body></env:Envelope>";
}

// The arguments go in unescaped, so they must already be valid XML text. The request date carries
// a zone offset, 2024-01-31+01:00, which has to come out as plain 2024-01-31. An empty rest leaves
// out both the name and the address element.
std::string CheckVatResponse(const std::string& country, const std::string& number, const std::string& valid,
                             const std::string& rest = "<ns2:name>ORVANTA SP. Z O.O.</ns2:name>"
                                                       "<ns2:address>UL. DŁUGA 1, 00-001 WARSZAWA</ns2:address>")
{
    return Soap("<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                "<ns2:countryCode>" +
                country + "</ns2:countryCode><ns2:vatNumber>" + number +
                "</ns2:vatNumber><ns2:requestDate>2024-01-31+01:00</ns2:requestDate><ns2:valid>" + valid +
                "</ns2:valid>" + rest + "</ns2:checkVatResponse>");
}

// Country and number equal the ones set by the tests that parse this reply: it says valid, and a
// valid answer for another number would raise the parse fault.
const std::string ApproxResponse = Soap(
    "<ns2:checkVatApproxResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
    "<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>123456789</ns2:vatNumber>"
    "<ns2:requestDate>2024-01-31+01:00</ns2:requestDate><ns2:valid>true</ns2:valid>"
    "<ns2:traderName>MÜLLER GMBH</ns2:traderName><ns2:traderCompanyType>---</ns2:traderCompanyType>"
    "<ns2:traderAddress>HAUPTSTR. 1, 10115 BERLIN</ns2:traderAddress><ns2:traderStreet>HAUPTSTR. 1</ns2:traderStreet>"
    "<ns2:traderPostcode>10115</ns2:traderPostcode><ns2:traderCity>BERLIN</ns2:traderCity>"
    "<ns2:requestIdentifier>WAPIAAAAYx1a2b3c</ns2:requestIdentifier></ns2:checkVatApproxResponse>");

// Takes the whole faultstring element and not just its text, so that passing an empty string
// leaves the element out altogether.
std::string Fault(const std::string& faultstring)
{
    return Soap("<env:Fault><faultcode>env:Server</faultcode>" + faultstring + "</env:Fault>");
}

// The VIES service on 127.0.0.1: one answer with its status for every request.
class ViesFake
{
public:
    // The handler captures this, so the object has to stay where it was built; a copy or a move
    // would leave the handler reading the old one.
    ViesFake(int status, std::string body)
        : FStatus(status), FBody(std::move(body)), FServer([this](const httplib::Request&, httplib::Response& response) {
              response.status = FStatus;
              response.set_content(FBody, "text/xml;charset=UTF-8");
          })
    {
    }

    Registers::TRegisterSettings Settings(long timeoutMs = 2000) const { return LoopbackSettings(FServer, timeoutMs); }
    std::vector<TRecordedRequest> Requests() const { return FServer.Requests(); }

private:
    // The order of the fields matters: the server comes last, so status and body exist before it
    // can take a request and are destroyed only after it.
    int FStatus;
    std::string FBody;
    TFakeHttpServer FServer;
};

TEST(ViesClient, CheckVatReadsTheAnswer)
{
    // Kept in a variable because the report at the end is compared with the very text that was
    // served.
    const std::string reply = CheckVatResponse("PL", "5260250995", "true");
    ViesFake vies(200, reply);
    TViesClient client(vies.Settings());
    client.CountryCode = "PL";
    client.VatNumber = "5260250995";
    client.Check();
    EXPECT_TRUE(client.Valid);
    EXPECT_FALSE(client.ApproxMode);
    EXPECT_EQ(client.Name, "ORVANTA SP. Z O.O.");
    EXPECT_EQ(client.Address, "UL. DŁUGA 1, 00-001 WARSZAWA");
    EXPECT_EQ(client.RequestDate, SqlTextToDate("2024-01-31"));

    const auto requests = vies.Requests();
    // ASSERT and not EXPECT: without a recorded request, requests[0] below would read beyond the
    // end of the vector.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Target, "/taxation_customs/vies/services/checkVatService");
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml; charset=utf-8");
    // The header value is itself two quote characters, an empty quoted string, and not an empty
    // header.
    EXPECT_EQ(requests[0].Header("SOAPAction"), "\"\"");
    // Compared as a whole, so element order, kind of quotes and the lack of white space between
    // elements are all fixed by this test.
    EXPECT_EQ(requests[0].Body,
              "<s11:Envelope xmlns:s11='http://schemas.xmlsoap.org/soap/envelope/'><s11:Body>"
              "<tns1:checkVat xmlns:tns1='urn:ec.europa.eu:taxud:vies:services:checkVat:types'>"
              "<tns1:countryCode>PL</tns1:countryCode><tns1:vatNumber>5260250995</tns1:vatNumber>"
              "</tns1:checkVat></s11:Body></s11:Envelope>");

    TViesReport report;
    client.CopyToReport(report);
    EXPECT_TRUE(report.Valid);
    EXPECT_EQ(report.Name, client.Name);
    // The report ends the line with CR LF, so a reply served without a line end gains one.
    EXPECT_EQ(report.UnparsedResponse, reply + "\r\n");
}

TEST(ViesClient, ApproxModeSendsTheRequesterAndReadsTheTrader)
{
    ViesFake vies(200, ApproxResponse);
    TViesClient client(vies.Settings());
    // Both switches are on at once, and the checks below look for both effects: the test service
    // in the path, and the checkVatApprox element with the requester's data in the body.
    client.TestMode = true;
    client.ApproxMode = true;
    client.CountryCode = "DE";
    client.VatNumber = "123456789";
    client.RequesterCountryCode = "PL";
    client.RequesterVatNumber = "5260250995";
    client.Check();
    EXPECT_EQ(client.TraderName, "MÜLLER GMBH");
    EXPECT_EQ(client.TraderCity, "BERLIN");
    EXPECT_EQ(client.TraderPostcode, "10115");
    EXPECT_EQ(client.RequestIdentifier, "WAPIAAAAYx1a2b3c");
    const auto requests = vies.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Target, "/taxation_customs/vies/services/checkVatTestService");
    EXPECT_NE(requests[0].Body.find("<tns1:checkVatApprox xmlns:tns1="), std::string::npos);
    EXPECT_NE(requests[0].Body.find("<tns1:requesterCountryCode>PL</tns1:requesterCountryCode>"
                                    "<tns1:requesterVatNumber>5260250995</tns1:requesterVatNumber>"),
              std::string::npos);
}

TEST(ViesClient, ValuesAreEscapedInTheEnvelope)
{
    // The answer says false because its number, 1, differs from the odd value asked for. With true
    // the parse fault would be raised before the envelope could be looked at.
    ViesFake vies(200, CheckVatResponse("PL", "1", "false"));
    TViesClient client(vies.Settings());
    client.CountryCode = "PL";
    // The value tries to close its own element and open another one. Escaped, its <, > and &
    // become entities, and it stays plain text inside vatNumber.
    client.VatNumber = "1</tns1:vatNumber><x>&";
    client.Check();
    EXPECT_NE(vies.Requests()[0].Body.find("<tns1:vatNumber>1&lt;/tns1:vatNumber&gt;&lt;x&gt;&amp;</tns1:vatNumber>"),
              std::string::npos);
}

// The service sends its faults with HTTP status 500: they are its answer, not an unreachable service.
TEST(ViesClient, SoapFaultWithStatus500IsTheServicesAnswer)
{
    ViesFake vies(500, Fault("<faultstring>MS_MAX_CONCURRENT_REQ</faultstring>"));
    TViesClient client(vies.Settings());
    client.CountryCode = "DE";
    client.VatNumber = "123456789";
    try {
        client.Check();
        // Reached only when Check returns normally; FAIL then leaves the test at once.
        FAIL() << "no fault raised";
    } catch (const EViesSoapFault& fault) {
        EXPECT_STREQ(fault.what(), "VIES webservice SOAP fault: MS_MAX_CONCURRENT_REQ");
    }
    // The raw reply stays available after the exception, so a caller can still show what the
    // service sent.
    EXPECT_NE(client.RawReplyText().find("MS_MAX_CONCURRENT_REQ"), std::string::npos);
}

TEST(ViesClient, FaultWithoutFaultstringEndsWithAFullStop)
{
    // Status 200 here and 500 in the test above lead to the same exception: it is the Fault
    // element in the body that counts.
    ViesFake vies(200, Fault(""));
    TViesClient client(vies.Settings());
    EXPECT_THROW(
        {
            try {
                client.Check();
            } catch (const EViesSoapFault& fault) {
                EXPECT_STREQ(fault.what(), "VIES webservice SOAP fault.");
                // Thrown again so that EXPECT_THROW still sees it once the message has been
                // checked; swallowed here, it would make the test fail.
                throw;
            }
        },
        EViesSoapFault);
}

struct TConnectionCase
{
    // Also becomes the last part of the generated test's name, so it must be unique within the
    // suite and consist of letters and digits.
    const char* Name;
    int Status;
    const char* Body;
};

class ViesClientConnection : public testing::TestWithParam<TConnectionCase>
{
};

TEST_P(ViesClientConnection, ErrorStatusWithoutFaultIsAConnectionFault)
{
    ViesFake vies(GetParam().Status, GetParam().Body);
    TViesClient client(vies.Settings());
    EXPECT_THROW(client.Check(), EViesConnectionFault);
}

// Empty500 has the same status as the SOAP fault test above. Only the body differs: with a Fault
// element the error is the service's answer, with nothing in it the service counts as unreachable.
INSTANTIATE_TEST_SUITE_P(Answers, ViesClientConnection,
                         testing::Values(TConnectionCase{"Unavailable", 503, "<html>Service Unavailable</html>"},
                                         TConnectionCase{"Empty500", 500, ""},
                                         TConnectionCase{"NotFound", 404, "Not Found"}),
                         [](const testing::TestParamInfo<TConnectionCase>& param) { return param.param.Name; });

TEST(ViesClient, SlowServiceIsAConnectionFault)
{
    TFakeHttpServer server([](const httplib::Request&, httplib::Response& response) { AnswerLate(response); });
    // The limit is 200 ms instead of the usual 2000, which keeps the test short; running out of
    // time is reported with the same exception as an error status.
    TViesClient client(LoopbackSettings(server, 200));
    EXPECT_THROW(client.Check(), EViesConnectionFault);
}

struct TParseCase
{
    const char* Name;
    // Owns its text, unlike the body in TConnectionCase: these replies are put together at run
    // time, and a pointer into such a temporary would dangle.
    std::string Reply;
    bool Approx;
};

class ViesClientParseFault : public testing::TestWithParam<TParseCase>
{
};

TEST_P(ViesClientParseFault, RaisesTheParseFault)
{
    // Default settings will do, because the reply is put into RawReply by hand in place of an
    // exchange with a server.
    TViesClient client{Registers::TRegisterSettings{}};
    client.CountryCode = "PL";
    client.VatNumber = "5260250995";
    client.ApproxMode = GetParam().Approx;
    client.RawReply = Velmocommons::ResourceBytesToLines(GetParam().Reply);
    try {
        client.ParseReply();
        FAIL() << "no fault raised";
    } catch (const EViesParseFault& fault) {
        EXPECT_STREQ(fault.what(), "VIES webservice response parse fault.");
    }
}

// OtherNumber and OtherCountry each change a single value of a positive answer: 5260250996 for
// 5260250995, or CZ for PL. NoValid shows that missing validity is an error and not a "false".
// ApproxWithoutIdentifier shows that country, number, date and validity alone do not make a
// complete approximate answer, even a negative one.
INSTANTIATE_TEST_SUITE_P(
    Replies, ViesClientParseFault,
    testing::Values(TParseCase{"Empty", "", false}, TParseCase{"Html", "<html><body>maintenance</body></html>", false},
                    TParseCase{"EmptyResponse", Soap("<ns2:checkVatResponse></ns2:checkVatResponse>"), false},
                    TParseCase{"OtherNumber", CheckVatResponse("PL", "5260250996", "true"), false},
                    TParseCase{"OtherCountry", CheckVatResponse("CZ", "5260250995", "true"), false},
                    TParseCase{"NoValid",
                               Soap("<checkVatResponse><countryCode>PL</countryCode><vatNumber>5260250995</vatNumber>"
                                    "<requestDate>2024-01-31</requestDate></checkVatResponse>"),
                               false},
                    TParseCase{"ApproxWithoutIdentifier",
                               Soap("<checkVatApproxResponse><countryCode>PL</countryCode><vatNumber>5260250995"
                                    "</vatNumber><requestDate>2024-01-31</requestDate><valid>false</valid>"
                                    "</checkVatApproxResponse>"),
                               true}),
    [](const testing::TestParamInfo<TParseCase>& param) { return param.param.Name; });

// The counterpart of OtherNumber above: a different number is an error in a positive answer but
// not in a negative one. The answered number, ending in 6, then replaces the one asked for, ending
// in 5.
TEST(ViesClient, InvalidAnswerForAnotherNumberIsAccepted)
{
    TViesClient client{Registers::TRegisterSettings{}};
    client.CountryCode = "PL";
    client.VatNumber = "5260250995";
    client.RawReply = {CheckVatResponse("PL", "5260250996", "false", "")};
    client.ParseReply();
    EXPECT_FALSE(client.Valid);
    EXPECT_EQ(client.VatNumber, "5260250996");
}

// A space and an empty element both count as blank. Neither is taken for a mismatch, even though
// the answer is positive, and neither overwrites what was asked. The name has no such fallback and
// ends up empty.
TEST(ViesClient, BlankAnsweredValuesKeepTheAskedOnes)
{
    TViesClient client{Registers::TRegisterSettings{}};
    client.CountryCode = "PL";
    client.VatNumber = "5260250995";
    client.RawReply = {CheckVatResponse(" ", "", "true", "")};
    client.ParseReply();
    EXPECT_TRUE(client.Valid);
    EXPECT_EQ(client.CountryCode, "PL");
    EXPECT_EQ(client.VatNumber, "5260250995");
    EXPECT_EQ(client.Name, "");
}

// Names match with any prefix and letter case; validity must be "true" in lower case; letter case
// of the number does not matter when compared.
TEST(ViesClient, NamesMatchInAnyCaseButValidityOnlyInLowerCase)
{
    TViesClient client{Registers::TRegisterSettings{}};
    client.CountryCode = "at";
    client.VatNumber = "u12345678";
    // The reply is spread over three lines, so it can be read only as one document and not line by
    // line.
    client.RawReply = {"<SOAP:ENVELOPE><SOAP:BODY><X:CHECKVATRESPONSE><X:COUNTRYCODE>AT</X:COUNTRYCODE>",
                       "<X:VATNUMBER>U12345678</X:VATNUMBER><X:REQUESTDATE>2024-02-01</X:REQUESTDATE>",
                       "<X:VALID>TRUE</X:VALID></X:CHECKVATRESPONSE></SOAP:BODY></SOAP:ENVELOPE>"};
    client.ParseReply();
    // TRUE is read as false and raises nothing, while a missing element raises the parse fault, as
    // in NoValid.
    EXPECT_FALSE(client.Valid);
    EXPECT_EQ(client.VatNumber, "U12345678");
    EXPECT_EQ(client.RequestDate, SqlTextToDate("2024-02-01"));
}

// This overload takes the form of the answer from the lines themselves: ApproxMode is not set by
// the test, yet it follows each reply.
TEST(ViesClient, GivenLinesOfAnApproxAnswerSwitchTheMode)
{
    TViesClient client{Registers::TRegisterSettings{}};
    client.CountryCode = "DE";
    client.VatNumber = "123456789";
    client.ParseReply(std::vector<std::string>{ApproxResponse});
    EXPECT_TRUE(client.ApproxMode);
    EXPECT_EQ(client.TraderName, "MÜLLER GMBH");
    // Parsed with the same client on purpose: the mode must go back to false and not stay as the
    // first reply left it.
    client.ParseReply(std::vector<std::string>{CheckVatResponse("DE", "123456789", "true")});
    EXPECT_FALSE(client.ApproxMode);
    EXPECT_EQ(client.Name, "ORVANTA SP. Z O.O.");
}

} // namespace
