#pragma once

// Products, stock, orders and supplies for the look-ups by product name.
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/ExtendedActions.h"
#include "testsupport/business/GxServerSupport.h"

#include <string>

namespace StockTest {

using Protocol::TExtendedAction;

// The form value of "productnames" for the names text as a client sends it.
inline std::string ProductNames(const std::string& text)
{
    return "&productnames=" + Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(text));
}

class StockLookupFixture : public ServerTest::GxServerFixture
{
protected:
    // A product of the dictionary, or a document's copy of one when dictionaryRef is not 0.
    void AddProduct(int id, const std::string& name, int dictionaryRef = 0)
    {
        Sql("INSERT INTO tb_products (id, name, unit_type, tax_rate, fiscal, fiscal_name, dictionary_ref) "
            "VALUES (" + std::to_string(id) + ", '" + name + "', 'l', 8, 1, 'F " + name + "', " +
            std::to_string(dictionaryRef) + ")");
        if (dictionaryRef == 0) {
            Sql("INSERT INTO tb_productsdiritems (object) VALUES (" + std::to_string(id) + ")");
        }
    }

    // A stored quantity; its id.
    int Quantity(double value)
    {
        Sql("INSERT INTO tb_productquantities (is_decimal, value, resolution) VALUES (1, " + std::to_string(value) +
            ", 2)");
        return std::stoi(Rows("SELECT MAX(id) FROM tb_productquantities").at(0));
    }

    void AddStockItem(int id, int product, double quantity, double purchasePrice)
    {
        Sql("INSERT INTO tb_stockitems (id, product_id, quantity, purchase_price, purchase_price_resolution) VALUES (" +
            std::to_string(id) + ", " + std::to_string(product) + ", " + std::to_string(Quantity(quantity)) + ", " +
            std::to_string(purchasePrice) + ", 2)");
    }

    void AddOrderRow(int order, int orderStatus, long long completionDate, int rowStatus, int product, double quantity,
                     double dispatched)
    {
        Sql("INSERT OR IGNORE INTO tb_orderdata (id, status, completion_date) VALUES (" + std::to_string(order) + ", " +
            std::to_string(orderStatus) + ", " + std::to_string(completionDate) + ")");
        Sql("INSERT INTO tb_orderitems (order_id, status, product, quantity, dispatched_qty) VALUES (" +
            std::to_string(order) + ", " + std::to_string(rowStatus) + ", " + std::to_string(product) + ", " +
            std::to_string(Quantity(quantity)) + ", " + std::to_string(dispatched) + ")");
    }

    void AddSupplyRow(int supply, int supplyStatus, long long plannedDelivery, int product, double quantity,
                      double accepted)
    {
        Sql("INSERT OR IGNORE INTO tb_supplydata (id, planned_delivery, status) VALUES (" + std::to_string(supply) +
            ", " + std::to_string(plannedDelivery) + ", " + std::to_string(supplyStatus) + ")");
        Sql("INSERT INTO tb_supplyitems (supply, product, quantity, accepted_quantity) VALUES (" +
            std::to_string(supply) + ", " + std::to_string(product) + ", " + std::to_string(Quantity(quantity)) + ", " +
            std::to_string(accepted) + ")");
    }
};

} // namespace StockTest
