/*
 * Pure functions that decide from plain values what a list window enables, opens, deletes, shows
 * and puts in its caption. They keep no state between calls, so the window asks again whenever its
 * selection, view or rows change.
 */
#include "client/objectwindows/lists/ListWindowRules.h"

#include <limits>

namespace Velmocommons {

TRowActionStates RowActionStates(int selectedCount, bool multiSelect)
{
    return TRowActionStates{
        .open = selectedCount == 1,
        .remove = selectedCount > 0,
        .pick = multiSelect ? selectedCount > 0 : selectedCount == 1,
    };
}

TDefaultAction DefaultActionOf(const TDefaultActionInput& input)
{
    // In pick mode a disabled pick gives None and does not fall back to opening the row.
    if (input.hasPick && input.pickMode) {
        return input.pickEnabled ? TDefaultAction::Pick : TDefaultAction::None;
    }
    return input.hasOpen && input.hasEditor && input.openEnabled ? TDefaultAction::Open
                                                                 : TDefaultAction::None;
}

bool ObjectIdsOf(const std::vector<std::int64_t>& keys, std::vector<std::uint32_t>& ids)
{
    ids.clear();
    for (std::int64_t key : keys) {
        // One bad key empties the whole result: keys 5 and 0 give false and no ids. The largest
        // key accepted is 4294967295.
        if (key <= 0 || key > std::numeric_limits<std::uint32_t>::max()) {
            ids.clear();
            return false;
        }
        ids.push_back(static_cast<std::uint32_t>(key));
    }
    return true;
}

TViewPanels ViewPanelsOf(int mode)
{
    // A mode other than 0 and 1 shows the filter panel without the side panel or the header
    // filters.
    const bool advanced = mode == 1;
    return TViewPanels{.headerFilters = advanced, .filterPanel = !advanced, .sidePanel = mode == 0};
}

std::string CaptionNamingFilters(std::string caption, int loaded, int shown, const std::vector<std::string>& filters,
                                 std::string_view filteredBy)
{
    if (shown >= loaded) {
        return caption;
    }
    std::string names;
    for (std::string_view name : filters) {
        // "NIP: " becomes "NIP", and a name of only colons and spaces disappears without leaving a
        // comma. The view is shortened, not the caller's string.
        while (!name.empty() && (name.back() == ':' || name.back() == ' ')) {
            name.remove_suffix(1);
        }
        if (!name.empty()) {
            names += names.empty() ? "" : ", ";
            names += name;
        }
    }
    if (names.empty()) {
        return caption;
    }
    return caption + " – " + std::string(filteredBy) + ": " + names;
}

} // namespace Velmocommons
