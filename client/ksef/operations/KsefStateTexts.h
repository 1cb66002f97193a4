#pragma once

#include "shared/protocol/KsefStatus.h"

#include <string>

// The texts of an invoice's KSeF state in the active language (section KSEF2DBALIASES); empty for a
// value outside each table.
namespace Ksef2operations {

std::string KsefStatusToText(Protocol::TKsefStatus status);
// KSeF's processing status code.
std::string KsefStatusCodeToText(int code);
std::string KsefModeToText(Protocol::TKsefMode mode);
// Stored context type 1 NIP, 2 NIP-VAT-UE, 3 internal identifier.
std::string KsefContextTypeToText(int contextType);

} // namespace Ksef2operations
