#pragma once

// The level shared by every document that sells (VAT invoices and their variants, receipts, fiscal
// receipts, margin and RR invoices): the sale header (TSaleDocumentData on 202) with the payment
// terms, the seller and purchaser roles (the payer is the purchaser, the payee the seller), the
// payment due date, the checks on seller and purchaser data, and the fills between a sale document
// and warehouse documents or corrections. Fills copy by value, mark every row they add inserted,
// never save, and the complete ones end by telling the document hooks. Rows are reached through
// the stock-managing document's row list. Not thread-safe.

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/PartyRoleSource.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

#include <vector>

namespace Gxdataspace {

class TPaymentTerms;

inline constexpr TColumn SaleDocumentColumns[] = {
    // In the table of each concrete document.
    {202, "sale_document_data", TColumnKind::UnsignedInteger},
};

class TSaleDocument : public TTableDataObject<SaleDocumentColumns, TBasicInvoice>, public TPartyRoleSource
{
public:
    static constexpr std::uint16_t TypeId = 26;
    // Bits of GetMissingDataFlags beside the blank number.
    static constexpr std::uint32_t MissingSellerData = 2;
    static constexpr std::uint32_t MissingPurchaserData = 4;

    explicit TSaleDocument(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool light = false, bool referential = false);

    // Null in a light document.
    TSaleDocumentData* GetSaleDocumentData() const { return m_saleData; }

    std::uint32_t GetMissingDataFlags() const override;
    TCustomer* GetPayer() const override;
    TCustomer* GetPayee() const override;
    // By the payment terms from the issue date; the empty date unless paid in cash or by transfer.
    Velmocommons::TDateTime GetPaymentDueDate() const override;
    // The invoice's steps, the corrected sale dates and parties, then the derived-document hook.
    void PrepareCorrection(TBasicInvoice& correction, bool issuedBySeller) override;
    // This document's identity, parties and header values into a correcting invoice, and an
    // advance's order into a correcting invoice of it; no hook.
    void FillCorrectionDocument(TBasicInvoice& correction, bool zeroAfter) override;
    // 1 for the seller, 2 for the purchaser (the other way round on an RR invoice).
    int RoleOfParty(const TCustomer& party) const override;

    virtual TCustomer* GetSeller() const;
    virtual TCustomer* GetPurchaser() const;
    // Null without a sale header.
    virtual TPaymentTerms* GetPaymentTerms() const;
    // The header of a warehouse document: parties, currency, pricing, its id and kind, its order.
    // No rows, no hook.
    virtual void FillFromDocument(const TStockManagingDocument& source);
    // The header and the source's rows, then the prepared-document hook.
    virtual void FillFromDocumentWithRecords(const TStockManagingDocument& source);
    // The header from the first source (again from a later one while a party is empty) and the rows
    // of all, merged by product name; then the prepared-document hook with the first source.
    virtual void FillFromDocuments(const std::vector<const TStockManagingDocument*>& sources);
    // A warehouse document for this one's rows that draw on a stock item, then the
    // derived-document hook.
    virtual void FillDerivedDocument(TStockManagingDocument& target) const;

protected:
    // The parties of a derived warehouse document: this issuer and recipient.
    virtual void FillDerivedParties(TStockManagingDocument& target) const;

private:
    // An advance's order goes with a correcting invoice of it: its FA(3) form confirms the order
    // before and after the correction.
    void CopyOrderToCorrection(TBasicInvoice& correction) const;

    // Owned by the data object core as a sub-object.
    TSaleDocumentData* m_saleData = nullptr;
};

} // namespace Gxdataspace
