#pragma once

class QBoxLayout;
class QWidget;

namespace Clientdictionaries {
class TCustomerFrame;
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientnumbering {
class TSerialNoFrame;
} // namespace Clientnumbering

namespace Clientdocuments {
class TIssuerFrame;
} // namespace Clientdocuments

namespace Clientdocuments {
class TProductsGridFrame;
} // namespace Clientdocuments

// What the sale windows' forms share: the places of the number field and the items grid, and the
// party frames, under the same object names in each form.
namespace Clientsales {

struct TSaleFormPlaces
{
    QWidget* numberBox = nullptr;
    QBoxLayout* numberLayout = nullptr;
    QWidget* itemsBox = nullptr;
    QBoxLayout* itemsLayout = nullptr;
    // The control the items grid follows in the tab order.
    QWidget* beforeItems = nullptr;
    Clientdocuments::TIssuerFrame* issuer = nullptr;
    Clientdictionaries::TCustomerFrame* purchaser = nullptr;
};

// The caller's pickers; customers may be null (no purchaser pick).
struct TSalePickers
{
    Clientdictionaries::TProductsPickWnd& products;
    Clientdictionaries::TCustomersPickWnd* customers = nullptr;
};

// The frames made into the form's places, owned by the form.
struct TSaleParts
{
    Clientnumbering::TSerialNoFrame* serialNo = nullptr;
    Clientdocuments::TProductsGridFrame* productsGrid = nullptr;
};

template <class TForm>
TSaleFormPlaces SaleFormPlacesOf(TForm& form)
{
    return {form.GBInvoice,          form.SerialNoLayout, form.GBItems,       form.ItemsLayout,
            form.CBDelayedOwnership, form.IssuerFrame,    form.PurchaserFrame};
}

} // namespace Clientsales
