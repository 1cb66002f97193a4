/*
 * Turns plain facts about the correction into the frame's visible and enabled states, and a
 * corrected kind into a search mask.
 */
#include "client/sales/rules/CrtFrameRules.h"

namespace Clientsales {

bool CrtSaleDateFollowsIssueDate(const TCrtFrameFacts& facts)
{
    return facts.exempted && facts.legacyExemptedDates;
}

TCrtFrameControls CrtFrameControlsOf(const TCrtFrameFacts& facts)
{
    TCrtFrameControls controls;
    controls.searchShown = facts.searchEnabled;
    controls.dateOfSaleShown = !facts.correctionInvoice || facts.legacyLayout;
    controls.dateOfSaleEnabled = !CrtSaleDateFollowsIssueDate(facts);
    controls.ksefNoShown = facts.showKsefNumber;
    controls.ksefNoEnabled = facts.correctionInvoice && !facts.legacyLayout;
    return controls;
}

std::uint32_t CrtPickKindFilter(std::uint32_t correctedKind)
{
    // The range test also keeps the shift within 32 bits. Kind 3 gives 8 (bit 3); kinds 0 and 26
    // give 0.
    return correctedKind >= 1 && correctedKind <= 25 ? 1u << correctedKind : 0u;
}

} // namespace Clientsales
