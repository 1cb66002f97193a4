#pragma once

// What an invoice made for an order takes from the order beyond what every stock-managing document
// answers (parties, header, pricing columns, rows): the VAT treatment and tax-file markers of the
// order's data level and its payment terms. The order class implements it. Not thread-safe.

#include <cstdint>
#include <string>

namespace Gxdataspace {

class TPaymentTerms;

struct TOrderTaxColumns
{
    std::uint32_t territoriality = 0;
    double euTransactionRate = 0.0;
    bool taxatedByCustomer = false;
    double exportTransactionRate = 0.0;
    bool oss = false;
    bool isg = false;
    bool reverseCharge = false;
    bool splitPayment = false;
    bool exempted = false;
    std::uint32_t exemptionTitle = 1;
    std::string exemptionTitleDescription;
    std::uint32_t productGroups = 0;
    bool renderProductGroups = false;
    std::uint32_t procedures = 0;
    bool renderProcedures = false;
};

class TInvoicedOrder
{
public:
    virtual TOrderTaxColumns GetOrderTaxColumns() const = 0;
    // Null when the order has none.
    virtual const TPaymentTerms* GetOrderPaymentTerms() const = 0;

protected:
    ~TInvoicedOrder() = default;
};

} // namespace Gxdataspace
