#pragma once

#include <string>
#include <vector>

namespace KsefFa_v3_0 {
class TKsefFa;
}

// An FA(3) document read from its XML, from a file or from KSeF: the reading never stops at a value
// the schema refuses or at a missing required node, each becomes one message; the amounts keep
// the fraction digits they were written with.
namespace Ksefwindows {

// document is initialised here; messages get the faults in the order the reading met them. False
// when xml is no XML document at all.
bool LoadKsefDocument(KsefFa_v3_0::TKsefFa& document, const std::string& xml, std::vector<std::string>& messages);

} // namespace Ksefwindows
