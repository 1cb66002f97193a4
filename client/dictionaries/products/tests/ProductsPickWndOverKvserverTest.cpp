// The products pick window against a real kvserver on 127.0.0.1: a name typed into the search
// narrows the list, Down goes on to its first row and Enter hands back that product's id; each caller's request replaces
// the previous one, so a fiscal-only, locked or supplier-filtered opening never narrows the next; a
// locked stock-products-only opening over a dictionary without any says how to get some and its
// list stays empty, an unlocked one says nothing.
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsOnlyWarningWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/dictionaries/products/ProductsRangeFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "shared/datamodel/products/Product.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TProduct;

// Fixture for the four tests: it seeds three products, then puts the pick window into a dialog
// that each test drives. Members are destroyed in reverse order, so the dialog, and the window
// inside it, go before the editor the window was built with.
class ProductsPickWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A failed base SetUp ends this one here, so nothing is seeded and no window is built
        // without the server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // An empty fiscalName marks a product as not fiscal, so the first seed is the only fiscal
        // one. No seed gets a stock setting or a supplier, which the expected lists further down
        // rely on.
        struct TSeed
        {
            const char* name;
            const char* fiscalName;
        } const seeds[] = {{"Śruba M8", "SRUBA M8"}, {"Wkręt 4x40", ""}, {"Młotek", ""}};
        for (const TSeed& seed : seeds) {
            TProduct product;
            product.Prop<"name">().SetValue(seed.name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"fiscal">().SetValue(*seed.fiscalName != '\0');
            product.Prop<"fiscal_name">().SetValue(seed.fiscalName);
            // Ids are kept in seed order: ids[0] is the fiscal screw, ids[1] is "Wkręt 4x40" and
            // ids[2] is "Młotek".
            ids.push_back(ConnectionTest::Seed().Save(product, {.dictionaryParam = 1}));
        }
        // Created without a parent; adding it to the layout makes the dialog its parent, so the
        // dialog deletes it and the fixture must not.
        window = new TProductsPickWnd(server.recorder, editor);
        (new QVBoxLayout(&dialog))->addWidget(window);
        dialog.resize(960, 420);
    }
    // Returns the keys of the listed rows in ascending order, so a comparison doesn't depend on
    // how the list sorts. The expected keys must be ascending too; ids is compared as it was
    // filled, which relies on later saves getting larger ids.
    std::vector<std::int64_t> Shown() const
    {
        std::vector<std::int64_t> keys;
        for (int row = 0; row < window->Frame().GetRecordCount(); ++row) {
            keys.push_back(window->Frame().KeyOf(*window->Frame().GetVisibleRecord(row)));
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Takes the path of a caller: the request is set first, because the query is then prepared
    // from it and run. The tests read the list right after this returns, without waiting.
    void Open(const TProductsPickRequest& request)
    {
        window->Configure(request);
        window->PrepareQuery();
        window->RunQuery();
    }

    std::vector<std::int64_t> ids;
    TProductWnd editor{server.connection};
    QDialog dialog;
    // Null until SetUp has run; owned by the dialog from then on.
    TProductsPickWnd* window = nullptr;
};

TEST_F(ProductsPickWndOverKvserver, TheTypedNameNarrowsTheListAndEnterHandsBackTheId)
{
    Open({.documentType = 1,
          .fiscalOnly = false,
          .scope = TProductScope::All,
          .scopeLocked = false,
          .supplier = ""});
    // The answer has to be set up before exec(), which blocks until the dialog closes; the lambda
    // runs inside that call.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The window must be active before focusWidget() can tell that the search field has the
        // focus.
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        QLineEdit* search = window->TextFilter("NameFilter")->ValueEdit();
        ASSERT_EQ(QApplication::focusWidget(), search);
        // Of the three names only "Wkręt 4x40" matches, although its letters differ in case, so
        // three rows become one.
        GuiTest::TypeText(search, QStringLiteral("WKR"));
        EXPECT_EQ(window->Frame().GetRecordCount(), 1);
        EXPECT_TRUE(GuiTest::TextsWhole(dialog));
        EXPECT_TRUE(GuiTest::AmountsAlignedRight(dialog));
        EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("ProductsPickWnd")));
        // Column widths settle after the rows arrive, so the check for cut cells waits for them.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->Frame().ColumnsFitted(); }));
        EXPECT_EQ(GuiTest::CutColumns(window->Frame().List()), std::vector<int>{}) << "no header or cell is cut";
        // Down goes from the filter into the list, on its first row, which "Wybierz" then picks.
        EXPECT_FALSE(window->ActionPick->isEnabled());
        QTest::keyClick(search, Qt::Key_Down);
        EXPECT_TRUE(window->Frame().List().hasFocus());
        EXPECT_EQ(window->Frame().GetSelectedCount(), 1);
        EXPECT_TRUE(window->ActionPick->isEnabled());
        QTest::keyClick(&window->Frame().List(), Qt::Key_Return);
        // If Enter did not accept the dialog, closing it here lets exec() return Rejected and the
        // test fail instead of hanging.
        if (dialog.isVisible()) {
            dialog.reject();
        }
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(window->Frame().SelectedKeys(), std::vector<std::int64_t>{ids[1]});
}

// Runs all the cases on one window, so their order matters: a restricted opening is followed by
// one whose result would show a leftover. The supplier case lists nothing, for example, and the
// invoice after it must list all three products again.
TEST_F(ProductsPickWndOverKvserver, NothingOfOneCallerReachesTheNext)
{
    const std::vector<std::int64_t> all = ids;
    // The request is filled by position: document type, fiscal only, scope, scope locked,
    // supplier. In each row rangeEnabled is the opposite of scope locked. As no seed is
    // stock-managed, the NotStockManaged scope shows all three and StockManaged none.
    struct TCase
    {
        const char* caller;
        TProductsPickRequest request;
        std::vector<std::int64_t> shown;
        bool rangeEnabled;
    } const cases[] = {
        {"fiscal-only items", {1, true, TProductScope::All, false, ""}, {ids[0]}, true},
        {"receipt", {7, false, TProductScope::NotStockManaged, false, ""}, all, true},
        {"price list", {0, false, TProductScope::All, false, ""}, all, true},
        {"goods received note", {5, false, TProductScope::StockManaged, true, ""}, {}, false},
        {"supply of one supplier", {0, false, TProductScope::All, false, "Hurtownia Żak"}, {}, true},
        {"invoice", {1, false, TProductScope::All, false, ""}, all, true},
    };
    for (const TCase& c : cases) {
        // Names the caller in a failure message, since the checks below are shared by all the
        // cases.
        SCOPED_TRACE(c.caller);
        Open(c.request);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(window->RangeFrame().CBRange->isEnabled(), c.rangeEnabled);
        // Scope values run one ahead of the combo box positions: a scope of 1 must select entry 0.
        EXPECT_EQ(window->RangeFrame().CBRange->currentIndex(), static_cast<int>(c.request.scope) - 1);
        // Only the receipt's document type uses a query of its own, so the case after it also
        // proves that the window goes back to the general one.
        EXPECT_EQ(window->Query.GetQueryId(),
                  c.request.documentType == Protocol::Code(Protocol::TDocumentKind::Receipt)
                      ? Protocol::Code(Protocol::TPredefinedQuery::DocumentProductPicker)
                      : Protocol::Code(Protocol::TPredefinedQuery::ProductPicker));
    }
}

TEST_F(ProductsPickWndOverKvserver, AFiscalPickWithoutFiscalProductsSaysHowToMarkThem)
{
    TProduct fiscal;
    // Load finds the product by this id. Loading it first means that Update works on the stored
    // name and unit, with only the flag changed.
    fiscal.SetId(static_cast<std::uint32_t>(ids.front()));
    ConnectionTest::Seed().Load(fiscal);
    fiscal.Prop<"fiscal">().SetValue(false);
    ConnectionTest::Seed().Update(fiscal);
    QString shown;
    // Set up before the dialog is shown, because the warning opens by itself. Any other modal is
    // reported and closed, so that it can't block the test.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* warning = dynamic_cast<TProductsOnlyWarningWnd*>(&modal);
        if (warning == nullptr) {
            ADD_FAILURE() << "not the warning: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        // Copied out now, as the warning is dismissed below and the text is checked after that.
        shown = warning->MessageLabel->text();
        EXPECT_EQ(warning->objectName(), QStringLiteral("FiscalProductsOnlyWarningWnd"));
        EXPECT_EQ(warning->windowTitle(), QStringLiteral("Produkty fiskalne"));
        EXPECT_EQ(warning->palette().color(QPalette::Window), QColor(141, 89, 219));
        EXPECT_EQ(warning->MessageLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*warning, QStringLiteral("FiscalProductsOnlyWarningWnd")));
        QTest::keyClick(warning->BOK, Qt::Key_Return);
    }});
    Open({.documentType = Protocol::Code(Protocol::TDocumentKind::FiscalReceipt), .fiscalOnly = true});
    // Shown without exec(), so the test goes on and waits up to five seconds for the warning to be
    // answered.
    dialog.show();
    EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }, 5000));
    EXPECT_TRUE(shown.contains(QStringLiteral("fiskalne"))) << shown.toStdString();
    EXPECT_EQ(window->Frame().GetRecordCount(), 0);
    dialog.hide();
}

TEST_F(ProductsPickWndOverKvserver, AStockOnlyPickWithoutStockProductsSaysHowToGetSome)
{
    QString shown;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto* warning = dynamic_cast<TProductsOnlyWarningWnd*>(&modal);
        if (warning == nullptr) {
            ADD_FAILURE() << "not the warning: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        shown = warning->MessageLabel->text();
        EXPECT_EQ(warning->windowTitle(), QStringLiteral("Towary magazynowe"));
        EXPECT_EQ(warning->palette().color(QPalette::Window), QColor(141, 89, 219));
        EXPECT_EQ(warning->MessageLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*warning, QStringLiteral("StockManagedProductsOnlyWarningWnd")));
        QTest::mouseClick(warning->BOK, Qt::LeftButton);
    }});
    // The scope is both stock-managed and locked, so the user could not widen the empty list; the
    // second opening below differs in the lock.
    Open({.documentType = Protocol::Code(Protocol::TDocumentKind::GoodsReceivedNote),
          .scope = TProductScope::StockManaged,
          .scopeLocked = true});
    dialog.show();
    EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }, 5000));
    EXPECT_TRUE(shown.contains(QStringLiteral("Magazyn"))) << shown.toStdString();
    EXPECT_EQ(window->Frame().GetRecordCount(), 0);
    dialog.hide();

    // Unlocked, the user may choose another scope: no warning.
    Open({.scope = TProductScope::StockManaged});
    dialog.show();
    // Runs the calls still queued, so that a warning waiting among them would be open by the next
    // check.
    ASSERT_TRUE(GuiTest::RunPostedCalls());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    dialog.hide();
}

} // namespace
