#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// One row of a window's command table, without Qt: a menu, pop-up, tool bar (or a list window's
// panel), action, placement, separator or button. A window builds its widgets from its table in
// order and decides from it what a user sees and may run. Names are the object names and the keys
// of the window's language section, which holds the rows' texts.
namespace Clientcommons {

enum class TCommandKind {
    Menu,       // a menu of the menu bar or a submenu (Parent "MainMenu" or another menu)
    Popup,      // a drop-down menu of tool buttons; Target names the menu whose items it repeats
    ToolBar,    // in a list window: a panel, Parent "Top" or "Bottom" of the list
    Action,     // declared in its first menu (Parent), or in none (Parent empty: shortcut only)
    Place,      // Target, declared above (in a list window also one of its filters), placed into Parent
    Separator,  // in Parent; a tool bar's separator may have a Name and a Right; a panel's stretches
    ToolButton, // in a tool bar: Target its action, Popup its drop-down; in a panel a push button
};

// Who may use a command. Departments are read checks unless the row asks for writing.
enum class TRight {
    Anyone,
    Orders,
    Invoicing,
    Inventory,
    Vindication,
    Accountance,
    ProductDepartments, // orders, invoicing or inventory
    AnyDepartment,
    Administrator,
    NotAdministrator, // shown to everybody but the administrator
};

// How a tool button with a drop-down opens it.
enum class TButtonPopup {
    None,
    ArrowOnly, // the button runs its action, its arrow opens the drop-down
    Instant,   // the whole button opens the drop-down
};

struct TCommand
{
    TCommandKind Kind;
    std::string_view Name;
    std::string_view Parent;
    // In the portable text of QKeySequence ("Ctrl+L").
    std::string_view Shortcut = {};
    // The picture's file name in the window's resources, without ".png".
    std::string_view Picture = {};
    TRight Right = TRight::Anyone;
    bool Write = false;
    // Has a body now; an action without one stays disabled until its window is built.
    bool Wired = false;
    std::string_view Target = {};
    std::string_view Popup = {};
    TButtonPopup PopupMode = TButtonPopup::None;
    // The calculator an action starts (the values of TCalcType); 0 for none.
    int Calculator = 0;
    // The document kind a new-invoice or new-duplicate action makes; 0 for none.
    std::uint32_t InvoiceKind = 0;
    bool Duplicate = false;
    // The registered window the action opens (TWindowRegistry) and what it tells the window.
    std::string_view Window = {};
    int WindowArgument = 0;
    // A list window's button that Enter presses.
    bool Default = false;
    // A list window's button captioned by its own key, not by its action's text.
    bool OwnCaption = false;
};

// The row that declares name in a window's table (never a placement); nullptr when there is none.
const TCommand* FindCommand(std::span<const TCommand> table, std::string_view name);

} // namespace Clientcommons
