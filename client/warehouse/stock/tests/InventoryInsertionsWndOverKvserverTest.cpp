// Products put into the stock from the products list through the insertions window, against a
// real kvserver on 127.0.0.1: a product already in the stock refuses the command; two new products
// typed key by key (2 at "12,5" shows 25,00, then -1 refused at "Add to inventory...", then 10 at
// "12,345") are stored with a stock of 10 and that purchase price; No to the last question sends
// nothing; deleting a row asks, No keeps it, and deleting the last one disables adding.
#include "StockFixture.h"

#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/products/ProductStockCommands.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/stock/InventoryInsertionsFrame.h"
#include "client/warehouse/stock/InventoryInsertionsWnd.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

using namespace Clientwarehouse;
using TInsertionColumn = TInventoryInsertionsFrame::TColumn;
using GuiTest::TypeIntoCell;

// Shows the products list with one product already in the stock and two that are not. The stock
// command is bound straight to this fixture's insertions window, without a window registry.
class InventoryInsertionsWndOverKvserver : public StockTest::TStockFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in a helper leaves only the helper; this wrapper ends SetUp as well, so
        // that nothing runs on a half-filled server.
        ASSERT_NO_FATAL_FAILURE(SeedStock(stocked));
        for (const char* name : {"Młotek ślusarski", "Żarówka LED"}) {
            Gxdataspace::TProduct product;
            product.Prop<"name">().SetValue(name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            // Picks the EAN by the first byte of the name: "Młotek" begins with M, while the first
            // letter of "Żarówka" takes two bytes in UTF-8, neither of them M.
            product.Prop<"ean">().SetValue(name[0] == 'M' ? "5901234123457" : "5900000000001");
            // Kept in the order of the names, so index 0 is the hammer and index 1 the bulb.
            productIds.push_back(ConnectionTest::Seed().Save(product, {.dictionaryParam = 1}));
        }
        window = std::make_unique<TInventoryInsertionsWnd>(server.recorder);
        Clientdictionaries::ProductStockCommands().AddToInventory = [this](Gxdataspace::TInventoryInsertionsList& insertions) {
            return window->AddToInventory(insertions);
        };
        list = std::make_unique<Clientdictionaries::TProductsListWnd>(server.recorder, editor);
        list->resize(list->sizeHint());
        list->show();
        // The tests type and press keys, which need an active window.
        ASSERT_TRUE(GuiTest::ActivateWindow(*list));
        list->PrepareQuery();
        list->RunQuery();
    }
    // The command set in SetUp holds this fixture's pointer and the set of commands outlives the
    // fixture, so it is emptied before the fixture is destroyed.
    void TearDown() override { Clientdictionaries::ProductStockCommands() = {}; }

    // Finds the two products by their keys, so the test does not depend on the order of the list
    // or on where the stocked product stands.
    void SelectNewProducts() const
    {
        list->Frame().SelectNone();
        for (int row = 0; row < list->Frame().GetRecordCount(); ++row) {
            const auto key = static_cast<std::uint32_t>(list->Frame().KeyOf(*list->Frame().GetVisibleRecord(row)));
            if (std::find(productIds.begin(), productIds.end(), key) != productIds.end())
                list->Frame().List().selectionModel()->select(list->Frame().List().model()->index(row, 0),
                                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // The selection was changed through the model, so the state of the actions is brought up
        // to date by hand.
        list->UpdateActions();
    }
    QAction& AddAction() const { return *list->findChild<QAction*>(QStringLiteral("AAddToInventory")); }
    Listcontrols::TSmartListView& Rows() const { return window->Frame().ListView(); }
    QString Cell(int row, int column) const { return Rows().Items().GetItems(row).GetValues(column).toString(); }
    QPushButton& Save() const { return GuiTest::Child<QPushButton>(*window, "BSave"); }
    // Answers -1 when no row has the name; the caller asserts on that before using the row.
    int RowOf(const QString& name) const
    {
        for (int row = 0; row < window->Frame().GetItemCount(); ++row)
            if (Cell(row, TInsertionColumn::NameColumn) == name)
                return row;
        return -1;
    }
    // The tests read 0 as a product with no stock item.
    std::uint32_t StockItemOf(std::uint32_t productId)
    {
        return Clientcommons::RequestStockItemId(server.recorder, productId);
    }

    std::vector<StockTest::TStockProduct> stocked{{"Wiertło 6 mm", "10"}};
    std::vector<std::uint32_t> productIds;
    // Declared before the list that refers to it. Members are destroyed in reverse order, so the
    // list goes first.
    Clientdictionaries::TProductWnd editor{server.recorder};
    std::unique_ptr<TInventoryInsertionsWnd> window;
    std::unique_ptr<Clientdictionaries::TProductsListWnd> list;
};

TEST_F(InventoryInsertionsWndOverKvserver, TwoTypedProductsGoIntoTheStockWithTheirPrices)
{
    // The selection includes the product already stocked. The command is still enabled, and the
    // refusal comes only when it is triggered.
    list->Frame().SelectAll();
    list->UpdateActions();
    ASSERT_TRUE(AddAction().isEnabled());
    QString refusal;
    // The answers are set up before the trigger, because a modal message holds the call until it
    // is closed.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    AddAction().trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal.toStdString(), Velmocommons::GTL_LngStr("PRODUCTSLISTWND", "ErrorAlreadyInInventory"));
    SelectNewProducts();
    QString refused;
    QString added;
    // Runs while the insertions dialog is open inside the trigger call further down. The messages
    // that the dialog itself opens get their own answers, set just before the click that brings
    // them up.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ASSERT_EQ(window->Frame().GetItemCount(), 2);
        const int hammer = RowOf(QStringLiteral("Młotek ślusarski"));
        const int bulb = RowOf(QStringLiteral("Żarówka LED"));
        ASSERT_GE(hammer, 0);
        ASSERT_GE(bulb, 0);
        EXPECT_EQ(Cell(hammer, TInsertionColumn::EanColumn), QStringLiteral("5901234123457"));
        // Quantity 2 at a price of 12,5 makes the value 2 x 12,5 = 25,00.
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Rows(), hammer, TInsertionColumn::QuantityColumn, QStringLiteral("2")));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Rows(), hammer, TInsertionColumn::PriceColumn, QStringLiteral("12,5")));
        EXPECT_EQ(Cell(hammer, TInsertionColumn::ValueColumn), QStringLiteral("25,00")) << "shown once the cell is left";
        // A negative price is refused only when adding; the dialog stays.
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Rows(), hammer, TInsertionColumn::PriceColumn, QStringLiteral("-1")));
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refused)});
        QTest::mouseClick(&Save(), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(window->isVisible());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Overwrites the refused price of the hammer and fills the bulb for the first time. The
        // price keeps three decimals, and 10 x 12,345 gives the value 123,45.
        for (const int row : {hammer, bulb}) {
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Rows(), row, TInsertionColumn::QuantityColumn, QStringLiteral("10")));
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Rows(), row, TInsertionColumn::PriceColumn, QStringLiteral("12,345")));
            EXPECT_EQ(Cell(row, TInsertionColumn::PriceColumn), QStringLiteral("12,345"));
            EXPECT_EQ(Cell(row, TInsertionColumn::ValueColumn), QStringLiteral("123,45"));
        }
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("InventoryInsertionsWnd")));
        // No to the question keeps the dialog open and sends nothing; Yes adds.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
        QTest::mouseClick(&Save(), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(window->isVisible());
        // After No the hammer still has no stock item on the server.
        EXPECT_EQ(StockItemOf(productIds[0]), 0u);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Two messages follow one another here, the question and then the success message, and
        // they are answered in this order.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, added)});
        // This time Save is pressed with the keyboard, so it needs the focus for Return to reach
        // it.
        Save().setFocus();
        QTest::keyClick(&Save(), Qt::Key_Return);
    }});
    AddAction().trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Compared after the dialog has closed, with texts taken from the translation, so the test
    // holds in whichever language is loaded.
    EXPECT_EQ(refused.toStdString(), Velmocommons::GTL_LngStr("INVENTORYINSERTIONSFRAME", "ErrorNegativePrices"));
    EXPECT_EQ(added.toStdString(), Velmocommons::GTL_LngStr("PRODUCTSLISTWND", "SuccessfullyAddedToInventory"));
    for (const std::uint32_t id : productIds) {
        const std::uint32_t stockItem = StockItemOf(id);
        ASSERT_GT(stockItem, 0u) << id;
        EXPECT_DOUBLE_EQ(StoredStock(stockItem), 10) << id;
        Gxdataspace::TStockItem item;
        item.SetId(stockItem);
        ConnectionTest::Seed().Load(item);
        // Currency counts in ten-thousandths here: 12,345 x 10000 = 123450. The exact comparison
        // shows that the third decimal was stored and not rounded away.
        EXPECT_EQ(item.Prop<"purchase_price">().GetValue(), Velmocommons::Currency::FromScaled(123450)) << id;
    }
}

TEST_F(InventoryInsertionsWndOverKvserver, DeletingAsksAndTheLastRowGoneDisablesAdding)
{
    SelectNewProducts();
    ASSERT_TRUE(AddAction().isEnabled());
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Looks the button up anew on each call, because after a deletion row 0 is a different row
        // with its own button. Null if the row has no widget.
        const auto deleteButton = [&](int row) {
            QWidget* widget = Rows().RowOf(Rows().Items().GetItems(row));
            return widget != nullptr ? widget->findChild<QToolButton*>(QStringLiteral("DeleteButton")) : nullptr;
        };
        ASSERT_NE(deleteButton(0), nullptr);
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
        deleteButton(0)->click();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(window->Frame().GetItemCount(), 2) << "No keeps the row";
        // With left at 2, Save is enabled and Yes leaves one row; with left at 1, Save is still
        // enabled and Yes leaves none. Only then is Save expected to be disabled.
        for (int left = 2; left > 0; --left) {
            EXPECT_TRUE(Save().isEnabled());
            GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
            deleteButton(0)->click();
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_EQ(window->Frame().GetItemCount(), left - 1);
        }
        EXPECT_FALSE(Save().isEnabled());
        // Closes the dialog without adding, which lets the trigger call below return.
        QTest::keyClick(window.get(), Qt::Key_Escape);
    }});
    AddAction().trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Deleted rows and a cancelled dialog must leave both products without a stock item.
    for (const std::uint32_t id : productIds)
        EXPECT_EQ(StockItemOf(id), 0u) << "nothing sent";
}

} // namespace
