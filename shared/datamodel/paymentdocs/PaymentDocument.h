#pragma once

// The root of the payment documents (remittance forms, KP and KW cash vouchers), type 48, never
// made on its own: a document with a payment level (remitter, recipient, amount). While it hangs in
// a list of an invoice, each payment value whose from-parent switch is set follows the invoice;
// without such an invoice the stored values count. Amounts are money in the document's currency.
// A light document has neither its header nor its payment level. Not thread-safe.

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/paymentdocs/PaymentDocumentData.h"
#include "shared/foundation/numbers/Currency.h"

#include <string>

namespace Gxdataspace {

class TBasicInvoice;

inline constexpr TColumn PaymentDocumentColumns[] = {
    {792, "payment_document_data", TColumnKind::UnsignedInteger},
    {793, "payment_document_invoice", TColumnKind::UnsignedInteger, "", "GX190ORV11"},
};

class TPaymentDocument : public TTableDataObject<PaymentDocumentColumns, TBasicDocument>
{
public:
    static constexpr std::uint16_t TypeId = 48;
    // Bits of GetMissingDataFlags.
    static constexpr std::uint32_t MissingRecipient = 0x10;
    static constexpr std::uint32_t MissingRemitter = 0x20;
    static constexpr std::uint32_t MissingAmount = 0x400;

    // Null in a light document.
    TPaymentDocumentData* GetPaymentDocumentData() const { return m_paymentData; }

    std::uint32_t GetMissingDataFlags() const override;
    virtual void SetRemitterText(const std::string& text);
    virtual std::string GetRemitterText() const;
    virtual void SetRecipientText(const std::string& text);
    virtual std::string GetRecipientText() const;
    // The amount signed by the direction of the money: positive when it comes in.
    virtual Velmocommons::Currency GetSignedAmount() const;
    virtual void SetAmount(Velmocommons::Currency amount);
    // The invoice's amount due (without its sign) when taken from it, else the stored amount.
    virtual Velmocommons::Currency GetAmount() const;
    // GetAmount in the document's other currency, by the header's rate.
    virtual Velmocommons::Currency GetConvertedAmount() const;
    virtual void SetCurrency(std::uint32_t currencyId);
    virtual std::uint32_t GetCurrency() const;
    // Whom the money comes from or goes to, as one text.
    virtual std::string GetCounterpartyText() const;
    // The invoice whose list holds this document; null when it is in none.
    virtual TBasicInvoice* GetParentInvoice() const;
    // Freezes the values taken from the invoice into the stored ones (the switches stay); false,
    // changing nothing, without an invoice or a payment level.
    virtual bool StoreParentValues();

protected:
    explicit TPaymentDocument(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                              bool light = false, bool referential = false);

    // The invoice when the switch of this column of the payment level is set; null otherwise.
    template <TColumnName Switch> TBasicInvoice* ParentIf() const
    {
        return m_paymentData != nullptr && m_paymentData->Prop<Switch>().GetValue() ? GetParentInvoice() : nullptr;
    }
    template <TColumnName Name> auto& Payment() { return m_paymentData->Prop<Name>(); }
    template <TColumnName Name> const auto& Payment() const { return m_paymentData->Prop<Name>(); }

private:
    // Owned by the data object core as a sub-object.
    TPaymentDocumentData* m_paymentData = nullptr;
};

// "name, address" of a party for a payment document, "" for none.
std::string FormatPartyText(const TCustomer* customer);
// The account a payment to or from the party uses: its legacy account text while that flag is set,
// else the number of its first bank account, else its account text; "" for none.
std::string AccountOfParty(const TCustomer* customer);
// Writes the account where AccountOfParty reads it.
void SetAccountOfParty(TCustomer& customer, const std::string& account);

} // namespace Gxdataspace
