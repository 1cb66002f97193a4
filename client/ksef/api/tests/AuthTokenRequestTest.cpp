/*
 * Checks the XML of the authentication token request: which identifier element each context type
 * gives, the exact layout, and the escaping of texts. The parameterised test also compares
 * ContextIdentifierOf with the same case, so the element and the identifier text cannot drift
 * apart.
 */
#include "client/ksef/api/AuthTokenRequest.h"
#include "testsupport/files/OfficialSchemas.h"

#include <gtest/gtest.h>

using namespace Ksef2client;

namespace {

struct TContextCase
{
    const char* Name;
    // Types 0, 1 and 2 select an identifier; 3 is a value without one and expects an empty element
    // and an empty text.
    int ContextType;
    // The identifier line the request holds, and what ContextIdentifier takes.
    std::string Line;
    std::string Identifier;
    // The 2.1 schema takes the NIP and the internal identifier as they are.
    bool SchemaTakesIt;
};

class ContextTypesTest : public ::testing::TestWithParam<TContextCase>
{
};

TEST_P(ContextTypesTest, GiveTheElementAndTheContextIdentifier)
{
    const TContextCase& testCase = GetParam();
    // All three identifiers are filled in each case, so only the type can decide which one
    // appears.
    const TAuthContext context{testCase.ContextType, "5265877635", "5265877635-DE123456789", "5265877635-00001"};
    const std::string xml = AuthTokenRequestXml("20250625-CR-20F5EE4000-DA48AE4124-46", context);
    EXPECT_EQ(ContextIdentifierOf(context), testCase.Identifier);
    EXPECT_NE(xml.find("<ContextIdentifier>\r\n" + testCase.Line + "</ContextIdentifier>\r\n"), std::string::npos)
        << xml;
    if (testCase.SchemaTakesIt) {
        std::string rewritten = xml;
        // Only the version in the namespace is changed, since the request is written for 2.0 and
        // checked here against the 2.1 schema; 15 is the length of "/auth/token/2.0".
        rewritten.replace(rewritten.find("/auth/token/2.0"), 15, "/auth/token/2.1");
        EXPECT_EQ(TestSupport::OfficialXsdErrors(rewritten, TestSupport::OfficialSchemaFile("auth/schemat_auth_v2-1.xsd")),
                  std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContextTypesTest,
    ::testing::Values(TContextCase{"Nip", 0, "<Nip>5265877635</Nip>\r\n", "5265877635", true},
                      TContextCase{"NipVatUe", 1, "<NipVatUe>5265877635-DE123456789</NipVatUe>\r\n",
                                   "5265877635-DE123456789", false},
                      TContextCase{"InternalId", 2, "<InternalId>5265877635-00001</InternalId>\r\n", "5265877635-00001",
                                   true},
                      TContextCase{"Other", 3, "", "", false}),
    [](const auto& testInfo) { return testInfo.param.Name; });

TEST(AuthTokenRequest, IsLaidOutLineByLineWithTheDeclarationAndNamespaces)
{
    // The whole text is compared, so CRLF line ends, attribute order and the missing line end
    // after the last tag all count.
    const std::string xml = AuthTokenRequestXml("C", {0, "1", "", ""});
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<AuthTokenRequest xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"http://ksef.mf.gov.pl/auth/token/2.0\">\r\n"
              "<Challenge>C</Challenge>\r\n<ContextIdentifier>\r\n<Nip>1</Nip>\r\n</ContextIdentifier>\r\n"
              "<SubjectIdentifierType>certificateSubject</SubjectIdentifierType>\r\n</AuthTokenRequest>");
}

TEST(AuthTokenRequest, TextsAreEscapedSoThatNoMarkupGetsIn)
{
    // Both the challenge and the identifier carry markup, as each is a separate way into the
    // document.
    const std::string xml = AuthTokenRequestXml("a<b>&\"", {0, "</Nip><Evil/>", "", ""});
    EXPECT_NE(xml.find("<Challenge>a&lt;b&gt;&amp;&quot;</Challenge>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<Evil/>"), std::string::npos) << xml;
}

} // namespace
