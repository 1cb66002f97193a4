#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"
#include "shared/protocol/RequestLimits.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TInvoiceCycleWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomerToCycleAssignmentsFrame;
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TInvoiceCycleBase;
class TSaleDocument;
} // namespace Gxdataspace

namespace Clientdocuments {
class TProductsGridFrame;
} // namespace Clientdocuments

// The editor of one cyclic invoice definition, laid out by InvoiceCycleWnd.ui, whose object names
// are the keys of section INVOICECYCLEWND: its description, the kind it issues, the template
// document of that kind (dates, seller, payment terms, items, advanced options) and, on the second
// tab, its ordered purchasers. "Create documents" makes one new document per purchaser (or per
// ticked one) from the template and stores them all in one insert, which numbers them in the
// list's order; the cycle itself is saved only by Save. Purchasers without a name or an address are
// taken off the list on opening, with one warning. Esc ends an edit in the items grid, never the
// window. Made once and kept; GUI thread only, server requests on it, their failures shown by the
// guarded handlers and the close query.
namespace Clientsales {

class TAdvancedInvoiceWnd;

class TInvoiceCycleWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window.
    TInvoiceCycleWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                     Clientdictionaries::TProductsPickWnd& productsPick,
                     Clientdictionaries::TCustomersPickWnd& customersPick, QWidget* parent = nullptr);
    ~TInvoiceCycleWnd() override;

    // Set by the owner: refreshes the open invoices and slips lists after a generation.
    std::function<void()> RefreshLists;
    // The body size each request of a generation keeps to; the server's cap.
    std::size_t MaxRequestBytes = Protocol::MaxRequestBytes;

    void ObjectToControls(bool firstTime) override;
    bool ApplyControls(bool validate) override;
    void OnShellLoaded() override;

    // The generation of "for all purchasers" (false) and "for selected only" (true).
    void GenerateDocuments(bool selectedOnly);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::string Text(const char* key) const;
    Gxdataspace::TSaleDocument* Template() const;
    void ShowKindList();
    void VatKindSelected(int row);
    void PaymentTermsChanged();
    void UpdatePurchasersState();
    void ProductPicked(std::uint32_t productGroups);
    // The template's advanced options; the grid and the issuer follow what they changed.
    void EditAdvancedOptions();
    // The error of a refusing check, shown; false when one refused.
    bool Refuse(const char* key);

    Companysettings::TMySettings& FSettings;
    std::unique_ptr<Ui::TInvoiceCycleWnd> FUi;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    Clientdictionaries::TCustomerToCycleAssignmentsFrame* FPurchasers = nullptr;
    TAdvancedInvoiceWnd* FAdvancedWnd = nullptr;
    Gxdataspace::TInvoiceCycleBase* FCycle = nullptr;
    bool FLoading = false;
};

} // namespace Clientsales
