/*
 * Searches and counts over the list's parties that are not marked deleted. The lookups by role all
 * end in FindFirst, the receiver ones by way of FindReceiverOf, which tries three roles in turn.
 * The role checks build on FindByRole, so they judge a role by its first party alone.
 */
#include "shared/datamodel/parties/ThirdPartiesList.h"

#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

TThirdParty* TThirdPartiesList::FindFirst(std::uint32_t role, bool usedOnly) const
{
    // GetVisibleItem counts only parties not marked deleted and gives null past the last one,
    // which ends the loop.
    for (int i = 0; TThirdParty* party = GetVisibleItem(i); ++i)
        if (party->Prop<"role">().GetValue() == role && (!usedOnly || party->Prop<"use">().GetValue()))
            return party;
    return nullptr;
}

TThirdParty* TThirdPartiesList::FindReceiverOf(bool usedOnly) const
{
    // The order of these roles goes before list order: a local-government receiver (8) is returned
    // even when a VAT-group one (10) stands earlier in the list.
    for (const std::uint32_t role : {TThirdParty::RoleReceiver, TThirdParty::RoleLocalGovernmentReceiver,
                                     TThirdParty::RoleVatGroupReceiver})
        if (TThirdParty* party = FindFirst(role, usedOnly))
            return party;
    return nullptr;
}

int TThirdPartiesList::CountUsed() const
{
    int count = 0;
    for (int i = 0; const TThirdParty* party = GetVisibleItem(i); ++i)
        count += party->Prop<"use">().GetValue() ? 1 : 0;
    return count;
}

void TThirdPartiesList::ClearUse()
{
    for (int i = 0; TThirdParty* party = GetVisibleItem(i); ++i)
        party->Prop<"use">().SetValue(false);
}

TThirdParty* TThirdPartiesList::FindByRole(std::uint32_t role) const
{
    return FindFirst(role, false);
}

TThirdParty* TThirdPartiesList::FindUsedByRole(std::uint32_t role) const
{
    return FindFirst(role, true);
}

TThirdParty* TThirdPartiesList::FindPayer() const
{
    return FindFirst(TThirdParty::RolePayer, false);
}

TThirdParty* TThirdPartiesList::FindReceiver() const
{
    return FindReceiverOf(false);
}

TThirdParty* TThirdPartiesList::FindUsedPayer() const
{
    return FindFirst(TThirdParty::RolePayer, true);
}

TThirdParty* TThirdPartiesList::FindUsedReceiver() const
{
    return FindReceiverOf(true);
}

TThirdParty* TThirdPartiesList::FindByPurchaserId(std::string_view purchaserId) const
{
    const std::string wanted = Velmocommons::AnsiTrimText(purchaserId);
    // Otherwise a blank text would match the first party without a purchaser id.
    if (wanted.empty())
        return nullptr;
    for (int i = 0; TThirdParty* party = GetVisibleItem(i); ++i)
        if (party->GetParty() != nullptr && party->GetParty()->Prop<"purchaser_id">().Trimmed() == wanted)
            return party;
    return nullptr;
}

bool TThirdPartiesList::IsRoleUsed(std::uint32_t role) const
{
    // FindByRole and not FindUsedByRole: an unused first payer gives false even when a used one
    // follows.
    const TThirdParty* party = FindByRole(role);
    return party != nullptr && party->Prop<"use">().GetValue();
}

bool TThirdPartiesList::IsRoleUsedAndPrinted(std::uint32_t role) const
{
    const TThirdParty* party = FindByRole(role);
    return party != nullptr && party->Prop<"use">().GetValue() && party->Prop<"print">().GetValue();
}

} // namespace Gxdataspace
