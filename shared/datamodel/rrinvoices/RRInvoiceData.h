#pragma once

// The own level of an RR invoice (tb_rrinvoicedata, held on 732): whether and how the contribution
// to an agricultural promotion fund is deducted from the amount paid to the farmer, and the
// invoice's rows (owned on the rows' invoice column; none in a light object). Not thread-safe, like
// every data object.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"

namespace Gxdataspace {

// fund: 0 milk, 1 pork, 2 beef, 3 horse meat, 4 sheep meat, 5 cereals, 6 fruit and vegetables,
// 7 poultry, 8 fish, 9 oil plants (texts in the translations' RRINVOICE_FUNDS).
// fund_compensation_method: 1 per unit of quantity, 2 a fraction of the net total.
inline constexpr TColumn RRInvoiceDataColumns[] = {
    {712, "compensate_fund", TColumnKind::Boolean},
    {713, "fund", TColumnKind::UnsignedInteger},
    {714, "fund_compensation_method", TColumnKind::UnsignedInteger, "1"},
    // A fraction: 0.001 is 0.1 %.
    {715, "fund_net_percent", TColumnKind::Double, "0.001"},
    {716, "fund_per_unit_rate", TColumnKind::Currency, "0.001"},
    // The contribution is rounded to whole units.
    {717, "approximate_fund_amount", TColumnKind::Boolean, "1"},
};

class TRRInvoiceData : public TTableObject<46, RRInvoiceDataColumns>
{
public:
    explicit TRRInvoiceData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_records = new TRRInvoiceRecordsList(this);
    }

    // Null in a light object.
    TRRInvoiceRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as a sub-object.
    TRRInvoiceRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
