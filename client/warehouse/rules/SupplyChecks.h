#pragma once

#include "client/warehouse/rules/OrderChecks.h"

#include <cstdint>
#include <vector>

namespace Gxdataspace {
class TSupply;
} // namespace Gxdataspace

// What the supply window checks before a checked save, in the order it asks, without Qt: the blank
// number (a refusal that ends the list), then the supplier's, the receiver's and the items' blanks,
// each a question unless the supply is a draft, and a refusal with its warning while a receipt or
// return needs complete data. A check's header page is the supply's general tab. The server's date
// check is the editor's, before all of them. Any thread; no failures.
namespace Clientwarehouse {

inline constexpr std::uint32_t SupplyDraft = 1;

struct TSupplyCheckFacts
{
    std::uint32_t missingDataFlags = 0;
    std::uint32_t status = SupplyDraft;
    // A receipt or return needs complete data: missing data refuses, never asks.
    bool strict = false;
};

// The checks that fail, in order; a refusal ends the list.
std::vector<Clientcommons::TDocumentCheck> FailingSupplyChecks(const TSupplyCheckFacts& facts);

TSupplyCheckFacts SupplyCheckFactsOf(const Gxdataspace::TSupply& supply, bool strict);

} // namespace Clientwarehouse
