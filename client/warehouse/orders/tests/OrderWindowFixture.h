/*
 * SetUp stores the products and their stock and builds the window; a test then puts its steps into
 * the host's drive and calls NewOrder, which runs the order factory with that host and comes back
 * with the saved id, or 0 when the order was discarded. The steps therefore run inside NewOrder,
 * while the window is shown. Afterwards Reload opens the stored order in the same window, so the
 * checks read what the server holds and not what was typed. Settings, products and window are
 * shared by the steps and the factory, so a test changes them before it calls NewOrder.
 */
#pragma once

// The order window's fixture over a real kvserver on 127.0.0.1: products A (23 %, stock 10) and B
// (8 %, stock 4), the window over them, a host that shows a factory's order in it and runs the test's
// step, and helpers that type into its grids and press its buttons.
#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/factories/DocumentEditor.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/documents/frames/ExemptionTitleFrame.h"
#include "client/render/printing/Printing.h"
#include "client/warehouse/orders/AdvancedOrderWnd.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/warehouse/orders/MaterialsFrame.h"
#include "client/warehouse/orders/OrderChoiceFrames.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/warehouse/rules/OrderControls.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/orders/Material.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/ObjectWindowHost.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/SmartListKeys.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace OrderWindowTest {

using namespace Clientwarehouse;
using Clientdocuments::TGridColumn;
using Gxdataspace::TOrder;
using GuiTest::TypeInto;
using GuiTest::TypeIntoCell;

// One product as the tests need it: the tax rate in per cent and the quantity put into stock
// before the window opens.
struct TStockedProduct
{
    const char* name;
    double rate;
    double stock;
};

// The order of the two matters: SetUp adds A first, so A is row 0 of the products grid and B is
// row 1, and the tests type and check by those row numbers.
const TStockedProduct ProductA{"Wiertarka Łucznik", 23, 10};
const TStockedProduct ProductB{"Żarówka ciepła", 8, 4};

// Shows the factory's order in the window and lets the test's step work it.
using TOrderWindowHost = GuiTest::TObjectWindowHost;

// Most helpers return void because the ASSERT macros of gtest can leave only a void function. A
// failed ASSERT leaves just the helper it stands in, so callers wrap the helpers in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class OrderWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // The base brings up the server that the saves below and the window's connection use, so
        // it runs first, and its failure ends SetUp before anything touches that connection.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        Gxdataspace::TInventoryInsertionsList insertions;
        for (const TStockedProduct& stocked : {ProductA, ProductB}) {
            Gxdataspace::TProduct& product = *products.AddNew();
            product.Prop<"name">().SetValue(stocked.name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(stocked.rate);
            product.Prop<"calc_by">().SetValue(1u);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(1000000));
            // The dependent price is worked out from the fields set above, so this follows the
            // rate, the way of calculating and the net price, and precedes the save.
            product.RecalculateDependentPrice();
            ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
            // The insertion takes over the product after it was saved, so the stock is added to a
            // product the server already holds. Both insertions are gathered and sent in one call
            // after the loop: 10 of A and 4 of B.
            auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
            insertion->GetProduct()->Assign(product, false);
            insertion->SetQuantity(stocked.stock);
        }
        Clientcommons::AddProductsToInventory(ConnectionTest::Seed().Store().Connection(), insertions);
        // In this mode an order gets its number by itself when it is first saved. The test of an
        // order without a number sets 0 instead.
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        Docoutput::SetJobProgress(&progress);
        // The window is handed the products pick by reference, so the pick is made first. The null
        // in the window's last argument is the place of the customers pick; the test that
        // completes a purchaser from the dictionary builds its own window with one.
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TOrderWnd>(server.recorder, settings, *pick, nullptr);
    }
    // The progress dies with the test: a later test's job must not find it.
    void TearDown() override { Docoutput::SetJobProgress(nullptr); }

    // Returns after the host's drive has run and the window has closed. The result is the id of
    // the stored order, also when the window was cancelled after a PDF or an e-mail had saved it,
    // and 0 when nothing was saved. The list of products fills the new order's items, which is why
    // the grid has two rows before anything is typed.
    std::uint32_t NewOrder(TOrderWindowHost& host, std::uint32_t status)
    {
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewOrder(status, nullptr, &products, context);
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    // The window's own Save and Cancel; the frames' dialogs have buttons of those names too.
    QPushButton& Button(const char* name) const
    {
        return GuiTest::Child<QPushButton>(Part<QWidget>("ActionPanel"), name);
    }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }
    // Refers to the order the window holds at the moment, so fetch it again after a reload or a
    // new order instead of keeping the reference.
    TOrder& Order() const { return *window->Order(); }

    void TypePurchaser()
    {
        auto& frame = Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(frame, QStringLiteral("Pracownia „Źdźbło” s.c."),
                                                           QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"),
                                                           QStringLiteral("5260250274")));
    }
    void OpenTab(const char* name)
    {
        auto& pages = Part<QTabWidget>("PageControl");
        pages.setCurrentWidget(&Part<QWidget>(name));
    }
    // The purchaser typed, then 6 of the first product and 5 of the second on the products page.
    void TypeSixAndFive()
    {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        OpenTab("TSProducts");
        // The column is looked up by its meaning because its place depends on the columns the
        // grid's rules give. The 6 of A stays within its stock of 10, while the 5 of B is one more
        // than its stock of 4.
        const int quantity = Grid().Rules().Columns().IndexOf(TGridColumn::Quantity);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Grid().ListView(), 0, quantity, QStringLiteral("6")));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Grid().ListView(), 1, quantity, QStringLiteral("5")));
    }
    void AddMaterial(const char* frameName, const char* tab, std::initializer_list<std::pair<int, QString>> cells)
    {
        OpenTab(tab);
        auto& frame = Part<TMaterialsFrame>(frameName);
        QTest::mouseClick(&GuiTest::Child<QPushButton>(frame, "BAddMaterial"), Qt::LeftButton);
        // The button appends a row, so the new one is the last: with one row after the click it is
        // row 0. The cells are then typed in the order the caller lists them.
        const int row = frame.GetItemCount() - 1;
        for (const auto& [column, text] : cells)
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(frame.ListView(), row, column, text));
    }
    void Save(std::initializer_list<GuiTest::TModalAction> answers = {})
    {
        // The answers are queued before the click, because a modal box holds the click until it is
        // closed and nothing after it would run in the meantime. They are given in the order the
        // boxes appear.
        GuiTest::AnswerModals(answers);
        QTest::mouseClick(&Button("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }
    void Reload(std::uint32_t id)
    {
        // The three fields are set before SetEditMode, which loads by them: with no external
        // object the window takes the order from the server by its id, and read-only, so no edit
        // lock is taken.
        window->FExternalObject = nullptr;
        window->FObjectId = id;
        window->FLoadReadOnly = true;
        window->SetEditMode(1);
    }
    void CancelDiscarding()
    {
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }

    // Members are destroyed from the last to the first, so the window goes before the pick it
    // uses, and the pick before the product editor it was given. Keep this order when adding
    // members.
    Companysettings::TMySettings settings;
    Gxdataspace::TProductsList products;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TOrderWnd> window;
    GuiTest::TQuietProgress progress;
};

} // namespace OrderWindowTest
