/*
 * Loads the invoices issued for an order and answers, from their kinds, scopes and totals, what
 * may still be invoiced. The query is prepared with the order's id, and its rows are then turned
 * into empty invoice objects that carry only their id. The answers are computed anew from the list
 * at each call, with nothing cached, so they reflect the items' present state and mean little
 * before the invoices themselves are loaded. Amounts follow the order's calculation mode, which
 * selects net or gross for both sides of the remaining total.
 */
#include "shared/datamodel/orders/InvoiceGroup.h"

#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <string>
#include <vector>

namespace Gxdataspace {

namespace {

constexpr std::uint32_t InvoicesOfOrderQuery = 100;

// Document kinds the group treats apart.
constexpr std::uint32_t KindVatInvoice = Protocol::Code(Protocol::TDocumentKind::Vat);
constexpr std::uint32_t KindVatMpInvoice = Protocol::Code(Protocol::TDocumentKind::VatMp);
constexpr std::uint32_t KindCorrectingNote = Protocol::Code(Protocol::TDocumentKind::CorrectingNote);
constexpr std::uint32_t KindCorrectingInvoice = Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice);
constexpr std::uint32_t KindProForma = Protocol::Code(Protocol::TDocumentKind::ProForma);
constexpr std::uint32_t KindMarginInvoice = Protocol::Code(Protocol::TDocumentKind::Margin);
constexpr std::uint32_t KindFiscalReceipt = Protocol::Code(Protocol::TDocumentKind::FiscalReceipt);

constexpr std::uint32_t ModeFromNet = 1;

std::uint32_t KindOf(const TBasicInvoice& invoice)
{
    return invoice.Header<"document_type">().GetValue();
}

// Mode 0, which GetOrderCalculationMode gives for a document without such a property, falls
// outside the range and makes both totals 0.
bool ModeCounts(std::uint32_t mode)
{
    return mode >= 1 && mode <= 3;
}

} // namespace

// The list is of mixed type because its items differ in class. Only a reference to the order is
// kept, so the order must outlive the group.
TInvoiceGroup::TInvoiceGroup(TStockManagingDocument& order) : TBasicObjectList(MixedTypeId), m_order(order) {}

// Shared by the invoiced total, the scope checks and the currency check, so a kind added here
// changes all three. The calculation mode and margin checks choose their invoices themselves.
bool TInvoiceGroup::IsCounted(const TBasicInvoice& invoice)
{
    const std::uint32_t kind = KindOf(invoice);
    return kind != KindProForma && kind != KindCorrectingNote && kind != KindFiscalReceipt &&
           !invoice.Header<"duplicate">().GetValue();
}

void TInvoiceGroup::PrepareQuery()
{
    // The id is read at each call, so an order that received its id after the group was built is
    // still queried correctly.
    const std::vector<std::string> parameters = {std::to_string(m_order.GetId())};
    m_invoicesQuery.SetParameters(&parameters);
    m_invoicesQuery.SetQueryId(InvoicesOfOrderQuery);
}

Datacore::TSelectQuery* TInvoiceGroup::ItemsQuery()
{
    PrepareQuery();
    return &m_invoicesQuery;
}

void TInvoiceGroup::TakeItemsQueryRows()
{
    // Emptied first, so that loading again does not list the invoices twice.
    Clear();
    const Datacore::TSelectResult& result = m_invoicesQuery.result;
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        const Datacore::TSelectRecord& row = *result.GetRecord(i);
        const Datacore::TSelectField* id = row.GetField(0);
        const Datacore::TSelectField* type = row.GetField(1);
        // Field 0 holds the invoice's id and field 1 the type id that selects its class. A missing
        // type gives null and so ends in the same exception as an unknown one.
        std::unique_ptr<Datacore::TBasicDataObject> invoice =
            type == nullptr ? nullptr : Datacore::CreateDataObject(type->AsUnsigned(), false);
        if (invoice == nullptr || id == nullptr)
            throw Velmocommons::Exception("");
        invoice->SetId(id->AsUnsigned());
        // Ownership leaves the unique_ptr only here, so an object created for a row without an id
        // is freed when the exception is thrown.
        AddItem(invoice.release());
    }
}

// An index out of range gives null too, which is why the loops below test each result.
TBasicInvoice* TInvoiceGroup::GetInvoice(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return dynamic_cast<TBasicInvoice*>(GetItem(index));
}

std::uint32_t TInvoiceGroup::GetOrderCurrency() const
{
    return m_order.Header<"base_currency">().GetValue();
}

std::uint32_t TInvoiceGroup::GetOrderCalculationMode() const
{
    const Datacore::TUnsignedIntegerProperty* mode = m_order.GetCalculationModeProperty();
    return mode == nullptr ? 0 : mode->GetValue();
}

// Amounts are added as they stand, without currency conversion. AllInOrderCurrency tells whether
// the sum can be compared with the order.
Velmocommons::Currency TInvoiceGroup::GetInvoicedTotal() const
{
    const std::uint32_t mode = GetOrderCalculationMode();
    Velmocommons::Currency total;
    if (!ModeCounts(mode))
        return total;
    for (int i = 0; i < GetItemCount(); ++i) {
        const TBasicInvoice* invoice = GetInvoice(i);
        if (invoice != nullptr && IsCounted(*invoice))
            total = Velmocommons::MoneySum(total, mode == ModeFromNet ? invoice->GetNetTotal() : invoice->GetGrossTotal());
    }
    return total;
}

Velmocommons::Currency TInvoiceGroup::GetOrderTotal() const
{
    const std::uint32_t mode = GetOrderCalculationMode();
    // Only an order's item list has the totals needed here. Any other record list, or none, gives
    // 0.
    const auto* items = dynamic_cast<const TOrderItemsList*>(m_order.GetRecords());
    if (items == nullptr || !ModeCounts(mode))
        return {};
    return mode == ModeFromNet ? items->GetNetTotal() : items->GetGrossTotal();
}

Velmocommons::Currency TInvoiceGroup::GetRemainingTotal() const
{
    // An order of 1000.00 with 300.00 invoiced leaves 700.00. The result is negative when more was
    // invoiced than ordered.
    return Velmocommons::MoneyDifference(GetOrderTotal(), GetInvoicedTotal());
}

bool TInvoiceGroup::HasScope(std::uint32_t scope) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TBasicInvoice* invoice = GetInvoice(i);
        // The data pointer is tested before the scope is read, since the scope is a column of that
        // data.
        if (invoice != nullptr && IsCounted(*invoice) && KindOf(*invoice) != KindCorrectingInvoice &&
            invoice->GetBasicInvoiceData() != nullptr && invoice->InvoiceData<"scope">().GetValue() == scope)
            return true;
    }
    return false;
}

bool TInvoiceGroup::HasDownpaymentInvoice() const
{
    return HasScope(ScopeDownpayment);
}

bool TInvoiceGroup::HasFinalInvoice() const
{
    return HasScope(ScopeFinal);
}

bool TInvoiceGroup::HasWholeInvoice() const
{
    return HasScope(ScopeWhole);
}

// True for an empty group. Correcting invoices are compared too, because IsCounted admits them.
bool TInvoiceGroup::AllInOrderCurrency() const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TBasicInvoice* invoice = GetInvoice(i);
        if (invoice != nullptr && IsCounted(*invoice) && invoice->Header<"base_currency">().GetValue() != GetOrderCurrency())
            return false;
    }
    return true;
}

bool TInvoiceGroup::AllInOrderCalculationMode() const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TBasicInvoice* invoice = GetInvoice(i);
        if (invoice == nullptr || invoice->Header<"duplicate">().GetValue())
            continue;
        const std::uint32_t kind = KindOf(*invoice);
        // Only these three kinds must share the order's mode. Other kinds, margin invoices among
        // them, are passed over, as are invoices without a mode property.
        if ((kind == KindVatInvoice || kind == KindVatMpInvoice || kind == KindCorrectingInvoice) &&
            invoice->GetCalculationModeProperty() != nullptr &&
            invoice->GetCalculationModeProperty()->GetValue() != GetOrderCalculationMode())
            return false;
    }
    return true;
}

// With no counted invoice, a whole-amount or a down payment invoice may follow. After a down
// payment it is another down payment or the final invoice, and after a whole-amount invoice only
// another whole-amount one.
bool TInvoiceGroup::CanAddWholeInvoice() const
{
    return !HasDownpaymentInvoice() && !HasFinalInvoice();
}

bool TInvoiceGroup::CanAddDownpaymentInvoice() const
{
    return !HasFinalInvoice() && !HasWholeInvoice();
}

// A final invoice settles down payments, so at least one must exist.
bool TInvoiceGroup::CanAddFinalInvoice() const
{
    return !HasWholeInvoice() && HasDownpaymentInvoice();
}

// IsCounted is not applied, so a duplicate margin invoice is found as well.
bool TInvoiceGroup::HasMarginInvoice() const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (const TBasicInvoice* invoice = GetInvoice(i); invoice != nullptr && KindOf(*invoice) == KindMarginInvoice)
            return true;
    return false;
}

// Not the negation of HasMarginInvoice: both are true for a mixed group and false for an empty
// one. A pro forma is enough to make this one true.
bool TInvoiceGroup::HasNonMarginInvoice() const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (const TBasicInvoice* invoice = GetInvoice(i); invoice != nullptr && KindOf(*invoice) != KindMarginInvoice)
            return true;
    return false;
}

} // namespace Gxdataspace
