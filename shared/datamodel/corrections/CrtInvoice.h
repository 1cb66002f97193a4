#pragma once

// The correcting invoice (type 58, tb_crtinvoices, document kind 5): corrects the items and,
// optionally, the party data of an invoice issued earlier. Its totals are the differences after -
// before of its items (TCrtInvoiceData on 1162 holds them), or 0 when it corrects data only; so
// payments, remittances and VAT summaries see the correction amounts. It keeps the corrected parties
// in step with its issuer and recipient; in a correction of an RR invoice the roles are reversed:
// the farmer (the recipient) is the corrected seller, the issuer the corrected purchaser, and the
// issuer is the one who pays when the amount grows. Its kind stays 5. A light correcting invoice
// still has its header levels but no own level and no items. Amounts are exact money. Not
// thread-safe, like every data object; EConvertError for amounts out of range.

#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtInvoiceData.h"
#include "shared/datamodel/products/ExemptedRates.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <string>
#include <vector>

namespace Gxdataspace {

inline constexpr TColumn CrtInvoiceColumns[] = {
    {1162, "crt_invoice_data", TColumnKind::UnsignedInteger},
};

class TCrtInvoice : public TTableDataObject<CrtInvoiceColumns, TCrtDocument>
{
public:
    static constexpr std::uint16_t TypeId = 58;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice);
    // Bits of GetMissingDataFlags beside the blank number.
    static constexpr std::uint32_t MissingIssuerData = 2;
    static constexpr std::uint32_t MissingRecipientData = 4;
    static constexpr std::uint32_t MissingCorrectedNumber = 0x40;
    static constexpr std::uint32_t MissingItemData = 0x80;
    // The role of an additional purchaser among third parties.
    static constexpr std::uint32_t RoleAdditionalPurchaser = 4;

    explicit TCrtInvoice(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                         bool light = false, bool referential = false);

    // Null in a light correcting invoice.
    TCrtInvoiceData* GetCrtInvoiceData() const { return m_crtInvoiceData; }
    // The own level's value of a column; the invoice must not be light.
    template <TColumnName Name> auto& CrtData() { return m_crtInvoiceData->Prop<Name>(); }
    template <TColumnName Name> const auto& CrtData() const { return m_crtInvoiceData->Prop<Name>(); }

    std::uint32_t GetMissingDataFlags() const override;
    Velmocommons::Currency GetNetTotal() const override;
    Velmocommons::Currency GetVatTotal() const override;
    Velmocommons::Currency GetGrossTotal() const override;
    Velmocommons::Currency GetConvertedNetTotal() const override;
    Velmocommons::Currency GetConvertedVatTotal() const override;
    Velmocommons::Currency GetConvertedGrossTotal() const override;
    // A growing amount is paid by the purchaser's side: the recipient, or in an RR correction the
    // issuer; a shrinking one is paid back by the other side.
    TCustomer* GetPayer() const override;
    TCustomer* GetPayee() const override;
    // Negated in an RR correction, where the issuer pays.
    Velmocommons::Currency GetSignedConvertedAmountDue() const override;
    Velmocommons::Currency GetSignedAmountDue() const override;
    // The rates the differences count under, whatever adjust_records says.
    int GetVatRateCount() const override;
    double GetVatRate(int index) const override;
    // The date of issue.
    Velmocommons::TDateTime GetPaymentDueDate() const override;
    void ListProductNames(std::vector<std::string>& names, bool unique) const override;
    Velmocommons::Currency GetNetTotalForRate(double rate) const override;
    Velmocommons::Currency GetVatTotalForRate(double rate) const override;
    Velmocommons::Currency GetGrossTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedNetTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedVatTotalForRate(double rate) const override;
    Velmocommons::Currency GetConvertedGrossTotalForRate(double rate) const override;
    TRateTotalsTable GetTotalsByRate(bool converted) const override;
    // Also prices every item by gross (mode 2).
    bool SetSimplified() override;
    // Refused (false) on a kind without exemption; otherwise exempt, no reverse charge, every
    // item's after side exempt and the items priced by gross (mode 2). The before sides keep the
    // corrected invoice's rates.
    bool SetExempted() override;
    // The after sides still exempt get back the rates and prices the exemption replaced in this
    // object; the items stay priced by gross (mode 2), whose before sides the exemption prepared.
    bool ClearExempted() override;
    // Some active item's after rate differs from the rate of the whole document (when it has one).
    bool HasRecordsWithOtherVatRate() const override;
    // The GTU groups of the items' after products.
    void UpdateProductGroupsFromRecords() override;
    // With legacy_layout the current issuer and recipient.
    TCustomer* GetCorrectedSeller() const override;
    TCustomer* GetCorrectedPurchaser() const override;

    virtual Velmocommons::Currency GetNetBeforeTotal() const;
    virtual Velmocommons::Currency GetVatBeforeTotal() const;
    virtual Velmocommons::Currency GetGrossBeforeTotal() const;
    // Null in a light correcting invoice.
    virtual TCrtInvoiceRecordsList* GetRecords() const;
    // Name, address, country, NIP and its type.
    virtual void CopyPartyIdentity(const TCustomer& from, TCustomer& to) const;
    // The corrected parties made equal to the issuer and recipient again (nothing in an RR
    // correction); the additional purchasers follow the recipient's.
    virtual void ResetCorrectedSeller();
    virtual void ResetCorrectedPurchaser();
    // The corrected purchaser's additional purchasers matched to the recipient's by their ids, the
    // recipient's new ones numbered on (nothing in an RR correction).
    virtual void SyncAdditionalPurchasers();
    // Only in an RR correction: the corrected seller from the recipient (the farmer), the corrected
    // purchaser from the issuer.
    virtual void ResetRRCorrectedSeller();
    virtual void ResetRRCorrectedPurchaser();
    virtual bool CanResetCorrectedSeller() const;
    virtual bool CanResetCorrectedPurchaser() const;
    virtual bool CanResetRRCorrectedSeller() const;
    virtual bool CanResetRRCorrectedPurchaser() const;
    // The settings an RR invoice never has: home currency, no special VAT regime, no languages.
    virtual void ResetForRRCorrection();
    // Mode 2 and no special VAT regime.
    virtual void ResetForMarginCorrection();

private:
    // The items' totals unless the correction corrects data only.
    bool CountsItems() const;
    template <typename Answer> Velmocommons::Currency FromItems(Answer answer) const
    {
        return CountsItems() ? answer(*GetRecords()) : Velmocommons::Currency();
    }
    bool GrossIncreases() const;
    // Mode 2 with every item given by gross (unless it is mode 2 already).
    void SwitchToGrossMode();
    // Mode 2; coming from mode 1, which stores net amounts alone, the items' sides are made whole for
    // it: the before sides by PrepareBeforeSidesForGrossMode, the after sides recomputed.
    void EnterGrossMode();
    void AlignCorrectedSaleDate();
    TExemptedRates m_exemptedRates;

    // Owned by the data object core as a sub-object.
    TCrtInvoiceData* m_crtInvoiceData = nullptr;
};

} // namespace Gxdataspace
