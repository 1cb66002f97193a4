#pragma once

// The values the binding refuses while a generator fills a KSeF tree (FA(3) or FA_RR(1)): each
// becomes one Polish message naming its element's path, and once the tree is filled the refused
// nodes are left out (optional elements omitted, others emptied), so the document carries none of
// them. A required node emptied so breaks the official schema: its message is a breach too. One
// tree, one thread.

#include <functional>
#include <string>
#include <vector>

namespace Xsd {
class TXsdAtom;
class TXsdStructure;
class TXsdValue;
} // namespace Xsd

namespace KsefGenerator {

class TKsefRefusedValues
{
public:
    using TPathOf = std::function<std::string(const Xsd::TXsdAtom&)>;

    // The structure's invalid-value event: clears raise, so that the framework neither raises nor
    // stores the value, remembers its owner and appends its message (a value that breaks several
    // facets once), to breaches as well when the owner is required.
    void Collect(Xsd::TXsdValue& value, const std::string& text, bool& raise, const TPathOf& pathOf,
                 std::vector<std::string>& messages, std::vector<std::string>& breaches);
    void LeaveOut(Xsd::TXsdStructure& document);
    void Clear() { m_refused.clear(); }

private:
    std::vector<Xsd::TXsdAtom*> m_refused;
};

// The path of a node, its ancestors from the root first, each followed by "::"
// ("Faktura::FakturaRR::FakturaRRWiersz::FakturaRRWiersz::P_6B").
std::string KsefPathOf(const Xsd::TXsdAtom& node);
// An item past a repeated element's schema limit.
std::string KsefLimitMessage(const std::string& path, int limit);

} // namespace KsefGenerator
