// The dictionary filter over the customer assistants of a real kvserver: its value by id or by
// text, the list rows it keeps, a reload that keeps the choice, and OnChange only while active.
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/windows/ListDictionaryFilterWnd.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "client/commons/store/ObjectStore.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

// The list rows come from the first query and the combo's entries from the second; both are read
// through the two column symbols below.
constexpr std::uint32_t AssistantsQuery = Protocol::Code(Protocol::TPredefinedQuery::CustomerAssistants);
constexpr std::uint32_t ActiveAssistantsQuery =
    Protocol::Code(Protocol::TPredefinedQuery::ActiveCustomerAssistants);
constexpr std::int32_t AssistantId = 2351;
constexpr std::int32_t AssistantName = 2352;

// Each test starts with two saved assistants, the rows selected from the server and a counter of
// filter changes.
class DictionaryFilterOverKvserver : public testing::Test
{
protected:
    void SetUp() override
    {
        // A server that did not start ends the set-up here, with its output in the failure
        // message.
        ASSERT_TRUE(server.Ready()) << server.Output();
        // The order matters to the tests: ids[0] is Anna Nowak and ids[1] is Łucja Żak.
        for (const char* name : {"Anna Nowak", "Łucja Żak"}) {
            Gxdataspace::TCustomerAssistant assistant;
            assistant.Prop<"full_name">().SetValue(name);
            ids.push_back(ConnectionTest::Seed().Save(assistant));
        }
        rows.SetQueryId(AssistantsQuery);
        // The rows are selected once per test, so any difference in Shown() comes from the filters
        // alone.
        ConnectionTest::Seed().Select(rows);
        filters.OnFiltersChanged = [this] { ++changes; };
    }

    // The ids of the rows the filters keep.
    std::vector<std::string> Shown()
    {
        std::vector<Datacore::TSelectRecord*> visible;
        filters.FilterRecords(rows.result, visible);
        std::vector<std::string> shown;
        for (Datacore::TSelectRecord* record : visible)
            shown.push_back(record->FindFieldBySymbol(AssistantId)->GetText());
        return shown;
    }

    // The store is built from the server's connection, so the server must be declared before it;
    // it is then also destroyed after it.
    ClientTest::TLoggedInKvServer server;
    Clientcommons::TObjectStore store{server.connection};
    std::vector<std::uint32_t> ids;
    Datacore::TSelectQuery rows;
    TColumnFilters filters;
    int changes = 0;
};

// Follows one choice through the filter's states: picked while off, switched on, moved by keys,
// reloaded and finally locked.
TEST_F(DictionaryFilterOverKvserver, FiltersByTheChosenIdAndKeepsItThroughAReload)
{
    TListDictionaryFilterFrame frame;
    TListDictionaryFilterWnd& window = *frame.GetFilterWnd();
    window.QueryId = ActiveAssistantsQuery;
    window.IdColumn = AssistantId;
    window.TextColumn = AssistantName;
    window.SetSorted(true);
    window.LoadDictionary(store);
    // ByText is left unset here, so the filter's value is an id, and it is tied to the id column
    // to match.
    filters.AddColumnFilter(AssistantId, fvtText, window, fgAll);
    filters.Bind(rows.result);
    // Only lower bounds are checked, which leaves room for assistants other than the two saved
    // above. The key steps further down need at least two entries.
    ASSERT_GE(window.DictionaryComboFrame().GetCount(), 2);
    const std::size_t all = Shown().size();
    ASSERT_GE(all, 2u);

    frame.resize(262, 44);
    frame.show();
    // Key presses go to the focused widget, so the window has to be active before the combo takes
    // the focus.
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    // Picking while off changes nothing in the list.
    window.SelectValue(QString::number(ids[1]));
    EXPECT_EQ(window.GetValue(0), QString::number(ids[1]));
    QComboBox& combo = window.DictionaryComboFrame().CBDictionary();
    combo.setFocus();
    // Home moves the choice as a user would; with the toggle off this must neither notify nor hide
    // a row.
    QTest::keyClick(&combo, Qt::Key_Home);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Shown().size(), all);

    QTest::mouseClick(window.CheckButton(), Qt::LeftButton);
    EXPECT_EQ(changes, 1);
    // Home has moved the choice away, so it is set again before the rows are compared.
    window.SelectValue(QString::number(ids[1]));
    EXPECT_EQ(changes, 1) << "SelectValue fires nothing";
    EXPECT_EQ(Shown(), std::vector<std::string>{std::to_string(ids[1])});
    const int row = combo.currentIndex();
    // Steps to a neighbour that surely exists: from row 1 Up goes to row 0 and the next key, Down,
    // comes back; from row 0 the two keys swap, as Up would not move there.
    QTest::keyClick(&combo, row > 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(changes, 2);
    EXPECT_NE(window.GetValue(0), QString::number(ids[1]));
    QTest::keyClick(&combo, row > 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(Shown(), std::vector<std::string>{std::to_string(ids[1])});

    // A reload from the server keeps the chosen id.
    window.LoadDictionary(store);
    EXPECT_EQ(window.GetValue(0), QString::number(ids[1]));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Łucja Żak"));
    window.SetDescription(QStringLiteral("Opiekun:"));
    ASSERT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ListDictionaryFilterWnd")));

    window.SetLocked(true);
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_FALSE(window.CheckButton()->isEnabled());
}

// Uses the window alone, without a frame, column filter or list rows, to check how the value reads
// in both modes.
TEST_F(DictionaryFilterOverKvserver, ByTextTheValueIsTheEntrysText)
{
    TListDictionaryFilterWnd window;
    window.QueryId = ActiveAssistantsQuery;
    window.IdColumn = AssistantId;
    window.TextColumn = AssistantName;
    window.ByText = true;
    window.LoadDictionary(store);
    window.SelectValue(QStringLiteral("Anna Nowak"));
    EXPECT_EQ(window.GetValue(0), QStringLiteral("Anna Nowak"));
    // The text has to lead to the right entry, not merely be echoed back, so the entry's id is
    // compared as well.
    EXPECT_EQ(window.DictionaryComboFrame().GetSelectedId(), ids[0]);
    // A text without an entry also drops the earlier choice, so the value is empty and not still
    // Anna Nowak.
    window.SelectValue(QStringLiteral("anna nowak"));
    EXPECT_EQ(window.GetValue(0), QString()) << "the text must match exactly";

    window.ByText = false;
    // The same state without a choice reads as an empty text by text and as "0" by id.
    EXPECT_EQ(window.GetValue(0), QStringLiteral("0")) << "no entry chosen";
    window.SetDescription(QString());
    // The window was never shown, so isVisible() would be false in any case; isHidden() tells that
    // the label itself was hidden.
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("LDescription"))->isHidden());
}

} // namespace
