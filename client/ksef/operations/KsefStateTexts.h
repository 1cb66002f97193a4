#pragma once

#include <string>

// The texts of an invoice's KSeF state in the active language (section KSEF2DBALIASES); empty for a
// value outside each table.
namespace Ksef2operations {

// Invoice status 1..5.
std::string KsefStatusToText(int status);
// KSeF's processing status code.
std::string KsefStatusCodeToText(int code);
// Stored environment 1 test, 2 demo, 3 production.
std::string KsefModeToText(int mode);
// Stored context type 1 NIP, 2 NIP-VAT-UE, 3 internal identifier.
std::string KsefContextTypeToText(int contextType);

} // namespace Ksef2operations
