#pragma once

// What the generator takes from the company settings and the program: copied in by the caller, so
// that the generator reads no process-wide state and a test sets each one.

#include <string>

namespace KsefGenerator {

struct TKsefGeneratorSettings
{
    // Bit 0 domestic, bit 1 EU, bit 2 export: the seller's NIP gets the "PL" prefix on such invoices.
    unsigned SellerAddKsefTaxpayerPrefix = 0;
    // Quantities, prices and rates with the decimals a printout shows, else 6 and 8 decimals.
    bool KsefNumbersMimicRender = true;
    // A date of sale equal to the date of issue is left out.
    bool SkipUnspecificDateOfSale = false;
    // SystemInfo: the product name, a blank and the file version.
    std::string ProductName;
    std::string FileVersion;
};

} // namespace KsefGenerator
