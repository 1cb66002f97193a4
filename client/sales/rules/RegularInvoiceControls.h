#pragma once

#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <array>

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

// What the regular invoice window shows and enables for its document, without Qt: the duplicate
// date of a duplicate, the scope of kinds with advance invoices, the delayed ownership for cash or
// transfer outside internal invoices, the undefined recipient of internal invoices (which disables
// the purchaser), and the date of sale unless a legacy exemption ties it to the issue date. The
// margin variant (a margin invoice) shows the margin procedure in place of the kind list.
// The kind list offers VAT, VAT MP, pro forma and internal invoices in that order. Any thread; no
// failures.
namespace Clientsales {

// The document the window edits: a regular invoice or a margin invoice.
enum class TRegularInvoiceVariant { Regular, Margin };

struct TRegularInvoiceControls
{
    bool kindShown = true;
    bool marginProcedureShown = false;
    bool duplicateShown = false;
    bool scopeEnabled = false;
    bool delayedOwnershipShown = false;
    bool undefinedRecipientShown = false;
    bool purchaserEnabled = true;
    bool saleOrDispatch = false;
    bool dateOfSaleEnabled = true;
    // The order data of a down-payment or final invoice of a kind with an order specification.
    bool orderMetricsEnabled = false;
};

TRegularInvoiceControls RegularInvoiceControlsOf(const Gxdataspace::TSaleDocument& invoice,
                                                 TRegularInvoiceVariant variant);

// Delayed ownership is offered for cash or transfer outside internal invoices.
bool DelayedOwnershipShown(const Gxdataspace::TSaleDocument& invoice);

// The kinds the window edits, in the order of its kind list.
inline constexpr std::array<Gxdataspace::TDocumentType, 4> RegularInvoiceKinds{
    Protocol::Code(Protocol::TDocumentKind::Vat), Protocol::Code(Protocol::TDocumentKind::VatMp),
    Protocol::Code(Protocol::TDocumentKind::ProForma), Protocol::Code(Protocol::TDocumentKind::Internal)};

// The kind of an item of the kind list (none or out of range: VAT) and the item of a kind (a kind
// the list does not offer: VAT's).
Gxdataspace::TDocumentType RegularInvoiceKindAt(int index);
int RegularInvoiceKindIndex(Gxdataspace::TDocumentType kind);

} // namespace Clientsales
