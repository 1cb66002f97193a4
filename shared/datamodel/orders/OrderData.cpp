/*
 * Builds the parts of an order's data row and decides whether one VAT rate covers the whole order,
 * and which. Both VAT methods test the same flags, so a rule changed in one must be changed in the
 * other. HasDocumentVatRate has to be asked first, because GetDocumentVatRate returns the
 * undefined rate both for a reverse charge and when no rule applies.
 */
#include "shared/datamodel/orders/OrderData.h"

#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

namespace {

constexpr unsigned TerritoryEu = 1;
constexpr unsigned TerritoryExport = 2;

} // namespace

TOrderData::TOrderData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    if (light)
        return;
    m_paymentTerms = new TPaymentTerms(this, ColumnId<"payment_terms">());
    m_items = new TOrderItemsList(this, TOrderItem::ColumnId<"order_id">());
    m_materials = new TMaterialsList(this, TMaterial::ColumnId<"order_id">());
}

bool TOrderData::HasDocumentVatRate() const
{
    const unsigned territory = Prop<"territoriality">().GetValue();
    const bool eu = territory == TerritoryEu;
    return Prop<"exempted">().GetValue() || Prop<"reverse_charge">().GetValue() ||
           (eu && (Prop<"isg">().GetValue() || Prop<"taxated_by_customer">().GetValue() || !Prop<"oss">().GetValue())) ||
           territory == TerritoryExport;
}

double TOrderData::GetDocumentVatRate() const
{
    const unsigned territory = Prop<"territoriality">().GetValue();
    // The order of the tests decides: an exempted export order gets the exempt rate, not its
    // export_transaction_rate.
    if (Prop<"exempted">().GetValue())
        return Velmocommons::VatRateExempt;
    if (Prop<"reverse_charge">().GetValue())
        return Velmocommons::VatRateUndefined;
    // An EU order with oss set, but neither isg nor taxated_by_customer, falls through to the
    // undefined rate at the end.
    if (territory == TerritoryEu) {
        if (Prop<"isg">().GetValue())
            return 0;
        if (Prop<"taxated_by_customer">().GetValue())
            return Velmocommons::VatRateNotApplicable;
        if (!Prop<"oss">().GetValue())
            return Prop<"eu_transaction_rate">().GetValue();
    }
    if (territory == TerritoryExport)
        return Prop<"export_transaction_rate">().GetValue();
    return Velmocommons::VatRateUndefined;
}

} // namespace Gxdataspace
