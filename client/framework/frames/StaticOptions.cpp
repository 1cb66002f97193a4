/*
 * Keeps the state behind a drop-down and a check list. In TStaticListChoice an entry is a row on
 * show and an option a stored value with its text; FEntries maps one to the other, so behind a
 * leading empty entry, entry 2 leads to option 1. In TStaticCheckChoice, FOptions and FChecked
 * share row numbers and must grow and shrink together.
 */
#include "client/framework/frames/StaticOptions.h"

#include <algorithm>

namespace Velmocommons {

void TStaticListChoice::AddItem(std::int32_t value, QString text)
{
    FOptions.push_back({value, std::move(text)});
    // Relies on the option being stored already: its index is the new size less one, 0 for the
    // first.
    FEntries.push_back(static_cast<int>(FOptions.size()) - 1);
}

QString TStaticListChoice::EntryText(int entry) const
{
    const int option = FEntries.at(static_cast<std::size_t>(entry));
    return option < 0 ? FEmptyText : FOptions[static_cast<std::size_t>(option)].text;
}

void TStaticListChoice::Choose(int entry)
{
    // An index outside the entries becomes no choice, so SelectedValue can use FChosen without a
    // range check.
    FChosen = entry >= 0 && entry < EntryCount() ? entry : -1;
}

std::int32_t TStaticListChoice::SelectedValue() const
{
    if (FChosen < 0 || IsEmptyEntry(FChosen))
        return 0;
    return FOptions[static_cast<std::size_t>(FEntries[static_cast<std::size_t>(FChosen)])].value;
}

void TStaticListChoice::SelectValue(std::int32_t value)
{
    for (int entry = 0; entry < EntryCount(); ++entry) {
        if (!IsEmptyEntry(entry) &&
            FOptions[static_cast<std::size_t>(FEntries[static_cast<std::size_t>(entry)])].value == value) {
            FChosen = entry;
            return;
        }
    }
    // SetShowEmpty alone does not touch the entries, so before the next Rebuild the flag and the
    // list can disagree. The empty entry is chosen only when both have it.
    const auto empty = std::find(FEntries.begin(), FEntries.end(), -1);
    FChosen = FShowEmpty && empty != FEntries.end() ? static_cast<int>(empty - FEntries.begin()) : -1;
}

void TStaticCheckChoice::Clear()
{
    FOptions.clear();
    FChecked.clear();
}

void TStaticCheckChoice::AddOption(std::uint64_t value, QString text, QString description)
{
    FOptions.push_back({value, std::move(text), std::move(description)});
    FChecked.push_back(false);
}

int TStaticCheckChoice::CheckedCount() const
{
    return static_cast<int>(std::count(FChecked.begin(), FChecked.end(), true));
}

std::uint64_t TStaticCheckChoice::Value() const
{
    std::uint64_t sum = 0;
    for (std::size_t row = 0; row < FOptions.size(); ++row) {
        if (FChecked[row])
            sum += FOptions[row].value;
    }
    return sum;
}

void TStaticCheckChoice::SetValue(std::uint64_t mask)
{
    bool checkedOne = false;
    for (std::size_t row = 0; row < FOptions.size(); ++row) {
        // With values 1, 2, 4 and mask 6, multiple choice checks 2 and 4, single choice only 2. A
        // row of value 0 is never checked, and rows that do not match lose their check.
        const bool check = (MultiSelect || !checkedOne) && (FOptions[row].value & mask) != 0;
        FChecked[row] = check;
        checkedOne = checkedOne || check;
    }
}

void TStaticCheckChoice::SetChecked(int row, bool checked)
{
    // An invalid row throws here, before any check has changed.
    FChecked.at(static_cast<std::size_t>(row)) = checked;
    if (checked && !MultiSelect) {
        for (std::size_t other = 0; other < FChecked.size(); ++other)
            FChecked[other] = other == static_cast<std::size_t>(row);
    }
}

} // namespace Velmocommons
