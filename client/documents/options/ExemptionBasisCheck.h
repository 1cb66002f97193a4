#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Gxdataspace {
class TBasicInvoice;
} // namespace Gxdataspace

// The legal basis of a VAT exemption, without Qt: FA(3) and JPK_FA state it (P_19A to P_19C) for
// every invoice holding an exempt (zw) row, whether the whole invoice is exempted or only some rows
// are, so a kind that takes an exemption keeps one basis per invoice: its title (1 the VAT Act,
// 2 the directive 2006/112/WE, 3 another) and the provision. The save asks for a missing one; a
// strict save refuses it. Any thread; no failures.
namespace Clientdocuments {

struct TExemptionBasis
{
    std::uint32_t title = 0;
    std::string provision;

    bool operator==(const TExemptionBasis&) const = default;
};

struct TExemptionBasisFacts
{
    // The kind takes an exemption and the invoice is exempted or has an exempt row.
    bool exemptSupply = false;
    TExemptionBasis basis;
};

// Asked on save: the basis entered makes the save go on; none stops it.
inline constexpr Clientcommons::TDocumentCheck MissingExemptionBasis{Clientcommons::TCheckAnswer::Gap,
                                                                     "ExemptionBasisPrompt", "ExemptionBasisWarn"};

// A title of 1 to 3 and a provision that is not blank.
bool IsCompleteExemptionBasis(const TExemptionBasis& basis);
std::optional<Clientcommons::TDocumentCheck> ExemptionBasisCheck(const TExemptionBasisFacts& facts);

TExemptionBasisFacts ExemptionBasisFactsOf(const Gxdataspace::TBasicInvoice& invoice);
// Into the invoice, the provision trimmed.
void ApplyExemptionBasis(const TExemptionBasis& basis, Gxdataspace::TBasicInvoice& invoice);

} // namespace Clientdocuments
