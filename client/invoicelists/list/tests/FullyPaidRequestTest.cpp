// The fully-paid request by table: one request, ids ascending, each with its kind.
#include "client/invoicelists/list/FullyPaidRequest.h"

#include "client/invoicelists/display/tests/InvoiceRows.h"

#include "testsupport/client/LoggedInKvServer.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientinvoicelists;
using InvoiceListsTest::FillRows;
using InvoiceListsTest::Records;

// Returns both lists as one pair, so a comparison shows ids and kinds side by side when their
// positions stop matching.
std::pair<std::string, std::string> IdsAndKinds(const Datacore::TRequest& request)
{
    return {ClientTest::TLoggedInKvServer::Field(request, "id"), ClientTest::TLoggedInKvServer::Field(request, "documenttype")};
}

TEST(FullyPaidRequest, KindsFollowTheIdsInAscendingOrder)
{
    Datacore::TSelectResult all;
    // The rows come unsorted, and the one without an id is dropped. Ids are sorted as numbers:
    // 5;9;12, where a sort by text would put 12 first. The kinds move along with their ids, giving
    // 1;9;7.
    FillRows(all, {2701, 1792}, {{"12", "7"}, {"5", "1"}, {"", "1"}, {"9", "9"}});
    Datacore::TRequest request;
    ASSERT_TRUE(FullyPaidRequest(Records(all), 0, request));
    EXPECT_EQ(ClientTest::TLoggedInKvServer::Field(request, "exaction"), "13");
    EXPECT_EQ(IdsAndKinds(request), (std::pair<std::string, std::string>{"5;9;12", "1;9;7"}));

    Datacore::TSelectResult vat;
    FillRows(vat, {2701}, {{"3"}, {"2"}});
    Datacore::TRequest single;
    // These rows have no kind column, so the second argument, 1, is used as the kind for both ids.
    ASSERT_TRUE(FullyPaidRequest(Records(vat), 1, single));
    EXPECT_EQ(IdsAndKinds(single), (std::pair<std::string, std::string>{"2;3", "1;1"}));

    Datacore::TRequest none;
    // With no records the function returns false, and there is no request to send.
    EXPECT_FALSE(FullyPaidRequest({}, 1, none));
}

} // namespace
