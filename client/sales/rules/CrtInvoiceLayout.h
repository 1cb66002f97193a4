#pragma once

#include <cstdint>

// What the correction invoice window shows and enables, without Qt, from the correction's layout
// (a legacy one stands its issuer and recipient for the corrected parties and keeps a free-text
// settlement), the corrected kind, the duplicate mark, the "correct the items" box and the chosen
// settlement mode. For an RR invoice the buyer issues the invoice, so the party groups swap their
// roles and the scope does not apply. Any thread; no failures.
namespace Clientsales {

struct TCrtInvoiceLayoutFacts
{
    bool legacyLayout = false;
    std::uint32_t correctedKind = 0;
    bool duplicate = false;
    bool adjustRecords = true;
    std::uint32_t crtMode = 0;
};

struct TCrtInvoiceLayout
{
    bool duplicateShown = false;
    bool scopeEnabled = false;
    bool marginProcedureShown = false;
    bool itemsEnabled = false;
    // Keys of the window's section.
    const char* sellerCaptionKey = "";
    const char* purchaserCaptionKey = "";
    // The corrected number, the original parties' buttons and the "correct the items" box.
    bool currentLayoutControlsEnabled = false;
    bool settlementShown = false;
    bool modeShown = false;
    bool otherDateEnabled = false;
};

// crt_mode's value for "at other date".
inline constexpr std::uint32_t CrtModeOtherDate = 3;

TCrtInvoiceLayout CrtInvoiceLayoutOf(const TCrtInvoiceLayoutFacts& facts);

// The scope stored for the corrected kind: none for an RR invoice.
std::uint32_t CrtInvoiceScope(std::uint32_t correctedKind, std::uint32_t selectedScope);

} // namespace Clientsales
