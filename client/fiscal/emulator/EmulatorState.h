#pragma once

// The emulator's device state kept between runs in "davirizod.ini" (UTF-8, numbers and times
// locale-free): the receipt counter and the time of the last receipt, the programmed header, the
// storage switch and the tax rates. Saving replaces the file at once and keeps its other sections.

#include "client/fiscal/emulator/EmulatorReceipt.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Clientfiscal {

struct TEmuDeviceState
{
    int LastReceiptNumber = 0;
    Velmocommons::TDateTime LastReceiptDateTime = 0.0;
    std::string ProgrammableHeader;
    bool StorePrintedReceipts = true;
    std::vector<TEmuTaxRate> TaxRates;

    bool operator==(const TEmuDeviceState&) const = default;
};

// A 23, B 8, C 5, D 0, E exempt.
std::vector<TEmuTaxRate> DefaultTaxRates();

// Reads the state over the values it has (a missing file changes nothing). False when the file cannot
// be read: the values read so far stay. Either way the state ends with at least the default rates.
bool LoadDeviceState(const std::filesystem::path& file, TEmuDeviceState& state);
// False when the file cannot be written; the old file then stays whole.
bool SaveDeviceState(const std::filesystem::path& file, const TEmuDeviceState& state);

} // namespace Clientfiscal
