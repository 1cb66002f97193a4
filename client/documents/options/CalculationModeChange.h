#pragma once

#include <cstdint>

// What a changed calculation method does to a document's rows, for every document whose advanced
// options pick the method (a VAT RR invoice, a goods dispatched note): a method of 1 (net) or 2
// (gross) is applied to every row, the mixed one (3) only refreshes them. Any thread; no failures.
namespace Clientdocuments {

enum class TRowsModeChange { None, ApplyToRows, RefreshOnly };

TRowsModeChange RowsModeChangeOf(std::uint32_t before, std::uint32_t after);

} // namespace Clientdocuments
