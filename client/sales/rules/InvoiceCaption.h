#pragma once

#include "shared/protocol/KsefStatus.h"

#include <cstdint>
#include <string>

// The caption of an invoice window, without Qt: the kind's name, the corrected kind of a correction
// in brackets, the number of a stored document, the duplicate mark, the read-only form and the KSeF
// status. Texts from section INVOICEBASEWND in the active language; GUI thread (the shells).
namespace Clientsales {

struct TInvoiceCaptionFacts
{
    std::string kindName;
    // The kind a correction corrects; 0 for any other document.
    std::uint32_t correctedKind = 0;
    bool stored = false;
    std::string serialNo;
    bool duplicate = false;
    bool readOnly = false;
    Protocol::TKsefStatus ksefStatus = Protocol::TKsefStatus::None;
};

std::string InvoiceCaption(const TInvoiceCaptionFacts& facts);

} // namespace Clientsales
