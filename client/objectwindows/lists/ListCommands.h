#pragma once

#include "client/commons/commands/Command.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

// The rows of a list window's command table (ListWindowSpec.h) by what they are. Constant
// expressions; any thread.
namespace Velmocommons::ListCommands {

using Clientcommons::TCommand;
using Clientcommons::TCommandKind;

// A panel above ("Top") or below ("Bottom") the list, or left of it under a splitter ("Left"), which
// shows in the advanced view only.
constexpr TCommand Panel(std::string_view name, std::string_view where)
{
    return {.Kind = TCommandKind::ToolBar, .Name = name, .Parent = where};
}

// A push button in panel that runs action; the default one is pressed by Enter.
constexpr TCommand Button(std::string_view name, std::string_view panel, std::string_view action, bool isDefault = false)
{
    return {.Kind = TCommandKind::ToolButton, .Name = name, .Parent = panel, .Target = action, .Default = isDefault};
}

// A push button in panel that runs action under a caption of its own key.
constexpr TCommand CaptionedButton(std::string_view name, std::string_view panel, std::string_view action)
{
    return {.Kind = TCommandKind::ToolButton, .Name = name, .Parent = panel, .Target = action, .OwnCaption = true};
}

// A push button in panel that shows menu; its caption is its own key.
constexpr TCommand MenuButton(std::string_view name, std::string_view panel, std::string_view menu)
{
    return {.Kind = TCommandKind::ToolButton, .Name = name, .Parent = panel, .Popup = menu};
}

// A push button in panel that holds menu as its own, so the menu runs its own loop until closed;
// its caption is its own key.
constexpr TCommand ButtonMenu(std::string_view name, std::string_view panel, std::string_view menu)
{
    return {.Kind = TCommandKind::ToolButton, .Name = name, .Parent = panel, .Popup = menu,
            .PopupMode = Clientcommons::TButtonPopup::Instant};
}

// A stretch in a panel, a separator in a menu.
constexpr TCommand Gap(std::string_view parent)
{
    return {.Kind = TCommandKind::Separator, .Name = {}, .Parent = parent};
}

// An action (in a menu) or a filter (in a panel) named name, placed into parent.
constexpr TCommand Put(std::string_view name, std::string_view parent)
{
    return {.Kind = TCommandKind::Place, .Name = name, .Parent = parent, .Target = name};
}

// The list's pop-up menu (the first declared), another menu a menu button shows, or a submenu that
// a Put row places into a menu (titled by its key).
constexpr TCommand Menu(std::string_view name)
{
    return {.Kind = TCommandKind::Menu, .Name = name, .Parent = {}};
}

// An action of the window's own, its caption its key.
constexpr TCommand OwnAction(std::string_view name, std::string_view shortcut = {})
{
    return {.Kind = TCommandKind::Action, .Name = name, .Parent = {}, .Shortcut = shortcut};
}

// The window's own actions (OwnAction) in order.
template <std::size_t N>
constexpr std::array<TCommand, N> OwnActions(const std::string_view (&names)[N])
{
    std::array<TCommand, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = OwnAction(names[i]);
    }
    return rows;
}

// The first row, then each item put into parent in order, "-" a gap.
template <std::size_t N>
constexpr std::array<TCommand, N + 1> RowsOf(const TCommand& first, std::string_view parent,
                                             const std::string_view (&items)[N])
{
    std::array<TCommand, N + 1> rows{first};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i + 1] = items[i] == "-" ? Gap(parent) : Put(items[i], parent);
    }
    return rows;
}

// A menu (Menu) with its items in order, "-" a separator.
template <std::size_t N>
constexpr std::array<TCommand, N + 1> MenuOf(std::string_view menu, const std::string_view (&items)[N])
{
    return RowsOf(Menu(menu), menu, items);
}

// A panel (Panel) with the filters and actions put into it in order, "-" a stretch.
template <std::size_t N>
constexpr std::array<TCommand, N + 1> PanelOf(std::string_view name, std::string_view where,
                                              const std::string_view (&items)[N])
{
    return RowsOf(Panel(name, where), name, items);
}

template <typename TRows> inline constexpr std::size_t RowsIn = 1;
template <std::size_t N> inline constexpr std::size_t RowsIn<std::array<TCommand, N>> = N;

// A window's command table of single rows and groups of rows (MenuOf, PanelOf), in layout order.
template <typename... TRows> constexpr auto Table(const TRows&... rows)
{
    std::array<TCommand, (RowsIn<TRows> + ...)> table{};
    std::size_t next = 0;
    const auto add = [&table, &next](const auto& part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, TCommand>) {
            table[next++] = part;
        } else {
            for (const TCommand& row : part) {
                table[next++] = row;
            }
        }
    };
    (add(rows), ...);
    return table;
}

} // namespace Velmocommons::ListCommands
