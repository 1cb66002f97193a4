#pragma once

#include "shared/printouts/markup/GraphicsTypes.h"

#include <string>

namespace Docoutput {

// A colour as a markup colour value: "#" and the red, green and blue bytes (the lowest byte first)
// in lower-case hexadecimal. The top byte is ignored, so a system colour constant gives its low
// three bytes.
std::string VCLColorToHTMLColorStr(TColor color);

} // namespace Docoutput
