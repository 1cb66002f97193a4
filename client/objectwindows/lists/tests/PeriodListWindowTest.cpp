// The period of a list whose query takes it: today and all documents offered unless the list says
// otherwise; a list whose query is set again before every run follows the documents' dates at a
// refresh too, so that an empty list gets its first period once a document is saved.
#include "client/objectwindows/lists/PeriodListWindow.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/InvoiceListViews.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datamodel/SelectReplies.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Velmocommons;
using namespace Velmocommons::ListCommands;

constexpr std::uint32_t IssueDate = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();

constexpr TListFilter PeriodListFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
};
constexpr TCommand PeriodListCommands[] = {
    Panel("FiltersPanel", "Top"),
    Put("PeriodFilter", "FiltersPanel"),
};
constexpr TListWindowSpec PeriodListSpec{
    .Name = "InvoicesListWnd",
    .Section = "INVOICESLISTWND",
    .View = Protocol::InvoiceListViews[0],
    .Filters = PeriodListFilters,
    .Commands = PeriodListCommands,
};

// A list that dates its documents itself, from the range the test gives.
class TDatedListWindow : public TPeriodListWindow
{
public:
    TDatedListWindow(Clientcommons::TServerConnection& connection, const TQueryPeriod& period)
        : TPeriodListWindow(PeriodListSpec, period, connection, nullptr)
    {
        Build();
    }
    Clientcommons::TDateRange range;

protected:
    std::optional<Clientcommons::TDateRange> DocumentsDateRange() override { return range; }
};

class PeriodListWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // No documents in the period asked, at each run.
        connection.replies.assign(3, GxdataspaceTest::SelectReply({Protocol::InvoiceListKeyColumn, IssueDate}, {}));
    }
    ClientTest::TRecordingServerConnection connection;
};

TEST_F(PeriodListWindow, OffersTodayAndAllUnlessDeclaredOtherwise)
{
    const TQueryPeriod offering{.documents = std::nullopt, .dateColumn = IssueDate};
    const TQueryPeriod monthsOnly{.documents = std::nullopt, .dateColumn = IssueDate, .todayAndAll = false};
    const struct
    {
        const TQueryPeriod& period;
        int offered;
    } cases[] = {{offering, 2}, {monthsOnly, 0}};
    for (const auto& [period, offered] : cases) {
        TDatedListWindow window(connection, period);
        window.PrepareQuery();
        EXPECT_EQ(window.PeriodFilter().Combo()->count(), offered) << "today's month and all, or nothing undated";
        EXPECT_EQ(window.PeriodFilter().GetValue(0).isEmpty(), offered == 0);
    }
}

TEST_F(PeriodListWindow, AListSetAgainAtEveryRunTakesItsFirstPeriodFromARefresh)
{
    const TQueryPeriod period{
        .documents = std::nullopt, .dateColumn = IssueDate, .todayAndAll = false, .everyRun = true};
    TDatedListWindow window(connection, period);
    window.PrepareQuery();
    window.RunQuery();
    ASSERT_TRUE(window.PeriodFilter().GetValue(0).isEmpty());
    // Three months that end before today's, whatever the day the test runs.
    const int year = Velmocommons::DecodeDate(Velmocommons::Now()).year - 1;
    window.range = {*Velmocommons::TryEncodeDate(year, 3, 5), *Velmocommons::TryEncodeDate(year, 5, 20)};
    window.RefreshList();
    EXPECT_EQ(window.PeriodFilter().Combo()->count(), 3);
    const std::string from = window.PeriodFilter().GetValue(0).toStdString();
    EXPECT_FALSE(from.empty());
    ASSERT_EQ(window.Parameters().size(), 2u);
    EXPECT_EQ(window.Parameters().front(), from) << "the refresh asks for the period it chose";
}

} // namespace
