#pragma once

// A remittance form (kind 13), type 51: a bank transfer or cash deposit order printed on the
// standard form. Its kind is always 13. Besides the payment level it has its remittance level; with
// the from-parent switches the parties, their accounts and the direction follow the invoice (the
// remitter is the invoice's payer, the recipient its payee; an invoice that owes money back makes an
// outgoing transfer). A light form has none of its levels. Not thread-safe.

#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/datamodel/paymentdocs/RemittanceFormData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr std::uint32_t KindRemittance = Protocol::Code(Protocol::TDocumentKind::RemittanceForm);

inline constexpr TColumn RemittanceFormColumns[] = {
    {822, "remittance_form_data", TColumnKind::UnsignedInteger},
    {823, "remittance_form_invoice", TColumnKind::UnsignedInteger, "", "GX191ORV11"},
};

class TRemittanceForm : public TTableDataObject<RemittanceFormColumns, TPaymentDocument>
{
public:
    static constexpr std::uint16_t TypeId = 51;
    // Bits of GetMissingDataFlags.
    static constexpr std::uint32_t MissingRemittersAccount = 0x1000;
    static constexpr std::uint32_t MissingRecipientsAccount = 0x800;
    // Codes of the remittance level.
    static constexpr std::uint32_t BankTransfer = 1;
    static constexpr std::uint32_t Outgoing = 1;
    static constexpr std::uint32_t ForPostOffice = 1;

    explicit TRemittanceForm(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool light = false, bool referential = false);

    // Null in a light form.
    TRemittanceFormData* GetRemittanceFormData() const { return m_formData; }

    // A form needs no number; it needs the accounts its payment mode and purpose use.
    std::uint32_t GetMissingDataFlags() const override;
    std::string GetRemitterText() const override;
    std::string GetRecipientText() const override;
    // Negative for an outgoing transfer.
    Velmocommons::Currency GetSignedAmount() const override;
    std::string GetCounterpartyText() const override;
    bool StoreParentValues() override;

    virtual std::uint32_t GetPaymentMode() const;
    virtual void SetPaymentMode(std::uint32_t code);
    virtual std::string GetRemittersAccount() const;
    virtual void SetRemittersAccount(const std::string& text);
    virtual std::string GetRecipientsAccount() const;
    virtual void SetRecipientsAccount(const std::string& text);
    virtual std::uint32_t GetTransactionType() const;
    virtual void SetTransactionType(std::uint32_t code);
    // An outgoing transfer is always for the counterparty (0).
    virtual std::uint32_t GetPurpose() const;
    virtual void SetPurpose(std::uint32_t code);
    // The change handler of the kind: every value keeps 13.
    virtual void CheckDocumentType(std::uint32_t& kind);

private:
    template <TColumnName Name> auto& Form() { return m_formData->Prop<Name>(); }
    template <TColumnName Name> const auto& Form() const { return m_formData->Prop<Name>(); }

    // Owned by the data object core as a sub-object.
    TRemittanceFormData* m_formData = nullptr;
};

} // namespace Gxdataspace
