#pragma once

// The sale header of every selling document (tb_saledocumentdata): dates of the sale, continuous
// or periodical sale, delayed transfer of ownership, and the payment terms, which it owns on the
// payment_terms column (none in a light object). Not thread-safe, like every data object.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

class TPaymentTerms;

inline constexpr TColumn SaleDocumentDataColumns[] = {
    {1922, "date_of_sale", TColumnKind::Date},
    {1923, "continuous_sale", TColumnKind::Boolean},
    {1924, "payment_terms", TColumnKind::UnsignedInteger},
    {1925, "delayed_ownership_transfer", TColumnKind::Boolean},
    {1926, "periodical_sale", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1927, "date_of_sale_end", TColumnKind::Date, "", "GX400ORV25", "KV200ORV25"},
};

class TSaleDocumentData : public TTableObject<25, SaleDocumentDataColumns>
{
public:
    // A new sale happens today.
    explicit TSaleDocumentData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                               bool light = false, bool referential = false);

    // Null in a light object.
    TPaymentTerms* GetPaymentTerms() const { return m_paymentTerms; }

private:
    // Owned by the data object core as a sub-object.
    TPaymentTerms* m_paymentTerms = nullptr;
};

} // namespace Gxdataspace
