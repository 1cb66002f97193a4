#pragma once

#include "shared/datacore/csv/CsvExchangeUtility.h"

namespace Datacore {

// The process-wide CSV catalogue, built on the first call (once, whichever thread comes first)
// with the built-in entries that the client, the manager and the server share. Never null; the
// object lives until the process ends.
TCsvExchangeUtility* CsvExchangeUtility();

} // namespace Datacore
