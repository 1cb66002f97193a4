// The stocktakings list against a real kvserver on 127.0.0.1: a finalised and an open stocktaking
// are listed with the finalised flag as "YES" and "NO", the caption names all and the shown ones,
// the widths follow the object history; Clone is enabled for one selected row only and opens the
// copy as an unsaved stocktaking of today, not finalised, with the same rows and counts; saved,
// it joins the list selected; a clone closed with Cancel adds nothing.
#include "WarehouseListSteps.h"

#include "client/commons/requests/InventoryRequests.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/warehouse/frames/AcceptedCell.h"
#include "client/warehouse/lists/StockTakingsListWnd.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "client/warehouse/stock/StockItemsPickWnd.h"
#include "client/warehouse/stock/StockTakingItemsFrame.h"
#include "client/warehouse/stock/StockTakingWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/StockListViews.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TStockTaking;

// Built at compile time from the data type and the field name, so renaming the field in the model
// breaks the build here instead of silently missing the column.
constexpr std::uint32_t FinalisedColumn = Fieldnames::ColumnId<Gxdataspace::TStockTakingData, "accepted">();

// Seeds one stock item and two stocktakings of it, finalises the first, and only then builds the
// windows and runs the query. The base class supplies the server. The list opens the editor given
// to it, so the tests answer the modal window through the same object.
class StockTakingsListWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in a called function returns from that function only; the wrapper makes
        // this SetUp stop as well instead of seeding without a working base.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        Gxdataspace::TProduct product;
        product.Prop<"name">().SetValue("Łopata");
        product.Prop<"unit_type">().SetValue("szt.");
        Gxdataspace::TStockItem item;
        // The product is saved first because the stock item refers to it by the id that Save
        // returns.
        item.Prop<"product_id">().SetValue(ConnectionTest::Seed().Save(product, {.dictionaryParam = 1}));
        // The stock of 10 differs from both counts, 12 and 9,5, so the 12 checked in the clone
        // cannot be the stock quantity.
        item.GetQuantity()->SetFromText("10", true);
        stockItemId = ConnectionTest::Seed().Save(item);
        finalisedId = Store("INW/1/2026", "12");
        openId = Store("INW/2/2026", "9,5");
        ASSERT_GT(openId, 0u);
        // Store leaves both stocktakings open. The first is loaded back in full by its id and sent
        // through the client's request, which is why its row shows "TAK" and the other "NIE".
        TStockTaking finalised;
        finalised.SetId(finalisedId);
        ConnectionTest::Seed().Load(finalised);
        Clientcommons::SendStockTaking(server.recorder, finalised);
        pick = std::make_unique<TStockItemsPickWnd>(server.recorder);
        editor = std::make_unique<TStockTakingWnd>(server.recorder, settings, *pick);
        list = std::make_unique<TStockTakingsListWnd>(server.recorder, settings, *editor);
        list->resize(900, 420);
        list->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*list));
        // Comes after the finalising, so the list's first query already reads the flag as set.
        list->PrepareQuery();
        list->RunQuery();
    }

    // Each stocktaking gets a single row that points at stockItemId, so the stock item must be
    // saved before the first call. The count is text with a decimal comma, as in "9,5".
    std::uint32_t Store(const char* number, const char* count)
    {
        TStockTaking stockTaking;
        stockTaking.Header<"serial_no">().SetValue(number);
        auto* row = static_cast<Gxdataspace::TStockTakingItem*>(stockTaking.GetItems()->AddNew());
        row->Prop<"stock_item">().SetValue(stockItemId);
        row->GetActualQuantity()->SetFromText(count, true);
        row->SetInserted(true);
        return ConnectionTest::Seed().Save(stockTaking);
    }
    // The text the finalised column stands for in the row of the id.
    QString FinalisedText(std::uint32_t id) const
    {
        // An id that is not listed gives "(none)", which equals neither "TAK" nor "NIE", so a
        // missing row fails every comparison made with it.
        for (int row = 0; row < list->Frame().GetRecordCount(); ++row) {
            const Datacore::TSelectRecord& record = *list->Frame().GetVisibleRecord(row);
            if (list->Frame().KeyOf(record) == id)
                return CheckPictureCellText(record, FinalisedColumn, QString(), true);
        }
        return QStringLiteral("(none)");
    }
    // The action must exist under this object name, as the pointer is dereferenced unchecked.
    QAction& Clone() const { return *list->findChild<QAction*>(QStringLiteral("AClone")); }

    Companysettings::TMySettings settings;
    std::uint32_t stockItemId = 0;
    std::uint32_t finalisedId = 0;
    std::uint32_t openId = 0;
    // The order of these three matters at destruction: the list goes first, then the editor it
    // uses, then the pick window the editor uses.
    std::unique_ptr<TStockItemsPickWnd> pick;
    std::unique_ptr<TStockTakingWnd> editor;
    std::unique_ptr<TStockTakingsListWnd> list;
};

TEST_F(StockTakingsListWndOverKvserver, ListsTheStocktakingsWithTheirFlagAndCounts)
{
    ASSERT_EQ(list->Frame().GetRecordCount(), 2);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Inwentaryzacje (łącznie: 2 / widocznych: 2)"));
    const std::optional<Clientcommons::TSessionUser> user = server.recorder.User();
    // Like the list, the expectation follows the session user's history setting; no user counts as
    // no history.
    EXPECT_EQ(list->Frame().ColumnLayout,
              ScaledViewWidths(Protocol::StockListViews::Stocktakings, user.has_value() && user->ProvideObjectsHistory));
    EXPECT_EQ(FinalisedText(finalisedId), QStringLiteral("TAK"));
    EXPECT_EQ(FinalisedText(openId), QStringLiteral("NIE"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*list, QStringLiteral("StockTakingsListWnd")));
}

TEST_F(StockTakingsListWndOverKvserver, ACloneIsANewStocktakingOfTodayWithTheSameCounts)
{
    // The shared steps end with the finalised row as the one to clone: the copy opened below shows
    // its count of 12, not the 9,5 of the open one. The wrapper ends this test if a step fails
    // fatally.
    ASSERT_NO_FATAL_FAILURE(WarehouseListsTest::ExpectCloneForOneRowOnly(*list, Clone(), finalisedId));

    // Cancelled: nothing new.
    GuiTest::AnswerModals({[this](QWidget& modal) {
        EXPECT_EQ(&modal, editor.get());
        editor->reject();
    }});
    Clone().trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(list->Frame().GetRecordCount(), 2);

    // Set only after Save in the answer below, so 0 afterwards tells that the saving steps were
    // not reached or gave no id.
    std::uint32_t cloneId = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, editor.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& number = GuiTest::Child<Clientnumbering::TSerialNoFrame>(modal, "SerialNoFrame");
        // The copy does not take over the source's number "INW/1/2026"; the field starts empty and
        // a new number is typed before saving.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(number, "ESerialNo").text(), QString());
        // The source is already finalised, yet its copy can be finalised anew.
        EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BAccept").isEnabled());
        // Object() is not typed as a stocktaking, so the cast also checks what the editor holds; a
        // null would end the answer here.
        auto* clone = dynamic_cast<TStockTaking*>(editor->Object());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetId(), 0u);
        // Both sides are cut to whole days, because the time of day moves on between the making of
        // the copy and this check.
        EXPECT_EQ(std::floor(clone->Header<"date_of_issue">().GetValue()), std::floor(Velmocommons::Now()));
        EXPECT_FALSE(clone->GetStockTakingData()->Prop<"accepted">().GetValue());
        ASSERT_EQ(editor->ItemsFrame().GetItemCount(), 1);
        EXPECT_EQ(editor->ItemsFrame().ListView().Items().GetItems(0).GetValues(TStockTakingItemsFrame::ActualColumn).toString(),
                  QStringLiteral("12"));
        GuiTest::Child<QLineEdit>(number, "ESerialNo").setFocus();
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(number, "ESerialNo"), QStringLiteral("INW/3/2026"));
        QTest::mouseClick(&GuiTest::Child<QPushButton>(*editor, "BSave"), Qt::LeftButton);
        cloneId = editor->FObjectId;
    }});
    Clone().trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(cloneId, 0u);
    // The two seeded stocktakings and the saved copy make three; the cancelled clone left no
    // record behind.
    EXPECT_EQ(list->Frame().GetRecordCount(), 3);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Inwentaryzacje (łącznie: 3 / widocznych: 3)"));
    EXPECT_EQ(list->Frame().SelectedKeys(), std::vector<std::int64_t>{cloneId});
    // The flag is not copied: the source row shows "TAK", while its saved clone is open.
    EXPECT_EQ(FinalisedText(cloneId), QStringLiteral("NIE"));
}

} // namespace
