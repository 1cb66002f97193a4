// Batch posts: every request of the post runs, in order ("n_" names for the n-th after the first),
// each as it runs alone, committed before the next starts, up to the first that fails, which
// commits nothing and whose error is the post's reply; work already committed stays and is
// announced to the other sessions. Without a failure the reply is the last request's.
#include "shared/protocol/Errors.h"
#include "testsupport/server/ObjectWriteSupport.h"

using namespace ServerTest;

namespace {

class BatchPost : public ObjectWriteFixture
{
protected:
    std::vector<std::string> Batch(const std::string& session, const std::string& fields)
    {
        return Request(fields + "&sessionid=" + session);
    }

    std::vector<std::string> Documents() const { return Rows("SELECT id FROM tb_testdocuments ORDER BY id"); }
};

TEST_F(BatchPost, EveryRequestOfTheBatchRuns)
{
    const std::string admin = LoginAs("admin");
    EXPECT_EQ(Batch(admin, "action=8&objecttype=17&id=2&1_action=8&1_objecttype=17&1_id=1"),
              std::vector<std::string>{"OK"});
    EXPECT_TRUE(Documents().empty());
    EXPECT_EQ(Rows("SELECT id FROM tb_testitems"), std::vector<std::string>{"9"});
}

TEST_F(BatchPost, TheFirstFailureEndsTheBatchAndIsItsReply)
{
    const std::string admin = LoginAs("admin");
    const std::string boss = LoginAs("boss");
    // The customer goes; the unknown type fails; the document after it is not touched.
    const std::vector<std::string> reply = Batch(
        admin, "action=8&objecttype=16&id=6&1_action=8&1_objecttype=999&1_id=1&2_action=8&2_objecttype=17&2_id=1");
    // The reply tells this session, too, that the customers changed.
    EXPECT_EQ(reply, (std::vector<std::string>{"FAIL", "12", "Unknown object type.", "<meta>",
                                               "<updatedicts></updatedicts>", "<updatelists></updatelists>",
                                               "</meta>"}));
    EXPECT_EQ(Rows("SELECT id FROM tb_testcustomers"), std::vector<std::string>{"5"});
    EXPECT_EQ(Documents(), (std::vector<std::string>{"1", "2"}));
    // The deletion that stands is announced to the other sessions all the same.
    EXPECT_EQ(Rows("SELECT updatedicts FROM tb_sessions WHERE sessionid = '" + boss + "'"),
              std::vector<std::string>{"1"});
}

TEST_F(BatchPost, EachRequestSeesTheWorkBeforeItAndTheReplyIsTheLastRequests)
{
    const std::string admin = LoginAs("admin");
    // The document exists ("YES", not sent), then goes: the post's reply is the delete's.
    EXPECT_EQ(Batch(admin, "action=11&objecttype=17&id=2&1_action=8&1_objecttype=17&1_id=2"),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(Documents(), std::vector<std::string>{"1"});
    // The question after the delete finds the document gone.
    EXPECT_EQ(Batch(admin, "action=8&objecttype=17&id=1&1_action=11&1_objecttype=17&1_id=1"),
              std::vector<std::string>{"NO"});
    EXPECT_TRUE(Documents().empty());
}

TEST_F(BatchPost, EachRequestIsCheckedAsItWouldBeAlone)
{
    const std::string clerk = LoginAs("clerk");
    // The clerk may ask whether a document exists but not delete it.
    EXPECT_EQ(ErrorCode(Batch(clerk, "action=11&objecttype=17&id=2&1_action=8&1_objecttype=17&1_id=2")),
              Protocol::ERROR_NO_PRIVILEGES);
    EXPECT_EQ(Documents(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(BatchPost, TheRefusedRequestCommitsNothingOfItsOwn)
{
    const std::string admin = LoginAs("admin");
    const std::string boss = LoginAs("boss");
    Load(boss, "objecttype=17&mode=1&id=1");
    ASSERT_FALSE(Locks(boss).empty()) << "the boss edits document 1";
    // The customer goes; the delete of documents 2 and 1 fails at 1, which the boss edits, and
    // takes 2 back with it; the customer after it is not touched.
    const std::vector<std::string> reply = Batch(
        admin,
        "action=8&objecttype=16&id=6&1_action=8&1_objecttype=17&1_id=2;1&2_action=8&2_objecttype=16&2_id=5");
    ASSERT_GE(reply.size(), 3u);
    EXPECT_EQ(ErrorCode({reply.begin(), reply.begin() + 3}), Protocol::ERROR_OBJECT_IN_USE)
        << "the meta block of the customer's delete follows";
    EXPECT_EQ(Rows("SELECT id FROM tb_testcustomers"), std::vector<std::string>{"5"});
    EXPECT_EQ(Documents(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(BatchPost, ABatchHoldsOnlyTheWorkOfALoggedInSession)
{
    const std::string admin = LoginAs("admin");
    const std::vector<std::string> before = Snapshot();
    for (const char* fields :
         {"action=8&objecttype=17&id=2&1_action=2", "action=8&objecttype=17&id=2&1_action=1",
          "action=8&objecttype=17&id=2&1_action=12&1_login=admin", "action=8&objecttype=17&id=2&1_action=22",
          "action=22&1_action=8&1_objecttype=17", "action=8&objecttype=17&id=2&1_action=18",
          "action=8&objecttype=17&id=2&1_action=19"}) {
        EXPECT_EQ(ErrorCode(Batch(admin, fields)), 7) << fields;
        EXPECT_EQ(Snapshot(), before) << fields;
    }
}

TEST_F(BatchPost, RequestsAreNumberedWithoutGaps)
{
    const std::string admin = LoginAs("admin");
    // "2_" without "1_" is no request of the batch; its fields are not the first request's either.
    EXPECT_EQ(Batch(admin, "action=8&objecttype=17&id=2&2_action=8&2_objecttype=17&2_id=1"),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(Documents(), std::vector<std::string>{"1"});
}

} // namespace
