#pragma once

#include "client/ksef/api/Ksef2Records.h"

#include <string>
#include <vector>

namespace Xsd {
class TXsdStructure;
}

// What a KSeF document breaks in its official schema, found by the schema binding's own reading:
// every value a facet refuses and every required element or attribute missing becomes one message
// (KsefFileRules' texts) and the reading goes on.
namespace Ksef2operations {

// While it lives, the structure's readings report their faults into messages instead of throwing.
class TKsefSchemaFaults
{
public:
    TKsefSchemaFaults(Xsd::TXsdStructure& structure, std::vector<std::string>& messages);
    TKsefSchemaFaults(const TKsefSchemaFaults&) = delete;
    TKsefSchemaFaults& operator=(const TKsefSchemaFaults&) = delete;
    ~TKsefSchemaFaults();

private:
    Xsd::TXsdStructure& FStructure;
};

// The breaches of xml read into a fresh tree of its structure (FA(3) or FA_RR(1)) with every
// facet strict: a value too long is refused, not cut to fit. None for a document KSeF may take.
std::vector<std::string> KsefSchemaBreaches(Ksef2client::TKsef2FormCodeKind form, const std::string& xml);

} // namespace Ksef2operations
