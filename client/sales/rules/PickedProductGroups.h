#pragma once

#include <cstdint>

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

// The GTU groups of an invoice after a product was picked into its items, without Qt: an invoice
// that keeps its groups the legacy way (on the document, for kinds with procedures and groups)
// gains the product's groups; others keep theirs, which the items give. Any thread; no failures.
namespace Clientsales {

std::uint32_t ProductGroupsAfterPick(const Gxdataspace::TSaleDocument& invoice, std::uint32_t productGroups);

} // namespace Clientsales
