#pragma once

// What a correction keeps of the invoice it corrects (tb_crtdocumentdata, held on 662): its number,
// dates, sale flags, kind, KSeF number and margin procedure, and its own copies of the seller and
// purchaser as they stood (on 646 and 647; none in a light object). The copies are separate: editing
// them changes neither the customer dictionary nor the correction's own parties. The dates start as
// the day the object is made. Not thread-safe, like every data object.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

class TCustomer;

inline constexpr TColumn CrtDocumentDataColumns[] = {
    {642, "ci_serial_no", TColumnKind::Varchar},
    {643, "ci_date_of_issue", TColumnKind::Date},
    {644, "ci_date_of_sale", TColumnKind::Date},
    {645, "ci_continuous_sale", TColumnKind::Boolean},
    // The id of the seller's and purchaser's rows as they stood.
    {646, "ci_seller", TColumnKind::UnsignedInteger},
    {647, "ci_purchaser", TColumnKind::UnsignedInteger},
    // The document kind of the corrected document (3 RR invoice, 9 margin invoice, ...).
    {648, "ci_type", TColumnKind::UnsignedInteger},
    {649, "ci_periodical_sale", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    {650, "ci_date_of_sale_end", TColumnKind::Date, "", "GX400ORV25", "KV200ORV25"},
    {651, "ci_ksef_no", TColumnKind::Varchar, "", "GX400ORV25", "KV200ORV25"},
    // The margin procedure of a corrected margin invoice; 0 none.
    {652, "ci_margin_procedure", TColumnKind::UnsignedInteger, "", "GX420ORV26", "KV220ORV26"},
};

class TCrtDocumentData : public TTableObject<42, CrtDocumentDataColumns>
{
public:
    explicit TCrtDocumentData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                              bool light = false, bool referential = false);

    // Null in a light object.
    TCustomer* GetSeller() const { return m_seller; }
    TCustomer* GetPurchaser() const { return m_purchaser; }

private:
    // Owned by the data object core as sub-objects.
    TCustomer* m_seller = nullptr;
    TCustomer* m_purchaser = nullptr;
};

} // namespace Gxdataspace
