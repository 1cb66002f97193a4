/*
 * Puts the number field and the items grid into a sale form's places and ties them to the base
 * window. The number field is made first, then the grid, which goes into FItemsGrid as the issuer
 * frame goes into FIssuerFrame. From then on an edit of the amounts refreshes the payment state, a
 * changed purchaser reaches the grid, and a number search ends in PickDuplicateSource. The caller
 * gets both frames back for its own wiring.
 */
#include "client/sales/editor/InvoiceBaseWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/TabOrder.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datamodel/documents/BasicInvoice.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientsales {

// Of the places only purchaser is tested for null; the number box, both layouts and the issuer are
// dereferenced or used as they come.
TSaleParts TInvoiceBaseWnd::BuildSaleParts(const TSaleFormPlaces& places, Clientcommons::TServerConnection& connection,
                                           const TSalePickers& pickers)
{
    TSaleParts parts;
    parts.serialNo = &AddNumberFrame(*places.numberLayout, *places.numberBox);
    // itemsBox becomes the Qt parent and deletes the grid, so the returned pointer is not the
    // caller's to delete.
    parts.productsGrid = new Clientdocuments::TProductsGridFrame(connection, pickers.products, Settings(), places.itemsBox);
    parts.productsGrid->setObjectName(QStringLiteral("ProductsGridFrame"));
    places.itemsLayout->addWidget(parts.productsGrid);
    Velmocommons::FollowInTabOrder(places.beforeItems, parts.productsGrid);
    FItemsGrid = parts.productsGrid;
    // The payment state follows every edit of the amounts, not only the save; a closed window's
    // document may be gone already.
    parts.productsGrid->OnSummaryChanged = [this](Clientdocuments::TProductsGridFrame&) {
        if (isVisible())
            UpdatePaymentState();
    };
    BindStockCommands(*parts.productsGrid);
    FIssuerFrame = places.issuer;

    if (Clientdictionaries::TCustomerFrame* purchaser = places.purchaser) {
        purchaser->FPickWnd = pickers.customers;
        purchaser->SetKind(Clientdictionaries::DocumentPartyKind);
        purchaser->SetShowPickButtons(pickers.customers != nullptr);
        // The handler outlives this call, so it captures the grid pointer itself and not the local
        // parts.
        Clientdocuments::TProductsGridFrame* grid = parts.productsGrid;
        purchaser->FOnCustomerChanged = [grid](Clientdictionaries::TCustomerFrame&) { grid->RecipientChanged(); };
    }
    parts.serialNo->OnSearch = [this](Clientnumbering::TSerialNoFrame&, std::uint32_t kindFilter) {
        Velmocommons::RunGuarded([this, kindFilter] { PickDuplicateSource(kindFilter); });
    };
    OfferSellerDialog(*places.issuer);
    return parts;
}

} // namespace Clientsales
