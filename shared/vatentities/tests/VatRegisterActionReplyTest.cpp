/*
 * Checks the reply parser with small XML documents built around the children under test. The cases
 * cover a full reply, children in another order, a missing or empty content, and texts that must
 * be rejected.
 */
#include "shared/vatentities/VatRegisterActionReply.h"

#include "shared/foundation/text/StrConv.h"

#include <gtest/gtest.h>

using namespace Vatentities;

namespace {

// The root name is a parameter so that a case can wrap valid children in a wrong root.
std::string Reply(const std::string& children, const std::string& root = "vatregisteractionreply")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + ">" + children + "</" + root + ">";
}

// The Polish letters and the bare ampersand would show a loss in decoding; Base64 lets them pass
// through the XML unescaped.
const std::string Json = R"({"entities":[{"name":"ŁĄKA & SYN"}]})";

TEST(VatRegisterActionReply, SuccessCarriesTheDecodedJson)
{
    TVatRegisterActionReply reply;
    // Starting from 9 shows that the parser stored the 0, which is also the default.
    reply.Code = 9;
    ASSERT_TRUE(ParseVatRegisterActionReply(
        Reply("<code>0</code><message></message><content>" + Velmocommons::StrConv_Base64Encode(Json) + "</content>"),
        reply));
    EXPECT_EQ(reply.Code, 0);
    EXPECT_EQ(reply.Message, "");
    EXPECT_EQ(reply.Content, Json);
}

TEST(VatRegisterActionReply, OrderOfChildrenDoesNotMatter)
{
    TVatRegisterActionReply first;
    TVatRegisterActionReply second;
    const std::string content = "<content>" + Velmocommons::StrConv_Base64Encode(Json) + "</content>";
    // The escaped ampersand must arrive as a plain one, and both orders must give equal fields.
    ASSERT_TRUE(ParseVatRegisterActionReply(Reply("<code>4</code><message>Brak &amp; błąd</message>" + content), first));
    ASSERT_TRUE(ParseVatRegisterActionReply(Reply(content + "<message>Brak &amp; błąd</message><code>4</code>"), second));
    EXPECT_EQ(first.Code, second.Code);
    EXPECT_EQ(first.Message, "Brak & błąd");
    EXPECT_EQ(first.Message, second.Message);
    EXPECT_EQ(first.Content, second.Content);
}

TEST(VatRegisterActionReply, MissingContentGivesFalseWithTheOtherFields)
{
    TVatRegisterActionReply reply;
    // The unknown element is ignored and does not stand in for the missing content.
    EXPECT_FALSE(ParseVatRegisterActionReply(Reply("<code>4</code><message>Not found</message><other/>"), reply));
    EXPECT_EQ(reply.Code, 4);
    EXPECT_EQ(reply.Message, "Not found");
}

TEST(VatRegisterActionReply, EmptyContentDecodesToEmpty)
{
    TVatRegisterActionReply reply;
    // The old text shows that an empty element overwrites the field and still counts as found.
    reply.Content = "old";
    EXPECT_TRUE(ParseVatRegisterActionReply(Reply("<code>2</code><message>x</message><content/>"), reply));
    EXPECT_EQ(reply.Content, "");
}

class VatRegisterActionReplyInvalid : public testing::TestWithParam<std::string>
{
};

TEST_P(VatRegisterActionReplyInvalid, GivesFalse)
{
    TVatRegisterActionReply reply;
    EXPECT_FALSE(ParseVatRegisterActionReply(GetParam(), reply));
}

// The last three texts hold all three children, so they fail for the root alone: its letter case,
// another name, or a missing end tag.
INSTANTIATE_TEST_SUITE_P(
    Texts, VatRegisterActionReplyInvalid,
    testing::Values(std::string(), std::string("not xml"),
                    Reply("<code>0</code><message/><content/>", "VatRegisterActionReply"),
                    Reply("<code>0</code><message/><content/>", "regonactionreply"),
                    std::string("<vatregisteractionreply><code>0</code><message/><content/>")));

} // namespace
