#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Companysettings {
class TDefaultRemarks;
class TDefaultRemarksItem;
} // namespace Companysettings

// What the default remarks window decides without Qt: the document kinds that take default
// remarks, in the order offered, the item of a kind in the window's working copy (added empty when
// the kind has none) and the trimmed text it stores, and for which kinds translation tags apply.
// Any thread; the working copy is the caller's.
namespace Clientsettings {

// The kinds that take default remarks, in the kinds' order.
std::vector<std::uint32_t> RemarkDocumentKinds();

Companysettings::TDefaultRemarksItem& RemarksItemOfKind(Companysettings::TDefaultRemarks& remarks, std::uint32_t kind);
// Stores the typed text, trimmed, as the kind's remarks.
void StoreKindRemarks(Companysettings::TDefaultRemarks& remarks, std::uint32_t kind, std::string_view typed);
// Only kinds printed in document languages take translation tags.
bool TranslationTagsApply(std::uint32_t kind);

} // namespace Clientsettings
