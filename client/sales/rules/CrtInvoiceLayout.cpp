/*
 * Derives the correction window's captions and its shown or enabled parts from the corrected kind,
 * the layout age, the correction mode and two flags. It is a pure calculation, so the window can
 * ask again after each change.
 */
#include "client/sales/rules/CrtInvoiceLayout.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientsales {

namespace {

constexpr std::uint32_t RrKind = Protocol::Code(Protocol::TDocumentKind::VatRr);
constexpr std::uint32_t MarginKind = Protocol::Code(Protocol::TDocumentKind::Margin);

} // namespace

TCrtInvoiceLayout CrtInvoiceLayoutOf(const TCrtInvoiceLayoutFacts& facts)
{
    const bool rr = facts.correctedKind == RrKind;
    const bool current = !facts.legacyLayout;
    TCrtInvoiceLayout layout;
    layout.duplicateShown = facts.duplicate;
    layout.scopeEnabled = !rr;
    layout.marginProcedureShown = facts.correctedKind == MarginKind;
    layout.itemsEnabled = facts.adjustRecords;
    // Legacy is tested before RR, so a legacy RR correction gets the plain seller and purchaser
    // captions.
    if (facts.legacyLayout) {
        layout.sellerCaptionKey = "GBSeller";
        layout.purchaserCaptionKey = "GBPurchaser";
    } else if (rr) {
        layout.sellerCaptionKey = "GBIssuerRR";
        layout.purchaserCaptionKey = "GBRecipientRR";
    } else {
        layout.sellerCaptionKey = "GBIssuer";
        layout.purchaserCaptionKey = "GBRecipient";
    }
    layout.currentLayoutControlsEnabled = current;
    layout.settlementShown = facts.legacyLayout;
    layout.modeShown = current;
    // Needs both conditions, so a legacy correction keeps the date disabled even when its mode is
    // CrtModeOtherDate.
    layout.otherDateEnabled = current && facts.crtMode == CrtModeOtherDate;
    return layout;
}

std::uint32_t CrtInvoiceScope(std::uint32_t correctedKind, std::uint32_t selectedScope)
{
    // An RR correction yields scope 0 whatever was selected, matching the scope control that the
    // layout disables for it.
    return correctedKind == RrKind ? 0 : selectedScope;
}

} // namespace Clientsales
