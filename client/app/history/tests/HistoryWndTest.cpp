// The administrator's history window over a real kvserver on 127.0.0.1, opened from the main
// window's command: the period's query, the caption's counts, the delete and clear commands.
#include "client/app/history/HistoryWnd.h"
#include "client/app/mainwindow/MainWindow.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Velmocommons;
using ClientTest::TLoggedInKvServer;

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

class HistoryWndOverKvserver : public testing::Test
{
protected:
    void SetUp() override
    {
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

    TLoggedInKvServer server;
    Clientsettings::TMySettings settings;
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

} // namespace
