/*
 * Sets up an invoice's data level: the VAT date, the linked lists, each tied to its items' owner
 * column, and the check on discounts. A light object gets the date and the check but no lists.
 * Later changes of the discount pass through the handler installed here.
 */
#include "shared/datamodel/documents/BasicInvoiceData.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <cmath>

namespace Gxdataspace {

namespace {

// The owner columns of the lists' items.
constexpr std::uint16_t PaymentReceiptInvoiceColumn = 842;
constexpr std::uint16_t RemittanceFormInvoiceColumn = 823;
constexpr std::uint16_t PaymentDocumentIdColumn = 1192;
// Goes with the id column above: payments and settlements are matched by parent id and parent
// type, the other lists by one column.
constexpr std::uint32_t PaymentDocumentTypeColumn = 1193;
constexpr std::uint16_t OrderSpecificationInvoiceColumn = 2462;
constexpr std::uint16_t InvoiceChainInvoiceColumn = 2484;
constexpr std::uint16_t KsefDescriptionParentColumn = 2647;
constexpr std::uint16_t SettlementParentIdColumn = 2684;
constexpr std::uint32_t SettlementParentTypeColumn = 2685;

} // namespace

TBasicInvoiceData::TBasicInvoiceData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                     bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // Floor drops the time of day: 45000.75 becomes 45000.0.
    Prop<"vat_date">().SetValue(std::floor(Velmocommons::Now()));
    // A light object's list pointers stay null, so callers must test them.
    if (!light) {
        m_paymentReceipts = new TPaymentReceiptsList(this, PaymentReceiptInvoiceColumn);
        m_remittanceForms = new TRemittanceFormsList(this, RemittanceFormInvoiceColumn);
        m_payments = new TInvoicePaymentsList(this, PaymentDocumentIdColumn, PaymentDocumentTypeColumn);
        m_orderSpecification = new TOrderSpecificationItemsList(this, OrderSpecificationInvoiceColumn);
        m_invoiceChain = new TInvoiceChainItemsList(this, InvoiceChainInvoiceColumn);
        m_ksefDescriptions = new TKsefAdditionalDescriptionsList(this, KsefDescriptionParentColumn);
        m_settlements = new TSettlementsList(this, SettlementParentIdColumn, SettlementParentTypeColumn);
    }
    Prop<"discount">().onChanging =
        Datacore::TChangeHandler<double>::Bind<&TBasicInvoiceData::ValidateDiscount>(*this);
}

void TBasicInvoiceData::ValidateDiscount(double& discount)
{
    // The value is a fraction and is changed in place: 5 meant as 5 % would become 1, a full
    // discount.
    Velmocommons::ClampToUnitRange(discount);
}

void TBasicInvoiceData::LinkInventoryParent(const TBasicDocument& source)
{
    // Id and kind are written together; a second call replaces both.
    Prop<"inventory_parent_id">().SetValue(source.GetId());
    Prop<"inventory_parent_type">().SetValue(source.Header<"document_type">().GetValue());
}

} // namespace Gxdataspace
