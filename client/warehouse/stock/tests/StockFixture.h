/*
 * Stores stock-managed products on a kvserver and reads their quantities and events back for the
 * test classes derived from the fixture. Seeding comes first: it saves a product, then a stock
 * item that refers to it, and writes both ids into the caller's entry. The readers take that stock
 * item id and go to the server through Seed(), past the windows, so a test can compare what a
 * window shows with what was stored.
 */
#pragma once

// What the stock windows' tests share: a logged-in kvserver with stock-managed products of given
// stocks (decimal or h:mm), the stock the server holds, the events it recorded, and typing into
// grid cells.
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/SmartListKeys.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace StockTest {

// A test gives the name and the stock; the two ids are 0 until SeedStock fills them. The pointers
// own nothing and must outlive the entry, as string literals do.
struct TStockProduct
{
    const char* name;
    // As typed: "10", "2,5" or "1:30".
    const char* stock;
    std::uint32_t productId = 0;
    std::uint32_t stockItemId = 0;
};

// One recorded stock event as the events query lists it.
struct TStockEvent
{
    std::uint32_t id = 0;
    std::string description;
    double change = 0;
    double updated = 0;
};

class TStockFixture : public testing::Test
{
protected:
    // gtest calls this once per suite, before the first fixture and its server member are built.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // Saves each product into the dictionary with a stock item of its stock.
    void SeedStock(std::vector<TStockProduct>& products)
    {
        // A server that did not start ends the seeding here and shows its output. The assertion
        // returns from SeedStock alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        for (TStockProduct& entry : products) {
            Gxdataspace::TProduct product;
            product.Prop<"name">().SetValue(entry.name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            // Builds 13 digits from the first byte of the name: "Aparat" starts with 65, which
            // gives 5901000000065.
            product.Prop<"ean">().SetValue("590" + std::to_string(1000000000 + entry.name[0]));
            // The product is saved before its stock item, which needs the new id as product_id.
            entry.productId = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
            Gxdataspace::TStockItem item;
            item.Prop<"product_id">().SetValue(entry.productId);
            // Parses the text as a user would type it, so "2,5" becomes 2.5 and "1:30" becomes
            // 1.5.
            item.GetQuantity()->SetFromText(entry.stock, true);
            entry.stockItemId = ConnectionTest::Seed().Save(item);
            ASSERT_GT(entry.stockItemId, 0u);
        }
    }

    // The stock item's quantity as the server holds it.
    static double StoredStock(std::uint32_t stockItemId)
    {
        Gxdataspace::TStockItem item;
        item.SetId(stockItemId);
        ConnectionTest::Seed().Load(item);
        return item.GetQuantity()->Prop<"value">().GetValue();
    }

    // The stock item's events, in the order of recording.
    static std::vector<TStockEvent> EventsOf(std::uint32_t stockItemId)
    {
        Datacore::TSelectQuery query;
        query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::StockItemEvents));
        // The stock item and a date range wide enough that events recorded while a test runs fall
        // inside it.
        std::vector<std::string> parameters{std::to_string(stockItemId), "2000-01-01", "2100-12-31"};
        // The query gets the address of a local vector, which stays alive until the function
        // returns, after Select.
        query.SetParameters(&parameters);
        ConnectionTest::Seed().Select(query);
        std::vector<TStockEvent> events;
        for (int row = 0; row < query.result.GetRecordCount(); ++row) {
            Datacore::TSelectRecord& record = *query.result.GetRecord(row);
            // Columns are found by symbol and not by position. A missing one reads as an empty
            // text here and as 0 in the number lambda.
            const auto text = [&record](std::uint32_t column) {
                const Datacore::TSelectField* field = record.FindFieldBySymbol(column);
                return field == nullptr ? std::string() : field->GetText();
            };
            const auto number = [&record](std::uint32_t column) {
                const Datacore::TSelectField* field = record.FindFieldBySymbol(column);
                return field == nullptr ? 0.0 : field->AsFloat();
            };
            using Gxdataspace::TStockItemEvent;
            // std::stoul throws on an empty text, so a result without the id column fails the test
            // instead of giving an event with id 0.
            events.push_back({static_cast<std::uint32_t>(std::stoul(text(Fieldnames::ColumnId<TStockItemEvent, "id">()))),
                              text(Fieldnames::ColumnId<TStockItemEvent, "description">()),
                              number(Fieldnames::ColumnId<TStockItemEvent, "quantity_change">()),
                              number(Fieldnames::ColumnId<TStockItemEvent, "updated_quantity">())});
        }
        // Ascending ids stand for the order of recording, whatever order the query returned.
        std::sort(events.begin(), events.end(), [](const TStockEvent& a, const TStockEvent& b) { return a.id < b.id; });
        return events;
    }

    ClientTest::TLoggedInKvServer server;
    Companysettings::TMySettings settings;
};

} // namespace StockTest
