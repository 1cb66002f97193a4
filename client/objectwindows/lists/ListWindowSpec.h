#pragma once

#include "client/commons/commands/Command.h"
#include "shared/protocol/ListViews.h"

#include <cstdint>
#include <span>
#include <string_view>

class QPainter;
class QStyleOptionViewItem;
class QWidget;

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

namespace Listcontrols {
class TListFilterWnd;
} // namespace Listcontrols

// What a list or pick window declares, so that the list window base (TDeclaredListWindow) builds
// it: its language section and object name, its view of the query (ListViews.h), its filters and
// its command table. The commands' rows (Command.h) say the layout: a ToolBar row is a panel above
// ("Top") or below ("Bottom") the list; in a panel a ToolButton row is a push button for its
// action (or, with a Popup, the button that shows that menu, or holds it as its own), a Place row puts one of the filters
// there and a Separator row stretches; a Menu row is the list's pop-up menu, its Place rows the
// actions it shows; an Action row is an action of the window's own. The tab order follows the
// rows: the top panels, the list, the bottom panels. Constant data, any thread.
namespace Velmocommons {

enum class TListFilterKind {
    Text,   // an incremental filter of Column
    Search, // the panel that searches the loaded rows
    Own,    // a widget the window makes (TDeclaredListWindow::MakeOwnPart)
    Value,  // a value filter of Column (a choice of its values, or typed text), in the frame MakeFrame makes
};

// What of a value filter's text is compared with the cells.
enum class TValueFilterKeeps {
    Everything,
    LettersAndDigits, // as the server strips the VAT numbers it lists
    Digits,
};

// A value filter's frame made over panel, and the filter in it.
struct TValueFilterParts
{
    QWidget* frame;
    Listcontrols::TListFilterWnd* filter;
};
using TMakeValueFilter = TValueFilterParts (*)(QWidget& panel);

struct TListFilter
{
    TListFilterKind Kind;
    // The object name, and the key of a text or value filter's description.
    std::string_view Name;
    std::uint32_t Column = 0;
    int Stretch = 0;
    // How a text filter's value meets a cell (the filters' match modes); 0 the whole text.
    std::int32_t MatchMode = 0;
    // Filters of one group narrow the rows together.
    std::int32_t Group = 0;
    // A value filter's frame; none: the plain one's (ValueFilterFrames.h).
    TMakeValueFilter MakeFrame = nullptr;
    // The user types the value instead of choosing it; otherwise the frame's mode stays.
    bool TypedText = false;
    TValueFilterKeeps Keeps = TValueFilterKeeps::Everything;
};

// Draws a cell itself; false leaves it to the frame.
using TDrawListCell = bool (*)(QPainter& painter, const QStyleOptionViewItem& cell,
                               const Datacore::TSelectRecord& record, std::uint32_t column);

struct TListWindowSpec
{
    // The window's object name and the key of its caption.
    std::string_view Name;
    std::string_view Section;
    Protocol::TListView View;
    std::span<const TListFilter> Filters{};
    std::span<const Clientcommons::TCommand> Commands{};
    // Enter and double click choose the selected rows.
    bool Pick = false;
    // The advanced view filters in the column headers, but for the columns the window's own filters
    // hold.
    bool HeaderFilters = false;
    std::span<const std::uint32_t> UnfilteredColumns = {};
    bool AlignByType = false;
    // Rows in dark blue, as the dictionaries show them.
    bool NavyText = false;
    // The caption is the section's "Caption" with the number of all and of shown rows, after every
    // result.
    bool CountedCaption = false;
    // The simple view shows the side panel's strip left of the first top panel, the list and the
    // search panel.
    bool SidePanel = false;
    // New rows come only through the window's own commands, which prepare them with the company's
    // defaults: the base's Add, Add external and Pick stay disabled.
    bool OwnNewCommands = false;
    TDrawListCell DrawCell = nullptr;
    // The menu button (ButtonMenu) whose menu Insert and Ctrl+N open in the list while the button is
    // enabled; none: they run the add action.
    std::string_view InsertShows = {};
};

} // namespace Velmocommons
