#include "client/dictionaries/rules/ListDocuments.h"

#include "client/commons/documentfactories/FiscalReceiptFactories.h"
#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/documentfactories/PaymentDocumentFactories.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>

namespace Clientdictionaries {

namespace {

using namespace Gxdataspace;
using F = TListDocumentFactory;
using D = Clientcommons::TDepartment;
using Kind = Protocol::TDocumentKind;

constexpr TDocumentType K(Kind kind)
{
    return Protocol::Code(kind);
}

constexpr std::string_view Invoices = "InvoicesListWnd";
constexpr std::string_view Notes = "InventoryDocumentsListWnd";

constexpr TListDocument NewVAT{"ANewVAT", K(Kind::Vat), F::Invoice, D::Invoicing, TRegularInvoice::TypeId,
                               Invoices};
constexpr TListDocument NewVATMP{"ANewVATMP",  K(Kind::VatMp),          F::Invoice,
                                 D::Invoicing, TRegularInvoice::TypeId, Invoices};
constexpr TListDocument NewVATRR{"ANewVATRR",  TRRInvoice::Kind,   F::Invoice,
                                 D::Invoicing, TRRInvoice::TypeId, Invoices};
constexpr TListDocument NewCrt{"ANewCrt",    TCrtInvoice::Kind,   F::Invoice,
                               D::Invoicing, TCrtInvoice::TypeId, Invoices};
constexpr TListDocument NewProForma{"ANewProForma", K(Kind::ProForma),       F::Invoice,
                                    D::Invoicing,   TRegularInvoice::TypeId, Invoices};
constexpr TListDocument NewReceipt{"ANewReceipt", TReceipt::Kind,   F::Invoice,
                                   D::Invoicing,  TReceipt::TypeId, Invoices};
constexpr TListDocument NewInternal{"ANewInternal", K(Kind::Internal),       F::Invoice,
                                    D::Invoicing,   TRegularInvoice::TypeId, Invoices};
constexpr TListDocument NewMargin{"ANewMargin", TMarginInvoice::Kind,   F::Invoice,
                                  D::Invoicing, TMarginInvoice::TypeId, Invoices};
constexpr TListDocument NewKP{"ANewKP",     KindCashReceived,        F::PaymentDocument,
                              D::Invoicing, TPaymentReceipt::TypeId, "SlipsListWnd"};
constexpr TListDocument NewKW{"ANewKW",     KindCashPaidOut,         F::PaymentDocument,
                              D::Invoicing, TPaymentReceipt::TypeId, "SlipsListWnd"};
constexpr TListDocument NewRemittance{"ANewRemittance", KindRemittance,          F::PaymentDocument,
                                      D::Invoicing,     TRemittanceForm::TypeId, "SlipsListWnd"};
constexpr TListDocument NewReminder{"ANewReminder", K(Kind::Reminder), F::Reminder,
                                    D::Vindication, TReminder::TypeId, "RemindersListWnd"};
constexpr TListDocument NewDemand{"ANewDemand",   K(Kind::Demand),   F::Reminder,
                                  D::Vindication, TReminder::TypeId, "RemindersListWnd"};
constexpr TListDocument NewInterestNote{"ANewInterestNote", K(Kind::InterestNote), F::InterestNote,
                                        D::Vindication,     TInterestNote::TypeId, "InterestNotesListWnd"};
constexpr TListDocument NewAccountingNote{"ANewAccountingNote",    K(Kind::AccountingNote),
                                          F::AccountingNote,       D::Accountance,
                                          TAccountingNote::TypeId, "AccountingNotesListWnd"};
constexpr TListDocument NewGDN{"ANewGDN",    TGoodsDispatchedNote::Kind,   F::DispatchedNote,
                               D::Inventory, TGoodsDispatchedNote::TypeId, Notes};
constexpr TListDocument NewGDNCrt{"ANewGDNCrt", TGoodsDispatchedNote::CorrectionKind, F::DispatchedNote,
                                  D::Inventory, TGoodsDispatchedNote::TypeId,         Notes};
constexpr TListDocument NewGRN{"ANewGRN",    TGoodsReceivedNote::Kind,   F::ReceivedNote,
                               D::Inventory, TGoodsReceivedNote::TypeId, Notes};
constexpr TListDocument NewGRNCrt{"ANewGRNCrt", TGoodsReceivedNote::CorrectionKind, F::ReceivedNote,
                                  D::Inventory, TGoodsReceivedNote::TypeId,         Notes};
constexpr TListDocument NewOrder{"ANewOrder", TOrder::Kind,   F::Order,
                                 D::Orders,   TOrder::TypeId, "OrdersListWnd"};
constexpr TListDocument NewSupply{"ANewSupply", TSupply::Kind,   F::Supply,
                                  D::Inventory, TSupply::TypeId, "SuppliesListWnd"};
// A fiscal receipt started from the products refreshes no list.
constexpr TListDocument NewFiscalReceipt{"ANewFiscalReceipt", TFiscalReceipt::Kind,   F::FiscalReceipt,
                                         D::Invoicing,        TFiscalReceipt::TypeId, {}};

constexpr TListDocument CustomerDocuments[] = {NewVAT,      NewVATMP,        NewVATRR,          NewCrt,
                                               NewProForma, NewReceipt,      NewInternal,       NewMargin,
                                               NewKP,       NewKW,           NewRemittance,     NewReminder,
                                               NewDemand,   NewInterestNote, NewAccountingNote, NewGDN,
                                               NewGDNCrt,   NewGRN,          NewGRNCrt,         NewOrder,
                                               NewSupply};
constexpr TListDocument ProductDocuments[] = {
    NewVAT,           NewVATMP, NewVATRR,  NewProForma, NewReceipt, NewInternal, NewMargin,
    NewFiscalReceipt, NewGDN,   NewGDNCrt, NewGRN,      NewGRNCrt,  NewOrder,    NewSupply};

} // namespace

std::span<const TListDocument> CustomerListDocuments()
{
    return CustomerDocuments;
}

std::span<const TListDocument> ProductListDocuments()
{
    return ProductDocuments;
}

const TListDocument* ListDocumentOf(std::span<const TListDocument> table, std::string_view action)
{
    const auto found = std::ranges::find(table, action, &TListDocument::action);
    return found != table.end() ? &*found : nullptr;
}

bool ListDocumentEnabled(const TListDocument& document, bool windowRegistered, int selectedRows,
                         bool severalAllowed, const std::optional<Clientcommons::TSessionUser>& user)
{
    const bool selectionFits = severalAllowed ? selectedRows > 0 : selectedRows == 1;
    return windowRegistered && selectionFits && user.has_value() &&
           user->HasDepartmentAccess(document.department, true);
}

std::uint32_t StartListDocument(const TListDocument& document, const TCustomer* party,
                                TProductsList* products, const Clientcommons::TFactoryContext& context)
{
    TDocumentType kind = document.kind;
    switch (document.factory) {
    case F::Invoice:
        return Clientcommons::NewInvoice(kind, false, party, products, context);
    case F::PaymentDocument:
        return Clientcommons::NewPaymentDocument(kind, party, context);
    case F::Reminder:
        return Clientcommons::NewReminder(kind, party, nullptr, context);
    case F::InterestNote:
        return Clientcommons::NewInterestNote(party, context);
    case F::AccountingNote:
        return Clientcommons::NewAccountingNote(party, context);
    case F::DispatchedNote:
        return Clientcommons::NewGoodsDispatchedNote(kind, party, products, context);
    case F::ReceivedNote:
        return Clientcommons::NewGoodsReceivedNote(kind, party, products, context);
    case F::Order:
        return Clientcommons::NewOrder(static_cast<std::uint32_t>(context.settings.OrderStatus), party,
                                       products, context);
    case F::Supply:
        return Clientcommons::NewSupply(party, products, context);
    case F::FiscalReceipt:
        return Clientcommons::NewFiscalReceipt(nullptr, products, context);
    }
    return 0;
}

bool SupplyNeedsInventoryPrompt(std::span<const std::optional<std::uint32_t>> stockItems)
{
    return std::ranges::any_of(stockItems,
                               [](const std::optional<std::uint32_t>& item) { return item == 0u; });
}

bool SupplyNeedsSupplierPrompt(std::uint32_t relation)
{
    return (relation & 2u) == 0;
}

} // namespace Clientdictionaries
