#pragma once

// A margin invoice (tb_margininvoices, document kind 9): an invoice under a margin procedure that
// shows gross amounts only and no VAT; its net totals equal its gross totals, also per VAT rate. Its
// rows and procedure live on its own data level (TMarginInvoiceData on 542). Its kind never
// changes: any other kind written into document_type leaves 9. A light invoice has no data levels,
// no rows and no kind guard. Not thread-safe, like every data object.

#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/receipts/GrossAmountsSaleDocument.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>

namespace Gxdataspace {

inline constexpr TColumn MarginInvoiceColumns[] = {
    {542, "margin_invoice_data", TColumnKind::UnsignedInteger},
};

class TMarginInvoice : public TTableDataObject<MarginInvoiceColumns, TGrossAmountsSaleDocument>
{
public:
    static constexpr std::uint16_t TypeId = 35;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::Margin);

    explicit TMarginInvoice(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool light = false, bool referential = false);

    int GetVatRateCount() const override;
    double GetVatRate(int index) const override;
    Velmocommons::Currency GetNetTotalForRate(double rate) const override;
    Velmocommons::Currency GetVatTotalForRate(double rate) const override;
    Velmocommons::Currency GetGrossTotalForRate(double rate) const override;
    // The rows' procedures as every invoice takes them, then the bit of the margin procedure: 0x20
    // for travel agencies, 0x40 for used goods, works of art and antiques.
    void UpdateProceduresFromRecords() override;
    // A correcting invoice of this one: its identity and parties, the margin procedure, mode 2 with
    // no special VAT regime, and one item per active row with net equal to gross and no VAT.
    void FillCorrectionDocument(TBasicInvoice& correction, bool zeroAfter) override;

    // Null in a light invoice.
    TMarginInvoiceData* GetMarginInvoiceData() const { return m_marginData; }
    TMarginInvoiceRecordsList* GetRecords() const;

private:
    // The change handler of document_type.
    void GuardKind(std::uint32_t& kind);

    // Owned by the data object core as a sub-object.
    TMarginInvoiceData* m_marginData = nullptr;
};

// The procedure bit a margin procedure adds to an invoice (0 for none or an unknown code).
std::uint32_t MarginProcedureBit(std::uint32_t procedure);

} // namespace Gxdataspace
