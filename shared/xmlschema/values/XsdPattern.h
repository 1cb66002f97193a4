#pragma once

// The pattern facet's search: Perl-compatible, without regard to case, "." matching line breaks, not
// anchored (a pattern without ^ and $ matches anywhere), exactly as the foundation's
// RegexMatchGroups. Compiled patterns are kept per thread, since a binding's few patterns are
// searched once per value read. A pattern that does not compile matches nothing.

#include <string>
#include <string_view>
#include <vector>

namespace Xsd {

class TXsdPattern
{
public:
    // On a match, groups (when given) receive the whole match and then each group, in order.
    static bool Matches(const std::string& pattern, std::string_view subject,
                        std::vector<std::string>* groups);
};

} // namespace Xsd
