// The saved payment documents' list by table: the view, query and caption of each kind (nine or
// twelve widths scaled to the whole), the window that opens a selection, the commands a selection
// allows, the documents a delete sends in "All" where a KP and a remittance form share an id, the
// row a new document selects and the one-currency rule of the sums; and every view against a real
// kvserver.
#include "client/invoicelists/list/SlipListRules.h"

#include "client/commons/reports/ExportTexts.h"
#include "client/invoicelists/display/tests/InvoiceRows.h"

#include "shared/datacore/requests/SelectQuery.h"
#include "shared/protocol/Codes.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace {

using namespace Clientinvoicelists;
using InvoiceListsTest::FillRows;
using InvoiceListsTest::Records;
using Q = Protocol::TPredefinedQuery;
using TRows = std::vector<Datacore::TSelectRecord*>;

// Object type, id, kind, parent link, currency.
const std::vector<std::uint32_t> SlipColumns = {12, 791, 1792, 2702, 796};

TEST(SlipListView, EachKindRunsItsQueryWithItsCaption)
{
    struct TCase
    {
        std::uint32_t kind;
        Q query;
        std::uint32_t objectType;
        const char* caption;
    };
    // Kind 0 lists all the kinds together and has object type 0. Kinds 11 and 12 share type 52, so
    // the object type alone can't tell a KP from a KW.
    const TCase cases[] = {
        {0, Q::PaymentDocuments, 0, "Caption"},
        {11, Q::IncomingPaymentReceipts, 52, "CaptionKP"},
        {12, Q::OutgoingPaymentReceipts, 52, "CaptionKW"},
        {13, Q::RemittanceForms, 51, "CaptionRemittance"},
    };
    for (const TCase& c : cases) {
        const TInvoiceListViewPlan plan = PlanSlipListView(c.kind, false, true, "46000", "46030");
        EXPECT_EQ(plan.queryId, Protocol::Code(c.query)) << c.kind;
        EXPECT_EQ(plan.objectType, c.objectType) << c.kind;
        EXPECT_EQ(SlipListCaptionKey(c.kind), c.caption);
        // The two dates come first, then the third argument of the call as "1" or "0".
        EXPECT_EQ(plan.parameters, (std::vector<std::string>{"46000", "46030", "1"})) << c.kind;
        // Hidden columns are still part of the result. The selection rules read the object type,
        // id, kind and parent link from them, so they are kept out of sight but not out of the
        // query.
        EXPECT_EQ(plan.hiddenColumns, (std::set<std::uint32_t>{791, 12, 1792, 797, 2702})) << c.kind;
    }
    // 14 lies just past the last kind and 1 is no slip kind. Both functions throw instead of
    // falling back to the view of all kinds.
    EXPECT_THROW(PlanSlipListView(14, false, false, "", ""), std::out_of_range);
    EXPECT_THROW(SlipListCaptionKey(1), std::out_of_range);
    EXPECT_EQ(PlanSlipListView(11, false, false, "", "").parameters.back(), "0");
}

TEST(SlipListView, NineOrTwelveWidthsFillTheList)
{
    for (const bool history : {false, true}) {
        const TInvoiceListViewPlan plan = PlanSlipListView(0, history, false, "", "");
        ASSERT_EQ(plan.widths.size(), history ? 12u : 9u);
        // Raw widths total 1.04 without the history and 1.32 with it. The payer's 0.2 therefore
        // becomes about 0.192 or 0.152, and the sum is 1 in both cases.
        EXPECT_NEAR(std::accumulate(plan.widths.begin(), plan.widths.end(), 0.0), 1.0, 1e-12);
        // The payer and the payee take the most room: 0.2 of a raw total of 1.04 or 1.32.
        EXPECT_NEAR(plan.widths[2], 0.2 / (history ? 1.32 : 1.04), 1e-12);
        EXPECT_EQ(plan.shownColumns.front(), 1793u);
        EXPECT_EQ(plan.shownColumns.back(), history ? 30u : 796u);
    }
}

TEST(SlipListSelection, OpensTheWindowOfTheShownKindOrOfTheFirstRow)
{
    Datacore::TSelectResult result;
    FillRows(result, SlipColumns, {{"51", "4", "13", "0", "PLN"}, {"52", "4", "12", "7", "PLN"}});
    const std::vector<Datacore::TSelectRecord*> rows = Records(result);
    // In the list of all kinds the first selected row decides: 13 here, 12 when the second row is
    // passed alone. In a list of one kind the shown kind wins, so 11 comes back although the first
    // row holds 13. An empty selection gives 0, which stands for no window.
    EXPECT_EQ(SlipEditorKind(0, rows), 13u);
    EXPECT_EQ(SlipEditorKind(0, TRows{rows[1]}), 12u) << "a KW after a remittance switches the window";
    EXPECT_EQ(SlipEditorKind(11, rows), 11u);
    EXPECT_EQ(SlipEditorKind(11, TRows{}), 0u);
    EXPECT_EQ(SlipEditorKind(0, TRows{}), 0u);
}

TEST(SlipListSelection, CommandsFollowTheSelection)
{
    Datacore::TSelectResult result;
    FillRows(result, SlipColumns, {{"52", "1", "11", "0", "PLN"}, {"52", "2", "11", "9", "PLN"}});
    const std::vector<Datacore::TSelectRecord*> rows = Records(result);
    struct TCase
    {
        const char* name;
        std::vector<Datacore::TSelectRecord*> selected;
        int rowCount;
        TSlipListCommands expected;
    };
    // Printing depends on the listed rows and not on the selection: it is on with 2 rows and
    // nothing selected, and off with 0 rows. The third flag needs a single slip whose parent link
    // isn't 0, which is why it differs between the rows with links 0 and 9.
    const TCase cases[] = {
        {"nothing selected, rows listed", {}, 2, {.print = true}},
        {"an empty list", {}, 0, {}},
        {"one slip without a parent", {rows[0]}, 2, {true, true, false, true}},
        {"one attached slip", {rows[1]}, 2, {true, true, true, true}},
        {"two slips", rows, 2, {.print = true}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(SlipListCommandStates(c.selected, c.rowCount), c.expected) << c.name;
    }
}

TEST(SlipListSelection, AKpAndARemittanceFormOfOneIdAreToldApart)
{
    Datacore::TSelectResult result;
    FillRows(result, SlipColumns,
             {{"52", "5", "11", "0", "PLN"}, {"51", "5", "13", "3", "PLN"}, {"52", "", "12", "0", "PLN"}});
    const std::vector<Datacore::TSelectRecord*> rows = Records(result);
    // An id is unique just within its object type, so a document is named by both: {52, 5} and
    // {51, 5} are two documents. Deleting by id alone would mix them up.
    EXPECT_EQ(SelectedSlips(rows), (std::vector<TListedDocument>{{52, 5}, {51, 5}})) << "a row without an id is left out";
    EXPECT_TRUE(IsSlipRow(*rows[1], 13, 5));
    // Kind and id must both match. Row 0 has id 5 but kind 11, so it isn't the remittance form
    // that is looked for.
    EXPECT_FALSE(IsSlipRow(*rows[0], 13, 5));
    EXPECT_TRUE(IsSlipRow(*rows[0], 11, 5));
    // The fields are the kind, the id and the parent link, read from the third, second and fourth
    // columns.
    EXPECT_EQ(ListedSlipOf(*rows[1]), (TListedSlip{13, 5, 3}));
}

TEST(SlipListSums, OnlyOneCurrencyIsSummed)
{
    Datacore::TSelectResult result;
    FillRows(result, SlipColumns,
             {{"52", "1", "11", "0", "PLN"}, {"52", "2", "11", "0", ""}, {"51", "1", "13", "0", "PLN"},
              {"51", "2", "13", "0", "EUR"}, {"52", "3", "12", "0", "pln"}});
    // Two different non-empty currency texts are enough to refuse a sum, and the comparison is
    // exact. An empty selection has no currency at all and also gives false.
    const std::vector<Datacore::TSelectRecord*> rows = Records(result);
    EXPECT_TRUE(HasSingleSlipCurrency(TRows{rows[0], rows[1], rows[2]})) << "a row without a currency is skipped";
    EXPECT_FALSE(HasSingleSlipCurrency(TRows{rows[0], rows[3]}));
    EXPECT_FALSE(HasSingleSlipCurrency(TRows{rows[0], rows[4]})) << "letter case counts";
    EXPECT_FALSE(HasSingleSlipCurrency(TRows{}));
}

TEST(SlipListSums, TheReportsSummaryRowSumsTheReportedAmountsOfOneCurrency)
{
    // Object type, id, currency, amount, balance.
    Datacore::TSelectResult result;
    FillRows(result, {12, 791, 796, 786, 794},
             {{"52", "1", "PLN", "100.50", "-20"}, {"51", "1", "PLN", "1000", "0"}, {"52", "2", "", "0.25", "x"},
              {"52", "3", "EUR", "7", "7"}});
    const std::vector<Datacore::TSelectRecord*> rows = Records(result);
    // The line has one cell per reported column, in this order. The id column isn't of the
    // currency type, so its cell stays empty instead of holding a sum of ids.
    const std::vector<TReportColumn> reported = {{791, 1}, {786, Clientcommons::ColumnTypeCurrency},
                                                 {794, Clientcommons::ColumnTypeCurrency}};
    const Velmocommons::TFormatSettings format{.decimalSeparator = ",", .thousandSeparator = " "};
    // The amounts give 100.50 + 1000 + 0.25 = 1100.75, and the balances -20 + 0 = -20, as "x" is
    // skipped. The format then sets the comma and the space between thousands.
    EXPECT_EQ(SlipReportSumsLine(TRows{rows[0], rows[1], rows[2]}, reported, format),
              (std::vector<std::string>{"", "1 100,75", "-20,00"}))
        << "a KP and a transfer of one id both count; a cell that is no number adds nothing";
    // PLN and EUR together give no line at all, not a line of empty cells or a partial sum.
    EXPECT_EQ(SlipReportSumsLine(TRows{rows[0], rows[3]}, reported, format), std::nullopt);
    EXPECT_EQ(SlipReportSumsLine(TRows{}, reported, format), std::nullopt);
}

TEST(SlipListViewsOverKvserver, EveryKindAnswersWithThePlansColumns)
{
    ClientTest::TLoggedInKvServer server;
    ASSERT_TRUE(server.Ready()) << server.Output();
    // The history flag is taken from the logged-in user, so that the plan expects the same columns
    // as the server sends to that user. A fixed value would fail for the other setting.
    const bool history = server.connection.User().has_value() && server.connection.User()->ProvideObjectsHistory;
    for (const std::uint32_t kind : SlipListKinds) {
        const TInvoiceListViewPlan plan = PlanSlipListView(kind, history, false, "45292", "47000");
        Datacore::TSelectQuery query;
        query.SetQueryId(static_cast<std::uint32_t>(plan.queryId));
        // The parameters are passed by address, so the plan has to stay alive while the query uses
        // it.
        query.SetParameters(&plan.parameters);
        server.seed.Select(query);
        std::vector<std::uint32_t> shown;
        for (int column = 0; column < query.result.GetColumnCount(); ++column) {
            const std::uint32_t id = query.result.GetColumnSymbol(column);
            // The remaining columns keep the server's order, so the comparison below fails on a
            // changed order as well as on a missing or extra column.
            if (!plan.hiddenColumns.contains(id)) {
                shown.push_back(id);
            }
        }
        EXPECT_EQ(shown, plan.shownColumns) << "kind " << kind;
    }
}

} // namespace
