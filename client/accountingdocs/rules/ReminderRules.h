#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the reminder and demand window and the reminders list decide about kinds, free of Qt: the
// kind combos' entries (the window's "reminder; demand", the list's "all; reminder; demand"), the
// texts a switch of kind replaces, what the debt group shows, and the totals line. Pure functions,
// any thread.
namespace Clientaccountingdocs {

// The window's combo: index 0 reminder (14), 1 demand (15); another index is kind 0.
std::uint32_t ReminderKindAt(int index);
// None for a kind without an entry, which keeps the selection.
std::optional<int> ReminderKindIndex(std::uint32_t kind);
// The list's combo: 0 all (kind 0), 1 reminder, 2 demand.
std::uint32_t ReminderFilterKindAt(int index);
std::optional<int> ReminderFilterKindIndex(std::uint32_t kind);

struct TReminderKindSwitch
{
    std::uint32_t kind = 0;
    // The previous kind the number is proposed from: 0 when the loaded kind is chosen again.
    std::uint32_t numberPreviousKind = 0;
    // The leading and summary texts become the new kind's template texts.
    bool replaceTexts = false;
};

// current: the document's kind before the choice; loaded: its kind when the window showed it.
TReminderKindSwitch SwitchReminderKind(std::uint32_t current, std::uint32_t chosen, std::uint32_t loaded);

struct TDebtControls
{
    // The requested settlement date: a demand's only.
    bool debtShown = false;
    // Counted from issue or reception: a term of days, weeks or months only.
    bool dateModeShown = false;
};

TDebtControls DebtControls(std::uint32_t kind, std::uint32_t timing);

// The summary's text key and the amounts it shows, in order: a reminder the overdue principal, a
// demand the principal, the interest and their sum.
struct TReminderSummary
{
    const char* key = "";
    std::vector<std::string> amounts;
};

TReminderSummary ReminderSummary(std::uint32_t kind, const std::string& principal, const std::string& interest,
                                 const std::string& total);

// The reminders list's caption key by its kind filter: all (0), reminders (14), demands (15).
const char* RemindersListCaptionKey(std::uint32_t kind);
// The list query's parameters: the kind filter as decimal text, then the period's first and last day.
std::vector<std::string> RemindersListParameters(std::uint32_t kind, const std::string& from, const std::string& to);

} // namespace Clientaccountingdocs
