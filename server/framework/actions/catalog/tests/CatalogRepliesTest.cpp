// What a client learns from the catalog over HTTP: captions (action 20, checked against the golden
// file CatalogRepliesTest.dbaliases.xml beside this file; run with KV_UPDATE_GOLDEN=1 to rewrite it
// after an intended change), CSV capabilities (21), the session policy (22), the field ids of a type
// (16) and the number of its stored objects (14).
#include "testsupport/files/TestFiles.h"
#include "testsupport/server/ObjectServerSupport.h"

#include "shared/datacore/csv/CsvColumnCatalogue.h"
#include "shared/protocol/Errors.h"

using namespace ServerTest;

namespace {

// Puts a one-line reply and an error into one string form, so that a table of cases can hold both.
class CatalogReplies : public ObjectServerFixture
{
protected:
    std::string Ask(int action, const std::string& session, const std::string& fields)
    {
        const std::vector<std::string> reply =
            Request("action=" + std::to_string(action) + "&sessionid=" + session + "&" + fields);
        // Any reply that is not exactly one line is read as an error, so this suits only actions
        // that answer with a single line.
        return reply.size() == 1 ? reply[0] : "error " + std::to_string(ErrorCode(reply));
    }
};

} // namespace

// Joins the reply's lines with a line feed before comparing, so the golden file holds the document
// in that form. Parsing comes before the checks below, which look for an escaped caption and for
// the three sections: columns, queries and objects.
TEST_F(CatalogReplies, AliasesDocumentMatchesTheGoldenFile)
{
    const std::string admin = LoginAs("admin");
    std::string document;
    for (const std::string& line : Request(ActionForm(Protocol::ActionDbAliases) + "&sessionid=" + admin)) {
        document += line + "\n";
    }
    TestSupport::ExpectMatchesGoldenFile(document, TestSupport::SourceFolder() + "/CatalogRepliesTest.dbaliases.xml");
    // The client's XML reader gets the captions back whole.
    const Velmocommons::XmlDocument parsed = Velmocommons::XmlDocument::Parse(document);
    EXPECT_NE(document.find("<value>Name &amp; &lt;first&gt; name</value>"), std::string::npos);
    EXPECT_EQ(parsed.Root().ChildElements().size(), 3U);
}

// Neither request carries a session id, and both must be refused with the same error.
TEST_F(CatalogReplies, AliasesAndCapabilitiesNeedALogin)
{
    EXPECT_EQ(ErrorCode(Request(ActionForm(Protocol::ActionDbAliases))), ERROR_USER_NOT_LOGGED);
    EXPECT_EQ(ErrorCode(Request(ActionForm(Protocol::ActionCsvCapabilities))), ERROR_USER_NOT_LOGGED);
}

TEST_F(CatalogReplies, CsvCapabilitiesAreTheCataloguesLines)
{
    std::vector<std::string> expected;
    Datacore::CsvExchangeUtility()->WriteCapabilities(expected);
    // Without this an empty catalogue would equal an empty reply and the test would prove nothing.
    ASSERT_GT(expected.size(), 2U);
    EXPECT_EQ(Request(ActionForm(Protocol::ActionCsvCapabilities) + "&sessionid=" + LoginAs("clerk")),
              expected);
}

// The policy is answered without a session id and also with one that no login here produced.
// Changing it between the two requests shows that the server reads the current value each time.
TEST_F(CatalogReplies, SessionPolicyWithoutALogin)
{
    EXPECT_EQ(Request(ActionForm(Protocol::ActionSessionPolicy)), std::vector<std::string>{"1"});
    FLoginServer->SetSessionPolicy(3);
    EXPECT_EQ(Request(ActionForm(Protocol::ActionSessionPolicy) + "&sessionid=nobody"),
              std::vector<std::string>{"3"});
}

TEST_F(CatalogReplies, FieldIdsOfAType)
{
    const std::string clerk = LoginAs("clerk");
    struct Case
    {
        const char* fields;
        std::string reply;
    };
    // A type that is not a number gets the same error as an unknown type, while a missing field is
    // an invalid request.
    const Case cases[] = {
        {"objecttype=17", "1701;1702;1703;1704;4096"},
        // Field id 0 is never listed.
        {"objecttype=16", "1601;1602"},
        {"objecttype=19", "OK"},
        {"objecttype=77", "error " + std::to_string(Protocol::ERROR_UNKNOWN_OBJECT_TYPE)},
        {"objecttype=abc", "error " + std::to_string(Protocol::ERROR_UNKNOWN_OBJECT_TYPE)},
        {"", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(Ask(Protocol::ActionObjectFieldIds, clerk, c.fields), c.reply);
    }
}

TEST_F(CatalogReplies, CountsStoredObjects)
{
    const std::string clerk = LoginAs("clerk");
    struct Case
    {
        const char* fields;
        std::string reply;
    };
    // The field "dictsaveparam" works by being present: sent empty, it still lowers the count for
    // type 16 from 2 to 1.
    const Case cases[] = {
        {"objecttype=16", "2"},
        // Only the customers entered in the directory.
        {"objecttype=16&dictsaveparam=", "1"},
        // A type without a directory counts all.
        {"objecttype=17&dictsaveparam=1", "2"},
        {"objecttype=20", "3"},
        {"objecttype=77", "error " + std::to_string(Protocol::ERROR_UNKNOWN_OBJECT_TYPE)},
        {"", "error " + std::to_string(Protocol::ERROR_INVALID_REQUEST)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(Ask(Protocol::ActionCountObjects, clerk, c.fields), c.reply);
    }
    // An empty table must count as 0 and a missing one must give an error, so that a failed query
    // is never taken for "no objects". The drop comes last because type 20 cannot be counted after
    // it.
    Sql("DELETE FROM tb_testitems");
    EXPECT_EQ(Ask(Protocol::ActionCountObjects, clerk, "objecttype=20"), "0");
    Sql("DROP TABLE tb_testitems");
    EXPECT_EQ(Ask(Protocol::ActionCountObjects, clerk, "objecttype=20"),
              "error " + std::to_string(Protocol::ERROR_DBQUERY_FAILED));
}
