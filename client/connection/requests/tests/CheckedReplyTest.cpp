#include "client/connection/requests/CheckedReply.h"

#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/files/ZipUtils.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/network/LocalHttpServer.h"

#include <gtest/gtest.h>

using Network::CheckReply;
using Network::TCheckedReply;

namespace {

using TestSupport::FramedReply;

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

TEST(CheckedReply, OneDataLineAndItsDigest)
{
    const TCheckedReply reply = CheckReply(FramedReply({"OK"}), true);
    EXPECT_EQ(reply.Lines(), std::vector<std::string>{"OK"});
    EXPECT_FALSE(reply.IsFailure);
    EXPECT_TRUE(reply.Meta.empty());
}

TEST(CheckedReply, DigestIsComparedInAnyCaseButNotTrimmed)
{
    const std::string body = FramedReply({"<?xml version=\"1.0\"?>", "<a>Zażółć</a>"});
    const std::size_t digestAt = body.rfind("\r\n", body.size() - 3) + 2;
    const std::string upper = body.substr(0, digestAt) + Upper(body.substr(digestAt));
    EXPECT_EQ(CheckReply(upper, true).Lines().size(), 2u);
    EXPECT_THROW(CheckReply(FramedReply({"OK"}, " "), true), Datacore::EInvalidResponse);
}

TEST(CheckedReply, DamagedRepliesAreInvalid)
{
    std::string changed = FramedReply({"id=5", "name=Acme"});
    changed[3] = '6';
    const std::string cases[] = {
        "",          "OK\r\n", "  \r\n\t\r\n", changed,
        // Only part of a reply arrived.
        FramedReply({"a", "b", "c"}).substr(0, 8),
    };
    for (const std::string& body : cases)
        EXPECT_THROW(CheckReply(body, true), Datacore::EInvalidResponse) << body;
    EXPECT_EQ(CheckReply(changed, false).Lines(), (std::vector<std::string>{"id=6", "name=Acme"}));
}

TEST(CheckedReply, LeadingBlankLinesAreOutsideTheDigestButStayInTheReply)
{
    std::string body = "\r\n" + FramedReply({"OK"});
    EXPECT_EQ(CheckReply(body, true).Lines(), (std::vector<std::string>{"", "OK"}));
}

TEST(CheckedReply, AnyLineEndReadsAsCrLf)
{
    const std::string digest = Velmocommons::Md5HexOfAnsi("a\r\n\r\nb\r\nc");
    const std::string bodies[] = {
        "a\r\n\r\nb\r\nc\r\n" + digest + "\r\n",
        "a\n\nb\nc\n" + digest + "\n",
        "a\r\rb\rc\r" + digest,
        "a\r\n\nb\rc\r\n" + digest,
    };
    for (const std::string& body : bodies) {
        const TCheckedReply reply = CheckReply(body, true);
        EXPECT_EQ(reply.Text, "a\r\n\r\nb\r\nc\r\n") << body;
        EXPECT_EQ(reply.Lines(), (std::vector<std::string>{"a", "", "b", "c"})) << body;
    }
}

TEST(CheckedReply, FailureRepliesAreExactlyThreeLines)
{
    TCheckedReply reply = CheckReply(FramedReply({"FAIL", "29", "Obiekt jest używany"}), true);
    EXPECT_TRUE(reply.IsFailure);
    EXPECT_EQ(reply.FailureCode, 29);
    EXPECT_EQ(reply.FailureMessage, "Obiekt jest używany");
    reply = CheckReply(FramedReply({"FAIL", "abc", "message"}), true);
    EXPECT_TRUE(reply.IsFailure);
    EXPECT_EQ(reply.FailureCode, 0);
    EXPECT_FALSE(CheckReply(FramedReply({"FAIL", "5", "message", "more"}), true).IsFailure);
    EXPECT_FALSE(CheckReply(FramedReply({"fail", "5", "message"}), true).IsFailure);
}

TEST(CheckedReply, MetaBlockIsCutInAnyCaseAndWithBlanks)
{
    const TCheckedReply reply = CheckReply(
        FramedReply({"OK", " <META>", "<updatedicts></updatedicts>", "<updatelists></updatelists>", "</Meta> "}), true);
    EXPECT_EQ(reply.Lines(), std::vector<std::string>{"OK"});
    EXPECT_EQ(reply.Meta, " <META><updatedicts></updatedicts><updatelists></updatelists></Meta> ");
}

TEST(CheckedReply, MetaBlockBeforeAFailureLeavesTheFailure)
{
    const TCheckedReply reply =
        CheckReply(FramedReply({"FAIL", "6", "W użyciu", "<meta>", "<updatelists/>", "</meta>"}), true);
    EXPECT_TRUE(reply.IsFailure);
    EXPECT_EQ(reply.FailureCode, 6);
    EXPECT_EQ(reply.Meta, "<meta><updatelists/></meta>");
}

TEST(CheckedReply, MetaEndWithoutItsStartIsInvalid)
{
    EXPECT_THROW(CheckReply(FramedReply({"OK", "<updatedicts/>", "</meta>"}), true), Datacore::EInvalidResponse);
    EXPECT_THROW(CheckReply(FramedReply({"</meta>"}), true), Datacore::EInvalidResponse);
}

TEST(CheckedReply, ZippedReplyIsReadFromItsFirstFile)
{
    const std::string body = FramedReply({"line one", "łódź"});
    EXPECT_EQ(CheckReply(Velmocommons::ZipSingleEntry(body), true).Lines(),
              (std::vector<std::string>{"line one", "łódź"}));
    EXPECT_THROW(CheckReply(std::string("PK\x03\x04 broken", 11), true), Datacore::EInvalidResponse);
}
