// The filters wired to a real result frame: typing in a panel filter narrows the frame's rows, the
// header filters sit over their columns and narrow them too, their state goes to a new frame, the
// search panel selects rows of the frame, and a reload keeps the choices.
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/header/FilterHeaderView.h"
#include "client/listcontrols/filters/windows/ListFilterWnd.h"
#include "client/listcontrols/filters/windows/ListMultifilterPickerWnd.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"
#include "client/listcontrols/filters/windows/MultifilterWnd.h"

#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datacore/requests/SelectResult.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using namespace Listcontrols;

// The symbol of the id column of the canned customers below (no server's column).
constexpr std::uint32_t IdSymbol = 1;

// Answers every query with the reply of the customers below and counts the runs.
class TCustomersServer : public Clientcommons::TServerConnection
{
public:
    // The reply is built once in the constructor, so every reload brings the same customers as new
    // records.
    std::string reply;
    int runs = 0;

    TCustomersServer()
    {
        Datacore::TSelectResult customers;
        // Cells run row by row, four to a customer. The city of customers 1, 3 and 5 differs only
        // in case, which lets the tests see that filters ignore case.
        customers.LoadFromLists({std::to_string(IdSymbol), "2", "3", "4"}, {"Id", "Nazwa", "Miasto", "Saldo"},
                                {"2", "6", "6", "5"}, {"1", "Alfa",  "Łódź",   "10.50",  //
                                                       "2", "Beta",  "Kraków", "2.25",   //
                                                       "3", "Gamma", "łódź",   "0",      //
                                                       "4", "Delta", "Gdańsk", "1234.5", //
                                                       "5", "Żuraw", "Łódź",   "7"});
        std::vector<std::string> lines;
        customers.WriteXml(lines);
        for (const auto& line : lines)
            reply += line + "\n";
    }

    std::vector<std::string> Execute(const Datacore::TRequest&) override
    {
        // The count shows whether a step went to the server or was settled in the client.
        ++runs;
        return Datacore::SplitReplyLines(reply);
    }
    std::optional<Clientcommons::TSessionUser> User() const override { return std::nullopt; }
    std::string ServerHost() const override { return {}; }
};

class FrameFiltersFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        frame.Query = &query;
        frame.KeyColumn = IdSymbol;
        frame.resize(640, 260);
    }

    // Reads the names in the order the frame shows them, so comparing the list checks both which
    // rows are left and their order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < frame.GetRecordCount(); ++row)
            names.push_back(frame.GetVisibleRecord(row)->GetField(1)->GetText());
        return names;
    }

    // Members are destroyed in reverse order: the frame goes first, while the query and server it
    // points to still exist.
    TCustomersServer server;
    Datacore::TSelectQuery query;
    Velmocommons::TSelectResultFrame frame{server};
};

TEST_F(FrameFiltersFixture, TypingInAPanelFilterNarrowsTheFrame)
{
    TFrameFilters filters(frame);
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    auto* cityFrame = new TListFilterFrame;
    auto* search = new TListSearchFrame;
    layout->addWidget(cityFrame);
    layout->addWidget(search);
    frame.SetFilterPanel(panel);
    auto& city = *cityFrame->GetFilterWnd();
    city.SetTextEntry(true);
    city.SetActive(true);
    // The filter joins the set before the first refresh, so the first load already binds it.
    filters.Filters().AddColumnFilter(3, fvtText, city, fgAll);
    filters.SetSearchPanel(search, true);
    frame.RefreshResults(false);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // The caption comes from the result's column title, which is known only after the load.
    EXPECT_EQ(city.GetDescription(), QStringLiteral("Miasto:"));
    EXPECT_EQ(Names().size(), 5u) << "an empty phrase filters nothing";

    // The phrase is in capitals and matches "Łódź" as well as "łódź", which gives customers 1, 3
    // and 5.
    GuiTest::TypeText(city.Combo()->lineEdit(), QStringLiteral("ŁÓD"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alfa", "Gamma", "Żuraw"}));
    EXPECT_EQ(server.runs, 1) << "filtering is the client's";

    // The search panel looks in the frame's text columns and selects the row.
    ASSERT_EQ(search->ColumnCombo()->count(), 2);
    GuiTest::TypeText(search->PhraseEdit(), QStringLiteral("żur"));
    // The search starts with Return and runs over the three rows still shown, of which only Żuraw
    // contains the phrase.
    QTest::keyClick(search->PhraseEdit(), Qt::Key_Return);
    ASSERT_EQ(frame.SelectedRecords().size(), 1u);
    EXPECT_EQ(frame.SelectedRecords().front()->GetField(1)->GetText(), "Żuraw");
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ResultFrameFilterPanel")));

    // A reload keeps the typed phrase and the choice.
    frame.RefreshResults(false);
    // The second run proves that the records really were loaded again, so the unchanged names
    // below come from the filter's kept phrase.
    EXPECT_EQ(server.runs, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alfa", "Gamma", "Żuraw"}));
}

TEST_F(FrameFiltersFixture, HeaderFiltersNarrowTheFrameAndTheirStateMovesToAnotherFrame)
{
    std::string state;
    {
        // The inner scope ends the first filter set before the second frame is made, so only the
        // state text passes between them.
        TFrameFilters filters(frame);
        filters.SetHeaderFiltersEnabled(true);
        filters.NoFilterColumns = {4};
        frame.RefreshResults(false);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        ASSERT_EQ(filters.HeaderFilters().Count(), 2) << "Nazwa and Miasto: no key, no Saldo";
        auto* header = filters.HeaderView();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(frame.List().horizontalHeader(), header);
        // Header filters follow the result's column order, so index 0 is Nazwa and index 1 is
        // Miasto.
        auto* cityWindow = THeaderFilters::HeaderWindow(filters.HeaderFilters().At(1));
        // The key column isn't shown, so the section is looked up by column id instead of being
        // taken from the result's index.
        const int citySection = frame.Model().ColumnOfId(3);
        EXPECT_EQ(header->SectionWidget(citySection), cityWindow);
        EXPECT_TRUE(cityWindow->isVisible());
        EXPECT_EQ(cityWindow->x(), header->sectionViewportPosition(citySection) + 1);

        // The answer has to be queued before the click, because the click opens a modal window and
        // returns only once that is closed.
        GuiTest::AnswerModals({[](QWidget& modal) {
            auto& picker = static_cast<TListMultifilterPickerWnd&>(modal);
            // Five rows give three entries: the two spellings of Łódź merge, and the Polish order
            // puts it last, at index 2.
            ASSERT_EQ(picker.List()->count(), 3) << "Gdańsk, Kraków, Łódź";
            picker.List()->item(2)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(picker.OkButton(), Qt::LeftButton);
        }});
        QTest::mouseClick(cityWindow->Button(), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Unchecking Łódź removes customers 1, 3 and 5 at once, with Beta and Delta left.
        EXPECT_EQ(Names(), (std::vector<std::string>{"Beta", "Delta"}));
        EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ResultFrameHeaderFilters")));

        // The state survives a reload of the same frame.
        frame.RefreshResults(false);
        EXPECT_EQ(Names(), (std::vector<std::string>{"Beta", "Delta"}));
        state = filters.WriteFilterState();
    }
    // The state holds the city in the spelling of the first customer, since that is the one kept
    // for the merged entry.
    EXPECT_NE(state.find("<value>Łódź</value>"), std::string::npos);

    Datacore::TSelectQuery otherQuery;
    Velmocommons::TSelectResultFrame other{server};
    other.Query = &otherQuery;
    other.KeyColumn = IdSymbol;
    TFrameFilters otherFilters(other);
    otherFilters.SetHeaderFiltersEnabled(true);
    // The load must come before the state is read: it creates the header filters, and a state is
    // restored only into filters that exist.
    other.RefreshResults(false);
    EXPECT_EQ(other.GetRecordCount(), 5);
    otherFilters.ReadFilterState(state);
    // The count falls from 5 to 2 without another refresh, because reading the state reports a
    // change and the frame filters again.
    EXPECT_EQ(other.GetRecordCount(), 2);

    // Switched off, the header filters go at the next load and every row shows again.
    otherFilters.SetHeaderFiltersEnabled(false);
    other.RefreshResults(false);
    EXPECT_EQ(otherFilters.HeaderFilters().Count(), 0);
    EXPECT_EQ(other.GetRecordCount(), 5);
}

TEST_F(FrameFiltersFixture, NumbersAreComparedAsTheFrameShowsThem)
{
    TFrameFilters filters(frame);
    TListFilterWnd balance;
    filters.Filters().AddColumnFilter(4, fvtText, balance, fgAll);
    frame.RefreshResults(false);
    // The offered items are copied after the load, as the combo box gets its values from the
    // result.
    const QStringList offered = [&] {
        QStringList items;
        for (int i = 0; i < balance.Combo()->count(); ++i)
            items.append(balance.Combo()->itemText(i));
        return items;
    }();
    // The five balances all differ, so nothing is merged.
    ASSERT_EQ(offered.size(), 5);
    // Record 3, counted from 0, is Delta with the stored balance 1234.5. Its row is asked for, so
    // the test doesn't depend on the order in which the frame shows records.
    const int row = frame.IndexOfRecord(query.result.GetRecord(3));
    const QString shown = frame.Model().index(row, frame.Model().ColumnOfId(4)).data().toString();
    EXPECT_TRUE(offered.contains(shown)) << shown.toStdString();
    balance.SetActive(true);
    // The selected text is the one the list displays, so the filter finds Delta only if it
    // compares shown texts and not the stored "1234.5".
    balance.SelectValue(shown);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Delta"}));
}

TEST_F(FrameFiltersFixture, MoneyHeaderFilterOffersTheListsTextsFromTheFirstLoad)
{
    // With two decimals the shown balance differs plainly from the stored one: 1234.5 becomes 1
    // 234,50.
    frame.ColumnDecimals = {0, 0, 2};
    TFrameFilters filters(frame);
    filters.SetHeaderFiltersEnabled(true);
    // Gathers the values held by the header filter of the balance column; without such a filter
    // the list is empty and the search below fails.
    const auto balanceValues = [&filters] {
        std::vector<QString> values;
        for (int i = 0; i < filters.HeaderFilters().Count(); ++i) {
            const TListFilter* filter = filters.HeaderFilters().At(i);
            if (filter->Column != 4)
                continue;
            const auto& dict = THeaderFilters::HeaderWindow(filter)->Dict();
            for (int v = 0; v < dict.Count(); ++v)
                values.push_back(dict.Item(v).Value);
        }
        return values;
    };
    frame.RefreshResults(false);
    // The first load is the delicate one: the filters are bound before the frame has built its
    // columns, yet the decimals must already be right.
    const std::vector<QString> firstLoad = balanceValues();
    const int row = frame.IndexOfRecord(query.result.GetRecord(3));
    const QString shown = frame.Model().index(row, frame.Model().ColumnOfId(4)).data().toString();
    // The thousands are set off by a no-break space, so an ordinary space in the expected text
    // wouldn't match.
    EXPECT_EQ(shown, QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("234,50"));
    EXPECT_NE(std::find(firstLoad.begin(), firstLoad.end(), shown), firstLoad.end()) << shown.toStdString();

    frame.RefreshResults(false);
    // By the second load the frame's columns exist, and the values must come out the same as they
    // did without them.
    EXPECT_EQ(balanceValues(), firstLoad);
}

} // namespace
