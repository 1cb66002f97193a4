#pragma once

#include <string>

namespace Regonclient {

// A company as the REGON look-up asks for it (one of the three numbers) and answers it.
struct TCompanyInfo
{
    std::string Nip;
    std::string Regon;
    std::string Krs;
    std::string Name;
    // One or two lines joined by CR LF.
    std::string Address;
};

} // namespace Regonclient
