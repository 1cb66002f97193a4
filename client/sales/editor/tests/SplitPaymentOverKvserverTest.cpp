// The split payment mark offered by the save of a VAT invoice against a real kvserver on 127.0.0.1:
// a purchaser typed key by key, a product of 13,000.00 PLN net at 23 % picked (15,990.00 PLN gross)
// that the dictionary marks as annex 15 goods; Save asks, and the answer decides what the server
// stores: Enter (Yes, the default) marks the invoice, No stores it unmarked.
#include "SaleWindowOverKvserver.h"

#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/numbers/Currency.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/client/TestSeller.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Gxdataspace::TRegularInvoice;
using SalesEditorTest::TWindowHostEditor;
using Velmocommons::Currency;

class SplitPaymentOverKvserver : public SalesEditorTest::TVatInvoiceOverKvserver
{
protected:
    void StoreProductsAndSettings() override
    {
        Gxdataspace::TProduct scrap;
        ClientTest::PriceByNet(scrap, "Złom stalowy", 23.0, Currency::FromDouble(13000));
        scrap.Prop<"attachment_15">().SetValue(true);
        ConnectionTest::Seed().Save(scrap, {.dictionaryParam = 1});
        ClientTest::UseTestSeller(settings);
        settings.SeqNoMode = 2;
    }

    // The purchaser and the product, whose row takes the product's annex 15 marker.
    void TypeInvoice()
    {
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(Purchaser(), QStringLiteral("Huta „Łabędy” S.A."),
                                                           QStringLiteral("ul. Zawadzkiego 1, 44-109 Gliwice"),
                                                           QStringLiteral("7771234567")));
        ASSERT_NO_FATAL_FAILURE(SalesEditorTest::PickAllProducts(*pick, Grid(), *window, 1));
        auto& invoice = dynamic_cast<TRegularInvoice&>(*window->Object());
        ASSERT_TRUE(invoice.GetRecords()->GetRecord(0)->GetProduct()->Prop<"attachment_15">().GetValue());
    }

    // Save with the question answered; the stored invoice's id.
    std::uint32_t SaveAnswering(const GuiTest::TModalAction& answer)
    {
        TWindowHostEditor host(*window);
        host.drive = [&] {
            ASSERT_NO_FATAL_FAILURE(TypeInvoice());
            GuiTest::AnswerModals({answer});
            QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            EXPECT_FALSE(window->isVisible());
        };
        return NewDocument(host);
    }

    bool StoredMark(std::uint32_t id)
    {
        TRegularInvoice stored;
        stored.SetId(id);
        Clientcommons::TObjectStore(server.recorder).Load(stored, Clientcommons::TLoadMode::Read);
        EXPECT_EQ(stored.GetGrossTotal(), Currency::FromDouble(15990));
        return stored.InvoiceData<"split_payment">().GetValue();
    }
};

TEST_F(SplitPaymentOverKvserver, EnterTakesTheDefaultYesAndTheInvoiceIsStoredMarked)
{
    QString question;
    const std::uint32_t id = SaveAnswering([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        question = box.text();
        EXPECT_TRUE(GuiTest::SaveScreenshots(box, QStringLiteral("SplitPaymentQuestion")));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    ASSERT_GT(id, 0u);
    EXPECT_TRUE(question.contains(QStringLiteral("mechanizm podzielonej płatności"))) << question.toStdString();
    EXPECT_TRUE(StoredMark(id));
}

TEST_F(SplitPaymentOverKvserver, NoStoresTheInvoiceUnmarked)
{
    const std::uint32_t id = SaveAnswering(GuiTest::Press(QMessageBox::No));
    ASSERT_GT(id, 0u);
    EXPECT_FALSE(StoredMark(id));
}

} // namespace
