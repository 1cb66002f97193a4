#pragma once

// The receipt window over a real kvserver on 127.0.0.1 with one product, a tutoring hour by its
// gross price, in the dictionary. GUI thread only.
#include "SaleWindowOverKvserver.h"

#include "client/sales/editor/ReceiptWnd.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "testsupport/connection/SeedStore.h"

namespace SalesEditorTest {

class TReceiptOverKvserver : public TSaleWindowOverKvserver<Clientsales::TReceiptWnd, Gxdataspace::TReceipt::Kind>
{
protected:
    void StoreProductsAndSettings() override
    {
        Gxdataspace::TProduct product;
        product.Prop<"name">().SetValue("Korepetycje z matematyki");
        product.Prop<"unit_type">().SetValue("godz.");
        product.Prop<"calc_by">().SetValue(2u);
        product.Prop<"gross_price">().SetValue(Velmocommons::Currency::FromScaled(8050 * 100));
        product.RecalculateDependentPrice();
        CompleteProduct(product);
        ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        settings.SellerName = "Ewa Łęcka – usługi edukacyjne";
        settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
        settings.SellerNIP = "1234563218";
        settings.SeqNoMode = 2;
    }
    // What a test adds to the product before it is stored.
    virtual void CompleteProduct(Gxdataspace::TProduct&) {}
};

} // namespace SalesEditorTest
