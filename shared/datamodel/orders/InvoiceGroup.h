#pragma once

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>

namespace Gxdataspace {

class TBasicInvoice;
class TStockManagingDocument;

// The invoices issued for one order, each of its own class, and the answers that decide which next
// invoice the order may get: whole amount, down payment or final settlement, and for how much.
// Pro forma invoices, correcting notes, fiscal receipts and duplicates are not counted; correcting
// invoices count in the sums but never as a down payment, final or whole-amount invoice. The group
// neither owns nor frees the order. GUI thread only.
class TInvoiceGroup : public Datacore::TBasicObjectList
{
public:
    // The scopes of an invoice's data.
    static constexpr std::uint32_t ScopeWhole = 1;
    static constexpr std::uint32_t ScopeDownpayment = 2;
    static constexpr std::uint32_t ScopeFinal = 3;

    explicit TInvoiceGroup(TStockManagingDocument& order);

    // A load lists the order's invoices (query 100), creates each of its class and loads them. A
    // type id without a class raises an exception with an empty message; the invoices before it stay.
    Datacore::TSelectQuery* ItemsQuery() override;
    void TakeItemsQueryRows() override;

    virtual void PrepareQuery();
    // Null when the item is no invoice.
    virtual TBasicInvoice* GetInvoice(int index) const;
    virtual std::uint32_t GetOrderCurrency() const;
    virtual std::uint32_t GetOrderCalculationMode() const;
    // Net totals of the counted invoices in calculation mode 1, gross in modes 2 and 3, else 0.
    virtual Velmocommons::Currency GetInvoicedTotal() const;
    virtual Velmocommons::Currency GetRemainingTotal() const;
    // The order's net total in calculation mode 1, its gross total in modes 2 and 3, else 0.
    virtual Velmocommons::Currency GetOrderTotal() const;
    virtual bool HasDownpaymentInvoice() const;
    virtual bool HasFinalInvoice() const;
    virtual bool HasWholeInvoice() const;
    virtual bool AllInOrderCurrency() const;
    virtual bool AllInOrderCalculationMode() const;
    virtual bool CanAddWholeInvoice() const;
    virtual bool CanAddDownpaymentInvoice() const;
    virtual bool CanAddFinalInvoice() const;
    virtual bool HasMarginInvoice() const;
    virtual bool HasNonMarginInvoice() const;

    Datacore::TSelectQuery& GetInvoicesQuery() { return m_invoicesQuery; }

private:
    // Counted in the sums: not a pro forma, correcting note or fiscal receipt, not a duplicate.
    static bool IsCounted(const TBasicInvoice& invoice);
    bool HasScope(std::uint32_t scope) const;

    TStockManagingDocument& m_order;
    Datacore::TSelectQuery m_invoicesQuery;
};

} // namespace Gxdataspace
