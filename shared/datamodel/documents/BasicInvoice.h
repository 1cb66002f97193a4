#pragma once

// The base of every invoice-like sales document (VAT, pro forma, internal, margin and RR invoices,
// receipts, fiscal receipts, daily reports, corrections). It owns the second header level
// (TBasicInvoiceData on 2702) and points the pricing columns of the stock-managing document at it.
// Amount operations answer 0 here and are answered by the classes that hold rows; everything that
// needs only the two header levels is answered here: amount due with settlements, who pays whom,
// linked payment documents, the VAT regime of the whole document, the advance-invoice lists, JPK
// procedures and GTU groups, the KSeF invoice type, state and verification links, and the first
// steps of a correction or a duplicate. Every call between these operations is virtual. Amounts
// are exact money; VAT rates are percent or the codes -1 exempt, -2 not applicable, -3 undefined.
// A light invoice has no header levels: only its id columns may be used, and what needs a header
// level raises ELightDocument. Not thread-safe.

#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/RateTotalsTable.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/invoiceparts/KsefVerificationLinks.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/KsefStatus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {

inline constexpr TColumn BasicInvoiceColumns[] = {
    {2702, "basic_invoice_data", TColumnKind::UnsignedInteger},
};

// The VAT rate codes that are no percentage, as the invoice arithmetic defines them.
using Velmocommons::VatRateExempt;
using Velmocommons::VatRateNotApplicable;
using Velmocommons::VatRateUndefined;

class TBasicInvoice : public TTableDataObject<BasicInvoiceColumns, TStockManagingDocument>
{
public:
    static constexpr std::uint16_t TypeId = 23;
    // The scopes of a down-payment and of a final invoice.
    static constexpr std::uint32_t ScopeAdvance = 2;
    static constexpr std::uint32_t ScopeFinal = 3;

    explicit TBasicInvoice(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool light = false, bool referential = false);

    // Null in a light invoice.
    TBasicInvoiceData* GetBasicInvoiceData() const { return m_invoiceData; }
    // The invoice level's own value of a column; ELightDocument in a light invoice.
    template <TColumnName Name> auto& InvoiceData()
    {
        return RequireLevel(m_invoiceData, GetTypeId()).template Prop<Name>();
    }
    template <TColumnName Name> const auto& InvoiceData() const
    {
        return RequireLevel(m_invoiceData, GetTypeId()).template Prop<Name>();
    }
    // The invoice level's KSeF status and environment; ELightDocument in a light invoice.
    Protocol::TKsefStatus KsefStatus() const
    {
        return static_cast<Protocol::TKsefStatus>(InvoiceData<"ksef_status">().GetValue());
    }
    void SetKsefStatus(Protocol::TKsefStatus status)
    {
        InvoiceData<"ksef_status">().SetValue(Protocol::Code(status));
    }
    Protocol::TKsefMode KsefMode() const
    {
        return static_cast<Protocol::TKsefMode>(InvoiceData<"ksef_mode">().GetValue());
    }
    void SetKsefMode(Protocol::TKsefMode mode) { InvoiceData<"ksef_mode">().SetValue(Protocol::Code(mode)); }

    virtual Velmocommons::Currency GetNetTotal() const;
    virtual Velmocommons::Currency GetVatTotal() const;
    virtual Velmocommons::Currency GetGrossTotal() const;
    // In the recalculation currency.
    virtual Velmocommons::Currency GetConvertedNetTotal() const;
    virtual Velmocommons::Currency GetConvertedVatTotal() const;
    virtual Velmocommons::Currency GetConvertedGrossTotal() const;
    // The party that pays (the recipient) and the one that is paid (the issuer).
    virtual TCustomer* GetPayer() const;
    virtual TCustomer* GetPayee() const;
    // Gross total plus settlements; EConvertError when the sum leaves the range of money.
    virtual Velmocommons::Currency GetAmountDue() const;
    virtual Velmocommons::Currency GetConvertedAmountDue() const;
    // The amounts due signed by the direction of the money; unsigned here.
    virtual Velmocommons::Currency GetSignedConvertedAmountDue() const;
    virtual Velmocommons::Currency GetSignedAmountDue() const;
    // The amount due in the form the payments list records what was paid: signed here.
    virtual Velmocommons::Currency GetPaymentsAmountDue() const;
    // The distinct VAT rates of the rows.
    virtual int GetVatRateCount() const;
    virtual double GetVatRate(int index) const;
    // The largest of the totals, the converted ones too when recalculated between currencies.
    virtual Velmocommons::Currency GetLargestTotal() const;
    // The empty date (0) when none.
    virtual Velmocommons::TDateTime GetPaymentDueDate() const = 0;

    virtual TPaymentReceiptsList* GetPaymentReceipts() const;
    virtual TRemittanceFormsList* GetRemittanceForms() const;
    // The first linked document not marked deleted (of kind 11 KP, 12 KW); null when none.
    virtual Datacore::TBasicDataObject* GetFirstRemittanceForm() const;
    virtual Datacore::TBasicDataObject* GetFirstKp() const;
    virtual Datacore::TBasicDataObject* GetFirstKw() const;
    virtual TInvoicePaymentsList* GetPayments() const;
    virtual TOrderSpecificationItemsList* GetOrderSpecificationItems() const;
    virtual TInvoiceChainItemsList* GetInvoiceChainItems() const;
    virtual TKsefAdditionalDescriptionsList* GetKsefAdditionalDescriptions() const;
    virtual TSettlementsList* GetSettlements() const;

    // The corrected number and date (when the correction keeps them), no reverse charge or split
    // payment, this exemption and order, and the recipient: this one's when issued by the seller,
    // else this issuer (a note goes from the buyer to the seller); its third parties unused.
    virtual void CopyToCorrection(TBasicInvoice& correction, bool issuedBySeller);
    // The rate of the whole document, or -3 when each row keeps its own.
    virtual double GetDocumentVatRate() const;
    virtual std::string GetKsefInvoiceQrLink() const;
    virtual std::string GetKsefOfflineQrLink() const;
    virtual std::string GetKsefCertificateQrLink() const;
    // Nothing unless the source is of this class: then its values, marked a duplicate of today
    // without stored payment information, its payments dropped.
    virtual void MakeDuplicate(const TBasicInvoice& source);
    virtual void ListProductNames(std::vector<std::string>& names, bool unique) const;
    // CopyToCorrection, then the derived-document hook.
    virtual void PrepareCorrection(TBasicInvoice& correction, bool issuedBySeller);
    virtual void FillCorrectionDocument(TBasicInvoice& correction, bool zeroAfter);
    virtual Velmocommons::Currency GetNetTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetVatTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetGrossTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedNetTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedVatTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedGrossTotalForRate(double rate) const;
    // Every rate of GetVatRate with the per-rate getters' totals (converted ones too when asked);
    // the kinds that hold rows answer it from one read of them.
    virtual TRateTotalsTable GetTotalsByRate(bool converted) const;
    // A new linked document marked inserted (a KP or KW of that kind); null when none can be made.
    virtual Datacore::TBasicDataObject* AddRemittanceForm();
    virtual Datacore::TBasicDataObject* AddKp();
    virtual Datacore::TBasicDataObject* AddKw();
    // Drops this very document from its list when linked (removed when never saved, else marked
    // deleted); anything else is left alone.
    virtual void RemovePaymentDocument(const TBasicDocument& document);
    // The pattern invoice of an invoice cycle.
    virtual bool IsCycleInvoice() const;
    // False and nothing changed when the kind does not allow it.
    virtual bool SetSimplified();
    virtual bool ClearSimplified();
    virtual bool SetExempted();
    virtual bool ClearExempted();
    virtual bool UsesManualOrderSpecification() const;
    virtual bool UsesManualInvoiceChain() const;
    virtual void DropOrderSpecificationUnlessManual();
    virtual void DropInvoiceChainUnlessManual();
    virtual bool HasOrderSpecification() const;
    virtual bool HasInvoiceChain() const;
    virtual int GetVatCalculationKind(int variant) const;
    // The FA schema's invoice kind code; 0 unless the schema variant is 3.
    virtual int GetKsefInvoiceType(int schemaVariant) const;
    // The markers that apply ("OO", "MPP", "UPR", "ZW", "MARŻA", procedures) joined by " | ".
    virtual std::string GetAnnotationsText() const;
    virtual bool HasDocumentVatRate() const;
    virtual bool HasRecordsWithOtherVatRate() const;
    virtual bool UsesVatRate(double rate) const;
    virtual void UpdateProceduresFromRecords();
    virtual void UpdateProductGroupsFromRecords();
    virtual void UpdateProceduresAndProductGroups();
    virtual void ClearLegacyProceduresAndProductGroups();
    // Only an invoice issued offline goes back to no KSeF state.
    virtual void ResetKsefState();
    // Everything of KSeF but its number and footer.
    virtual void ClearKsefData();

    // The verification service's addresses the links are built on.
    static void SetKsefQrEndpoints(TKsefQrEndpoints endpoints);

private:
    TKsefLinkData KsefLinkData() const;
    Datacore::TBasicDataObject* AddPaymentReceipt(std::uint32_t kind);
    Datacore::TBasicDataObject* FirstPaymentReceipt(std::uint32_t kind) const;

    // Owned by the data object core as a sub-object.
    TBasicInvoiceData* m_invoiceData = nullptr;
};

// For kinds 1, 2 and 9: 3 for a down payment, or a final invoice in variant 2, else 1; 2 for
// kind 5; 0 for any other kind.
int VatCalculationKind(std::uint32_t documentType, std::uint32_t scope, int variant);
// "VAT", "KOR", "ZAL", "ROZ", "KOR_ZAL", "KOR_ROZ", "UPR" for the codes 1-7 of schema variant 3;
// empty otherwise.
std::string KsefInvoiceTypeText(int type, int schemaVariant);

} // namespace Gxdataspace
