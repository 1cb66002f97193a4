/*
 * Turns missing-data bits into gaps and walks a list of checks, resolving each one just before it
 * is shown, so that the callbacks and the caller meet a refusal, a question or an offer but no
 * gap.
 */
#include "client/commons/documentchecks/DocumentChecks.h"

namespace Clientcommons {

std::vector<TDocumentCheck> FailingBlanks(std::span<const TBlankCheck> blanks, std::uint32_t missingDataFlags)
{
    std::vector<TDocumentCheck> gaps;
    for (const TBlankCheck& blank : blanks) {
        if ((missingDataFlags & blank.bit) != 0)
            gaps.push_back({TCheckAnswer::Gap, blank.promptKey, blank.warningKey, blank.page});
    }
    return gaps;
}

TDocumentCheck Resolved(const TDocumentCheck& check, bool strict)
{
    if (check.answer != TCheckAnswer::Gap)
        return check;
    // The copy keeps the keys and the page, so the caller can still tell which page to open.
    TDocumentCheck resolved = check;
    resolved.answer = strict ? TCheckAnswer::Refuse : TCheckAnswer::Ask;
    return resolved;
}

std::optional<TDocumentCheck> WalkDocumentChecks(std::span<const TDocumentCheck> checks, bool strict,
                                                 const std::function<void(const char* warningKey)>& refuse,
                                                 const std::function<bool(const TDocumentCheck& check)>& ask)
{
    for (const TDocumentCheck& check : checks) {
        const TDocumentCheck met = Resolved(check, strict);
        if (met.answer == TCheckAnswer::Refuse) {
            refuse(met.warningKey);
            return met;
        }
        // The question comes first in the condition: with the operands swapped, an offer would be
        // passed over without being shown.
        if (!ask(met) && met.answer != TCheckAnswer::Offer)
            return met;
    }
    return std::nullopt;
}

} // namespace Clientcommons
