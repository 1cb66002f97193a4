// The products list against a real kvserver on 127.0.0.1: the scope tabs ask the server for all,
// stock-managed or other products, stock cells show "-" without a stock item, a stock-managed
// product is refused for deleting and stays stored, and a product added through the editor is
// listed and selected.
#include "client/dictionaries/products/ProductCells.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientdictionaries;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TProduct;

class ProductsListWndOverKvserver : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        for (const char* name : {"Śruba M8", "Młotek"}) {
            TProduct product;
            product.Prop<"name">().SetValue(name);
            product.Prop<"unit_type">().SetValue("szt.");
            ids.push_back(product.SaveToServer(std::nullopt, 1));
        }
        Gxdataspace::TStockItem stockItem;
        stockItem.Prop<"product_id">().SetValue(static_cast<std::uint32_t>(ids[0]));
        stockItem.SaveToServer();
    }
    std::vector<std::int64_t> Shown(const TProductsListWnd& list) const
    {
        std::vector<std::int64_t> keys;
        for (int row = 0; row < list.Frame().GetRecordCount(); ++row) {
            keys.push_back(list.Frame().KeyOf(*list.Frame().GetVisibleRecord(row)));
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    std::string StockText(const TProductsListWnd& list, std::int64_t id) const
    {
        for (int row = 0; row < list.Frame().GetRecordCount(); ++row) {
            const Datacore::TSelectRecord& record = *list.Frame().GetVisibleRecord(row);
            if (list.Frame().KeyOf(record) == id) {
                return ProductCellText(record, 490).value_or("(stored)");
            }
        }
        return "(none)";
    }

    TLoggedInKvServer server;
    std::vector<std::int64_t> ids;
    TProductWnd editor{server.connection};
};

TEST_F(ProductsListWndOverKvserver, ScopesStockTextsDeletingAndAdding)
{
    TProductsListWnd list(server.recorder, editor);
    list.resize(900, 360);
    list.show();
    list.PrepareQuery();
    list.RunQuery();
    EXPECT_EQ(Shown(list), ids);
    EXPECT_EQ(StockText(list, ids[0]), "0");
    EXPECT_EQ(StockText(list, ids[1]), "-");

    const std::pair<int, std::vector<std::int64_t>> scopes[] = {{2, {ids[0]}}, {3, {ids[1]}}, {1, ids}};
    for (const auto& [scope, shown] : scopes) {
        list.TabControl->setCurrentIndex(scope - 1);
        EXPECT_EQ(list.Scope(), scope);
        EXPECT_EQ(Shown(list), shown) << scope;
    }

    list.Frame().SelectByKey(ids[0]);
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    list.ActionDelete->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Nie można usunąć ze słownika towarów, które należą do magazynu."));
    EXPECT_EQ(Shown(list), ids);

    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        GuiTest::TypeText(editor.EName, QStringLiteral("Łańcuch stalowy"));
        editor.CBActive->setFocus();
        QTest::keyClick(editor.CBActive, Qt::Key_Return);
    }});
    list.BAdd->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_NE(editor.FObjectId, 0U);
    EXPECT_EQ(list.Frame().GetRecordCount(), 3);
    EXPECT_EQ(list.Frame().SelectedKeys(), std::vector<std::int64_t>{editor.FObjectId});
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("ProductsListWnd")));
}

} // namespace
