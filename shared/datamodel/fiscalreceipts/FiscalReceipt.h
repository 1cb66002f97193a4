#pragma once

// A fiscal receipt (tb_fiscalreceipts, document kind 22): a sale registered on a fiscal printer,
// whose totals come from its VAT rows, always computed from the gross sum per rate (mode 2), in the
// home currency. Its purchaser is only a NIP, printed on the receipt when undefined_recipient is
// cleared. It is filled from a VAT invoice or a goods dispatched note, fills a goods dispatched
// note, and is printed once through a fiscal device handler. Its rows and printing data live on
// its own data level (TFiscalReceiptData on 1762). Its kind never changes. A light receipt has no
// data levels, no rows and no kind guard. Not thread-safe, like every data object; printing runs
// on the handler's thread.

#include "shared/datamodel/fiscal/FiscalDeviceHandler.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/datamodel/sales/RegularInvoiceBase.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <string>

namespace Gxdataspace {

class TRegularInvoice;

inline constexpr TColumn FiscalReceiptColumns[] = {
    {1762, "fiscal_receipt_data", TColumnKind::UnsignedInteger},
};

class TFiscalReceipt : public TTableDataObject<FiscalReceiptColumns, TRegularInvoiceBase>
{
public:
    static constexpr std::uint16_t TypeId = 86;
    static constexpr std::uint32_t Kind = Protocol::Code(Protocol::TDocumentKind::FiscalReceipt);

    // A new receipt is dated now, in the home currency, computed by gross (mode 2).
    explicit TFiscalReceipt(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool light = false, bool referential = false);

    // Fills this new receipt from a goods dispatched note; nothing when the note is in another
    // currency than the home one or a row's product is not fiscal.
    void FillFromDocumentWithRecords(const TStockManagingDocument& note) override;

    // Null in a light receipt.
    virtual TFiscalReceiptRecordsList* GetRecords() const;
    // The date of issue at the time of day of the printing.
    virtual Velmocommons::TDateTime GetIssueDateTime() const;
    // Fills this new receipt from a VAT invoice; false and nothing changed when the invoice is in
    // another currency than the home one or a row's product is not fiscal.
    virtual bool FillFromInvoice(const TRegularInvoice& invoice);
    // Every active row's product is fiscal and has a fiscal name.
    virtual bool HasOnlyFiscalProducts() const;
    // The rows not deleted; 0 in a light receipt.
    virtual int ActiveRowCount() const;
    // Every active row's rate is one the device has.
    virtual bool HasOnlyDeviceTaxRates(TFiscalDeviceHandler& handler) const;
    // No active row has a zero price after discount or a zero value.
    virtual bool HasNoZeroValues() const;
    // Prints the receipt once. False when it was printed already (message untouched) or a step
    // failed: then message says why (empty only when the device gave no text) and a receipt the
    // device had opened is aborted, so a retry starts afresh. On success the receipt is marked
    // printed and, when the device reports its last receipt, takes the device's number and its
    // clock's date and time (the close's time when the clock cannot be read). The caller saves it.
    // send: the caller's sender, through which the linked VAT invoice's number is loaded.
    virtual bool PrintOnDevice(TFiscalDeviceHandler& handler, std::string& message,
                               const Datacore::TRequestSender& send);

    // Null in a light receipt.
    TFiscalReceiptData* GetFiscalReceiptData() const { return m_fiscalData; }

protected:
    // The issuer, and as the recipient only the purchaser's NIP when the receipt names it (else an
    // undefined recipient).
    void FillDerivedParties(TStockManagingDocument& target) const override;

private:
    // The change handler of document_type: always 22.
    void GuardKind(std::uint32_t& kind);
    // Whether the source may fill this receipt: home currency and fiscal products only.
    static bool CanFillFrom(const TStockManagingDocument& source);
    // Issuer, the recipient's NIP alone, discount and price list from the source.
    void TakeHeaderFrom(const TStockManagingDocument& source);
    // A copy of each active row of the source, priced by gross.
    void TakeRowsFrom(const TStockManagingDocument& source);
    // The device steps after the receipt was opened; false with the message set on a failure.
    bool SendToOpenReceipt(TFiscalDeviceHandler& handler, std::string& message,
                           const Datacore::TRequestSender& send);
    // The number of the linked VAT invoice, loaded through send, to the device; a failure of any
    // kind is ignored.
    void SendSystemNumber(TFiscalDeviceHandler& handler, const Datacore::TRequestSender& send) const;
    // The purchaser's NIP when the receipt names it; empty otherwise.
    std::string PrintedNip() const;

    // Owned by the data object core as a sub-object.
    TFiscalReceiptData* m_fiscalData = nullptr;
};

} // namespace Gxdataspace
