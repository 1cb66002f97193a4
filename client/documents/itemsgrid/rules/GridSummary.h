#pragma once

#include "client/documents/itemsgrid/rules/ItemsGridTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Datacore {
class TBasicObjectList;
} // namespace Datacore

namespace Gxdataspace {
class TCurrency;
} // namespace Gxdataspace

// The totals line under the grid: which text of section PRODUCTSGRIDFRAME it shows with which
// amounts, by mode and document. Amounts are the list's own exact totals as text with 2 decimals
// and grouping, each followed by the currency suffix. The list totals are the data model's.
// GUI thread like the data objects.
namespace Clientdocuments {

struct TSummaryPart
{
    std::string key;
    std::vector<std::string> arguments;
    bool operator==(const TSummaryPart&) const = default;
};

struct TSummaryLine
{
    TSummaryPart total;
    // The zero-rate part of a margin invoice; an empty key when absent.
    TSummaryPart zeroRate;
};

// " " and the sign (or, without a sign, the ISO code) of the currency with that id among
// currencies; empty when the currency is not among them.
std::string CurrencySuffix(std::uint32_t currencyId, const std::vector<const Gxdataspace::TCurrency*>& currencies);

// zeroRateShown: the margin invoice's "summarize the 0 % part" box.
TSummaryLine SummaryOf(const Datacore::TBasicObjectList& list, TProductsGridMode mode, const TDocumentFacts& facts,
                       bool zeroRateShown, const std::string& suffix);

// The line as the shell's texts: the parts of a text divided by "||" joined by gaps, the zero-rate
// part on a line of its own.
std::string SummaryText(const TSummaryLine& line);

} // namespace Clientdocuments
