#include "client/warehouse/rules/SupplyChecks.h"

#include "shared/datamodel/supplies/Supply.h"

namespace Clientwarehouse {

namespace {

using Gxdataspace::TSupply;

constexpr TBlankCheck Blanks[] = {
    {TSupply::MissingSupplier, "SupplierBlanksPrompt", "SupplierBlanksWarn", TOrderPage::Order},
    {TSupply::MissingIssuer, "IssuerBlanksPrompt", "IssuerBlanksWarn", TOrderPage::Order},
    {TSupply::MissingItems, "ProductsBlanksPrompt", "ProductsBlanksWarn", TOrderPage::Products},
};

} // namespace

std::vector<TOrderCheck> FailingSupplyChecks(const TSupplyCheckFacts& facts)
{
    if (facts.missingDataFlags & OrderMissingSerialNo)
        return {{TOrderCheckAnswer::Refuse, "ErrorNoSerialNo", TOrderPage::Order}};
    std::vector<TOrderCheck> failing;
    AppendBlankChecks(Blanks, facts.missingDataFlags, facts.strict, facts.status == SupplyDraft, failing);
    return failing;
}

TSupplyCheckFacts SupplyCheckFactsOf(const TSupply& supply, bool strict)
{
    TSupplyCheckFacts facts;
    facts.missingDataFlags = supply.GetMissingDataFlags();
    facts.strict = strict;
    if (const Gxdataspace::TSupplyData* data = supply.GetSupplyData())
        facts.status = data->Prop<"status">().GetValue();
    return facts;
}

} // namespace Clientwarehouse
