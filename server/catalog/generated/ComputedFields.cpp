// Generated from the catalog's tables; edit the tables, not this file.
#include "server/catalog/generated/ComputedFields.h"

namespace Gxserverdatabase {

namespace {

// In registration order: a field inserts only fields registered before it.
constexpr TComputedField Fields[] = {
    {2541, "(SELECT (SELECT tb_customers.name FROM tb_customers WHERE tb_customers.id = "
           "tb_actualrecipients.recipient) FROM tb_actualrecipients WHERE tb_actualrecipients.customer = "
           "tb_customers.id AND tb_actualrecipients.type = 1 LIMIT 0, 1)"},
    {2542, "(SELECT (SELECT tb_customers.address FROM tb_customers WHERE tb_customers.id = "
           "tb_actualrecipients.recipient) FROM tb_actualrecipients WHERE tb_actualrecipients.customer = "
           "tb_customers.id AND tb_actualrecipients.type = 1 LIMIT 0, 1)"},
    {2543, "(SELECT (SELECT tb_customers.nip FROM tb_customers WHERE tb_customers.id = "
           "tb_actualrecipients.recipient) FROM tb_actualrecipients WHERE tb_actualrecipients.customer = "
           "tb_customers.id AND tb_actualrecipients.type = 1 LIMIT 0, 1)"},
    {2544, "(SELECT tb_actualrecipients.use FROM tb_actualrecipients WHERE tb_actualrecipients.customer = "
           "tb_customers.id AND tb_actualrecipients.type = 1 LIMIT 0, 1)"},
    {2545, "(SELECT (SELECT tb_customers.name FROM tb_customers WHERE tb_customers.id = "
           "tb_actualrecipients.recipient) FROM tb_actualrecipients WHERE tb_actualrecipients.customer = "
           "tb_customers.id AND tb_actualrecipients.type = 2 LIMIT 0, 1)"},
    {2546, "(SELECT (SELECT tb_customers.address FROM tb_customers WHERE tb_customers.id = "
           "tb_actualrecipients.recipient) FROM tb_actualrecipients WHERE tb_actualrecipients.customer = "
           "tb_customers.id AND tb_actualrecipients.type = 2 LIMIT 0, 1)"},
    {2547, "(SELECT (SELECT tb_customers.nip FROM tb_customers WHERE tb_customers.id = "
           "tb_actualrecipients.recipient) FROM tb_actualrecipients WHERE tb_actualrecipients.customer = "
           "tb_customers.id AND tb_actualrecipients.type = 2 LIMIT 0, 1)"},
    {2548, "(SELECT tb_actualrecipients.use FROM tb_actualrecipients WHERE tb_actualrecipients.customer = "
           "tb_customers.id AND tb_actualrecipients.type = 2 LIMIT 0, 1)"},
    {2550, "FILTERVATNUMBER(tb_customers.nip)"},
    {489, "(CASE EXISTS (SELECT * FROM tb_stockitems WHERE tb_stockitems.product_id = tb_products.id) WHEN "
          "1 THEN (SELECT tb_stockitems.id FROM tb_stockitems WHERE tb_stockitems.product_id = "
          "tb_products.id LIMIT 0, 1) ELSE 0 END)"},
    {490, "(CASE EXISTS (SELECT * FROM tb_stockitems WHERE tb_stockitems.product_id = tb_products.id) WHEN "
          "1 THEN (SELECT tb_productquantities.value FROM tb_stockitems, tb_productquantities WHERE "
          "tb_stockitems.product_id = tb_products.id AND tb_stockitems.quantity = tb_productquantities.id "
          "LIMIT 0, 1) ELSE 0.0 END)"},
    {496, "(CASE EXISTS (SELECT tb_stockitems.id FROM tb_stockitems WHERE tb_stockitems.product_id = "
          "tb_products.id) WHEN 1 THEN (SELECT VERIFYDOUBLE(SUM(tb_productquantities.value - "
          "tb_supplyitems.accepted_quantity)) FROM tb_supplyitems, tb_supplydata, tb_productquantities, "
          "tb_supplyitemtoproductlinks WHERE tb_supplydata.status = 2 AND tb_supplyitems.supply = "
          "tb_supplydata.id AND tb_supplyitems.quantity = tb_productquantities.id AND tb_supplyitems.id = "
          "tb_supplyitemtoproductlinks.id AND tb_supplyitemtoproductlinks.dictionary_ref = tb_products.id) "
          "ELSE 0.0 END)"},
    {497, "({490} + {496})"},
    {498, "(CASE EXISTS (SELECT tb_stockitems.id FROM tb_stockitems WHERE tb_stockitems.product_id = "
          "tb_products.id) WHEN 1 THEN (SELECT VERIFYDOUBLE(SUM(tb_productquantities.value - "
          "tb_orderitems.dispatched_qty)) FROM tb_orderitems, tb_orderdata, tb_productquantities, "
          "tb_orderitemtoproductlinks WHERE tb_orderitems.status <> 128 AND tb_orderitems.order_id = "
          "tb_orderdata.id AND tb_orderitems.quantity = tb_productquantities.id AND tb_orderdata.status = "
          "8 AND tb_orderitems.id = tb_orderitemtoproductlinks.id AND "
          "tb_orderitemtoproductlinks.dictionary_ref = tb_products.id) ELSE 0.0 END)"},
    {499, "({497} - {498})"},
    {491, "({489} != 0)"},
    {493, "PRICETOCSVVALUE(tb_products.net_price, tb_products.price_resolution)"},
    {494, "PRICETOCSVVALUE(tb_products.gross_price, tb_products.price_resolution)"},
    {492, "TAXRATETOCSVVALUE(tb_products.tax_rate)"},
    {495, "(SELECT REPLACE(GROUP_CONCAT(tb_customers.name, '<.>'), '<.>', '\r\n')  FROM tb_customers, "
          "tb_producttosupplierassignments  WHERE tb_customers.id = "
          "tb_producttosupplierassignments.supplier AND tb_producttosupplierassignments.product = "
          "tb_products.id)"},
    {500, "(tb_products.name || tb_products.ean)"},
    {1820, "(tb_basicdocumentdata.document_type == 1 OR tb_basicdocumentdata.document_type == 2 OR "
           "tb_basicdocumentdata.document_type == 6 OR tb_basicdocumentdata.document_type == 5)"},
    {1821, "(tb_basicdocumentdata.document_type >= 1 AND tb_basicdocumentdata.document_type <= 10)"},
    {1822, "(tb_basicdocumentdata.document_type == 11 OR tb_basicdocumentdata.document_type == 12 OR "
           "tb_basicdocumentdata.document_type == 13)"},
    {1823, "(tb_basicdocumentdata.document_type == 14 OR tb_basicdocumentdata.document_type == 15)"},
    {1824, "(tb_basicdocumentdata.document_type == 18 OR tb_basicdocumentdata.document_type == 19 OR "
           "tb_basicdocumentdata.document_type == 20 OR tb_basicdocumentdata.document_type == 21)"},
    {1825, "(CASE tb_basicdocumentdata.duplicate WHEN 1 THEN tb_basicdocumentdata.duplicate_date ELSE "
           "-2209161600 END)"},
    {1826, "(CASE (tb_basicdocumentdata.base_currency != 0 AND tb_basicdocumentdata.recalc_currency != 0 "
           "AND tb_basicdocumentdata.recalc_between_currencies) WHEN 1 THEN ((SELECT tb_currencies.iso FROM "
           "tb_currencies WHERE tb_currencies.id == tb_basicdocumentdata.base_currency) || ' / ' || (SELECT "
           "tb_currencies.iso FROM tb_currencies WHERE tb_currencies.id == "
           "tb_basicdocumentdata.recalc_currency))ELSE (SELECT tb_currencies.iso FROM tb_currencies WHERE "
           "tb_currencies.id == tb_basicdocumentdata.base_currency) END)"},
    {1827, "(tb_basicdocumentdata.base_currency == 1 OR (tb_basicdocumentdata.recalc_currency == 1 AND "
           "tb_basicdocumentdata.recalc_between_currencies) )"},
    {1928,
     "(CASE tb_saledocumentdata.continuous_sale WHEN 1 THEN "
     "LASTDAYOFMONTH(tb_saledocumentdata.date_of_sale) ELSE (CASE tb_saledocumentdata.periodical_sale "
     "WHEN 1 THEN tb_saledocumentdata.date_of_sale_end ELSE tb_saledocumentdata.date_of_sale END) END)"},
    {1917, "(CASE (tb_basicinvoicedata.order_id != 0) WHEN 1 THEN (CASE EXISTS(SELECT * FROM tb_orders "
           "WHERE tb_orders.id == tb_basicinvoicedata.order_id) WHEN 1 THEN (SELECT "
           "tb_basicdocumentdata.serial_no FROM tb_basicdocumentdata, tb_orders WHERE "
           "tb_basicdocumentdata.id = tb_orders.{2762} AND tb_orders.id = tb_basicinvoicedata.order_id ) "
           "ELSE '' END)ELSE '' END)"},
    {2713, "PROCEDURESALIASEX(tb_basicinvoicedata.procedures, tb_basicinvoicedata.reverse_charge, "
           "tb_basicinvoicedata.split_payment, tb_basicinvoicedata.simplified, "
           "tb_basicinvoicedata.exempted, tb_basicdocumentdata.document_type)"},
    {2715, "(SELECT TOTAL(tb_settlements.amount) FROM tb_settlements WHERE "
           "tb_settlements.parent_id=tb_basicinvoicedata.id AND tb_settlements.parent_type=22)"},
    {2797, "(CASE (tb_paymentterms.mode != 0 AND tb_paymentterms.mode != 1) WHEN 1 THEN -2209161600 ELSE "
           "ABSPAYMENTDATE(tb_paymentterms.timing, tb_paymentterms.counter, tb_paymentterms.date, "
           "tb_basicdocumentdata.date_of_issue) END)"},
    {296, "(SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_regularinvoices.{2702})"},
    {219, "(SELECT tb_basicinvoicedata.discount_type FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id "
          "= tb_regularinvoices.{2702})"},
    {220, "(CASE {219} WHEN 3 THEN (SELECT tb_products.discount FROM tb_products WHERE tb_products.id = "
          "tb_reginvoicerecords.product)  WHEN 1 THEN (SELECT tb_customers.discount FROM tb_customers, "
          "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
          "tb_regularinvoices.{2762} = tb_basicdocumentdata.id)  WHEN 0 THEN (0.0)  ELSE (SELECT "
          "tb_basicinvoicedata.discount FROM tb_basicinvoicedata WHERE tb_regularinvoices.{2702} = "
          "tb_basicinvoicedata.id)  END)"},
    {216, "(SELECT NETVALUE(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
          "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
          "tb_productquantities.value, {220}, tb_products.price_resolution) FROM tb_products, "
          "tb_productquantities, tb_basicinvoicedata WHERE tb_reginvoicerecords.product = tb_products.id "
          "AND tb_reginvoicerecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
          "tb_regularinvoices.{2702})"},
    {218, "(SELECT GROSSVALUE(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
          "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
          "tb_productquantities.value, {220}, tb_products.price_resolution) FROM tb_products, "
          "tb_productquantities, tb_basicinvoicedata WHERE tb_reginvoicerecords.product = tb_products.id "
          "AND tb_reginvoicerecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
          "tb_regularinvoices.{2702})"},
    {217, "(SELECT TAXAMOUNT(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
          "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
          "tb_productquantities.value, {220}, tb_products.price_resolution) FROM tb_products, "
          "tb_productquantities, tb_basicinvoicedata WHERE tb_reginvoicerecords.product = tb_products.id "
          "AND tb_reginvoicerecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
          "tb_regularinvoices.{2702})"},
    {221, "(SELECT tb_products.tax_rate FROM tb_products WHERE tb_products.id = "
          "tb_reginvoicerecords.product)"},
    {222, "(CASE {296} WHEN 2 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
          "tb_products WHERE tb_products.id = tb_reginvoicerecords.product)) ELSE PRICETOCSVVALUE((SELECT "
          "tb_products.net_price FROM tb_products WHERE tb_products.id = tb_reginvoicerecords.product), "
          "(SELECT tb_products.price_resolution FROM tb_products WHERE tb_products.id = "
          "tb_reginvoicerecords.product)) END)"},
    {223, "(CASE {296} WHEN 1 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
          "tb_products WHERE tb_products.id = tb_reginvoicerecords.product)) ELSE PRICETOCSVVALUE((SELECT "
          "tb_products.gross_price FROM tb_products WHERE tb_products.id = tb_reginvoicerecords.product), "
          "(SELECT tb_products.price_resolution FROM tb_products WHERE tb_products.id = "
          "tb_reginvoicerecords.product)) END)"},
    {274, "(CASE {296} WHEN 3 THEN (SELECT TOTAL({217}) FROM tb_reginvoicerecords WHERE "
          "tb_reginvoicerecords.invoice = tb_regularinvoices.id) WHEN 1 THEN (SELECT TOTAL(X) FROM (SELECT "
          "NETTAXAMOUNT(TOTAL({216}), tb_products.tax_rate) AS 'X' FROM tb_reginvoicerecords, tb_products "
          "WHERE tb_products.id = tb_reginvoicerecords.product AND tb_reginvoicerecords.invoice = "
          "tb_regularinvoices.id GROUP BY tb_products.tax_rate) ) WHEN 2 THEN (SELECT TOTAL(X) FROM "
          "(SELECT GROSSTAXAMOUNT(TOTAL({218}), tb_products.tax_rate) AS 'X' FROM tb_reginvoicerecords, "
          "tb_products WHERE tb_products.id = tb_reginvoicerecords.product AND "
          "tb_reginvoicerecords.invoice = tb_regularinvoices.id GROUP BY tb_products.tax_rate) ) ELSE 0.0 "
          "END)"},
    {273, "(CASE {296} != 2 WHEN 1 THEN (SELECT TOTAL({216}) FROM tb_reginvoicerecords WHERE "
          "tb_reginvoicerecords.invoice = tb_regularinvoices.id) ELSE (SELECT TOTAL({218}) FROM "
          "tb_reginvoicerecords WHERE tb_reginvoicerecords.invoice = tb_regularinvoices.id) - {274} END)"},
    {275, "(CASE {296} != 1 WHEN 1 THEN (SELECT TOTAL({218}) FROM tb_reginvoicerecords WHERE "
          "tb_reginvoicerecords.invoice = tb_regularinvoices.id) ELSE {273} + {274} END)"},
    {298, "0.0"},
    {297, "(CASE {296} != 2 WHEN 1 THEN TOTAL({216}) ELSE TOTAL({218}) - GROSSTAXAMOUNT(TOTAL({218}), "
          "tb_products.tax_rate) END)"},
    {299, "0.0"},
    {286, "{275}"},
    {278, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {307, "(SELECT {2550} FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {283, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {287, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {288, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {289, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {290, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {291, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {292, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_regularinvoices.{2762})"},
    {293, "{287}"},
    {294, "{288}"},
    {295, "{289}"},
    {284, "{278}"},
    {285, "{283}"},
    {279, "(EXISTS (SELECT * FROM tb_fiscalreceiptdata WHERE tb_fiscalreceiptdata.invoice_id = "
          "tb_regularinvoices.id AND tb_fiscalreceiptdata.invoice_object_type = 28 ))"},
    {277, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
          "tb_reginvoicerecords  WHERE tb_products.id = tb_reginvoicerecords.product AND "
          "tb_reginvoicerecords.invoice = tb_regularinvoices.id)"},
    {280, "(SELECT TOTAL(tb_payments.amount) FROM tb_payments, tb_basicinvoicedata WHERE "
          "tb_payments.document_type = 22 AND tb_payments.document_id = tb_basicinvoicedata.id AND "
          "tb_basicinvoicedata.id = tb_regularinvoices.{2702})"},
    {282, "({275}+{2715})"},
    {281, "({282} - {280})"},
    {276, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
          "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
          "tb_regularinvoices.{2762})"},
    {300, "(CASE ((SELECT tb_basicinvoicedata.store_payment_information FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_regularinvoices.{2702}) AND (EXISTS (SELECT * FROM tb_payments, "
          "tb_basicinvoicedata WHERE tb_payments.document_type = 22 AND tb_payments.document_id = "
          "tb_basicinvoicedata.id AND tb_basicinvoicedata.id = tb_regularinvoices.{2702}))) WHEN 1 THEN "
          "(SELECT tb_payments.date FROM tb_payments, tb_basicinvoicedata WHERE tb_payments.document_type "
          "= 22 AND tb_payments.document_id = tb_basicinvoicedata.id AND tb_basicinvoicedata.id = "
          "tb_regularinvoices.{2702} ORDER BY tb_payments.date DESC LIMIT 0, 1 ) ELSE (SELECT -2209161600) "
          "END)"},
    {301, "(SELECT tb_basicinvoicedata.scope FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id = "
          "tb_regularinvoices.{2702} )"},
    {302, ""},
    {303, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 28 AND tb_objectshistory.objid = "
          "tb_regularinvoices.id )"},
    {304, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 28 AND tb_objectshistory.objid = "
          "tb_regularinvoices.id )"},
    {305, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 28 AND "
          "tb_objectshistory.objid = tb_regularinvoices.id )"},
    {2200, "(SELECT tb_orderdata.calculation_mode FROM tb_orderdata WHERE tb_orderdata.id = "
           "tb_orders.{2192})"},
    {2112, "(SELECT tb_orderdata.discount_type FROM tb_orderdata WHERE tb_orderdata.id = tb_orders.{2192})"},
    {2113, "(CASE {2112} WHEN 3 THEN (SELECT tb_products.discount FROM tb_products WHERE tb_products.id = "
           "tb_orderitems.product)  WHEN 1 THEN (SELECT tb_customers.discount FROM tb_customers, "
           "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
           "tb_orders.{2762} = tb_basicdocumentdata.id)  WHEN 0 THEN (0.0)  ELSE (SELECT "
           "tb_orderdata.discount FROM tb_orderdata WHERE tb_orders.{2192} = tb_orderdata.id)  END)"},
    {2109, "(SELECT NETVALUE(tb_orderdata.calculation_mode, tb_products.calc_by, tb_products.net_price, "
           "tb_products.gross_price, tb_products.tax_rate, tb_productquantities.value, {2113}, "
           "tb_products.price_resolution) FROM tb_products, tb_productquantities, tb_orderdata WHERE "
           "tb_orderitems.product = tb_products.id AND tb_orderitems.quantity = tb_productquantities.id AND "
           "tb_orderdata.id = tb_orders.{2192})"},
    {2111, "(SELECT GROSSVALUE(tb_orderdata.calculation_mode, tb_products.calc_by, tb_products.net_price, "
           "tb_products.gross_price, tb_products.tax_rate, tb_productquantities.value, {2113}, "
           "tb_products.price_resolution) FROM tb_products, tb_productquantities, tb_orderdata WHERE "
           "tb_orderitems.product = tb_products.id AND tb_orderitems.quantity = tb_productquantities.id AND "
           "tb_orderdata.id = tb_orders.{2192})"},
    {2110, "(SELECT TAXAMOUNT(tb_orderdata.calculation_mode, tb_products.calc_by, tb_products.net_price, "
           "tb_products.gross_price, tb_products.tax_rate, tb_productquantities.value, {2113}, "
           "tb_products.price_resolution) FROM tb_products, tb_productquantities, tb_orderdata WHERE "
           "tb_orderitems.product = tb_products.id AND tb_orderitems.quantity = tb_productquantities.id AND "
           "tb_orderdata.id = tb_orders.{2192})"},
    {2114, "(CASE {2200} WHEN 2 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
           "tb_products WHERE tb_products.id = tb_orderitems.product)) ELSE PRICETOCSVVALUE((SELECT "
           "tb_products.net_price FROM tb_products WHERE tb_products.id = tb_orderitems.product), (SELECT "
           "tb_products.price_resolution FROM tb_products WHERE tb_products.id = tb_orderitems.product)) "
           "END)"},
    {2115, "(CASE {2200} WHEN 1 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
           "tb_products WHERE tb_products.id = tb_orderitems.product)) ELSE PRICETOCSVVALUE((SELECT "
           "tb_products.gross_price FROM tb_products WHERE tb_products.id = tb_orderitems.product), (SELECT "
           "tb_products.price_resolution FROM tb_products WHERE tb_products.id = tb_orderitems.product)) "
           "END)"},
    {2203, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_orders.{2762})"},
    {2204, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_orders.{2762})"},
    {2205, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_orders.{2762})"},
    {2206, "(CASE (SELECT tb_basicdocumentdata.undefined_recipient FROM tb_basicdocumentdata, tb_customers "
           "WHERE tb_basicdocumentdata.id = tb_orders.{2762} AND tb_customers.id = "
           "tb_basicdocumentdata.recipient) WHEN 1 THEN '' ELSE (SELECT tb_customers.name FROM "
           "tb_customers, tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
           "tb_basicdocumentdata.id = tb_orders.{2762}) END )"},
    {2207, "(CASE (SELECT tb_basicdocumentdata.undefined_recipient FROM tb_basicdocumentdata, tb_customers "
           "WHERE tb_basicdocumentdata.id = tb_orders.{2762} AND tb_customers.id = "
           "tb_basicdocumentdata.recipient) WHEN 1 THEN '' ELSE (SELECT tb_customers.address FROM "
           "tb_customers, tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
           "tb_basicdocumentdata.id = tb_orders.{2762}) END )"},
    {2208, "(CASE (SELECT tb_basicdocumentdata.undefined_recipient FROM tb_basicdocumentdata, tb_customers "
           "WHERE tb_basicdocumentdata.id = tb_orders.{2762} AND tb_customers.id = "
           "tb_basicdocumentdata.recipient) WHEN 1 THEN '' ELSE (SELECT tb_customers.nip FROM tb_customers, "
           "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
           "tb_basicdocumentdata.id = tb_orders.{2762}) END )"},
    {2214, "(CASE (SELECT tb_basicdocumentdata.undefined_recipient FROM tb_basicdocumentdata, tb_customers "
           "WHERE tb_basicdocumentdata.id = tb_orders.{2762} AND tb_customers.id = "
           "tb_basicdocumentdata.recipient) WHEN 1 THEN '' ELSE (SELECT {2550} FROM tb_customers, "
           "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
           "tb_basicdocumentdata.id = tb_orders.{2762}) END )"},
    {2193, "{2206}"},
    {2215, "{2214}"},
    {2195, "(CASE {2200} WHEN 3 THEN (SELECT TOTAL({2110}) FROM tb_orderitems WHERE tb_orderitems.order_id "
           "= tb_orders.id) WHEN 1 THEN (SELECT TOTAL(X) FROM (SELECT NETTAXAMOUNT(TOTAL({2109}), "
           "tb_products.tax_rate) AS 'X' FROM tb_orderitems, tb_products WHERE tb_products.id = "
           "tb_orderitems.product AND tb_orderitems.order_id = tb_orders.id GROUP BY tb_products.tax_rate) "
           ") WHEN 2 THEN (SELECT TOTAL(X) FROM (SELECT GROSSTAXAMOUNT(TOTAL({2111}), tb_products.tax_rate) "
           "AS 'X' FROM tb_orderitems, tb_products WHERE tb_products.id = tb_orderitems.product AND "
           "tb_orderitems.order_id = tb_orders.id GROUP BY tb_products.tax_rate) ) ELSE 0.0 END)"},
    {2194, "(CASE {2200} != 2 WHEN 1 THEN (SELECT TOTAL({2109}) FROM tb_orderitems WHERE "
           "tb_orderitems.order_id = tb_orders.id) ELSE (SELECT TOTAL({2111}) FROM tb_orderitems WHERE "
           "tb_orderitems.order_id = tb_orders.id) - {2195} END)"},
    {2196, "(CASE {2200} != 1 WHEN 1 THEN (SELECT TOTAL({2111}) FROM tb_orderitems WHERE "
           "tb_orderitems.order_id = tb_orders.id) ELSE {2194} + {2195} END)"},
    {2197, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
           "tb_orders.{2762})"},
    {2198, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
           "tb_orderitems  WHERE tb_products.id = tb_orderitems.product AND tb_orderitems.order_id = "
           "tb_orders.id)"},
    {2202, "(SELECT COUNT(tb_orderitems.id) FROM tb_orderitems WHERE tb_orderitems.order_id = tb_orders.id)"},
    {2199, "(CASE ({2202} = 0) WHEN 1 THEN -1 ELSE  CASE (NOT EXISTS(SELECT * FROM tb_orderitems WHERE "
           "tb_orderitems.order_id = tb_orders.id AND tb_orderitems.status != 128 )) WHEN 1 THEN 1 ELSE  "
           "CASE (NOT EXISTS(SELECT * FROM tb_orderitems WHERE tb_orderitems.order_id = tb_orders.id AND "
           "tb_orderitems.status = 128 )) WHEN 1 THEN -1 ELSE 0 END END END )"},
    {2209, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 96 AND tb_objectshistory.objid = "
           "tb_orders.id )"},
    {2210, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 96 AND tb_objectshistory.objid = "
           "tb_orders.id )"},
    {2211, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 96 AND "
           "tb_objectshistory.objid = tb_orders.id )"},
    {2212, "(SELECT tb_customerassistants.full_name  FROM tb_customerassistants, tb_orderdata  WHERE "
           "tb_orderdata.id = tb_orders.{2192} AND tb_orderdata.customer_assistant = "
           "tb_customerassistants.id )"},
    {2213, "(SELECT tb_orderdata.customer_assistant  FROM tb_orderdata  WHERE tb_orderdata.id = "
           "tb_orders.{2192})"},
    {767, "(SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_rrinvoices.{2702})"},
    {1948, "(SELECT tb_basicinvoicedata.discount_type FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id "
           "= tb_rrinvoices.{2702})"},
    {1949, "(CASE {1948} WHEN 3 THEN (SELECT tb_products.discount FROM tb_products WHERE tb_products.id = "
           "tb_rrinvoicerecords.product)  WHEN 1 THEN (SELECT tb_customers.discount FROM tb_customers, "
           "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
           "tb_rrinvoices.{2762} = tb_basicdocumentdata.id)  WHEN 0 THEN (0.0)  ELSE (SELECT "
           "tb_basicinvoicedata.discount FROM tb_basicinvoicedata WHERE tb_rrinvoices.{2702} = "
           "tb_basicinvoicedata.id)  END)"},
    {1945, "(SELECT NETVALUE(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
           "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
           "tb_productquantities.value, {1949}, tb_products.price_resolution) FROM tb_products, "
           "tb_productquantities, tb_basicinvoicedata WHERE tb_rrinvoicerecords.product = tb_products.id "
           "AND tb_rrinvoicerecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
           "tb_rrinvoices.{2702})"},
    {1947, "(SELECT GROSSVALUE(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
           "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
           "tb_productquantities.value, {1949}, tb_products.price_resolution) FROM tb_products, "
           "tb_productquantities, tb_basicinvoicedata WHERE tb_rrinvoicerecords.product = tb_products.id "
           "AND tb_rrinvoicerecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
           "tb_rrinvoices.{2702})"},
    {1946, "(SELECT TAXAMOUNT(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
           "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
           "tb_productquantities.value, {1949}, tb_products.price_resolution) FROM tb_products, "
           "tb_productquantities, tb_basicinvoicedata WHERE tb_rrinvoicerecords.product = tb_products.id "
           "AND tb_rrinvoicerecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
           "tb_rrinvoices.{2702})"},
    {1950, "(CASE {767} WHEN 2 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
           "tb_products WHERE tb_products.id = tb_rrinvoicerecords.product)) ELSE PRICETOCSVVALUE((SELECT "
           "tb_products.net_price FROM tb_products WHERE tb_products.id = tb_rrinvoicerecords.product), "
           "(SELECT tb_products.price_resolution FROM tb_products WHERE tb_products.id = "
           "tb_rrinvoicerecords.product)) END)"},
    {1951, "(CASE {767} WHEN 1 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
           "tb_products WHERE tb_products.id = tb_rrinvoicerecords.product)) ELSE PRICETOCSVVALUE((SELECT "
           "tb_products.gross_price FROM tb_products WHERE tb_products.id = tb_rrinvoicerecords.product), "
           "(SELECT tb_products.price_resolution FROM tb_products WHERE tb_products.id = "
           "tb_rrinvoicerecords.product)) END)"},
    {745, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {746, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {773, "(SELECT FILTERPESEL(tb_customers.pesel) FROM tb_customers, tb_basicdocumentdata WHERE "
          "tb_customers.id = tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = "
          "tb_rrinvoices.{2762})"},
    {753, "{745}"},
    {754, "{746}"},
    {747, "(SELECT tb_basicdocumentdata.printed_by FROM tb_basicdocumentdata WHERE tb_basicdocumentdata.id "
          "= tb_rrinvoices.{2762})"},
    {733, "(CASE {747} WHEN 0 THEN {746} ELSE {745} END)"},
    {734, "(CASE {747} WHEN 0 THEN {745} ELSE {746} END)"},
    {736, "(CASE {767} WHEN 3 THEN (SELECT TOTAL({1946}) FROM tb_rrinvoicerecords WHERE "
          "tb_rrinvoicerecords.invoice = tb_rrinvoices.id) WHEN 1 THEN (SELECT TOTAL(X) FROM (SELECT "
          "NETTAXAMOUNT(TOTAL({1945}), tb_products.tax_rate) AS 'X' FROM tb_rrinvoicerecords, tb_products "
          "WHERE tb_products.id = tb_rrinvoicerecords.product AND tb_rrinvoicerecords.invoice = "
          "tb_rrinvoices.id GROUP BY tb_products.tax_rate) ) WHEN 2 THEN (SELECT TOTAL(X) FROM (SELECT "
          "GROSSTAXAMOUNT(TOTAL({1947}), tb_products.tax_rate) AS 'X' FROM tb_rrinvoicerecords, "
          "tb_products WHERE tb_products.id = tb_rrinvoicerecords.product AND tb_rrinvoicerecords.invoice "
          "= tb_rrinvoices.id GROUP BY tb_products.tax_rate) ) ELSE 0.0 END)"},
    {735, "(CASE {767} != 2 WHEN 1 THEN (SELECT TOTAL({1945}) FROM tb_rrinvoicerecords WHERE "
          "tb_rrinvoicerecords.invoice = tb_rrinvoices.id) ELSE (SELECT TOTAL({1947}) FROM "
          "tb_rrinvoicerecords WHERE tb_rrinvoicerecords.invoice = tb_rrinvoices.id) - {736} END)"},
    {737, "(CASE {767} != 1 WHEN 1 THEN (SELECT TOTAL({1947}) FROM tb_rrinvoicerecords WHERE "
          "tb_rrinvoicerecords.invoice = tb_rrinvoices.id) ELSE {735} + {736} END)"},
    {739, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
          "tb_rrinvoicerecords  WHERE tb_products.id = tb_rrinvoicerecords.product AND "
          "tb_rrinvoicerecords.invoice = tb_rrinvoices.id)"},
    {738, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
          "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
          "tb_rrinvoices.{2762})"},
    {756, "{746}"},
    {757, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {758, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {759, "{745}"},
    {760, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {761, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {762, "(SELECT tb_customers.pesel FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {766, "(SELECT tb_customers.account FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {763, "(SELECT tb_customers.id_no FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {764, "(SELECT tb_customers.id_date FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {765, "(SELECT tb_customers.id_issuer FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_rrinvoices.{2762})"},
    {768, "(CASE ((SELECT tb_basicinvoicedata.store_payment_information FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_rrinvoices.{2702}) AND (EXISTS (SELECT * FROM tb_payments, "
          "tb_basicinvoicedata WHERE tb_payments.document_type = 22 AND tb_payments.document_id = "
          "tb_basicinvoicedata.id AND tb_basicinvoicedata.id = tb_rrinvoices.{2702}))) WHEN 1 THEN (SELECT "
          "tb_payments.date FROM tb_payments, tb_basicinvoicedata WHERE tb_payments.document_type = 22 AND "
          "tb_payments.document_id = tb_basicinvoicedata.id AND tb_basicinvoicedata.id = "
          "tb_rrinvoices.{2702} ORDER BY tb_payments.date DESC LIMIT 0, 1 ) ELSE (SELECT -2209161600) END)"},
    {769, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 45 AND tb_objectshistory.objid = "
          "tb_rrinvoices.id )"},
    {770, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 45 AND tb_objectshistory.objid = "
          "tb_rrinvoices.id )"},
    {771, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 45 AND "
          "tb_objectshistory.objid = tb_rrinvoices.id )"},
    {2567, "(SELECT tb_basicinvoicedata.discount_type FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id "
           "= tb_receipts.{2702})"},
    {740, "(SELECT tb_rrinvoicedata.fund_compensation_method FROM tb_rrinvoicedata WHERE "
          "tb_rrinvoicedata.id = tb_rrinvoices.{732} )"},
    {748, "(SELECT tb_rrinvoicedata.approximate_fund_amount FROM tb_rrinvoicedata WHERE "
          "tb_rrinvoicedata.id = tb_rrinvoices.{732} )"},
    {749, "(SELECT tb_rrinvoicedata.compensate_fund FROM tb_rrinvoicedata WHERE tb_rrinvoicedata.id = "
          "tb_rrinvoices.{732} )"},
    {741, "APPROX({735} * (SELECT tb_rrinvoicedata.fund_net_percent FROM tb_rrinvoicedata WHERE "
          "tb_rrinvoicedata.id = tb_rrinvoices.{732} ), 2)"},
    {742, "APPROX((SELECT TOTAL(tb_productquantities.value) FROM tb_productquantities, tb_rrinvoicerecords "
          "WHERE tb_productquantities.id = tb_rrinvoicerecords.quantity AND tb_rrinvoicerecords.invoice = "
          "tb_rrinvoices.id ) * (SELECT tb_rrinvoicedata.fund_per_unit_rate FROM tb_rrinvoicedata WHERE "
          "tb_rrinvoicedata.id = tb_rrinvoices.{732} ), 2)"},
    {743, "(CASE {749} WHEN 1 THEN   (CASE {748}   WHEN 1 THEN APPROX((CASE {740} WHEN 2 THEN {741} ELSE "
          "{742} END), 0)  ELSE ( CASE {740} WHEN 2 THEN {741} ELSE {742} END )  END) ELSE 0.0 END)"},
    {744, "({737} - {743})"},
    {752, "(CASE {747} WHEN 0 THEN -({744}+{2715}) ELSE ({744}+{2715}) END)"},
    {750, "(SELECT TOTAL(tb_payments.amount) FROM tb_payments, tb_basicinvoicedata WHERE "
          "tb_payments.document_type = 22 AND tb_payments.document_id = tb_basicinvoicedata.id AND "
          "tb_basicinvoicedata.id = tb_rrinvoices.{2702})"},
    {751, "((CASE {747}   WHEN 0 THEN -({752})   ELSE {752}   END) - {750})"},
    {755, ""},
    {2568, "(CASE {2567} WHEN 3 THEN (SELECT tb_products.discount FROM tb_products WHERE tb_products.id = "
           "tb_receiptrecords.product)  WHEN 1 THEN (SELECT tb_customers.discount FROM tb_customers, "
           "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
           "tb_receipts.{2762} = tb_basicdocumentdata.id)  WHEN 0 THEN (0.0)  ELSE (SELECT "
           "tb_basicinvoicedata.discount FROM tb_basicinvoicedata WHERE tb_receipts.{2702} = "
           "tb_basicinvoicedata.id)  END)"},
    {2566, "(SELECT GROSSVALUE(3, 2, tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
           "tb_productquantities.value, {2568}, tb_products.price_resolution) FROM tb_products, "
           "tb_productquantities WHERE tb_receiptrecords.product = tb_products.id AND "
           "tb_receiptrecords.quantity = tb_productquantities.id)"},
    {2569, "PRICETOCSVVALUE((SELECT tb_products.gross_price FROM tb_products WHERE tb_products.id = "
           "tb_receiptrecords.product), (SELECT tb_products.price_resolution FROM tb_products WHERE "
           "tb_products.id = tb_receiptrecords.product))"},
    {506, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_receipts.{2762})"},
    {525, "(SELECT {2550} FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_receipts.{2762})"},
    {510, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_receipts.{2762})"},
    {511, "{506}"},
    {512, "{510}"},
    {503, "(SELECT TOTAL({2566}) FROM tb_receiptrecords WHERE tb_receiptrecords.receipt = tb_receipts.id)"},
    {513, "{503}"},
    {507, "(SELECT TOTAL(tb_payments.amount) FROM tb_payments, tb_basicinvoicedata WHERE "
          "tb_payments.document_type = 22 AND tb_payments.document_id = tb_basicinvoicedata.id AND "
          "tb_basicinvoicedata.id = tb_receipts.{2702})"},
    {509, "ABS({503})"},
    {508, "({509} - {507})"},
    {505, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
          "tb_receiptrecords  WHERE tb_products.id = tb_receiptrecords.product AND "
          "tb_receiptrecords.receipt = tb_receipts.id)"},
    {514, "{510}"},
    {515, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_receipts.{2762})"},
    {516, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_receipts.{2762})"},
    {517, "{506}"},
    {518, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_receipts.{2762})"},
    {519, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_receipts.{2762})"},
    {504, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
          "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
          "tb_receipts.{2762})"},
    {520, "(CASE ((SELECT tb_basicinvoicedata.store_payment_information FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_receipts.{2702}) AND (EXISTS (SELECT * FROM tb_payments, "
          "tb_basicinvoicedata WHERE tb_payments.document_type = 22 AND tb_payments.document_id = "
          "tb_basicinvoicedata.id AND tb_basicinvoicedata.id = tb_receipts.{2702}))) WHEN 1 THEN (SELECT "
          "tb_payments.date FROM tb_payments, tb_basicinvoicedata WHERE tb_payments.document_type = 22 AND "
          "tb_payments.document_id = tb_basicinvoicedata.id AND tb_basicinvoicedata.id = "
          "tb_receipts.{2702} ORDER BY tb_payments.date DESC LIMIT 0, 1 ) ELSE (SELECT -2209161600) END)"},
    {521, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 32 AND tb_objectshistory.objid = "
          "tb_receipts.id )"},
    {522, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 32 AND tb_objectshistory.objid = "
          "tb_receipts.id )"},
    {523, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 32 AND "
          "tb_objectshistory.objid = tb_receipts.id )"},
    {578, "(SELECT tb_basicinvoicedata.discount_type FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id "
          "= tb_margininvoices.{2702})"},
    {579, "(CASE {578} WHEN 3 THEN (SELECT tb_products.discount FROM tb_products WHERE tb_products.id = "
          "tb_margininvoicerecords.product)  WHEN 1 THEN (SELECT tb_customers.discount FROM tb_customers, "
          "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
          "tb_margininvoices.{2762} = tb_basicdocumentdata.id)  WHEN 0 THEN (0.0)  ELSE (SELECT "
          "tb_basicinvoicedata.discount FROM tb_basicinvoicedata WHERE tb_margininvoices.{2702} = "
          "tb_basicinvoicedata.id)  END)"},
    {580, "PRICETOCSVVALUE((SELECT tb_products.gross_price FROM tb_products WHERE tb_products.id = "
          "tb_margininvoicerecords.product), (SELECT tb_products.price_resolution FROM tb_products WHERE "
          "tb_products.id = tb_margininvoicerecords.product))"},
    {577, "(SELECT GROSSVALUE(3, 2, tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
          "tb_productquantities.value, {579}, tb_products.price_resolution) FROM tb_products, "
          "tb_productquantities WHERE tb_margininvoicerecords.product = tb_products.id AND "
          "tb_margininvoicerecords.quantity = tb_productquantities.id)"},
    {546, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_margininvoices.{2762})"},
    {567, "(SELECT {2550} FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_margininvoices.{2762})"},
    {550, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_margininvoices.{2762})"},
    {554, "{550}"},
    {555, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_margininvoices.{2762})"},
    {556, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_margininvoices.{2762})"},
    {557, "{546}"},
    {558, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_margininvoices.{2762})"},
    {559, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_margininvoices.{2762})"},
    {551, "{546}"},
    {552, "{550}"},
    {543, "(SELECT TOTAL({577}) FROM tb_margininvoicerecords WHERE tb_margininvoicerecords.invoice = "
          "tb_margininvoices.id)"},
    {553, "{543}"},
    {548, "(SELECT TOTAL(tb_payments.amount) FROM tb_payments, tb_basicinvoicedata WHERE "
          "tb_payments.document_type = 22 AND tb_payments.document_id = tb_basicinvoicedata.id AND "
          "tb_basicinvoicedata.id = tb_margininvoices.{2702})"},
    {547, "({543}+{2715})"},
    {549, "({547} - {548})"},
    {545, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
          "tb_margininvoicerecords  WHERE tb_products.id = tb_margininvoicerecords.product AND "
          "tb_margininvoicerecords.invoice = tb_margininvoices.id)"},
    {544, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
          "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
          "tb_margininvoices.{2762})"},
    {560, "(CASE ((SELECT tb_basicinvoicedata.store_payment_information FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_margininvoices.{2702}) AND (EXISTS (SELECT * FROM tb_payments, "
          "tb_basicinvoicedata WHERE tb_payments.document_type = 22 AND tb_payments.document_id = "
          "tb_basicinvoicedata.id AND tb_basicinvoicedata.id = tb_margininvoices.{2702}))) WHEN 1 THEN "
          "(SELECT tb_payments.date FROM tb_payments, tb_basicinvoicedata WHERE tb_payments.document_type "
          "= 22 AND tb_payments.document_id = tb_basicinvoicedata.id AND tb_basicinvoicedata.id = "
          "tb_margininvoices.{2702} ORDER BY tb_payments.date DESC LIMIT 0, 1 ) ELSE (SELECT -2209161600) "
          "END)"},
    {561, "(SELECT tb_basicinvoicedata.scope FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id = "
          "tb_margininvoices.{2702} )"},
    {562, ""},
    {563, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 35 AND tb_objectshistory.objid = "
          "tb_margininvoices.id )"},
    {564, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 35 AND tb_objectshistory.objid = "
          "tb_margininvoices.id )"},
    {565, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 35 AND "
          "tb_objectshistory.objid = tb_margininvoices.id )"},
    {611, "(SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_dailyreports.{2702})"},
    {589, "(SELECT tb_basicinvoicedata.discount_type FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id "
          "= tb_dailyreports.{2702})"},
    {590, "(CASE {589} WHEN 3 THEN (SELECT tb_products.discount FROM tb_products WHERE tb_products.id = "
          "tb_dailyrecords.product)  WHEN 1 THEN (SELECT tb_customers.discount FROM tb_customers, "
          "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
          "tb_dailyreports.{2762} = tb_basicdocumentdata.id)  WHEN 0 THEN (0.0)  ELSE (SELECT "
          "tb_basicinvoicedata.discount FROM tb_basicinvoicedata WHERE tb_dailyreports.{2702} = "
          "tb_basicinvoicedata.id)  END)"},
    {586, "(SELECT NETVALUE(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
          "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
          "tb_productquantities.value, {590}, tb_products.price_resolution) FROM tb_products, "
          "tb_productquantities, tb_basicinvoicedata WHERE tb_dailyrecords.product = tb_products.id AND "
          "tb_dailyrecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
          "tb_dailyreports.{2702})"},
    {588, "(SELECT GROSSVALUE(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
          "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
          "tb_productquantities.value, {590}, tb_products.price_resolution) FROM tb_products, "
          "tb_productquantities, tb_basicinvoicedata WHERE tb_dailyrecords.product = tb_products.id AND "
          "tb_dailyrecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
          "tb_dailyreports.{2702})"},
    {587, "(SELECT TAXAMOUNT(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
          "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
          "tb_productquantities.value, {590}, tb_products.price_resolution) FROM tb_products, "
          "tb_productquantities, tb_basicinvoicedata WHERE tb_dailyrecords.product = tb_products.id AND "
          "tb_dailyrecords.quantity = tb_productquantities.id AND tb_basicinvoicedata.id = "
          "tb_dailyreports.{2702})"},
    {591, "(CASE {611} WHEN 2 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
          "tb_products WHERE tb_products.id = tb_dailyrecords.product)) ELSE PRICETOCSVVALUE((SELECT "
          "tb_products.net_price FROM tb_products WHERE tb_products.id = tb_dailyrecords.product), (SELECT "
          "tb_products.price_resolution FROM tb_products WHERE tb_products.id = tb_dailyrecords.product)) "
          "END)"},
    {592, "(CASE {611} WHEN 1 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
          "tb_products WHERE tb_products.id = tb_dailyrecords.product)) ELSE PRICETOCSVVALUE((SELECT "
          "tb_products.gross_price FROM tb_products WHERE tb_products.id = tb_dailyrecords.product), "
          "(SELECT tb_products.price_resolution FROM tb_products WHERE tb_products.id = "
          "tb_dailyrecords.product)) END)"},
    {604, "(CASE (SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_dailyreports.{2702}) WHEN 3 THEN (SELECT TOTAL({587}) FROM "
          "tb_dailyrecords WHERE tb_dailyrecords.invoice = tb_dailyreports.id) WHEN 1 THEN (SELECT "
          "TOTAL(X) FROM (SELECT NETTAXAMOUNT(TOTAL({586}), tb_products.tax_rate) AS 'X' FROM "
          "tb_dailyrecords, tb_products WHERE tb_products.id = tb_dailyrecords.product AND "
          "tb_dailyrecords.invoice = tb_dailyreports.id GROUP BY tb_products.tax_rate) ) WHEN 2 THEN "
          "(SELECT TOTAL(X) FROM (SELECT GROSSTAXAMOUNT(TOTAL({588}), tb_products.tax_rate) AS 'X' FROM "
          "tb_dailyrecords, tb_products WHERE tb_products.id = tb_dailyrecords.product AND "
          "tb_dailyrecords.invoice = tb_dailyreports.id GROUP BY tb_products.tax_rate) ) ELSE 0.0 END)"},
    {603, "(CASE (SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_dailyreports.{2702}) != 2 WHEN 1 THEN (SELECT TOTAL({586}) FROM "
          "tb_dailyrecords WHERE tb_dailyrecords.invoice = tb_dailyreports.id) ELSE (SELECT TOTAL({588}) "
          "FROM tb_dailyrecords WHERE tb_dailyrecords.invoice = tb_dailyreports.id) - {604} END)"},
    {605, "(CASE (SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_dailyreports.{2702}) != 1 WHEN 1 THEN (SELECT TOTAL({588}) FROM "
          "tb_dailyrecords WHERE tb_dailyrecords.invoice = tb_dailyreports.id) ELSE {603} + {604} END)"},
    {607, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
          "tb_dailyrecords  WHERE tb_products.id = tb_dailyrecords.product AND tb_dailyrecords.invoice = "
          "tb_dailyreports.id)"},
    {606, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
          "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
          "tb_dailyreports.{2762})"},
    {608, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_dailyreports.{2762})"},
    {609, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_dailyreports.{2762})"},
    {610, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_dailyreports.{2762})"},
    {612, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 38 AND tb_objectshistory.objid = "
          "tb_dailyreports.id )"},
    {613, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 38 AND tb_objectshistory.objid = "
          "tb_dailyreports.id )"},
    {614, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 38 AND "
          "tb_objectshistory.objid = tb_dailyreports.id )"},
    {693, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtnotes.{2762})"},
    {703, "(SELECT {2550} FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtnotes.{2762})"},
    {694, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_crtnotes.{2762})"},
    {695, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_crtnotes.{2762})"},
    {696, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_crtnotes.{2762})"},
    {697, "{693}"},
    {698, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtnotes.{2762})"},
    {699, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
          "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtnotes.{2762})"},
    {700, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 44 AND tb_objectshistory.objid = "
          "tb_crtnotes.id )"},
    {701, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 44 AND tb_objectshistory.objid = "
          "tb_crtnotes.id )"},
    {702, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 44 AND "
          "tb_objectshistory.objid = tb_crtnotes.id )"},
    {1128, "((SELECT tb_crtsubrecords.net_value FROM tb_crtsubrecords WHERE tb_crtsubrecords.id = "
           "tb_crtinvoicerecords.after) - (SELECT tb_crtsubrecords.net_value FROM tb_crtsubrecords WHERE "
           "tb_crtsubrecords.id = tb_crtinvoicerecords.before) )"},
    {1130, "((SELECT tb_crtsubrecords.gross_value FROM tb_crtsubrecords WHERE tb_crtsubrecords.id = "
           "tb_crtinvoicerecords.after) - (SELECT tb_crtsubrecords.gross_value FROM tb_crtsubrecords WHERE "
           "tb_crtsubrecords.id = tb_crtinvoicerecords.before) )"},
    {1129, "((SELECT tb_crtsubrecords.tax_amount FROM tb_crtsubrecords WHERE tb_crtsubrecords.id = "
           "tb_crtinvoicerecords.after) - (SELECT tb_crtsubrecords.tax_amount FROM tb_crtsubrecords WHERE "
           "tb_crtsubrecords.id = tb_crtinvoicerecords.before) )"},
    {1131, "((SELECT tb_productquantities.value FROM tb_crtsubrecords, tb_productquantities WHERE "
           "tb_crtsubrecords.id = tb_crtinvoicerecords.after AND tb_crtsubrecords.quantity = "
           "tb_productquantities.id) - (SELECT tb_productquantities.value FROM tb_crtsubrecords, "
           "tb_productquantities WHERE tb_crtsubrecords.id = tb_crtinvoicerecords.before AND "
           "tb_crtsubrecords.quantity = tb_productquantities.id) )"},
    {1168, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1188, "(SELECT {2550} FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1169, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1164, "(CASE (SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
           "tb_basicinvoicedata.id = tb_crtinvoices.{2702}) WHEN 3 THEN (SELECT TOTAL({1129}) FROM "
           "tb_crtinvoicerecords WHERE tb_crtinvoicerecords.invoice = tb_crtinvoices.id) WHEN 1 THEN "
           "(SELECT TOTAL(X) FROM (SELECT NETTAXAMOUNT(TOTAL(tb_crtsubrecords.net_value), tb_products.tax_rate) "
           "AS 'X' FROM "
           "tb_crtinvoicerecords, tb_crtsubrecords, tb_products WHERE tb_products.id = "
           "tb_crtsubrecords.product AND tb_crtsubrecords.id = tb_crtinvoicerecords.after AND "
           "tb_crtinvoicerecords.invoice = tb_crtinvoices.id GROUP BY tb_products.tax_rate) ) - "
           "(SELECT TOTAL(X) FROM (SELECT NETTAXAMOUNT(TOTAL(tb_crtsubrecords.net_value), tb_products.tax_rate) "
           "AS 'X' FROM "
           "tb_crtinvoicerecords, tb_crtsubrecords, tb_products WHERE tb_products.id = "
           "tb_crtsubrecords.product AND tb_crtsubrecords.id = tb_crtinvoicerecords.before AND "
           "tb_crtinvoicerecords.invoice = tb_crtinvoices.id GROUP BY tb_products.tax_rate) ) WHEN 2 THEN "
           "(SELECT TOTAL(X) FROM (SELECT GROSSTAXAMOUNT(TOTAL(tb_crtsubrecords.gross_value), tb_products.tax_rate) "
           "AS 'X' FROM "
           "tb_crtinvoicerecords, tb_crtsubrecords, tb_products WHERE tb_products.id = "
           "tb_crtsubrecords.product AND tb_crtsubrecords.id = tb_crtinvoicerecords.after AND "
           "tb_crtinvoicerecords.invoice = tb_crtinvoices.id GROUP BY tb_products.tax_rate) ) - "
           "(SELECT TOTAL(X) FROM (SELECT GROSSTAXAMOUNT(TOTAL(tb_crtsubrecords.gross_value), tb_products.tax_rate) "
           "AS 'X' FROM "
           "tb_crtinvoicerecords, tb_crtsubrecords, tb_products WHERE tb_products.id = "
           "tb_crtsubrecords.product AND tb_crtsubrecords.id = tb_crtinvoicerecords.before AND "
           "tb_crtinvoicerecords.invoice = tb_crtinvoices.id GROUP BY tb_products.tax_rate) ) ELSE 0.0 END)"},
    {1163, "(CASE (SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
           "tb_basicinvoicedata.id = tb_crtinvoices.{2702}) != 2 WHEN 1 THEN (SELECT TOTAL({1128}) FROM "
           "tb_crtinvoicerecords WHERE tb_crtinvoicerecords.invoice = tb_crtinvoices.id) ELSE (SELECT "
           "TOTAL({1130}) FROM tb_crtinvoicerecords WHERE tb_crtinvoicerecords.invoice = tb_crtinvoices.id) "
           "- {1164} END)"},
    {1165, "(CASE (SELECT tb_basicinvoicedata.calculation_mode FROM tb_basicinvoicedata WHERE "
           "tb_basicinvoicedata.id = tb_crtinvoices.{2702}) != 1 WHEN 1 THEN (SELECT TOTAL({1130}) FROM "
           "tb_crtinvoicerecords WHERE tb_crtinvoicerecords.invoice = tb_crtinvoices.id) ELSE {1163} + "
           "{1164} END)"},
    {1175, "{1165}"},
    {1173, "(CASE WHEN {1165} > 0 THEN {1168} ELSE {1169} END)"},
    {1174, "(CASE WHEN {1165} > 0 THEN {1169} ELSE {1168} END)"},
    {1170, "(SELECT TOTAL(tb_payments.amount) FROM tb_payments, tb_basicinvoicedata WHERE "
           "tb_payments.document_type = 22 AND tb_payments.document_id = tb_basicinvoicedata.id AND "
           "tb_basicinvoicedata.id = tb_crtinvoices.{2702})"},
    {1172, "(CASE tb_crtdocumentdata.ci_type=3 WHEN 1 THEN -({1165}+{2715}) ELSE ({1165}+{2715}) END)"},
    {1171, "({1172} - {1170})"},
    {1167, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_crtinvoicerecords.name), ',', '\r\n')  FROM "
           "tb_crtinvoicerecords  WHERE tb_crtinvoicerecords.invoice = tb_crtinvoices.id)"},
    {1166, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
           "tb_crtinvoices.{2762})"},
    {1176, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1177, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1178, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1179, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1180, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1181, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_crtinvoices.{2762})"},
    {1182,
     "(CASE ((SELECT tb_basicinvoicedata.store_payment_information FROM tb_basicinvoicedata WHERE "
     "tb_basicinvoicedata.id = tb_crtinvoices.{2702}) AND (EXISTS (SELECT * FROM tb_payments, "
     "tb_basicinvoicedata WHERE tb_payments.document_type = 22 AND tb_payments.document_id = "
     "tb_basicinvoicedata.id AND tb_basicinvoicedata.id = tb_crtinvoices.{2702}))) WHEN 1 THEN "
     "(SELECT tb_payments.date FROM tb_payments, tb_basicinvoicedata WHERE tb_payments.document_type "
     "= 22 AND tb_payments.document_id = tb_basicinvoicedata.id AND tb_basicinvoicedata.id = "
     "tb_crtinvoices.{2702} ORDER BY tb_payments.date DESC LIMIT 0, 1 ) ELSE (SELECT -2209161600) END)"},
    {1183, "(SELECT tb_basicinvoicedata.scope FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id = "
           "tb_crtinvoices.{2702} )"},
    {1184, ""},
    {1185, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 58 AND tb_objectshistory.objid = "
           "tb_crtinvoices.id )"},
    {1186, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 58 AND tb_objectshistory.objid = "
           "tb_crtinvoices.id )"},
    {1187, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 58 AND "
           "tb_objectshistory.objid = tb_crtinvoices.id )"},
    {1323, "(SELECT tb_vindicationdocumentdata.interest_rate FROM tb_vindicationdocumentdata WHERE "
           "tb_vindicationdocumentdata.id = tb_interestnotes.{1402})"},
    {1324, "(SELECT tb_vindicationdocumentdata.interest_mode FROM tb_vindicationdocumentdata WHERE "
           "tb_vindicationdocumentdata.id = tb_interestnotes.{1402})"},
    {1322, "CALCULATEINTEREST(tb_interestnoterecords.amount, ROUND(100 * (CASE {1324} WHEN 1 THEN {1323} "
           "ELSE tb_interestnoterecords.interest_rate END), 6),tb_interestnoterecords.payment_maturity+86400"
           ", tb_interestnoterecords.payment_date) "},
    {1321, "DELAY(tb_interestnoterecords.payment_date, tb_interestnoterecords.payment_maturity)"},
    {1363, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_interestnotes.{2762})"},
    {1378, "(SELECT {2550} FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_interestnotes.{2762})"},
    {1368, "{1363}"},
    {1369, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_interestnotes.{2762})"},
    {1370, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_interestnotes.{2762})"},
    {1371, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_interestnotes.{2762})"},
    {1372, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_interestnotes.{2762})"},
    {1373, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_interestnotes.{2762})"},
    {1364, "(SELECT TOTAL({1322}) FROM tb_interestnoterecords WHERE tb_interestnoterecords.interest_note = "
           "tb_interestnotes.id)"},
    {1365, "(SELECT TOTAL(tb_payments.amount) FROM tb_payments, tb_interestnotedata WHERE "
           "tb_payments.document_type = 65 AND tb_payments.document_id = tb_interestnotedata.id AND "
           "tb_interestnotedata.id = tb_interestnotes.{1362})"},
    {1366, "({1364} - {1365})"},
    {1367, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
           "tb_interestnotes.{2762})"},
    {1374, "(CASE ((SELECT tb_interestnotedata.store_payment_information FROM tb_interestnotedata WHERE "
           "tb_interestnotedata.id = tb_interestnotes.{1362}) AND (EXISTS (SELECT * FROM tb_payments, "
           "tb_interestnotedata WHERE tb_payments.document_type = 65 AND tb_payments.document_id = "
           "tb_interestnotedata.id AND tb_interestnotedata.id = tb_interestnotes.{1362}))) WHEN 1 THEN "
           "(SELECT tb_payments.date FROM tb_payments, tb_interestnotedata WHERE tb_payments.document_type "
           "= 65 AND tb_payments.document_id = tb_interestnotedata.id AND tb_interestnotedata.id = "
           "tb_interestnotes.{1362} ORDER BY tb_payments.date DESC LIMIT 0, 1 ) ELSE (SELECT -2209161600) "
           "END)"},
    {1375, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 66 AND tb_objectshistory.objid = "
           "tb_interestnotes.id )"},
    {1376, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 66 AND tb_objectshistory.objid = "
           "tb_interestnotes.id )"},
    {1377, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 66 AND "
           "tb_objectshistory.objid = tb_interestnotes.id )"},
    {1231, "(tb_reminderrecords.total_amount - tb_reminderrecords.paid_amount)"},
    {1234, "(SELECT tb_basicdocumentdata.date_of_issue FROM tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1235, "(SELECT tb_basicdocumentdata.document_type FROM tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1232, "DELAY({1234}, tb_reminderrecords.payment_maturity)"},
    {1238, "(CASE {1232} > 0 WHEN 1 THEN {1231} ELSE 0.0 END)"},
    {1236, "(SELECT tb_vindicationdocumentdata.interest_rate FROM tb_vindicationdocumentdata WHERE "
           "tb_vindicationdocumentdata.id = tb_reminders.{1402})"},
    {1237, "(SELECT tb_vindicationdocumentdata.interest_mode FROM tb_vindicationdocumentdata WHERE "
           "tb_vindicationdocumentdata.id = tb_reminders.{1402})"},
    {1233, "(CASE {1235} WHEN 14 THEN 0.0 ELSE CALCULATEINTEREST({1231}, ROUND(100 * (CASE {1237} WHEN 1 "
           "THEN {1236} ELSE tb_reminderrecords.interest_rate END), "
           "6),tb_reminderrecords.payment_maturity+86400, {1234}) END)"},
    {1273, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1289, "(SELECT {2550} FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1280, "{1273}"},
    {1281, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1282, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1283, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1284, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1285, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_reminders.{2762})"},
    {1274, "(SELECT TOTAL({1231}) FROM tb_reminderrecords WHERE tb_reminderrecords.reminder = "
           "tb_reminders.id)"},
    {1279, "(SELECT TOTAL({1238}) FROM tb_reminderrecords WHERE tb_reminderrecords.reminder = "
           "tb_reminders.id)"},
    {1275, "(SELECT TOTAL({1233}) FROM tb_reminderrecords WHERE tb_reminderrecords.reminder = "
           "tb_reminders.id)"},
    {1276, "(SELECT TOTAL({1238}) + TOTAL({1233}) FROM tb_reminderrecords WHERE tb_reminderrecords.reminder "
           "= tb_reminders.id)"},
    {1278, "(CASE (SELECT tb_basicdocumentdata.document_type FROM tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.id = tb_reminders.{2762}) WHEN 15 THEN (SELECT "
           "ABSPAYMENTDATE(tb_appointeddates.timing, tb_appointeddates.counter, tb_appointeddates.date, "
           "(SELECT tb_basicdocumentdata.date_of_issue FROM tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.id = tb_reminders.{2762})) FROM tb_appointeddates, tb_reminderdata WHERE "
           "tb_reminderdata.appointed_date = tb_appointeddates.id AND tb_reminderdata.id = "
           "tb_reminders.{1272}) ELSE -2209161600 END)"},
    {1277, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
           "tb_reminders.{2762})"},
    {1286, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 61 AND tb_objectshistory.objid = "
           "tb_reminders.id )"},
    {1287, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 61 AND tb_objectshistory.objid = "
           "tb_reminders.id )"},
    {1288, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 61 AND "
           "tb_objectshistory.objid = tb_reminders.id )"},
    {1506, "(tb_accountingnoterecords.debit - tb_accountingnoterecords.credit)"},
    {1473, "(SELECT TOTAL(tb_accountingnoterecords.debit) FROM tb_accountingnoterecords WHERE "
           "tb_accountingnoterecords.note = tb_accountingnotes.id)"},
    {1474, "(SELECT TOTAL(tb_accountingnoterecords.credit) FROM tb_accountingnoterecords WHERE "
           "tb_accountingnoterecords.note = tb_accountingnotes.id)"},
    {1479, "{1473}"},
    {1480, "{1474}"},
    {1476, "(SELECT TOTAL(tb_payments.amount) FROM tb_payments, tb_accountingnotedata WHERE "
           "tb_payments.document_type = 71 AND tb_payments.document_id = tb_accountingnotedata.id AND "
           "tb_accountingnotedata.id = tb_accountingnotes.{1472})"},
    {1482, "(SELECT TOTAL({1506}) FROM tb_accountingnoterecords WHERE tb_accountingnoterecords.note = "
           "tb_accountingnotes.id)"},
    {1475, "({1482} - {1476})"},
    {1477, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_accountingnotes.{2762})"},
    {1493, "(SELECT {2550} FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_accountingnotes.{2762})"},
    {1483, "{1477}"},
    {1484, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_accountingnotes.{2762})"},
    {1485, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_accountingnotes.{2762})"},
    {1486, "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_accountingnotes.{2762})"},
    {1487, "(SELECT tb_customers.address FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_accountingnotes.{2762})"},
    {1488, "(SELECT tb_customers.nip FROM tb_customers, tb_basicdocumentdata WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_accountingnotes.{2762})"},
    {1478, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
           "tb_accountingnotes.{2762})"},
    {1481, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_accountingnoterecords.title), ',', '\r\n')  FROM "
           "tb_accountingnoterecords  WHERE tb_accountingnoterecords.note = tb_accountingnotes.id)"},
    {1489, "(CASE ((SELECT tb_accountingnotedata.store_payment_information FROM tb_accountingnotedata WHERE "
           "tb_accountingnotedata.id = tb_accountingnotes.{1472}) AND (EXISTS (SELECT * FROM tb_payments, "
           "tb_accountingnotedata WHERE tb_payments.document_type = 71 AND tb_payments.document_id = "
           "tb_accountingnotedata.id AND tb_accountingnotedata.id = tb_accountingnotes.{1472}))) WHEN 1 "
           "THEN (SELECT tb_payments.date FROM tb_payments, tb_accountingnotedata WHERE "
           "tb_payments.document_type = 71 AND tb_payments.document_id = tb_accountingnotedata.id AND "
           "tb_accountingnotedata.id = tb_accountingnotes.{1472} ORDER BY tb_payments.date DESC LIMIT 0, 1 "
           ") ELSE (SELECT -2209161600) END)"},
    {1490, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 72 AND tb_objectshistory.objid = "
           "tb_accountingnotes.id )"},
    {1491, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 72 AND tb_objectshistory.objid = "
           "tb_accountingnotes.id )"},
    {1492, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 72 AND "
           "tb_objectshistory.objid = tb_accountingnotes.id )"},
    {1429, "DOCUMENTTYPEALIAS(tb_invoicecycles.document_type)"},
    {1430, "(CASE tb_invoicecycles.document_type WHEN 1 THEN 1423 WHEN 2 THEN 1423 WHEN 6 THEN 1423 WHEN 9 "
           "THEN 1424 WHEN 7 THEN 1425 ELSE 0 END)"},
    {1427, "(CASE{1430} WHEN 1423 THEN (SELECT {276} FROM tb_regularinvoices WHERE tb_regularinvoices.id = "
           "tb_invoicecycles.regular_template) WHEN 1424 THEN (SELECT {544} FROM tb_margininvoices WHERE "
           "tb_margininvoices.id = tb_invoicecycles.margin_template) WHEN 1425 THEN (SELECT {504} FROM "
           "tb_receipts WHERE tb_receipts.id = tb_invoicecycles.receipt_template) ELSE '' END)"},
    {1428, "(SELECT COUNT(tb_customertocycleassignments.id) FROM tb_customertocycleassignments WHERE "
           "tb_customertocycleassignments.cycle = tb_invoicecycles.id)"},
    {852, "(SELECT tb_basicdocumentdata.document_type FROM tb_basicdocumentdata WHERE "
          "tb_paymentreceipts.{2762} = tb_basicdocumentdata.id)"},
    {844, "(SELECT tb_paymentdocumentdata.recipient_from_parent FROM tb_paymentdocumentdata WHERE "
          "tb_paymentdocumentdata.id = tb_paymentreceipts.{792})"},
    {847, "(CASE {842} != 0 AND {844} WHEN 0 THEN (SELECT tb_paymentdocumentdata.recipient FROM "
          "tb_paymentdocumentdata WHERE tb_paymentdocumentdata.id = tb_paymentreceipts.{792}) ELSE (CASE "
          "WHEN EXISTS(SELECT * FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {842}) THEN "
          "(SELECT (CASE ({852} = 12 AND {282} > 0.0) OR ({852} = 11 AND {282} < 0.0) WHEN 1 THEN {284} "
          "ELSE {285} END) FROM tb_regularinvoices, tb_basicinvoicedata WHERE tb_basicinvoicedata.id = "
          "tb_regularinvoices.{2702} AND tb_regularinvoices.{2702} = {842} LIMIT 0, 1) WHEN EXISTS(SELECT "
          "* FROM tb_rrinvoices WHERE tb_rrinvoices.{2702} = {842}) THEN (SELECT (CASE ({852} = 12 AND "
          "{752} > 0.0) OR ({852} = 11 AND {752} < 0.0) WHEN 1 THEN {753} ELSE {754} END) FROM "
          "tb_rrinvoices, tb_basicinvoicedata WHERE tb_basicinvoicedata.id = tb_rrinvoices.{2702} AND "
          "tb_rrinvoices.{2702} = {842} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM tb_margininvoices WHERE "
          "tb_margininvoices.{2702} = {842}) THEN (SELECT (CASE ({852} = 12 AND {547} > 0.0) OR ({852} = "
          "11 AND {547} < 0.0) WHEN 1 THEN {551} ELSE {552} END) FROM tb_margininvoices, "
          "tb_basicinvoicedata WHERE tb_basicinvoicedata.id = tb_margininvoices.{2702} AND "
          "tb_margininvoices.{2702} = {842} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM tb_receipts WHERE "
          "tb_receipts.{2702} = {842}) THEN (SELECT (CASE ({852} = 12 AND {509} > 0.0) OR ({852} = 11 AND "
          "{509} < 0.0) WHEN 1 THEN {511} ELSE {512} END) FROM tb_receipts, tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_receipts.{2702} AND tb_receipts.{2702} = {842}) WHEN EXISTS(SELECT "
          "* FROM tb_crtinvoices WHERE tb_crtinvoices.{2702} = {842}) THEN (SELECT (CASE ({852} = 12 AND "
          "{1172} > 0.0) OR ({852} = 11 AND {1172} < 0.0) WHEN 1 THEN {1173} ELSE {1174} END) FROM "
          "tb_crtinvoices, tb_crtdocumentdata, tb_basicinvoicedata WHERE tb_basicinvoicedata.id = "
          "tb_crtinvoices.{2702} AND tb_crtdocumentdata.id = tb_crtinvoices.{662} AND "
          "tb_crtinvoices.{2702} = {842} LIMIT 0, 1) ELSE '' END) END)"},
    {843, "(SELECT tb_paymentdocumentdata.remitter_from_parent FROM tb_paymentdocumentdata WHERE "
          "tb_paymentdocumentdata.id = tb_paymentreceipts.{792})"},
    {848, "(CASE {842} != 0 AND {843} WHEN 0 THEN (SELECT tb_paymentdocumentdata.remitter FROM "
          "tb_paymentdocumentdata WHERE tb_paymentdocumentdata.id = tb_paymentreceipts.{792}) ELSE (CASE "
          "WHEN EXISTS(SELECT * FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {842}) THEN "
          "(SELECT (CASE ({852} = 11 AND {282} > 0.0) OR ({852} = 12 AND {282} < 0.0) WHEN 1 THEN {284} "
          "ELSE {285} END) FROM tb_regularinvoices, tb_basicinvoicedata WHERE tb_basicinvoicedata.id = "
          "tb_regularinvoices.{2702} AND tb_regularinvoices.{2702} = {842} LIMIT 0, 1) WHEN EXISTS(SELECT "
          "* FROM tb_rrinvoices WHERE tb_rrinvoices.{2702} = {842}) THEN (SELECT (CASE ({852} = 11 AND "
          "{752} > 0.0) OR ({852} = 12 AND {752} < 0.0) WHEN 1 THEN {753} ELSE {754} END) FROM "
          "tb_rrinvoices, tb_basicinvoicedata WHERE tb_basicinvoicedata.id = tb_rrinvoices.{2702} AND "
          "tb_rrinvoices.{2702} = {842} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM tb_margininvoices WHERE "
          "tb_margininvoices.{2702} = {842}) THEN (SELECT (CASE ({852} = 11 AND {547} > 0.0) OR ({852} = "
          "12 AND {547} < 0.0) WHEN 1 THEN {551} ELSE {552} END) FROM tb_margininvoices, "
          "tb_basicinvoicedata WHERE tb_basicinvoicedata.id = tb_margininvoices.{2702} AND "
          "tb_margininvoices.{2702} = {842} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM tb_receipts WHERE "
          "tb_receipts.{2702} = {842}) THEN (SELECT (CASE ({852} = 11 AND {509} > 0.0) OR ({852} = 12 AND "
          "{509} < 0.0) WHEN 1 THEN {511} ELSE {512} END) FROM tb_receipts, tb_basicinvoicedata WHERE "
          "tb_basicinvoicedata.id = tb_receipts.{2702} AND tb_receipts.{2702} = {842}) WHEN EXISTS(SELECT "
          "* FROM tb_crtinvoices WHERE tb_crtinvoices.{2702} = {842}) THEN (SELECT (CASE ({852} = 11 AND "
          "{1172} > 0.0) OR ({852} = 12 AND {1172} < 0.0) WHEN 1 THEN {1173} ELSE {1174} END) FROM "
          "tb_crtinvoices, tb_crtdocumentdata, tb_basicinvoicedata WHERE tb_basicinvoicedata.id = "
          "tb_crtinvoices.{2702} AND tb_crtdocumentdata.id = tb_crtinvoices.{662} AND "
          "tb_crtinvoices.{2702} = {842} LIMIT 0, 1) ELSE '' END) END)"},
    {849, "(SELECT tb_basicdocumentdata.agreement FROM tb_basicdocumentdata WHERE tb_basicdocumentdata.id "
          "= tb_paymentreceipts.{2762})"},
    {846, "(CASE {842} != 0 WHEN 1 THEN (CASE WHEN EXISTS(SELECT * FROM tb_regularinvoices WHERE "
          "tb_regularinvoices.{2702} = {842}) THEN (SELECT tb_basicdocumentdata.serial_no FROM "
          "tb_regularinvoices, tb_basicdocumentdata WHERE tb_regularinvoices.{2702} = {842} AND "
          "tb_regularinvoices.{2762} = tb_basicdocumentdata.id LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_rrinvoices WHERE tb_rrinvoices.{2702} = {842}) THEN (SELECT tb_basicdocumentdata.serial_no "
          "FROM tb_rrinvoices, tb_basicdocumentdata WHERE tb_rrinvoices.{2702} = {842} AND "
          "tb_rrinvoices.{2762} = tb_basicdocumentdata.id LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_margininvoices WHERE tb_margininvoices.{2702} = {842}) THEN (SELECT "
          "tb_basicdocumentdata.serial_no FROM tb_margininvoices, tb_basicdocumentdata WHERE "
          "tb_margininvoices.{2702} = {842} AND tb_margininvoices.{2762} = tb_basicdocumentdata.id LIMIT "
          "0, 1) WHEN EXISTS(SELECT * FROM tb_receipts WHERE tb_receipts.{2702} = {842}) THEN (SELECT "
          "tb_basicdocumentdata.serial_no FROM tb_receipts, tb_basicdocumentdata WHERE tb_receipts.{2702} "
          "= {842} AND tb_receipts.{2762} = tb_basicdocumentdata.id LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_crtinvoices WHERE tb_crtinvoices.{2702} = {842}) THEN (SELECT tb_basicdocumentdata.serial_no "
          "FROM tb_crtinvoices, tb_basicdocumentdata WHERE tb_crtinvoices.{2702} = {842} AND "
          "tb_crtinvoices.{2762} = tb_basicdocumentdata.id LIMIT 0, 1) ELSE '' END) ELSE '' END)"},
    {845, "(SELECT tb_paymentdocumentdata.amount_from_parent FROM tb_paymentdocumentdata WHERE "
          "tb_paymentdocumentdata.id = tb_paymentreceipts.{792})"},
    {851, "(CASE {842} != 0 AND {845} WHEN 0 THEN (SELECT tb_paymentdocumentdata.amount FROM "
          "tb_paymentdocumentdata WHERE tb_paymentdocumentdata.id = tb_paymentreceipts.{792}) ELSE (CASE "
          "WHEN EXISTS(SELECT * FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {842}) THEN "
          "(SELECT ABS({286}) FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {842} LIMIT 0, 1) "
          "WHEN EXISTS(SELECT * FROM tb_rrinvoices WHERE tb_rrinvoices.{2702} = {842}) THEN (SELECT "
          "ABS({744}) FROM tb_rrinvoices WHERE tb_rrinvoices.{2702} = {842} LIMIT 0, 1) WHEN EXISTS(SELECT "
          "* FROM tb_margininvoices WHERE tb_margininvoices.{2702} = {842}) THEN (SELECT ABS({553}) FROM "
          "tb_margininvoices WHERE tb_margininvoices.{2702} = {842} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_receipts WHERE tb_receipts.{2702} = {842}) THEN (SELECT ABS({513}) FROM tb_receipts WHERE "
          "tb_receipts.{2702} = {842}) WHEN EXISTS(SELECT * FROM tb_crtinvoices WHERE "
          "tb_crtinvoices.{2702} = {842}) THEN (SELECT ABS({1175}) FROM tb_crtinvoices WHERE "
          "tb_crtinvoices.{2702} = {842} LIMIT 0, 1) ELSE 0.0 END) END)"},
    {850, "(CASE {852} WHEN 11 THEN {851} ELSE -{851} END)"},
    {853, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
          "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
          "tb_paymentreceipts.{2762})"},
    {854, "(CASE {852} WHEN 11 THEN {848} WHEN 12 THEN {847} ELSE '' END)"},
    {855, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 52 AND tb_objectshistory.objid = "
          "tb_paymentreceipts.id )"},
    {856, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 52 AND tb_objectshistory.objid = "
          "tb_paymentreceipts.id )"},
    {857, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 52 AND "
          "tb_objectshistory.objid = tb_paymentreceipts.id )"},
    {832, "(SELECT tb_paymentdocumentdata.recipient_from_parent FROM tb_paymentdocumentdata WHERE "
          "tb_paymentdocumentdata.id = tb_remittanceforms.{792})"},
    {824, "(CASE {823} != 0 AND {832} WHEN 0 THEN (SELECT tb_paymentdocumentdata.recipient FROM "
          "tb_paymentdocumentdata WHERE tb_paymentdocumentdata.id = tb_remittanceforms.{792}) ELSE (CASE "
          "WHEN EXISTS(SELECT * FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {823}) THEN "
          "(SELECT {285} FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {823} LIMIT 0, 1) WHEN "
          "EXISTS(SELECT * FROM tb_rrinvoices WHERE tb_rrinvoices.{2702} = {823}) THEN (SELECT {754} FROM "
          "tb_rrinvoices WHERE tb_rrinvoices.{2702} = {823} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_margininvoices WHERE tb_margininvoices.{2702} = {823}) THEN (SELECT {552} FROM "
          "tb_margininvoices WHERE tb_margininvoices.{2702} = {823} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_receipts WHERE tb_receipts.{2702} = {823}) THEN (SELECT {512} FROM tb_receipts WHERE "
          "tb_receipts.{2702} = {823}) WHEN EXISTS(SELECT * FROM tb_crtinvoices WHERE "
          "tb_crtinvoices.{2702} = {823}) THEN (SELECT {1174} FROM tb_crtinvoices WHERE "
          "tb_crtinvoices.{2702} = {823} LIMIT 0, 1) ELSE '' END) END)"},
    {833, "(SELECT tb_paymentdocumentdata.remitter_from_parent FROM tb_paymentdocumentdata WHERE "
          "tb_paymentdocumentdata.id = tb_remittanceforms.{792})"},
    {825, "(CASE {823} != 0 AND {833} WHEN 0 THEN (SELECT tb_paymentdocumentdata.remitter FROM "
          "tb_paymentdocumentdata WHERE tb_paymentdocumentdata.id = tb_remittanceforms.{792}) ELSE (CASE "
          "WHEN EXISTS(SELECT * FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {823}) THEN "
          "(SELECT {284} FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {823} LIMIT 0, 1) WHEN "
          "EXISTS(SELECT * FROM tb_rrinvoices WHERE tb_rrinvoices.{2702} = {823}) THEN (SELECT {753} FROM "
          "tb_rrinvoices WHERE tb_rrinvoices.{2702} = {823} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_margininvoices WHERE tb_margininvoices.{2702} = {823}) THEN (SELECT {551} FROM "
          "tb_margininvoices WHERE tb_margininvoices.{2702} = {823} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_receipts WHERE tb_receipts.{2702} = {823}) THEN (SELECT {511} FROM tb_receipts WHERE "
          "tb_receipts.{2702} = {823}) WHEN EXISTS(SELECT * FROM tb_crtinvoices WHERE "
          "tb_crtinvoices.{2702} = {823}) THEN (SELECT {1173} FROM tb_crtinvoices WHERE "
          "tb_crtinvoices.{2702} = {823} LIMIT 0, 1) ELSE '' END) END)"},
    {826, "(CASE {823} != 0 WHEN 1 THEN (CASE WHEN EXISTS(SELECT * FROM tb_regularinvoices WHERE "
          "tb_regularinvoices.{2702} = {823}) THEN (SELECT tb_basicdocumentdata.serial_no FROM "
          "tb_regularinvoices, tb_basicdocumentdata WHERE tb_regularinvoices.{2702} = {823} AND "
          "tb_regularinvoices.{2762} = tb_basicdocumentdata.id LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_rrinvoices WHERE tb_rrinvoices.{2702} = {823}) THEN (SELECT tb_basicdocumentdata.serial_no "
          "FROM tb_rrinvoices, tb_basicdocumentdata WHERE tb_rrinvoices.{2702} = {823} AND "
          "tb_rrinvoices.{2762} = tb_basicdocumentdata.id LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_margininvoices WHERE tb_margininvoices.{2702} = {823}) THEN (SELECT "
          "tb_basicdocumentdata.serial_no FROM tb_margininvoices, tb_basicdocumentdata WHERE "
          "tb_margininvoices.{2702} = {823} AND tb_margininvoices.{2762} = tb_basicdocumentdata.id LIMIT "
          "0, 1) WHEN EXISTS(SELECT * FROM tb_receipts WHERE tb_receipts.{2702} = {823}) THEN (SELECT "
          "tb_basicdocumentdata.serial_no FROM tb_receipts, tb_basicdocumentdata WHERE tb_receipts.{2702} "
          "= {823} AND tb_receipts.{2762} = tb_basicdocumentdata.id LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_crtinvoices WHERE tb_crtinvoices.{2702} = {823}) THEN (SELECT tb_basicdocumentdata.serial_no "
          "FROM tb_crtinvoices, tb_basicdocumentdata WHERE tb_crtinvoices.{2702} = {823} AND "
          "tb_crtinvoices.{2762} = tb_basicdocumentdata.id LIMIT 0, 1) ELSE '' END) ELSE '' END)"},
    {827, "(SELECT tb_basicdocumentdata.agreement FROM tb_basicdocumentdata WHERE tb_basicdocumentdata.id "
          "= tb_remittanceforms.{2762})"},
    {834, "(SELECT tb_paymentdocumentdata.amount_from_parent FROM tb_paymentdocumentdata WHERE "
          "tb_paymentdocumentdata.id = tb_remittanceforms.{792})"},
    {828, "(CASE {823} != 0 AND {834} WHEN 0 THEN (SELECT tb_paymentdocumentdata.amount FROM "
          "tb_paymentdocumentdata WHERE tb_paymentdocumentdata.id = tb_remittanceforms.{792}) ELSE (CASE "
          "WHEN EXISTS(SELECT * FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {823}) THEN "
          "(SELECT ABS({286}) FROM tb_regularinvoices WHERE tb_regularinvoices.{2702} = {823} LIMIT 0, 1) "
          "WHEN EXISTS(SELECT * FROM tb_rrinvoices WHERE tb_rrinvoices.{2702} = {823}) THEN (SELECT "
          "ABS({744}) FROM tb_rrinvoices WHERE tb_rrinvoices.{2702} = {823} LIMIT 0, 1) WHEN EXISTS(SELECT "
          "* FROM tb_margininvoices WHERE tb_margininvoices.{2702} = {823}) THEN (SELECT ABS({553}) FROM "
          "tb_margininvoices WHERE tb_margininvoices.{2702} = {823} LIMIT 0, 1) WHEN EXISTS(SELECT * FROM "
          "tb_receipts WHERE tb_receipts.{2702} = {823}) THEN (SELECT ABS({513}) FROM tb_receipts WHERE "
          "tb_receipts.{2702} = {823}) WHEN EXISTS(SELECT * FROM tb_crtinvoices WHERE "
          "tb_crtinvoices.{2702} = {823}) THEN (SELECT ABS({1175}) FROM tb_crtinvoices WHERE "
          "tb_crtinvoices.{2702} = {823} LIMIT 0, 1) ELSE 0.0 END) END)"},
    {829, "(CASE (SELECT tb_remittanceformdata.transaction_type FROM tb_remittanceformdata WHERE "
          "tb_remittanceformdata.id = tb_remittanceforms.{822}) WHEN 0 THEN {828} ELSE -{828} END)"},
    {830, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
          "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
          "tb_remittanceforms.{2762})"},
    {831, "(CASE (SELECT tb_remittanceformdata.transaction_type FROM tb_remittanceformdata WHERE "
          "tb_remittanceformdata.id = tb_remittanceforms.{822}) WHEN 0 THEN {825} ELSE {824} END)"},
    {835, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.created_by AND tb_objectshistory.objtype = 51 AND tb_objectshistory.objid = "
          "tb_remittanceforms.id )"},
    {836, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
          "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 51 AND tb_objectshistory.objid = "
          "tb_remittanceforms.id )"},
    {837, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 51 AND "
          "tb_objectshistory.objid = tb_remittanceforms.id )"},
    {1587, "(CASE (tb_inventorydocumentdata.order_id != 0) WHEN 1 THEN (CASE EXISTS(SELECT * FROM tb_orders "
           "WHERE tb_orders.id == tb_inventorydocumentdata.order_id) WHEN 1 THEN (SELECT "
           "tb_basicdocumentdata.serial_no FROM tb_basicdocumentdata, tb_orders WHERE "
           "tb_basicdocumentdata.id = tb_orders.{2762} AND tb_orders.id = tb_inventorydocumentdata.order_id "
           ") ELSE '' END)ELSE '' END)"},
    {1680, "(SELECT tb_gdndata.calculation_mode FROM tb_gdndata WHERE tb_gdndata.id = tb_gdns.{1662})"},
    {1619, "(SELECT tb_gdndata.discount_type FROM tb_gdndata WHERE tb_gdndata.id = tb_gdns.{1662})"},
    {1618, "(CASE {1619} WHEN 3 THEN (SELECT tb_products.discount FROM tb_products WHERE tb_products.id = "
           "tb_gdnrecords.product)  WHEN 1 THEN (SELECT tb_customers.discount FROM tb_customers, "
           "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND tb_gdns.{2762} "
           "= tb_basicdocumentdata.id)  WHEN 0 THEN (0.0)  ELSE (SELECT tb_gdndata.discount FROM tb_gdndata "
           "WHERE tb_gdns.{1662} = tb_gdndata.id)  END)"},
    {1615, "(SELECT NETVALUE(tb_gdndata.calculation_mode, tb_products.calc_by, tb_products.net_price, "
           "tb_products.gross_price, tb_products.tax_rate, tb_productquantities.value, {1618}, "
           "tb_products.price_resolution) FROM tb_products, tb_productquantities, tb_gdndata WHERE "
           "tb_gdnrecords.product = tb_products.id AND tb_gdnrecords.quantity = tb_productquantities.id AND "
           "tb_gdndata.id = tb_gdns.{1662})"},
    {1616, "(SELECT TAXAMOUNT(tb_gdndata.calculation_mode, tb_products.calc_by, tb_products.net_price, "
           "tb_products.gross_price, tb_products.tax_rate, tb_productquantities.value, {1618}, "
           "tb_products.price_resolution) FROM tb_products, tb_productquantities, tb_gdndata WHERE "
           "tb_gdnrecords.product = tb_products.id AND tb_gdnrecords.quantity = tb_productquantities.id AND "
           "tb_gdndata.id = tb_gdns.{1662})"},
    {1617, "(SELECT GROSSVALUE(tb_gdndata.calculation_mode, tb_products.calc_by, tb_products.net_price, "
           "tb_products.gross_price, tb_products.tax_rate, tb_productquantities.value, {1618}, "
           "tb_products.price_resolution) FROM tb_products, tb_productquantities, tb_gdndata WHERE "
           "tb_gdnrecords.product = tb_products.id AND tb_gdnrecords.quantity = tb_productquantities.id AND "
           "tb_gdndata.id = tb_gdns.{1662})"},
    {1620, "(CASE {1680} WHEN 2 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
           "tb_products WHERE tb_products.id = tb_gdnrecords.product)) ELSE PRICETOCSVVALUE((SELECT "
           "tb_products.net_price FROM tb_products WHERE tb_products.id = tb_gdnrecords.product), (SELECT "
           "tb_products.price_resolution FROM tb_products WHERE tb_products.id = tb_gdnrecords.product)) "
           "END)"},
    {1621, "(CASE {1680} WHEN 1 THEN PRICETOCSVVALUE(0, (SELECT tb_products.price_resolution FROM "
           "tb_products WHERE tb_products.id = tb_gdnrecords.product)) ELSE PRICETOCSVVALUE((SELECT "
           "tb_products.gross_price FROM tb_products WHERE tb_products.id = tb_gdnrecords.product), (SELECT "
           "tb_products.price_resolution FROM tb_products WHERE tb_products.id = tb_gdnrecords.product)) "
           "END)"},
    {1663, "(SELECT tb_customers.name FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_gdns.{2762} )"},
    {1685, "(SELECT {2550} FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_gdns.{2762} )"},
    {1664, "(SELECT tb_customers.name FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_gdns.{2762} )"},
    {1669, "{1663}"},
    {1670, "(SELECT tb_customers.address FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_gdns.{2762} )"},
    {1671, "(SELECT tb_customers.nip FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_gdns.{2762} )"},
    {1677, "{1664}"},
    {1678, "(SELECT tb_customers.address FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_gdns.{2762} )"},
    {1679, "(SELECT tb_customers.nip FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_gdns.{2762} )"},
    {1666, "(CASE (SELECT tb_gdndata.calculation_mode FROM tb_gdndata WHERE tb_gdndata.id = tb_gdns.{1662}) "
           "WHEN 3 THEN (SELECT TOTAL({1616}) FROM tb_gdnrecords WHERE tb_gdnrecords.note = tb_gdns.id) "
           "WHEN 1 THEN (SELECT TOTAL(X) FROM (SELECT NETTAXAMOUNT(TOTAL({1615}), tb_products.tax_rate) AS "
           "'X' FROM tb_gdnrecords, tb_products WHERE tb_products.id = tb_gdnrecords.product AND "
           "tb_gdnrecords.note = tb_gdns.id GROUP BY tb_products.tax_rate) ) WHEN 2 THEN (SELECT TOTAL(X) "
           "FROM (SELECT GROSSTAXAMOUNT(TOTAL({1617}), tb_products.tax_rate) AS 'X' FROM tb_gdnrecords, "
           "tb_products WHERE tb_products.id = tb_gdnrecords.product AND tb_gdnrecords.note = tb_gdns.id "
           "GROUP BY tb_products.tax_rate) ) ELSE 0.0 END)"},
    {1665, "(CASE (SELECT tb_gdndata.calculation_mode FROM tb_gdndata WHERE tb_gdndata.id = {1662}) != 2 "
           "WHEN 1 THEN (SELECT TOTAL({1615}) FROM tb_gdnrecords WHERE tb_gdnrecords.note = tb_gdns.id) "
           "ELSE (SELECT TOTAL({1617}) FROM tb_gdnrecords WHERE tb_gdnrecords.note = tb_gdns.id) - {1666} "
           "END)"},
    {1667, "(CASE (SELECT tb_gdndata.calculation_mode FROM tb_gdndata WHERE tb_gdndata.id = {1662}) != 1 "
           "WHEN 1 THEN (SELECT TOTAL({1617}) FROM tb_gdnrecords WHERE tb_gdnrecords.note = tb_gdns.id) "
           "ELSE {1665} + {1666} END)"},
    {1668, "(SELECT tb_currencies.iso FROM tb_currencies, tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.base_currency = tb_currencies.id AND tb_basicdocumentdata.id = "
           "tb_gdns.{2762})"},
    {1675,
     "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
     "tb_gdnrecords  WHERE tb_products.id = tb_gdnrecords.product AND tb_gdnrecords.note = tb_gdns.id)"},
    {1676, "(CASE (SELECT tb_inventorydocumentdata.accepted FROM tb_inventorydocumentdata WHERE "
           "tb_inventorydocumentdata.id = tb_gdns.{1592}) WHEN 1 THEN 1 ELSE -1 END)"},
    {1681, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 81 AND tb_objectshistory.objid = "
           "tb_gdns.id )"},
    {1682, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 81 AND tb_objectshistory.objid = "
           "tb_gdns.id )"},
    {1683, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 81 AND "
           "tb_objectshistory.objid = tb_gdns.id )"},
    {1684, "(SELECT tb_basicdocumentdata.serial_no FROM tb_basicdocumentdata WHERE tb_basicdocumentdata.id "
           "= tb_gdns.{2762})"},
    {524, "(SELECT {1684}  FROM tb_gdns, tb_basicinvoicedata WHERE tb_gdns.id = "
          "tb_basicinvoicedata.inventory_parent_id AND tb_basicinvoicedata.inventory_parent_type = 18 AND "
          "tb_basicinvoicedata.id = tb_receipts.{2702})"},
    {566, "(SELECT {1684}  FROM tb_gdns, tb_basicinvoicedata WHERE tb_gdns.id = "
          "tb_basicinvoicedata.inventory_parent_id AND tb_basicinvoicedata.inventory_parent_type = 18 AND "
          "tb_basicinvoicedata.id = tb_margininvoices.{2702})"},
    {306, "(SELECT {1684}  FROM tb_gdns, tb_basicinvoicedata WHERE tb_gdns.id = "
          "tb_basicinvoicedata.inventory_parent_id AND tb_basicinvoicedata.inventory_parent_type = 18 AND "
          "tb_basicinvoicedata.id = tb_regularinvoices.{2702})"},
    {1713, "(SELECT tb_customers.name FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_grns.{2762} )"},
    {1726, "(SELECT {2550} FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_grns.{2762} )"},
    {1714, "{1713}"},
    {1715, "(SELECT tb_customers.address FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_grns.{2762} )"},
    {1716, "(SELECT tb_customers.nip FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_basicdocumentdata.id = tb_grns.{2762} )"},
    {1717, "(SELECT tb_customers.name FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_grns.{2762} )"},
    {1720, "{1717}"},
    {1721, "(SELECT tb_customers.address FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_grns.{2762} )"},
    {1722, "(SELECT tb_customers.nip FROM tb_basicdocumentdata, tb_customers WHERE tb_customers.id = "
           "tb_basicdocumentdata.issuer AND tb_basicdocumentdata.id = tb_grns.{2762} )"},
    {1718, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
           "tb_grnsimplerecords  WHERE tb_products.id = tb_grnsimplerecords.product AND "
           "tb_grnsimplerecords.note = tb_grns.id)"},
    {1719, "(CASE (SELECT tb_inventorydocumentdata.accepted FROM tb_inventorydocumentdata WHERE "
           "tb_inventorydocumentdata.id = tb_grns.{1592}) WHEN 1 THEN 1 ELSE -1 END)"},
    {1727, "(SELECT tb_basicdocumentdata.serial_no FROM tb_basicdocumentdata WHERE tb_basicdocumentdata.id "
           "= tb_grns.{2762})"},
    {1723, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 84 AND tb_objectshistory.objid = "
           "tb_grns.id )"},
    {1724, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 84 AND tb_objectshistory.objid = "
           "tb_grns.id )"},
    {1725, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 84 AND "
           "tb_objectshistory.objid = tb_grns.id )"},
    {772, "(SELECT {1727}  FROM tb_grns, tb_basicinvoicedata WHERE tb_grns.id = "
          "tb_basicinvoicedata.inventory_parent_id AND tb_basicinvoicedata.inventory_parent_type = 20 AND "
          "tb_basicinvoicedata.id = tb_rrinvoices.{2702})"},
    {1569, "(SELECT (CASE tb_productquantities.value > 0.0 WHEN 1 THEN '+' ELSE '' END) || "
           "QTYVALUETOSTRING(tb_productquantities.value, tb_productquantities.resolution, 1, "
           "tb_productquantities.is_decimal) FROM tb_productquantities WHERE tb_productquantities.id = "
           "tb_stockitemevents.quantity_change)"},
    {1570, "(SELECT (CASE tb_productquantities.value > 0.0 WHEN 1 THEN '+' ELSE '' END) || "
           "QTYVALUETOSTRING(tb_productquantities.value, tb_productquantities.resolution, 1, "
           "tb_productquantities.is_decimal) FROM tb_productquantities WHERE tb_productquantities.id = "
           "tb_stockitemevents.updated_quantity)"},
    {1572, "(SELECT (CASE tb_stockitemevents.order_id != 0  WHEN 1 THEN  (SELECT tb_customers.name FROM "
           "tb_customers, tb_basicdocumentdata, tb_orders WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_orders.{2762} = tb_basicdocumentdata.id AND tb_orders.id "
           "= tb_stockitemevents.order_id)  ELSE  (CASE tb_stockitemevents.supply != 0  WHEN 1 THEN  "
           "(SELECT tb_customers.name FROM tb_customers, tb_basicdocumentdata, tb_supplies WHERE "
           "tb_customers.id = tb_basicdocumentdata.recipient AND tb_supplies.{2762} = "
           "tb_basicdocumentdata.id AND tb_supplies.id = tb_stockitemevents.supply)  ELSE  (CASE "
           "tb_stockitemevents.document_type != 0  WHEN 1 THEN  (CASE tb_stockitemevents.document_type IN "
           "(1, 2, 6, 8)  WHEN 1 THEN  (SELECT {287} FROM tb_regularinvoices WHERE tb_regularinvoices.id = "
           "tb_stockitemevents.document_id )  ELSE  (CASE tb_stockitemevents.document_type = 3  WHEN 1 THEN "
           " (SELECT {734} FROM tb_rrinvoices WHERE tb_rrinvoices.id = tb_stockitemevents.document_id )  "
           "ELSE  (CASE tb_stockitemevents.document_type = 9  WHEN 1 THEN  (SELECT {557} FROM "
           "tb_margininvoices WHERE tb_margininvoices.id = tb_stockitemevents.document_id )  ELSE  (CASE "
           "tb_stockitemevents.document_type = 7  WHEN 1 THEN  (SELECT {517} FROM tb_receipts WHERE "
           "tb_receipts.id = tb_stockitemevents.document_id )  ELSE  (CASE tb_stockitemevents.document_type "
           "IN (20, 21)  WHEN 1 THEN  (SELECT {1714} FROM tb_grns WHERE tb_grns.id = "
           "tb_stockitemevents.document_id )  ELSE  (CASE tb_stockitemevents.document_type IN (18, 19)  "
           "WHEN 1 THEN  (SELECT {1669} FROM tb_gdns WHERE tb_gdns.id = tb_stockitemevents.document_id )  "
           "ELSE ''  END  )  END  )  END  )  END  )  END  )  END  )  ELSE ''  END  )  END  )  END ) ) "},
    {1574, "(SELECT (CASE tb_stockitemevents.supply_source_type == 24  WHEN 1 THEN  (SELECT "
           "tb_customers.name FROM tb_customers, tb_basicdocumentdata, tb_supplies WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_supplies.{2762} = tb_basicdocumentdata.id AND "
           "tb_supplies.id = tb_stockitemevents.supply_source_id)  ELSE (CASE "
           "tb_stockitemevents.supply_source_type == 20  WHEN 1 THEN  (SELECT tb_customers.name FROM "
           "tb_customers, tb_basicdocumentdata, tb_grns WHERE tb_customers.id = "
           "tb_basicdocumentdata.recipient AND tb_grns.{2762} = tb_basicdocumentdata.id AND tb_grns.id = "
           "tb_stockitemevents.supply_source_id)  ELSE ''  END  )  END  )  ) "},
    {1787, "(SELECT tb_basicinvoicedata.discount_type FROM tb_basicinvoicedata WHERE tb_basicinvoicedata.id "
           "= tb_fiscalreceipts.{2702})"},
    {1788, "(CASE {1787} WHEN 3 THEN (SELECT tb_products.discount FROM tb_products WHERE tb_products.id = "
           "tb_fiscalreceiptrecords.product)  WHEN 1 THEN (SELECT tb_customers.discount FROM tb_customers, "
           "tb_basicdocumentdata WHERE tb_customers.id = tb_basicdocumentdata.recipient AND "
           "tb_fiscalreceipts.{2762} = tb_basicdocumentdata.id)  WHEN 0 THEN (0.0)  ELSE (SELECT "
           "tb_basicinvoicedata.discount FROM tb_basicinvoicedata WHERE tb_fiscalreceipts.{2702} = "
           "tb_basicinvoicedata.id)  END)"},
    {1786, "(SELECT GROSSVALUE(tb_basicinvoicedata.calculation_mode, tb_products.calc_by, "
           "tb_products.net_price, tb_products.gross_price, tb_products.tax_rate, "
           "tb_productquantities.value, {1788}, tb_products.price_resolution) FROM tb_products, "
           "tb_productquantities, tb_basicinvoicedata WHERE tb_fiscalreceiptrecords.product = "
           "tb_products.id AND tb_fiscalreceiptrecords.quantity = tb_productquantities.id AND "
           "tb_basicinvoicedata.id = tb_fiscalreceipts.{2702})"},
    {1789, "PRICETOCSVVALUE((SELECT tb_products.gross_price FROM tb_products WHERE tb_products.id = "
           "tb_fiscalreceiptrecords.product), (SELECT tb_products.price_resolution FROM tb_products WHERE "
           "tb_products.id = tb_fiscalreceiptrecords.product))"},
    {1766, "((SELECT tb_basicdocumentdata.date_of_issue FROM tb_basicdocumentdata WHERE "
           "tb_basicdocumentdata.id = tb_fiscalreceipts.{2762} )  +  (SELECT tb_fiscalreceiptdata.time FROM "
           "tb_fiscalreceiptdata WHERE tb_fiscalreceiptdata.id = tb_fiscalreceipts.{1762} ) )"},
    {1764, "(SELECT TOTAL(X) FROM (SELECT GROSSTAXAMOUNT(TOTAL({1786}), tb_products.tax_rate) AS 'X' FROM "
           "tb_fiscalreceiptrecords, tb_products WHERE tb_products.id = tb_fiscalreceiptrecords.product AND "
           "tb_fiscalreceiptrecords.receipt = tb_fiscalreceipts.id GROUP BY tb_products.tax_rate))"},
    {1763, "(SELECT TOTAL({1786}) FROM tb_fiscalreceiptrecords WHERE tb_fiscalreceiptrecords.receipt = "
           "tb_fiscalreceipts.id)"},
    {1768, "(SELECT tb_fiscalreceiptdata.invoice_id FROM tb_fiscalreceiptdata WHERE tb_fiscalreceiptdata.id "
           "= tb_fiscalreceipts.{1762})"},
    {1769, "(SELECT tb_fiscalreceiptdata.invoice_object_type FROM tb_fiscalreceiptdata WHERE "
           "tb_fiscalreceiptdata.id = tb_fiscalreceipts.{1762})"},
    {1767, "(CASE {1768} != 0 AND {1769} = 28 WHEN 1 THEN (SELECT tb_basicdocumentdata.serial_no FROM "
           "tb_basicdocumentdata, tb_regularinvoices WHERE tb_regularinvoices.id = {1768} AND "
           "tb_basicdocumentdata.id = tb_regularinvoices.{2762} ) ELSE '' END)"},
    {1765, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
           "tb_fiscalreceiptrecords  WHERE tb_products.id = tb_fiscalreceiptrecords.product AND "
           "tb_fiscalreceiptrecords.receipt = tb_fiscalreceipts.id)"},
    {1770, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 86 AND tb_objectshistory.objid = "
           "tb_fiscalreceipts.id )"},
    {1771, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 86 AND tb_objectshistory.objid = "
           "tb_fiscalreceipts.id )"},
    {1772, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 86 AND "
           "tb_objectshistory.objid = tb_fiscalreceipts.id )"},
    {2238, "(CASE (tb_supplyitems.accepted_quantity = 0 OR (SELECT tb_productquantities.value FROM "
           "tb_productquantities WHERE tb_productquantities.id = tb_supplyitems.quantity) = 0) WHEN 1 THEN "
           "-1 ELSE (CASE tb_supplyitems.accepted_quantity < (SELECT tb_productquantities.value FROM "
           "tb_productquantities WHERE tb_productquantities.id = tb_supplyitems.quantity) WHEN 1 THEN 0 "
           "ELSE 1 END) END )"},
    {2253, "(SELECT REPLACE(GROUP_CONCAT(DISTINCT tb_products.name), ',', '\r\n')  FROM tb_products, "
           "tb_supplyitems  WHERE tb_products.id = tb_supplyitems.product AND tb_supplyitems.supply = "
           "tb_supplies.id)"},
    {2255, "(SELECT COUNT(tb_supplyitems.id) FROM tb_supplyitems WHERE tb_supplyitems.supply = "
           "tb_supplies.id)"},
    {2254, "(CASE ({2255} = 0) WHEN 1 THEN -1 ELSE  CASE (NOT EXISTS(SELECT * FROM tb_supplyitems WHERE "
           "tb_supplyitems.supply = tb_supplies.id AND {2238} != 1 )) WHEN 1 THEN 1 ELSE  CASE (NOT "
           "EXISTS(SELECT * FROM tb_supplyitems WHERE tb_supplyitems.supply = tb_supplies.id AND {2238} = 1 "
           ")) WHEN 1 THEN -1 ELSE 0 END END END )"},
    {2257, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 99 AND tb_objectshistory.objid = "
           "tb_supplies.id )"},
    {2258, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 99 AND tb_objectshistory.objid = "
           "tb_supplies.id )"},
    {2259, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 99 AND "
           "tb_objectshistory.objid = tb_supplies.id )"},
    {2295, "(SELECT COUNT(tb_pricelistitems.id) FROM tb_pricelistitems WHERE tb_pricelistitems.price_list = "
           "tb_pricelists.id )"},
    {156, "EXISTS (SELECT * FROM tb_objects WHERE tb_objects.sessionid == tb_sessions.sessionid)"},
    {2405, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.created_by AND tb_objectshistory.objtype = 108 AND tb_objectshistory.objid = "
           "tb_stocktakings.id )"},
    {2406, "(SELECT tb_users.signature  FROM tb_users, tb_objectshistory  WHERE tb_users.id = "
           "tb_objectshistory.modified_by AND tb_objectshistory.objtype = 108 AND tb_objectshistory.objid = "
           "tb_stocktakings.id )"},
    {2407, "(SELECT {30}  FROM tb_objectshistory  WHERE tb_objectshistory.objtype = 108 AND "
           "tb_objectshistory.objid = tb_stocktakings.id )"},
    {1520, "(SELECT tb_productquantities.value FROM tb_productquantities WHERE tb_productquantities.id = "
           "tb_stockitems.min_inventory )"},
    {1521, "(SELECT tb_productquantities.value FROM tb_productquantities WHERE tb_productquantities.id = "
           "tb_stockitems.min_total )"},
    {1522, "(SELECT tb_productquantities.value FROM tb_productquantities WHERE tb_productquantities.id = "
           "tb_stockitems.min_available )"},
};

} // namespace

// Hands out the rows in table order, which is not id order: 2550 is followed by 489, and 491 comes
// after 499. A caller therefore cannot binary search by id, and sorting the rows would break the
// insertion order. For example, 499 is "({497} - {498})" and 497 is "({490} + {496})", so 490 and
// 496 must be handled first, then 497 and 498, then 499. Some placeholders, such as {2762}, {2702}
// and {30}, have no row here, so this span alone cannot resolve them. Rows 302, 562, 755 and 1184
// carry empty text, which a caller has to expect.
std::span<const TComputedField> ComputedFields()
{
    // The array converts to a span that takes its length from the array type, so adding or
    // removing a row needs no count to be updated. Nothing is copied: the span points at the array
    // itself, which has static storage duration, so the view stays valid after the return and for
    // the rest of the program. The elements are const, so callers can read them from several
    // threads without a lock.
    return Fields;
}

} // namespace Gxserverdatabase
