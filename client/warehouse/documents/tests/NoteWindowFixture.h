/*
 * Google Test fixture that the note window suites derive from. SeedStock comes first in a test: it
 * checks that the server is ready, saves the products, puts them into the stock, then sets up the
 * settings and builds the pick. Context and PickAll work with what it leaves behind, and pick is
 * null until then. StockOnServer and TypeParty are static and use none of the fixture's members.
 * The helpers use fatal assertions, which leave only the helper itself, so a test that must stop
 * on failure wraps the call in ASSERT_NO_FATAL_FAILURE.
 */
#pragma once

// What the goods note windows' tests share: a logged-in kvserver with products put into the stock,
// the products pick, the host that opens a window as the factories do, typing into fields and grid
// cells, and the stock the server reports.

#include "client/commons/factories/FactoryContext.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/ObjectWindowHost.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/SmartListKeys.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace WarehouseDocumentsTest {

using GuiTest::TypeInto;
using TNoteWindowHost = GuiTest::TObjectWindowHost;

class TNoteWindowFixture : public testing::Test
{
protected:
    // Google Test runs this once per suite, before the suite's first fixture object, so the data
    // model is registered by the time the members below are constructed.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // Products of the names saved, each put into the stock with the quantity at 12.345.
    void SeedStock(const std::vector<const char*>& names, double quantity)
    {
        // Stops before any request is sent when the server did not come up, and shows its output
        // as the reason.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        Gxdataspace::TInventoryInsertionsList insertions;
        for (const char* name : names) {
            Gxdataspace::TProduct product;
            // Currency is scaled by 10000, so 200000 is 20.00 here and 123450 below is 12.345.
            ClientTest::PriceByNet(product, name, 23.0, Velmocommons::Currency::FromScaled(200000));
            ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
            auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
            insertion->GetProduct()->Assign(product, false);
            insertion->SetQuantity(quantity);
            // Set after Assign and on the insertion's own product, so the stock gets 12.345 while
            // the product saved above keeps its price.
            insertion->GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(123450));
        }
        // One call carries the insertions of all names, so it stands after the loop.
        Clientcommons::AddProductsToInventory(ConnectionTest::Seed().Store().Connection(), insertions);
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
    }

    // Called after SeedStock, the context carries the numbering mode and the seller set there. The
    // customer callback does nothing.
    Clientcommons::TFactoryContext Context(TNoteWindowHost& host)
    {
        return {settings,
                host,
                ConnectionTest::Seed().Store(),
                [](Gxdataspace::TCustomer*) {},
                &Gxdataspace::Currencies(),
                0};
    }

    static void TypeParty(Clientdictionaries::TCustomerFrame& frame)
    {
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(
            frame, QStringLiteral("Hurtownia „Żółw” sp. z o.o."),
            QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"), QStringLiteral("5260250274")));
    }
    // Answers the products pick with every product it lists, after pressing the button.
    void PickAll(QWidget& button, int expected)
    {
        // The answer is queued before the click, because the modal opened by the click has to find
        // it waiting. The count is checked before selectAll, so a pick listing too many or too few
        // products fails here instead of filling the note with the wrong rows.
        GuiTest::AnswerModals({[this, expected](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_EQ(pick->Frame().GetRecordCount(), expected);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&button, Qt::LeftButton);
        // Also catches a button that opened no pick at all, as the queued answer would then be
        // left over.
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }

    // The stock the server reports for each product name (the stock availability request).
    static std::map<std::string, double> StockOnServer(const std::vector<const char*>& names)
    {
        // The probe note is never saved: it only carries rows for the request, each with nothing
        // but a product name set.
        Gxdataspace::TGoodsDispatchedNote probe;
        for (const char* name : names) {
            auto* row = static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(probe.GetNoteRecords()->AddNew());
            row->GetProduct()->Prop<"name">().SetValue(name);
        }
        probe.GetNoteRecords()->RefreshStockInfo(ConnectionTest::Seed().Sender(), true);
        std::map<std::string, double> stock;
        for (int index = 0; index < probe.GetNoteRecords()->GetItemCount(); ++index) {
            const auto* row = probe.GetNoteRecords()->GetRecordAt(index);
            // Keyed by name, so of several rows with the same name the last one's quantity
            // remains.
            stock[row->GetProduct()->Prop<"name">().GetValue()] = row->availableQuantity;
        }
        return stock;
    }

    // Declaration order matters: productEditor takes server.recorder in its initializer, so server
    // must be constructed first. Destruction runs in reverse, so pick goes before the editor and
    // the server it was built with.
    ClientTest::TLoggedInKvServer server;
    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
};

} // namespace WarehouseDocumentsTest
