// The product window's stock change and history against a real kvserver on 127.0.0.1, on a product
// with stock 10: a change of -15 shows -5 and asks before a negative stock, No keeps the window; a
// change of 5 at price 2,50 stores stock 15 and an event with the purchase price 2.50 (2 decimals);
// the history lists it green and opens it with only the description editable, reloading after
// its save.
#include "StockFixture.h"

#include "client/dictionaries/products/ProductStockCommands.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/stock/StockItemEventWnd.h"
#include "client/warehouse/stock/StockItemEventsListWnd.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "testsupport/connection/SeedStore.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <memory>

namespace {

using namespace Clientwarehouse;

// One event window serves both paths from the product window: recording a manual change, and
// opening a stored event from the history. Both are reached through the global stock commands, so
// the handlers can check that the modal they get is eventWnd.
class StockItemEventWndOverKvserver : public StockTest::TStockFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SeedStock(products));
        eventWnd = std::make_unique<TStockItemEventWnd>(server.recorder);
        // The history is built with a reference to the event window, so that one is created first;
        // the member order also destroys the history before it.
        history = std::make_unique<TStockItemEventsListWnd>(server.recorder, *eventWnd);
        // A reference to the global commands: assigning to its members changes what the product
        // window's buttons call.
        Clientdictionaries::TProductStockCommands& commands = Clientdictionaries::ProductStockCommands();
        commands.ChangeStock = [this](QWidget& parent, std::uint32_t id) { return eventWnd->RecordManualChange(parent, id); };
        commands.ShowStockHistory = [this](QWidget& parent, std::uint32_t id, const std::string& name) {
            history->Show(parent, id, name);
        };
        productWnd = std::make_unique<Clientdictionaries::TProductWnd>(server.recorder);
        // The id from the seeding and the edit mode are set before the window is shown, so it
        // opens on the stored product.
        productWnd->FObjectId = products[0].productId;
        productWnd->SetEditMode(1);
        productWnd->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*productWnd));
        auto& pages = *productWnd->findChild<QTabWidget*>();
        // The stock page has to be the current one: widgets on a hidden tab page are not visible,
        // and the test clicks two buttons there.
        pages.setCurrentWidget(&GuiTest::Child<QWidget>(*productWnd, "TSStock"));
    }
    void TearDown() override
    {
        // gtest runs TearDown even after a fatal failure in SetUp, so the window may not exist
        // yet. Otherwise it is still open here and is closed before the commands are cleared.
        if (productWnd != nullptr && productWnd->isVisible())
            productWnd->reject();
        // The lambdas capture this, so they are dropped while the fixture is still alive.
        Clientdictionaries::ProductStockCommands() = {};
    }

    template <typename TChild> static TChild& Of(QWidget& window, const char* name)
    {
        return GuiTest::Child<TChild>(window, name);
    }
    // Selects the old text so that the typed one replaces it; the texts passed in this test are
    // not empty.
    static void Type(QWidget& window, const char* name, const QString& text)
    {
        auto& edit = Of<QLineEdit>(window, name);
        edit.setFocus();
        edit.selectAll();
        GuiTest::TypeText(&edit, text);
    }

    std::vector<StockTest::TStockProduct> products{{"Młotek", "10"}};
    std::unique_ptr<TStockItemEventWnd> eventWnd;
    std::unique_ptr<TStockItemEventsListWnd> history;
    std::unique_ptr<Clientdictionaries::TProductWnd> productWnd;
};

TEST_F(StockItemEventWndOverKvserver, AManualChangeMovesTheStockWithItsEventAndTheHistoryShowsIt)
{
    auto& change = Of<QPushButton>(*productWnd, "BChangeState");
    ASSERT_TRUE(change.isVisible());
    EXPECT_EQ(Of<QLineEdit>(*productWnd, "ECurrentState").text(), QStringLiteral("10"));
    bool refusedKeptOpen = false;
    // Queued before the click on BChangeState, which returns only when the modal window has
    // closed.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, eventWnd.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_FALSE(eventWnd->BSave->isEnabled()) << "no change typed yet";
        Type(modal, "EQuantityChange", QStringLiteral("-15"));
        // The seeded stock plus the change: 10 - 15 = -5.
        EXPECT_EQ(Of<QLineEdit>(modal, "EUpdatedQuantity").text(), QStringLiteral("-5"));
        // Yes to saving, No to the negative stock: the window stays with the values.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::No)});
        // Both message boxes open inside this click and are answered in the order of the list.
        QTest::mouseClick(eventWnd->BSave, Qt::LeftButton);
        // Checks the window and the typed value together, because a refusal must leave the input
        // there to be corrected.
        refusedKeptOpen = eventWnd->isVisible() && Of<QLineEdit>(modal, "EQuantityChange").text() == QStringLiteral("-15");
        Type(modal, "EQuantityChange", QStringLiteral("5"));
        Type(modal, "EPrice", QStringLiteral("2,50"));
        // Counted from the stored 10 and not from the refused -5: 10 + 5 = 15.
        EXPECT_EQ(Of<QLineEdit>(modal, "EUpdatedQuantity").text(), QStringLiteral("15"));
        // The value is the change times the price, 5 x 2,50 = 12,50, which is why its field is
        // read only.
        EXPECT_EQ(Of<QLineEdit>(modal, "EValue").text(), QStringLiteral("12,50"));
        EXPECT_TRUE(Of<QLineEdit>(modal, "EValue").isReadOnly());
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("StockItemEventWnd")));
        // A single answer is enough now, since a stock of 15 raises no question about a negative
        // one.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        QTest::mouseClick(eventWnd->BSave, Qt::LeftButton);
    }});
    QTest::mouseClick(&change, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(refusedKeptOpen);
    EXPECT_DOUBLE_EQ(StoredStock(products[0].stockItemId), 15);
    // The open product window shows the new stock without being reopened.
    EXPECT_EQ(Of<QLineEdit>(*productWnd, "ECurrentState").text(), QStringLiteral("15"));
    const std::vector<StockTest::TStockEvent> events = EventsOf(products[0].stockItemId);
    // Exactly one event: the refused change of -15 left none behind.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_DOUBLE_EQ(events[0].change, 5);
    EXPECT_DOUBLE_EQ(events[0].updated, 15);
    Gxdataspace::TStockItemEvent stored;
    stored.SetId(events[0].id);
    ConnectionTest::Seed().Load(stored);
    // The scaled amount has four decimal places, so 2.50 is 25000.
    EXPECT_EQ(stored.Prop<"purchase_price">().GetValue(), Velmocommons::Currency::FromScaled(25000));
    EXPECT_EQ(stored.Prop<"purchase_price_resolution">().GetValue(), 2);
    EXPECT_EQ(stored.Prop<"sale_price">().GetValue(), Velmocommons::Currency());

    // The history: the event, opened with only its description to change.
    int shownAfterSave = -1;
    GuiTest::AnswerModals({[&](QWidget& list) {
        ASSERT_TRUE(GuiTest::ActivateWindow(list));
        ASSERT_EQ(history->Frame().GetRecordCount(), 1);
        EXPECT_EQ(history->windowTitle(), QStringLiteral("Historia stanów magazynowych: Młotek"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("StockItemEventsListWnd")));
        // Return acts on the selected row, so the single event is selected first.
        history->Frame().SelectIndexOnly(0);
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_EQ(&modal, eventWnd.get());
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The same window as before, but on a stored event: the quantity is shown and cannot
            // be edited.
            EXPECT_FALSE(Of<QLineEdit>(modal, "EQuantityChange").isEnabled());
            EXPECT_EQ(Of<QLineEdit>(modal, "EQuantityChange").text(), QStringLiteral("5"));
            EXPECT_EQ(Of<QLineEdit>(modal, "EUpdatedQuantity").text(), QStringLiteral("15"));
            EXPECT_EQ(Of<QLineEdit>(modal, "EPrice").text(), QStringLiteral("2,50"));
            auto& description = Of<QPlainTextEdit>(modal, "MDescription");
            description.setFocus();
            GuiTest::TypeText(&description, QStringLiteral("Dostawa z hurtowni „Żuraw”"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("StockItemEventWnd_stored")));
            QTest::mouseClick(eventWnd->BSave, Qt::LeftButton);
        }});
        // Return opens the event window modally, so the next line runs after its save and counts
        // the rows of the reloaded list.
        QTest::keyClick(&history->Frame().List(), Qt::Key_Return);
        shownAfterSave = history->Frame().GetRecordCount();
        // Closes the history, which lets the outer click on BStockHistory return.
        QTest::keyClick(&history->Frame().List(), Qt::Key_Escape);
    }});
    QTest::mouseClick(&Of<QPushButton>(*productWnd, "BStockHistory"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shownAfterSave, 1);
    // The object still has the event's id, so loading it again fetches the saved description.
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Prop<"description">().GetValue(), "Dostawa z hurtowni „Żuraw”");
    // Saving the description must not apply the change a second time, which would give 20.
    EXPECT_DOUBLE_EQ(StoredStock(products[0].stockItemId), 15);
}

} // namespace
