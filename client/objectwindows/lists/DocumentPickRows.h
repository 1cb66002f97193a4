#pragma once

#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/ListWindowSpec.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/fieldnames/FieldIds.h"

#include <cstdint>
#include <string_view>

// The declaration of a window that picks one document of a period (TPeriodListWindow): the number
// filter and the period of issue above the list, Pick (the default) and Cancel below it.
// Constant data, any thread.
namespace Velmocommons::DocumentPick {

inline constexpr std::uint32_t NumberColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
inline constexpr std::uint32_t IssueDateColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();

inline constexpr TListFilter Filters[] = {
    {TListFilterKind::Text, "SeqNoFilter", NumberColumn, 1},
    {TListFilterKind::Own, "PeriodFilter"},
};

inline constexpr auto Commands = ListCommands::Table(
    ListCommands::PanelOf("Panel1", "Top", {"SeqNoFilter", "PeriodFilter", "-"}),
    ListCommands::Panel("Panel2", "Bottom"),
    ListCommands::Gap("Panel2"),
    ListCommands::Button("BPick", "Panel2", "APick", true),
    ListCommands::Button("BCancel", "Panel2", "ACancel")
);

// The declaration of such a window over its view.
constexpr TListWindowSpec Spec(std::string_view name, std::string_view section, const Protocol::TListView& view,
                               TDrawListCell drawCell)
{
    return {.Name = name,
            .Section = section,
            .View = view,
            .Filters = Filters,
            .Commands = Commands,
            .Pick = true,
            .AlignByType = true,
            .NavyText = true,
            .DrawCell = drawCell};
}

} // namespace Velmocommons::DocumentPick
