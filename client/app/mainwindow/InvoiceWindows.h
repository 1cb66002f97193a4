#pragma once

#include "client/commons/factories/RegisteredDocumentEditor.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <cstdint>
#include <memory>

class QWidget;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Clientdictionaries {
class TCustomersListViewWnd;
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientinvoicelists {
class TInvoicesListWnd;
} // namespace Clientinvoicelists

namespace Clientsales {
class TRegularInvoiceWnd;
} // namespace Clientsales

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Velmocommons {
class TObjectEditor;
} // namespace Velmocommons

// The invoice windows the main window opens: the regular invoice window (VAT, VAT MP, pro forma,
// internal), made at first use with its products pick and customers pick and kept for the run,
// new invoices made by the document factory and shown in it, stored ones opened in it by kind and
// id, and the invoices list's hooks for both. Kinds without a window yet are ignored. The editors
// and the connection are the caller's and outlive this object. GUI thread only; the windows'
// failures pass through.
namespace Velmocommons {

class TInvoiceWindows
{
public:
    // productEditor, customerEditor: the dictionaries' editors the pick windows add through;
    // customersView: the customers list's view dialog; owner: the windows' parent.
    TInvoiceWindows(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                    TObjectEditor& productEditor, TObjectEditor& customerEditor,
                    Clientdictionaries::TCustomersListViewWnd& customersView, QWidget& owner);
    ~TInvoiceWindows();
    TInvoiceWindows(const TInvoiceWindows&) = delete;
    TInvoiceWindows& operator=(const TInvoiceWindows&) = delete;

    static bool HasWindowForKind(std::uint32_t kind);
    // A new invoice of the kind (written back: the window may change it), as a duplicate when
    // asked, over caller; its id, 0 when it was not saved or the kind has no window.
    std::uint32_t NewInvoice(Gxdataspace::TDocumentType& kind, bool duplicate, QWidget& caller);
    // The stored invoice in its kind's window over caller; true when the window saved it.
    bool EditInvoice(std::uint32_t kind, std::uint32_t id, QWidget& caller);
    // Sets the list's new-document and open hooks to these windows; before the list's texts are
    // loaded, which enable its new-document button.
    void Bind(Clientinvoicelists::TInvoicesListWnd& list);

    Clientsales::TRegularInvoiceWnd& RegularInvoiceWnd();

private:
    bool EditNew(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode);

    Clientcommons::TServerConnection& FConnection;
    Clientsettings::TMySettings& FSettings;
    QWidget& FOwner;
    Clientcommons::TRegisteredDocumentEditor FEditor;
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> FProductsPick;
    std::unique_ptr<Clientdictionaries::TCustomersPickWnd> FCustomersPick;
    std::unique_ptr<Clientsales::TRegularInvoiceWnd> FRegularInvoiceWnd;
    // The window that asked for the invoice being made, for the editor's modal parent.
    QWidget* FCaller = nullptr;
};

} // namespace Velmocommons
