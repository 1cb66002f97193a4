#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The checks a document editor asks before a checked save, as data every kind's rules return, and
// the one walk over them, free of Qt: a refusal shown as an error, a Yes/No question, or a gap in
// the document's data, which is asked about unless the walk is strict (an output or a command needs
// complete data), when it is refused with its warning. The window supplies the texts and the
// message boxes. Any thread; no failures.
namespace Clientcommons {

enum class TCheckAnswer {
    // The warning shown as an error; the save stops.
    Refuse,
    // The prompt as a Yes/No question; No stops.
    Ask,
    // Missing data: asked like Ask, or refused with the warning while the walk is strict.
    Gap,
    // The prompt as a Yes/No question that offers a change the window makes on Yes; the walk goes
    // on whatever the answer.
    Offer,
};

// The part of the editor a check that stopped the walk opens: the header, or the items.
enum class TDocumentPage { Header, Items };

struct TDocumentCheck
{
    TCheckAnswer answer;
    // Keys of the window's texts; empty where the answer never shows it.
    const char* promptKey;
    const char* warningKey;
    TDocumentPage page = TDocumentPage::Header;

    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TDocumentCheck& other) const
    {
        return answer == other.answer && std::string_view(promptKey) == other.promptKey &&
               std::string_view(warningKey) == other.warningKey && page == other.page;
    }
};

// A missing-data bit of a document and the gap it makes.
struct TBlankCheck
{
    std::uint32_t bit;
    const char* promptKey;
    const char* warningKey;
    TDocumentPage page = TDocumentPage::Header;
};

// The gaps of the bits set in missingDataFlags, in the table's order.
std::vector<TDocumentCheck> FailingBlanks(std::span<const TBlankCheck> blanks,
                                          std::uint32_t missingDataFlags);

// The check as a walk meets it: a gap becomes a refusal while strict, else a question.
TDocumentCheck Resolved(const TDocumentCheck& check, bool strict);

// Walks the checks in order: refuse(warningKey) shows a refusal, ask(check) asks a question and
// answers true for Yes. The check that stopped the walk (a refusal or a No, never to an offer),
// resolved; none when every check passed.
std::optional<TDocumentCheck> WalkDocumentChecks(std::span<const TDocumentCheck> checks, bool strict,
                                                 const std::function<void(const char* warningKey)>& refuse,
                                                 const std::function<bool(const TDocumentCheck& check)>& ask);

} // namespace Clientcommons
