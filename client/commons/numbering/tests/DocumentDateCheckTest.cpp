// The server's word on a date of issue: which replies accept it and which refuse it with their
// second line, and the request sent to a real business server on 127.0.0.1 with the day of the date.
#include "client/commons/numbering/DocumentDateCheck.h"

#include "shared/protocol/BusinessFields.h"
#include "testsupport/business/GxClientFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

TEST(DocumentDateCheckTest, OnlyAReplyOfTwoLinesOrMoreThatIsNotYesRefuses)
{
    struct TCase
    {
        std::vector<std::string> reply;
        std::optional<std::string> refusal;
    } const cases[] = {
        {{"YES"}, std::nullopt},
        {{}, std::nullopt},
        {{"NO"}, std::nullopt},
        {{"YES", "ignored"}, std::nullopt},
        {{"NO", "Okres 03/2026 jest zamknięty."}, "Okres 03/2026 jest zamknięty."},
        {{"yes", "Data spoza roku obrotowego."}, "Data spoza roku obrotowego."},
        {{"NO", "", "third"}, ""},
    };
    for (const TCase& c : cases) {
        const std::string shown = c.reply.empty() ? "(none)" : c.reply.front();
        EXPECT_EQ(DateRefusalOf(c.reply), c.refusal) << shown << " of " << c.reply.size() << " lines";
    }
}

class DocumentDateCheckOverKvserverTest : public ServerTest::GxClientFixture
{
};

TEST_F(DocumentDateCheckOverKvserverTest, TheServerAcceptsADateOfIssueForTheKind)
{
    // 20 March 2026, 23:30.
    const double date = *Velmocommons::TryEncodeDate(2026, 3, 20) + 23.5 / 24;
    EXPECT_EQ(DocumentDateRefusal(recorder, 5, date), std::nullopt);
    ASSERT_EQ(recorder.requests.size(), 1u);
    EXPECT_EQ(recorder.LastField(Protocol::BusinessFields::DocumentType), "5");
    EXPECT_EQ(recorder.LastField(Protocol::BusinessFields::DocumentDate), "2026-03-20");
}

} // namespace
