#include "client/dictionaries/rules/ListDocuments.h"

#include "client/commons/documentfactories/FiscalReceiptFactories.h"
#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/documentfactories/PaymentDocumentFactories.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKindTable.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>

namespace Clientdictionaries {

namespace {

using namespace Gxdataspace;
using F = TListDocumentFactory;
using D = Clientcommons::TDepartment;
using Kind = Protocol::TDocumentKind;

// A kind's command, type and list from the kinds' tables.
TListDocument Doc(Kind kind, F factory, D department)
{
    const Clientcommons::TClientKindRow& row = Clientcommons::ClientKindRow(kind);
    return {row.NewAction.Text, Protocol::Code(kind), factory, department,
            static_cast<std::uint16_t>(Protocol::DocumentKindRowOf(Protocol::Code(kind))->TypeId),
            row.ListWindow.Text};
}

const TListDocument NewVAT = Doc(Kind::Vat, F::Invoice, D::Invoicing);
const TListDocument NewVATMP = Doc(Kind::VatMp, F::Invoice, D::Invoicing);
const TListDocument NewVATRR = Doc(Kind::VatRr, F::Invoice, D::Invoicing);
const TListDocument NewCrt = Doc(Kind::CorrectingInvoice, F::Invoice, D::Invoicing);
const TListDocument NewProForma = Doc(Kind::ProForma, F::Invoice, D::Invoicing);
const TListDocument NewReceipt = Doc(Kind::Receipt, F::Invoice, D::Invoicing);
const TListDocument NewInternal = Doc(Kind::Internal, F::Invoice, D::Invoicing);
const TListDocument NewMargin = Doc(Kind::Margin, F::Invoice, D::Invoicing);
const TListDocument NewKP = Doc(Kind::IncomingPaymentReceipt, F::PaymentDocument, D::Invoicing);
const TListDocument NewKW = Doc(Kind::OutgoingPaymentReceipt, F::PaymentDocument, D::Invoicing);
const TListDocument NewRemittance = Doc(Kind::RemittanceForm, F::PaymentDocument, D::Invoicing);
const TListDocument NewReminder = Doc(Kind::Reminder, F::Reminder, D::Vindication);
const TListDocument NewDemand = Doc(Kind::Demand, F::Reminder, D::Vindication);
const TListDocument NewInterestNote = Doc(Kind::InterestNote, F::InterestNote, D::Vindication);
const TListDocument NewAccountingNote = Doc(Kind::AccountingNote, F::AccountingNote, D::Accountance);
const TListDocument NewGDN = Doc(Kind::GoodsDispatchedNote, F::DispatchedNote, D::Inventory);
const TListDocument NewGDNCrt = Doc(Kind::GoodsDispatchedCorrection, F::DispatchedNote, D::Inventory);
const TListDocument NewGRN = Doc(Kind::GoodsReceivedNote, F::ReceivedNote, D::Inventory);
const TListDocument NewGRNCrt = Doc(Kind::GoodsReceivedCorrection, F::ReceivedNote, D::Inventory);
const TListDocument NewOrder = Doc(Kind::Order, F::Order, D::Orders);
const TListDocument NewSupply = Doc(Kind::Supply, F::Supply, D::Inventory);
// A fiscal receipt started from the products refreshes no list.
const TListDocument NewFiscalReceipt = [] {
    TListDocument document = Doc(Kind::FiscalReceipt, F::FiscalReceipt, D::Invoicing);
    document.listWindow = {};
    return document;
}();

const TListDocument CustomerDocuments[] = {NewVAT,      NewVATMP,        NewVATRR,          NewCrt,
                                               NewProForma, NewReceipt,      NewInternal,       NewMargin,
                                               NewKP,       NewKW,           NewRemittance,     NewReminder,
                                               NewDemand,   NewInterestNote, NewAccountingNote, NewGDN,
                                               NewGDNCrt,   NewGRN,          NewGRNCrt,         NewOrder,
                                               NewSupply};
const TListDocument ProductDocuments[] = {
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
