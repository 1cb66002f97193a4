#include "client/app/mainwindow/InvoiceWindows.h"

#include "client/commons/clones/InvoiceClones.h"
#include "client/commons/connection/ServerConnection.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/invoicelists/windows/InvoicesPickWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>
#include <array>

namespace Velmocommons {

namespace {

using Protocol::Code;
using Protocol::TDocumentKind;

// The kinds the regular invoice window edits.
constexpr std::array<std::uint32_t, 4> RegularInvoiceKinds{
    Code(TDocumentKind::Vat), Code(TDocumentKind::VatMp), Code(TDocumentKind::ProForma),
    Code(TDocumentKind::Internal)};

// Gives the window its modal parent and the object for one showing, also when it raises.
class TShowingScope
{
public:
    TShowingScope(Clientsales::TRegularInvoiceWnd& window, QWidget* caller, Datacore::TBasicDataObject& object)
        : FWindow(window)
    {
        FWindow.InitializeDynamicPopup(caller);
        FWindow.FExternalObject = &object;
        FWindow.FObjectId = object.GetId();
        FWindow.FLoadReadOnly = false;
    }
    ~TShowingScope()
    {
        FWindow.FExternalObject = nullptr;
        FWindow.UninitializeDynamicPopup();
    }
    TShowingScope(const TShowingScope&) = delete;
    TShowingScope& operator=(const TShowingScope&) = delete;

private:
    Clientsales::TRegularInvoiceWnd& FWindow;
};

} // namespace

TInvoiceWindows::TInvoiceWindows(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                                 TObjectEditor& productEditor, TObjectEditor& customerEditor,
                                 Clientdictionaries::TCustomersListViewWnd& customersView, QWidget& owner)
    : FConnection(connection)
    , FSettings(settings)
    , FOwner(owner)
    , FProductsPick(std::make_unique<Clientdictionaries::TProductsPickWnd>(connection, productEditor))
    , FCustomersPick(std::make_unique<Clientdictionaries::TCustomersPickWnd>(connection, customerEditor, customersView))
    , FRegularInvoiceWnd(std::make_unique<Clientsales::TRegularInvoiceWnd>(connection, settings, *FProductsPick,
                                                                          FCustomersPick.get(), nullptr))
{
    FEditor.RegisterWindow(Gxdataspace::TRegularInvoice::TypeId,
                           [this](Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) {
                               return EditNew(object, mode);
                           });
    FRegularInvoiceWnd->PickStoredDocument =
        [this](std::uint32_t kindFilter) -> std::optional<Clientsales::TStoredDocument> {
        Clientinvoicelists::TInvoicesPickWnd& pick = InvoicesPick();
        pick.DocumentKinds.clear();
        for (std::uint32_t kind = 1; kind <= 25; ++kind) {
            if ((kindFilter & (1u << kind)) != 0) {
                pick.DocumentKinds.insert(kind);
            }
        }
        const std::optional<Clientinvoicelists::TPickedInvoice> picked = pick.PickInvoice(*FRegularInvoiceWnd);
        if (!picked) {
            return std::nullopt;
        }
        return Clientsales::TStoredDocument{picked->kind, picked->id};
    };
}

TInvoiceWindows::~TInvoiceWindows() = default;

bool TInvoiceWindows::HasWindowForKind(std::uint32_t kind)
{
    return std::ranges::find(RegularInvoiceKinds, kind) != RegularInvoiceKinds.end();
}

Clientsales::TRegularInvoiceWnd& TInvoiceWindows::RegularInvoiceWnd()
{
    return *FRegularInvoiceWnd;
}

bool TInvoiceWindows::EditNew(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode)
{
    Clientsales::TRegularInvoiceWnd& window = RegularInvoiceWnd();
    const TShowingScope showing(window, FCaller != nullptr ? FCaller : &FOwner, object);
    window.SetEditMode(static_cast<int>(mode));
    return window.exec() == QDialog::Accepted;
}

Clientcommons::TFactoryContext TInvoiceWindows::FactoryContext()
{
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    return {FSettings, FEditor, Clientcommons::CompanyCountryRule(), &Gxdataspace::Currencies(),
            user ? static_cast<std::uint32_t>(user->CustomerAssistant) : 0};
}

template <typename TWork> auto TInvoiceWindows::WithCaller(QWidget& caller, TWork work)
{
    FCaller = &caller;
    struct TCallerReset
    {
        QWidget*& caller;
        ~TCallerReset() { caller = nullptr; }
    } const reset{FCaller};
    return work();
}

std::uint32_t TInvoiceWindows::NewInvoice(Gxdataspace::TDocumentType& kind, bool duplicate, QWidget& caller)
{
    if (!HasWindowForKind(kind)) {
        return 0;
    }
    return WithCaller(caller, [&] {
        return Clientcommons::NewInvoice(kind, duplicate, nullptr, nullptr, FactoryContext());
    });
}

std::uint32_t TInvoiceWindows::CloneInvoice(std::uint32_t typeId, std::uint32_t id, Gxdataspace::TDocumentType& kind,
                                            const Clientcommons::TCloneChoice& choice, QWidget& caller)
{
    return WithCaller(caller, [&] { return Clientcommons::CloneInvoice(typeId, id, kind, choice, FactoryContext()); });
}

bool TInvoiceWindows::EditInvoice(std::uint32_t kind, std::uint32_t id, QWidget& caller)
{
    return HasWindowForKind(kind) && RegularInvoiceWnd().EditObject(caller, id);
}

Clientinvoicelists::TInvoicesPickWnd& TInvoiceWindows::InvoicesPick()
{
    if (FInvoicesPick == nullptr) {
        FInvoicesPick = std::make_unique<Clientinvoicelists::TInvoicesPickWnd>(FConnection);
    }
    return *FInvoicesPick;
}

void TInvoiceWindows::Bind(Clientinvoicelists::TInvoicesListWnd& list)
{
    list.NewDocument = [this, &list](Gxdataspace::TDocumentType& kind) { return NewInvoice(kind, false, list); };
    list.OpenDocument = [this, &list](std::uint32_t kind, std::uint32_t id) { return EditInvoice(kind, id, list); };
    list.CloneDocument = [this, &list](const Clientinvoicelists::TListedDocument& document,
                                       Gxdataspace::TDocumentType& kind, const Clientcommons::TCloneChoice& choice) {
        return CloneInvoice(document.typeId, document.id, kind, choice, list);
    };
}

} // namespace Velmocommons
