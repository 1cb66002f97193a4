// The minimum stocks of three selected products against a real kvserver on 127.0.0.1, opened from
// the products list: "-1" is refused and the dialog stays; "2,5", "" and "1:30" are stored in all
// three stock items.
#include "StockFixture.h"

#include "client/dictionaries/products/ProductStockCommands.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/stock/MinimumStocksWnd.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace {

using namespace Clientwarehouse;

// The global stock command is pointed at this fixture's window, so triggering the list's action
// travels from the selected rows through EditMinimumStocks to TMinimumStocksWnd::EditStockItems.
class MinimumStocksWndOverKvserver : public StockTest::TStockFixture
{
protected:
    void SetUp() override
    {
        // Seeding comes first, as the list needs products to show. A fatal assertion inside a
        // helper ends only the helper, hence the wrapper that ends SetUp too.
        ASSERT_NO_FATAL_FAILURE(SeedStock(products));
        window = std::make_unique<TMinimumStocksWnd>(server.recorder);
        // The lambda captures this and is kept in a global, so it must be gone before the fixture
        // is destroyed.
        Clientdictionaries::ProductStockCommands().EditMinimumStocks = [this](const std::vector<std::uint32_t>& ids) {
            return window->EditStockItems(ids);
        };
        list = std::make_unique<Clientdictionaries::TProductsListWnd>(server.recorder, editor);
        list->resize(list->sizeHint());
        list->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*list));
        list->PrepareQuery();
        list->RunQuery();
    }
    // Runs before the fixture's members are destroyed, so no command is left that could call a
    // destroyed window.
    void TearDown() override { Clientdictionaries::ProductStockCommands() = {}; }

    // Selecting the old text first makes the typed text replace it. An empty text has no key to
    // send, so Delete clears the selection instead.
    static void Type(QWidget& dialog, const char* name, const QString& text)
    {
        auto& edit = GuiTest::Child<QLineEdit>(dialog, name);
        edit.setFocus();
        edit.selectAll();
        if (text.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Delete);
        else
            GuiTest::TypeText(&edit, text);
    }

    // Two decimal stocks and one in h:mm, so the same minimums are stored in both kinds of item.
    // SeedStock writes the ids into these entries.
    std::vector<StockTest::TStockProduct> products{{"Wiertło 6 mm", "10"}, {"Wkręt 4x40", "250"}, {"Usługa cięcia", "1:00"}};
    // Declared before the list that is built with it, so it is destroyed after the list.
    Clientdictionaries::TProductWnd editor{server.recorder};
    std::unique_ptr<TMinimumStocksWnd> window;
    std::unique_ptr<Clientdictionaries::TProductsListWnd> list;
};

TEST_F(MinimumStocksWndOverKvserver, ANegativeMinimumIsRefusedAndTheTypedOnesGoToEveryItem)
{
    QAction& minimums = *list->findChild<QAction*>(QStringLiteral("AMinimumStocks"));
    list->Frame().SelectNone();
    list->UpdateActions();
    EXPECT_FALSE(minimums.isEnabled());
    list->Frame().SelectAll();
    list->UpdateActions();
    ASSERT_TRUE(minimums.isEnabled());
    QString refusal;
    bool stayedOpen = false;
    // The handler is queued before the trigger further down, because the dialog runs modally
    // inside that call.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, window.get());
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        Type(modal, "EMinInventory", QStringLiteral("-1"));
        // The refusal box opens inside the click on BOK, so its answer has to be waiting already;
        // its text is kept for the comparison below.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
        stayedOpen = modal.isVisible();
        Type(modal, "EMinInventory", QStringLiteral("2,5"));
        Type(modal, "EMinTotal", QString());
        Type(modal, "EMinAvailable", QStringLiteral("1:30"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("MinimumStocksWnd")));
        // Return in the last field closes the dialog with the keyboard, where the refused attempt
        // used the button.
        QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EMinAvailable"), Qt::Key_Return);
    }});
    minimums.trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(refusal, QStringLiteral("Stany minimalne nie mogą mieć wartości ujemnych."));
    // The values are read back from the server, one stock item at a time, and not from the window.
    for (const StockTest::TStockProduct& product : products) {
        Gxdataspace::TStockItem item;
        item.SetId(product.stockItemId);
        ConnectionTest::Seed().Load(item);
        EXPECT_DOUBLE_EQ(item.GetMinInventory()->Prop<"value">().GetValue(), 2.5) << product.name;
        // "2,5" has one decimal, so the resolution is 1.
        EXPECT_EQ(item.GetMinInventory()->Prop<"resolution">().GetValue(), 1) << product.name;
        EXPECT_DOUBLE_EQ(item.GetMinTotal()->Prop<"value">().GetValue(), 0) << product.name;
        // "1:30" is 1 + 30/60 = 1.5 hours; is_decimal stays false to mark the h:mm form.
        EXPECT_DOUBLE_EQ(item.GetMinAvailable()->Prop<"value">().GetValue(), 1.5) << product.name;
        EXPECT_FALSE(item.GetMinAvailable()->Prop<"is_decimal">().GetValue()) << product.name;
        // The stock itself stays.
        EXPECT_NE(item.GetQuantity()->Prop<"value">().GetValue(), 0) << product.name;
    }
}

} // namespace
