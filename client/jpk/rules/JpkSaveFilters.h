#pragma once

// The save dialog's file filters of a shell text written as description|patterns pairs
// ("Dokumenty XML (*.xml)|*.xml|Wszystkie pliki (*.*)|*.*"): one name filter per pair, the
// description without its own parenthesised patterns and the pair's patterns after it, "*.*"
// meaning every file. Any thread; a text without a pair gives no filter.

#include <string>
#include <string_view>
#include <vector>

namespace Clientjpk {

std::vector<std::string> JpkSaveNameFilters(std::string_view shellText);

} // namespace Clientjpk
