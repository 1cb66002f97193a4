// Every view of the invoices list, with every payment view option, against a real kvserver: the
// query the plan names answers with exactly the plan's shown columns, one width for each.
#include "client/invoicelists/list/InvoiceListViewPlan.h"

#include "shared/datacore/requests/SelectQuery.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientinvoicelists;

TEST(InvoiceListViewsOverKvserver, EveryViewAndOptionGetsOneWidthPerShownColumn)
{
    ClientTest::TLoggedInKvServer server;
    ASSERT_TRUE(server.Ready()) << server.Output();
    const bool history = server.connection.User().has_value() && server.connection.User()->ProvideObjectsHistory;
    for (std::uint32_t code = 0; code < InvoiceListViewCount; ++code) {
        for (int bits = 0; bits < 8; ++bits) {
            const TInvoiceListSwitches switches{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, history};
            const TInvoiceListViewPlan plan = PlanInvoiceListView(code, switches, "45292", "45657");
            Datacore::TSelectQuery query;
            query.SetQueryId(static_cast<std::uint32_t>(plan.queryId));
            query.SetParameters(&plan.parameters);
            server.seed.Select(query);
            std::vector<std::uint32_t> shown;
            for (int column = 0; column < query.result.GetColumnCount(); ++column) {
                const std::uint32_t id = query.result.GetColumnSymbol(column);
                if (!plan.hiddenColumns.contains(id)) {
                    shown.push_back(id);
                }
            }
            EXPECT_EQ(shown, plan.shownColumns) << "view " << code << " options " << bits;
            EXPECT_EQ(plan.widths.size(), shown.size()) << "view " << code << " options " << bits;
        }
    }
}

} // namespace
