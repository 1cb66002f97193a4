#pragma once

// The tax offices a JPK_FA or JPK_V7 file may be addressed to: the enumeration of the e-Declaration
// tax-office code of eDUs v8, in its order, each shown as "code - NAME". Any thread.

#include <string>
#include <vector>

namespace Clientjpk {

struct TJpkTaxOffice
{
    std::string Code;
    std::string Name;
};

const std::vector<TJpkTaxOffice>& JpkTaxOffices();
std::string JpkTaxOfficeText(const TJpkTaxOffice& office);

} // namespace Clientjpk
