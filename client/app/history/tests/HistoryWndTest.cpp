// The administrator's history window over a real kvserver on 127.0.0.1, opened from the main
// window's command: the period's query, the caption's counts, the delete and clear commands.
#include "client/app/history/HistoryWnd.h"
#include "client/app/mainwindow/MainWindow.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/listcontrols/filters/header/HeaderFilters.h"
#include "client/listcontrols/filters/windows/ListMultifilterPickerWnd.h"
#include "client/listcontrols/filters/windows/MultifilterWnd.h"
#include "shared/schema/CoreSchemaTables.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/files/FixedToday.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Velmocommons;
using ClientTest::TLoggedInKvServer;

// The kind of event: "zalogowanie", "wylogowanie".
constexpr std::uint32_t EventColumn = Kvschema::ColumnId(Kvschema::Core::History, "event");

int Sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

int ExtendedRequests(const ClientTest::TForwardingConnection& connection, const std::string& action)
{
    int count = 0;
    for (const Datacore::TRequest& request : connection.requests) {
        count += TLoggedInKvServer::Field(request, "exaction") == action ? 1 : 0;
    }
    return count;
}

std::int64_t ServerEventCount(TLoggedInKvServer& server)
{
    Datacore::TRequest request;
    request.AddValue("action", "51");
    request.AddValue("exaction", "40");
    return std::stoll(server.connection.Execute(request).at(0));
}

// The window keeps its filters under the test's own configuration folder.
class HistoryWndOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        settings.View = 1;
        mainWindow.DbClientLoggedIn();
        mainWindow.resize(1024, 640);
        mainWindow.show();
        QCoreApplication::processEvents();
    }

    THistoryWnd* OpenHistory()
    {
        mainWindow.Action("AHistory")->trigger();
        for (TListWindow* window : xdi.Windows()) {
            if (auto* history = dynamic_cast<THistoryWnd*>(window)) {
                return history;
            }
        }
        return nullptr;
    }

    std::vector<std::string> ShownKeys(THistoryWnd& history) const
    {
        std::vector<std::string> keys;
        for (int row = 0; row < history.Frame().GetRecordCount(); ++row)
            keys.push_back(std::to_string(history.Frame().KeyOf(*history.Frame().GetVisibleRecord(row))));
        return keys;
    }

    TLoggedInKvServer server;
    // kvserver dates the login's event by its own clock; the window's current month is the
    // client's, held from just after that login, so that the month it shows holds the event.
    TestSupport::TFixedToday fixedToday;
    Companysettings::TMySettings settings;
    TXDI xdi;
    TMainWindow mainWindow{server.recorder, settings, xdi};
};

TEST_F(HistoryWndOverKvserver, TheAdministratorOpensItAndTheCaptionCountsTheEvents)
{
    THistoryWnd* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const std::int64_t total = ServerEventCount(server);
    ASSERT_GT(total, 0) << "the login wrote an event";
    const int shown = history->Frame().GetRecordCount();
    EXPECT_GT(shown, 0);
    EXPECT_EQ(
        history->windowTitle(),
        QStringLiteral("Historia zdarzeń systemowych (łącznie: %1 / widoczne: %2)").arg(total).arg(shown));
    EXPECT_EQ(xdi.MenuItem(*history)->text(), history->windowTitle());
    EXPECT_EQ(ExtendedRequests(server.recorder, "40"), 1);
    EXPECT_EQ(ExtendedRequests(server.recorder, "38"), 1);
    EXPECT_GT(history->HistoryBounds().start, 0);
    // Newest first, and the id column stays hidden.
    EXPECT_EQ(history->Frame().Model().columnCount(), 4);
    EXPECT_EQ(history->Frame().SortColumn, 65u);
    EXPECT_FALSE(history->Frame().Ascending);
    EXPECT_TRUE(history->Filters().HeaderFiltersEnabled());
    history->parentWidget()->resize(900, 420);
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->Frame().ColumnsFitted(); }));
    EXPECT_EQ(Sum(history->Frame().ColumnWidths()), history->Frame().List().viewport()->width());
    ASSERT_TRUE(GuiTest::SaveScreenshots(*history->parentWidget(), QStringLiteral("HistoryAdvanced")));
}

TEST_F(HistoryWndOverKvserver, ItsPopupMenuOffersTheEightReportActions)
{
    THistoryWnd* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    auto* reports = history->findChild<QMenu*>(QStringLiteral("popReports"));
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(GuiTest::WithoutMnemonic(reports->title()), QStringLiteral("Zestawienie"));
    QStringList names;
    for (const QAction* action : reports->actions()) {
        names << action->objectName();
    }
    EXPECT_EQ(names, (QStringList{"ACsv", "AXls", "APdf", "AHtml", "APrint", "APreview", "APrinter",
                                  "APrintFormat"}));
    EXPECT_EQ(GuiTest::WithoutMnemonic(reports->actions().at(4)->text()), QStringLiteral("Drukuj..."));
}

TEST_F(HistoryWndOverKvserver, APeriodChangeRunsTheQueryAgainWithItsDays)
{
    THistoryWnd* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_GT(history->Frame().GetRecordCount(), 0);
    Listcontrols::TListPeriodFilterExWnd& period = history->PeriodFilter();
    // The current month, whose days the query asked for.
    const std::string first = period.GetValue(0).toStdString();
    const std::string last = period.GetValue(1).toStdString();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first.substr(8), "01");
    EXPECT_EQ(first.substr(0, 7), last.substr(0, 7));

    // The whole range: the first entry of the drop-down.
    period.Combo()->setFocus();
    QTest::keyClick(period.Combo(), Qt::Key_Home);
    EXPECT_EQ(ExtendedRequests(server.recorder, "38"), 2);
    EXPECT_EQ(ExtendedRequests(server.recorder, "40"), 2);
    EXPECT_EQ(history->windowTitle(),
              QStringLiteral("Historia zdarzeń systemowych (łącznie: %1 / widoczne: %2)")
                  .arg(ServerEventCount(server))
                  .arg(history->Frame().GetRecordCount()));
    history->parentWidget()->resize(900, 420);
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->Frame().ColumnsFitted(); }));
    EXPECT_EQ(Sum(history->Frame().ColumnWidths()), history->Frame().List().viewport()->width());
    ASSERT_TRUE(
        GuiTest::SaveScreenshots(*history->parentWidget(), QStringLiteral("HistoryAdvancedAllPeriods")));
}

TEST_F(HistoryWndOverKvserver, TheSimpleViewShowsTheHistoryInADialogWithoutHeaderFilters)
{
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    mainWindow.Action("ASimpleView")->trigger();
    ASSERT_EQ(xdi.Mode(), 0);
    bool headerFilters = true;
    int rows = -1;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* history = modal.findChild<THistoryWnd*>();
        ASSERT_NE(history, nullptr);
        headerFilters = history->Filters().HeaderFiltersEnabled();
        rows = history->Frame().GetRecordCount();
        modal.resize(800, 420);
        ASSERT_TRUE(QTest::qWaitFor([&] { return history->Frame().ColumnsFitted(); }));
        EXPECT_EQ(Sum(history->Frame().ColumnWidths()), history->Frame().List().viewport()->width());
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("HistorySimple")));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    mainWindow.Action("AHistory")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(headerFilters);
    EXPECT_GT(rows, 0);
}

TEST_F(HistoryWndOverKvserver, ClearAllAnsweredNoSendsNothingAndYesEmptiesTheHistory)
{
    THistoryWnd* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const std::size_t before = server.recorder.requests.size();
    QString question;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
    history->AClearAll->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(question, QStringLiteral("Na pewno chcesz wyczyścić całą historię zdarzeń systemowych?"));
    EXPECT_EQ(server.recorder.requests.size(), before);
    EXPECT_GT(ServerEventCount(server), 0);

    QString notice;
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    history->AClearAll->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(ExtendedRequests(server.recorder, "39"), 1);
    EXPECT_EQ(notice, QStringLiteral("Historia zdarzeń systemowych została wyczyszczona."));
    EXPECT_EQ(ServerEventCount(server), 0);
    EXPECT_EQ(history->windowTitle(),
              QStringLiteral("Historia zdarzeń systemowych (łącznie: 0 / widoczne: 0)"));
}

TEST_F(HistoryWndOverKvserver, DeletingTheSelectedEventsSendsTheirIds)
{
    THistoryWnd* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const int shown = history->Frame().GetRecordCount();
    ASSERT_GT(shown, 0);
    history->Frame().SelectIndexOnly(0);
    const std::vector<std::int64_t> keys = history->Frame().SelectedKeys();
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    history->ADeleteSelected->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    std::vector<const Datacore::TRequest*> deletions;
    for (const Datacore::TRequest& request : server.recorder.requests) {
        if (TLoggedInKvServer::Field(request, "action") == "8") {
            deletions.push_back(&request);
        }
    }
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(TLoggedInKvServer::Field(*deletions[0], "objecttype"), "3");
    EXPECT_EQ(TLoggedInKvServer::Field(*deletions[0], "id"), std::to_string(keys.at(0)));
    for (int row = 0; row < history->Frame().GetRecordCount(); ++row) {
        EXPECT_NE(history->Frame().KeyOf(*history->Frame().GetVisibleRecord(row)), keys.at(0));
    }
}

TEST_F(HistoryWndOverKvserver, ReopenedItShowsTheRowsAndFiltersItWasClosedWith)
{
    // Out and in again: events of two kinds.
    server.connection.Client().Logout();
    server.connection.Client().Connect({ClientTest::TKvServerProcess::AdministratorLogin,
                                        ClientTest::TKvServerProcess::AdministratorPassword});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ServerEventCount(server) == 3; }));
    THistoryWnd* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    Listcontrols::THeaderFilters& headers = history->Filters().HeaderFilters();
    ASSERT_GT(headers.Count(), 0);
    // The whole range in quarters, and the first header filter without its first value.
    history->PeriodFilter().PeriodTypeButton()->click();
    history->PeriodFilter().Combo()->setFocus();
    QTest::keyClick(history->PeriodFilter().Combo(), Qt::Key_Home);
    ASSERT_EQ(history->PeriodFilter().Periods().Selected(), 0) << "the whole range";
    auto* filter = Listcontrols::THeaderFilters::HeaderWindow(
        history->Filters().Filters().FindColumnFilter(EventColumn));
    const int allRows = history->Frame().GetRecordCount();
    ASSERT_GE(filter->Dict().GetAcceptedCount(), 2u) << "at least two values to choose from";
    GuiTest::AnswerModals({[](QWidget& modal) {
        auto& picker = static_cast<Listcontrols::TListMultifilterPickerWnd&>(modal);
        picker.List()->item(0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(picker.OkButton(), Qt::LeftButton);
    }});
    QTest::mouseClick(filter->Button(), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_EQ(filter->GetValueCount(), 1u);
    const QString excluded = filter->GetExcludedValue(0);
    const QString kept = filter->GetValue(0);
    const std::vector<std::string> rows = ShownKeys(*history);
    ASSERT_GT(rows.size(), 0u);
    ASSERT_LT(static_cast<int>(rows.size()), allRows);
    ASSERT_TRUE(history->parentWidget()->close());

    const std::string saved = ReadFile(ConfigFolder() / "lists" / "HistoryWnd.xml");
    EXPECT_NE(saved.find("<period type=\"1\" first=\"\" />"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<filter column=\"62\" rows=\"2\" positive=\"1\" >\r\n<value>" + kept.toStdString() +
                         "</value>"),
              std::string::npos)
        << saved;

    history = OpenHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->PeriodFilter().GetPeriodType(), Listcontrols::ptQuarters);
    EXPECT_EQ(history->PeriodFilter().Periods().Selected(), 0);
    auto* reopened = Listcontrols::THeaderFilters::HeaderWindow(
        history->Filters().Filters().FindColumnFilter(EventColumn));
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->GetExcludedCount(), 1u);
    EXPECT_EQ(reopened->GetExcludedValue(0), excluded);
    EXPECT_EQ(ShownKeys(*history), rows);
    EXPECT_EQ(history->windowTitle(),
              QStringLiteral("Historia zdarzeń systemowych (łącznie: %1 / widoczne: %2)")
                  .arg(ServerEventCount(server))
                  .arg(rows.size()));
    history->parentWidget()->resize(900, 420);
    ASSERT_TRUE(QTest::qWaitFor([&] { return history->Frame().ColumnsFitted(); }));
    ASSERT_TRUE(
        GuiTest::SaveScreenshots(*history->parentWidget(), QStringLiteral("HistoryReopenedFiltered")));
}

TEST_F(HistoryWndOverKvserver, ADamagedStateFileGivesTheDefaultFilters)
{
    const std::string damaged[] = {"<filters><filter column=\"62\" rows=\"1", "\xff\xfe<",
                                   "<filters><period type=\"7\" first=\"2024-13-01\" /></filters>"};
    for (const std::string& text : damaged) {
        WriteFile(ConfigFolder() / "lists" / "HistoryWnd.xml", text);
        WriteFile(ConfigFolder() / "lists" / "OtherWnd.xml", "other");
        THistoryWnd* history = OpenHistory();
        ASSERT_NE(history, nullptr) << text;
        EXPECT_EQ(history->PeriodFilter().GetPeriodType(), Listcontrols::ptMonths) << text;
        EXPECT_EQ(history->PeriodFilter().GetValue(0).right(2), QStringLiteral("01")) << "the current month";
        EXPECT_GT(history->Frame().GetRecordCount(), 0) << text;
        for (int n = 0; n < history->Filters().HeaderFilters().Count(); ++n)
            EXPECT_EQ(Listcontrols::THeaderFilters::HeaderWindow(history->Filters().HeaderFilters().At(n))
                          ->GetExcludedCount(),
                      0u)
                << text;
        ASSERT_TRUE(history->parentWidget()->close());
        // Closing writes a sound state again and leaves the other windows' files alone.
        EXPECT_NE(ReadFile(ConfigFolder() / "lists" / "HistoryWnd.xml").find("<period type=\"0\""),
                  std::string::npos);
        EXPECT_EQ(ReadFile(ConfigFolder() / "lists" / "OtherWnd.xml"), "other");
    }
}

} // namespace
