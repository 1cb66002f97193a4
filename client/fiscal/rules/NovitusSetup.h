#pragma once

// The vendor printer's setup values, without Qt: the pending port string, the driver chosen from
// the vendor's list (-1 for a name not in it, saved as empty), the plain header, the footer, the
// system number switch, the working copy of the printout header, which saving copies back, and
// the bitmap header's file. Loading trims the file, saving the texts as the emulator's setup does.

#include "client/fiscal/novitus/NovitusHandler.h"

#include <array>
#include <string>
#include <string_view>

namespace Clientfiscal {

inline constexpr std::array<std::string_view, 11> NovitusDrivers = {
    "WIKING PL 1.0", "WIKING PL 2.0", "WIKING PL 3.0", "VENTO PL 1.0",   "VIVO PL 2.0",     "QUARTO PL 1.0",
    "DELIO E PL 1.0", "DELIO E PL 2.0", "HD E PL 1.0",  "HD E PL 2.0", "HD ONLINE PL 1.0"};

struct TNovitusSetupValues
{
    std::string PortConfigString;
    int Driver = -1;
    std::string Header;
    bool PrintFooter = false;
    std::string Footer;
    bool PrintSystemNumber = false;
    TPrintoutHeader PrintoutHeader;
    std::string BitmapHeaderPath;

    bool operator==(const TNovitusSetupValues&) const = default;
};

TNovitusSetupValues LoadNovitusSetup(const TNovitusHandler& handler);
// The port string and driver only, as the window's Apply button writes them at once.
void ApplyNovitusDevice(TNovitusHandler& handler, const TNovitusSetupValues& values);
void SaveNovitusSetup(TNovitusHandler& handler, const TNovitusSetupValues& values);

} // namespace Clientfiscal
