#pragma once

// A cash voucher, type 52: KP (kind 11, cash received, the default) or KW (kind 12, cash paid out);
// the kind may switch between the two, never to another. With the from-parent switches its parties
// follow the invoice by the direction of the invoice's signed amount due: cash comes from the payer
// of a positive amount and goes back to it for a negative one. A light voucher has neither its
// header nor its payment level. Not thread-safe.

#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr std::uint32_t KindCashReceived =
    Protocol::Code(Protocol::TDocumentKind::IncomingPaymentReceipt);
inline constexpr std::uint32_t KindCashPaidOut =
    Protocol::Code(Protocol::TDocumentKind::OutgoingPaymentReceipt);

inline constexpr TColumn PaymentReceiptColumns[] = {
    {842, "payment_receipt_invoice", TColumnKind::UnsignedInteger, "", "GX191ORV11"},
};

class TPaymentReceipt : public TTableDataObject<PaymentReceiptColumns, TPaymentDocument>
{
public:
    static constexpr std::uint16_t TypeId = 52;

    explicit TPaymentReceipt(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool light = false, bool referential = false);

    std::string GetRemitterText() const override;
    std::string GetRecipientText() const override;
    // Positive for KP, negative for KW.
    Velmocommons::Currency GetSignedAmount() const override;
    // The remitter of a KP, the recipient of a KW.
    std::string GetCounterpartyText() const override;
    // The change handler of the kind: anything but 11 and 12 keeps the current kind.
    virtual void CheckDocumentType(std::uint32_t& kind);

private:
    std::uint32_t Kind() const;
    // The party text the invoice gives to the remitter or the recipient side of this voucher; "" when
    // nothing is due.
    std::string PartyTextFromParent(const TBasicInvoice& invoice, bool remitterSide) const;
};

} // namespace Gxdataspace
