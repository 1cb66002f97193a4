/*
 * Translates a supply's missing data flags into the list of checks that fail. SupplyCheckFactsOf
 * gathers the flags, the strictness and the status first, so FailingSupplyChecks can decide
 * without the supply itself.
 */
#include "client/warehouse/rules/SupplyChecks.h"

#include "shared/datamodel/supplies/Supply.h"

namespace Clientwarehouse {

namespace {

using Gxdataspace::TSupply;

constexpr Clientcommons::TBlankCheck Blanks[] = {
    {TSupply::MissingSupplier, "SupplierBlanksPrompt", "SupplierBlanksWarn"},
    {TSupply::MissingIssuer, "IssuerBlanksPrompt", "IssuerBlanksWarn"},
    {TSupply::MissingItems, "ProductsBlanksPrompt", "ProductsBlanksWarn",
     Clientcommons::TDocumentPage::Items},
};

} // namespace

std::vector<Clientcommons::TDocumentCheck> FailingSupplyChecks(const TSupplyCheckFacts& facts)
{
    // A missing serial number is reported alone: even if the supplier is missing too, the result
    // holds just this one check.
    if (facts.missingDataFlags & OrderMissingSerialNo)
        return {NoSerialNoCheck()};
    std::vector<Clientcommons::TDocumentCheck> failing;
    AppendBlankChecks(Blanks, facts.missingDataFlags, facts.strict, facts.status == SupplyDraft, failing);
    return failing;
}

TSupplyCheckFacts SupplyCheckFactsOf(const TSupply& supply, bool strict)
{
    TSupplyCheckFacts facts;
    facts.missingDataFlags = supply.GetMissingDataFlags();
    facts.strict = strict;
    // Without a data object the status keeps the default that TSupplyCheckFacts gives it.
    if (const Gxdataspace::TSupplyData* data = supply.GetSupplyData())
        facts.status = data->Prop<"status">().GetValue();
    return facts;
}

} // namespace Clientwarehouse
