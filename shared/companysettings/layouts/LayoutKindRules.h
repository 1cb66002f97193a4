#pragma once

#include "shared/printouts/templates/TemplateTypes.h"
#include "shared/printouts/markup/GraphicsTypes.h"

#include <span>

namespace Companysettings {

// One block of a kind's default layout: the cells x .. x + width - 1 of row y.
struct TDefaultLayoutItem
{
    Docoutput::TDocItemType Type;
    int X;
    int Y;
    int Width;
    Docoutput::TAlignment Align;
    Docoutput::TDocItemFields Fields;
};

// What makes a layout template kind: its default blocks (2 columns by 10 rows) and the rules a
// stored layout must obey. The required blocks are also the only ones allowed.
struct TLayoutKindRules
{
    std::span<const TDefaultLayoutItem> DefaultItems;
    std::span<const Docoutput::TDocItemType> Required;
    // Blocks whose first row lies above the table's, and below it.
    std::span<const Docoutput::TDocItemType> AboveTable;
    std::span<const Docoutput::TDocItemType> BelowTable;
    // Reminders and interest notes: the fore text right above the table and the after text right
    // below it, both two cells wide.
    bool TextsHugTable = false;
};

inline constexpr int LayoutColumns = 2;
inline constexpr int LayoutRows = 10;

extern const TLayoutKindRules InvoiceLayoutRules;
extern const TLayoutKindRules ReminderLayoutRules;
extern const TLayoutKindRules InterestNoteLayoutRules;
extern const TLayoutKindRules AccountingNoteLayoutRules;
extern const TLayoutKindRules OrderLayoutRules;
extern const TLayoutKindRules GoodsDispatchedNoteLayoutRules;
extern const TLayoutKindRules GoodsReceivedNoteLayoutRules;

} // namespace Companysettings
