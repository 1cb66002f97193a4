#pragma once

// The VAT RR invoice (type 45, tb_rrinvoices, document kind 3): a purchase of farm products from a
// flat-rate farmer, normally issued by the purchaser (printed_by 0) on the farmer's behalf. Then
// the issuer is the purchaser and the recipient the seller, and the money goes out: the signed
// amounts due are negative. The purchaser may deduct a promotion fund contribution from the amount
// paid (TRRInvoiceData on 732). Its rows are VAT rows; its kind stays 3. A light RR invoice has no
// levels, no rows and no kind guard. Amounts are exact money. Not thread-safe, like every data
// object; EConvertError for amounts out of range.

#include "shared/datamodel/rrinvoices/FundContribution.h"
#include "shared/datamodel/rrinvoices/RRInvoiceData.h"
#include "shared/datamodel/sales/RegularInvoiceBase.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

class TGoodsReceivedNote;

inline constexpr TColumn RRInvoiceColumns[] = {
    {732, "rr_invoice_data", TColumnKind::UnsignedInteger},
};

class TRRInvoice : public TTableDataObject<RRInvoiceColumns, TRegularInvoiceBase>
{
public:
    static constexpr std::uint16_t TypeId = 45;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::VatRr);

    explicit TRRInvoice(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                        bool light = false, bool referential = false);

    // Null in a light RR invoice.
    TRRInvoiceData* GetRRInvoiceData() const { return m_rrData; }

    // Settlements plus the amount after the fund contribution.
    Velmocommons::Currency GetAmountDue() const override;
    // The same in the recalculation currency, negated when the purchaser issued it.
    Velmocommons::Currency GetSignedConvertedAmountDue() const override;
    Velmocommons::Currency GetSignedAmountDue() const override;
    // What is paid to the farmer, whichever party printed the invoice: the amount due unsigned, as
    // the server's lists take the paid amount.
    Velmocommons::Currency GetPaymentsAmountDue() const override;
    // Refused with an exception unless the purchaser issued it; otherwise the VAT rows' correction
    // with the roles of an RR invoice (the farmer the corrected seller) and the settings an RR
    // invoice never has cleared.
    void FillCorrectionDocument(TBasicInvoice& correction, bool zeroAfter) override;
    // Issued by the purchaser: the recipient sells and the issuer buys; else the other way round.
    TCustomer* GetSeller() const override;
    TCustomer* GetPurchaser() const override;

    // 0 unless deducted.
    virtual Velmocommons::Currency GetFundAmount() const;
    virtual Velmocommons::Currency GetAmountAfterFund() const;
    virtual Velmocommons::Currency GetConvertedAmountAfterFund() const;
    // Null in a light RR invoice.
    virtual TRRInvoiceRecordsList* GetRecords() const;
    virtual Datacore::TBooleanProperty* GetCompensateFundProperty() const;
    virtual Datacore::TUnsignedIntegerProperty* GetFundProperty() const;
    virtual Datacore::TUnsignedIntegerProperty* GetFundCompensationMethodProperty() const;
    virtual Datacore::TDoubleProperty* GetFundNetPercentProperty() const;
    virtual Datacore::TCurrencyProperty* GetFundPerUnitRateProperty() const;
    virtual Datacore::TBooleanProperty* GetApproximateFundAmountProperty() const;
    // The parties, currency and the active rows on stock (only the selected ones when some are)
    // into the note, which then shows purchase prices; then the derived-document hook.
    virtual void FillGoodsReceivedNote(TGoodsReceivedNote& note) const;

private:
    // The change handler of document_type: every other kind keeps 3.
    void KeepKind(std::uint32_t& kind);
    bool IssuedByPurchaser() const;
    TFundSettings FundSettings() const;
    Velmocommons::Currency SettlementsTotal() const;
    Velmocommons::Currency ConvertedSettlementsTotal() const;

    // Owned by the data object core as a sub-object.
    TRRInvoiceData* m_rrData = nullptr;
};

} // namespace Gxdataspace
