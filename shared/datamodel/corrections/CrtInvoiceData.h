#pragma once

// The own level of a correcting invoice (tb_crtinvoicedata, held on 1162): what the correction
// changes and when it takes effect, and its items (owned on the items' invoice column; none in a
// light object). Not thread-safe, like every data object.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"

namespace Gxdataspace {

// crt_mode: 0 none chosen, 1 "original invoice booking date", 2 "correction issue date", 3 "at other
// date" (the date text in crt_mode_other_date). crt_margin_procedure: 0 none, 1 travel agencies,
// 2 second-hand goods, 3 works of art, 4 collectors' items. crt_type and crt_values_mode serve the
// windows and the e-invoice writer only.
inline constexpr TColumn CrtInvoiceDataColumns[] = {
    {1142, "settlement", TColumnKind::Varchar},
    {1143, "crt_reason", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1144, "crt_type", TColumnKind::UnsignedInteger, "1", "GX400ORV25", "KV200ORV25"},
    {1145, "crt_mode", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
    {1146, "crt_serial_no", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    // The correction changes the seller's data, the purchaser's data, the items and amounts.
    {1147, "adjust_issuer", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1148, "adjust_recipient", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1149, "adjust_records", TColumnKind::Boolean, "1", "GX400ORV25", "KV200ORV25"},
    // The corrected parties are the current issuer and recipient.
    {1150, "legacy_layout", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {1151, "crt_mode_other_date", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    {1152, "crt_margin_procedure", TColumnKind::UnsignedInteger, "", "GX420ORV26", "KV220ORV26"},
    {1153, "crt_values_mode", TColumnKind::UnsignedInteger, "1", "GX420ORV26", "KV220ORV26"},
};

class TCrtInvoiceData : public TTableObject<57, CrtInvoiceDataColumns>
{
public:
    explicit TCrtInvoiceData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_records = new TCrtInvoiceRecordsList(this);
    }

    // Null in a light object.
    TCrtInvoiceRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as a sub-object.
    TCrtInvoiceRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
