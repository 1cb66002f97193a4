// The products list against a real kvserver on 127.0.0.1: the scope tabs ask the server for all,
// stock-managed or other products, stock cells show "-" without a stock item, a stock-managed
// product is refused for deleting and stays stored, and a product added through the editor is
// listed and selected.
#include "client/dictionaries/products/ProductCells.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsListWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TProduct;

// Stores two products of which only the first has a stock item, with a minimum of 5 and nothing in
// stock, so each check on the list has a product for either answer.
class ProductsListWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        for (const char* name : {"Śruba M8", "Młotek"}) {
            TProduct product;
            product.Prop<"name">().SetValue(name);
            product.Prop<"unit_type">().SetValue("szt.");
            // In ten-thousandths: 12345000 is 1234,50, the price expected in the list below.
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(12345000));
            ids.push_back(ConnectionTest::Seed().Save(product, {.dictionaryParam = 1}));
        }
        Gxdataspace::TStockItem stockItem;
        stockItem.Prop<"product_id">().SetValue(static_cast<std::uint32_t>(ids[0]));
        stockItem.GetMinInventory()->Prop<"value">().SetValue(5);
        ConnectionTest::Seed().Save(stockItem);
    }
    // Sorted by key, so the comparisons do not depend on the order the list shows. The expected
    // ids must then be in ascending order, as they are when saved one after the other.
    std::vector<std::int64_t> Shown(const TProductsListWnd& list) const
    {
        std::vector<std::int64_t> keys;
        for (int row = 0; row < list.Frame().GetRecordCount(); ++row) {
            keys.push_back(list.Frame().KeyOf(*list.Frame().GetVisibleRecord(row)));
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Null when the list does not show the product. The record belongs to the list's result, so it
    // is used at once and not kept.
    static const Datacore::TSelectRecord* Row(const TProductsListWnd& list, std::int64_t id)
    {
        for (int row = 0; row < list.Frame().GetRecordCount(); ++row) {
            const Datacore::TSelectRecord* record = list.Frame().GetVisibleRecord(row);
            if (list.Frame().KeyOf(*record) == id) {
                return record;
            }
        }
        return nullptr;
    }
    // As the list draws it.
    static std::string CellText(const TProductsListWnd& list, std::int64_t id, std::uint32_t column)
    {
        const Datacore::TSelectRecord* record = Row(list, id);
        return record == nullptr
                   ? "(none)"
                   : ProductCellText(*record, column, ListFormatOf(list.Frame().List().locale()))
                         .value_or("(stored)");
    }

    std::vector<std::int64_t> ids;
    // The list is given this same editor for adding, so the test can type into it and read the new
    // product's id from it.
    TProductWnd editor{server.connection};
};

TEST_F(ProductsListWndOverKvserver, ScopesStockTextsDeletingAndAdding)
{
    TProductsListWnd list(server.recorder, editor);
    list.resize(list.sizeHint());
    list.show();
    list.PrepareQuery();
    list.RunQuery();
    EXPECT_EQ(Shown(list), ids);
    // The widths are settled only some time after the query, so they are measured once the list
    // reports that it has fitted them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.Frame().ColumnsFitted(); }));
    const QTableView& view = list.Frame().List();
    for (int c = 0; c < view.model()->columnCount(); ++c) {
        if (!view.isColumnHidden(c)) {
            EXPECT_GE(view.columnWidth(c), view.horizontalHeader()->sectionSizeHint(c))
                << "a clipped caption at the default size: "
                << view.model()->headerData(c, Qt::Horizontal).toString().toStdString();
        }
    }
    EXPECT_EQ(CellText(list, ids[0], 490), "0");
    EXPECT_EQ(CellText(list, ids[1], 490), "-");
    // The minimum alone does not decide: 0 against 5 is below, while a product without a stock
    // item shows "-" and is never marked.
    EXPECT_TRUE(IsBelowMinimum(*Row(list, ids[0]), 490)) << "0 in stock, 5 at least";
    EXPECT_FALSE(IsBelowMinimum(*Row(list, ids[1]), 490)) << "no stock item";
    EXPECT_EQ(CellText(list, ids[0], 466), "1\u00a0234,50")
        << "the Polish separators of the list's other numbers";
    EXPECT_EQ(CellText(list, ids[0], 1515), "0,00") << "the purchase price of the stock item";
    EXPECT_EQ(CellText(list, ids[1], 1515), "(stored)") << "no stock item, no purchase price";

    // Scope codes are one more than the tab's index. Everything, code 1, comes last, so the list
    // holds both products again for the deleting and adding below.
    const std::pair<int, std::vector<std::int64_t>> scopes[] = {{2, {ids[0]}}, {3, {ids[1]}}, {1, ids}};
    auto* tabs = list.findChild<QTabBar*>(QStringLiteral("TabControl"));
    ASSERT_NE(tabs, nullptr);
    for (const auto& [scope, shown] : scopes) {
        tabs->setCurrentIndex(scope - 1);
        EXPECT_EQ(list.Scope(), scope);
        EXPECT_EQ(Shown(list), shown) << scope;
    }

    // The product with the stock item, the one whose deletion must be refused.
    list.Frame().SelectByKey(ids[0]);
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    list.ActionDelete->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Nie można usunąć ze słownika towarów, które należą do magazynu."));
    EXPECT_EQ(Shown(list), ids);

    // Runs while the editor is open as a modal window inside the click on BAdd, which returns only
    // after the editor has closed.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Łańcuch stalowy"));
        // Return is pressed on a check box, away from the text field, and is expected to save and
        // close the editor from there.
        GuiTest::Child<QCheckBox>(editor, "CBActive").setFocus();
        QTest::keyClick(&GuiTest::Child<QCheckBox>(editor, "CBActive"), Qt::Key_Return);
    }});
    list.findChild<QPushButton*>(QStringLiteral("BAdd"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_NE(editor.FObjectId, 0U);
    // The two seeded products and the new one. The selection must be the new product alone, not
    // the one selected for deleting before.
    EXPECT_EQ(list.Frame().GetRecordCount(), 3);
    EXPECT_EQ(list.Frame().SelectedKeys(), std::vector<std::int64_t>{editor.FObjectId});
    EXPECT_TRUE(GuiTest::SaveScreenshots(list, QStringLiteral("ProductsListWnd")));
}

} // namespace
