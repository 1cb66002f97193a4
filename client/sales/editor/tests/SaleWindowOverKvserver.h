#pragma once

// A sale document window over a real kvserver on 127.0.0.1, made over the products pick window and
// opened on a new document of its kind by NewInvoice through a small host editor; each test stores
// its products and settings first. GUI thread only.
#include "SaleWindowKeys.h"

#include "client/commons/factories/InvoiceFactory.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/products/Product.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace SalesEditorTest {

template <typename TWindow, Gxdataspace::TDocumentType Kind>
class TSaleWindowOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        ASSERT_TRUE(folder.isValid());
        StoreProductsAndSettings();
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TWindow>(server.recorder, settings, *pick, nullptr);
    }
    // The products the test picks, saved to the server, and the seller's settings.
    virtual void StoreProductsAndSettings() = 0;

    // A new document of the window's kind edited in the window; its id once saved, else 0.
    std::uint32_t NewDocument(TWindowHostEditor& host)
    {
        Gxdataspace::TDocumentType kind = Kind;
        const Clientcommons::TFactoryContext context{settings,
                                                     host,
                                                     ConnectionTest::Seed().Store(),
                                                     [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(),
                                                     0};
        return Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);
    }

    template <typename TChild> TChild& Part(const char* name) const
    {
        return GuiTest::Child<TChild>(*window, name);
    }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }
    Clientdictionaries::TCustomerFrame& Purchaser() const
    {
        return Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
    }

    QTemporaryDir folder;
    Companysettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TWindow> window;
};

using TVatInvoiceOverKvserver =
    TSaleWindowOverKvserver<Clientsales::TRegularInvoiceWnd, Protocol::Code(Protocol::TDocumentKind::Vat)>;

} // namespace SalesEditorTest
