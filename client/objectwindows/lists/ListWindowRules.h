#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rules of a list window, free of widgets: which row actions the selection enables, what Enter
// or a double click does, which of the selected keys a deletion may send, and what each view shows.
namespace Velmocommons {

struct TRowActionStates
{
    bool open = false;
    bool remove = false;
    bool pick = false;
};

// Open needs exactly one row; delete at least one; pick at least one in a multi-select list,
// exactly one otherwise.
TRowActionStates RowActionStates(int selectedCount, bool multiSelect);

enum class TDefaultAction { None, Pick, Open };

struct TDefaultActionInput
{
    bool hasPick = false;
    bool pickMode = false;
    bool pickEnabled = false;
    bool hasOpen = false;
    bool hasEditor = false;
    bool openEnabled = false;
};

// A pick window picks (when it may); another list opens the row (when it may).
TDefaultAction DefaultActionOf(const TDefaultActionInput& input);

// The object ids of the keys, in their order; false when a key is no object id (0, negative or
// beyond 32 bits), so that nothing is sent for a list that cannot be deleted as shown.
bool ObjectIdsOf(const std::vector<std::int64_t>& keys, std::vector<std::uint32_t>& ids);

struct TViewPanels
{
    bool headerFilters = false;
    bool filterPanel = false;
    bool sidePanel = false;
};

// The advanced view (1) filters in the column headers; the simple view (0) shows the filters panel
// and the side panel.
TViewPanels ViewPanelsOf(int mode);

// The caption of a list whose filters hide some of its loaded rows names those filters: "<caption> –
// <filteredBy>: Nazwa, NIP" (their descriptions without the closing colon). A list that shows every
// loaded row, or whose filters have no names, keeps its caption.
std::string CaptionNamingFilters(std::string caption, int loaded, int shown, const std::vector<std::string>& filters,
                                 std::string_view filteredBy);

} // namespace Velmocommons
