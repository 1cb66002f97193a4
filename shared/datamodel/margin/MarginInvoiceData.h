#pragma once

// The own data level of a margin invoice (tb_margininvoicedata): the margin procedure and whether
// the amounts at 0 % are shown apart, and the invoice's rows, which it owns on the rows' invoice
// column (none in a light object). Not thread-safe, like every data object.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"

namespace Gxdataspace {

inline constexpr TColumn MarginInvoiceDataColumns[] = {
    {532, "flag_zero_rate", TColumnKind::Boolean},
    // 0 margin, 1 travel agencies, 2 used goods, 3 works of art, 4 collectors' items and antiques.
    {533, "procedure", TColumnKind::UnsignedInteger, "", "GX240ORV12"},
};

class TMarginInvoiceData : public TTableObject<36, MarginInvoiceDataColumns>
{
public:
    explicit TMarginInvoiceData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_records = new TMarginInvoiceRecordsList(this);
    }

    // Null in a light object.
    TMarginInvoiceRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as a sub-object.
    TMarginInvoiceRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
