#pragma once

#include "client/commons/kinds/PrintRangeKind.h"
#include "client/render/scripts/SheetSizeSource.h"

#include <string>

// What the print-range windows of the document lists decide without Qt: the range they offer at
// first (the selected rows) and whether Print closes them. Any thread but the messages' (the
// language shells').
namespace Velmocommons {

using Clientcommons::TPrintRangeKind;

// The range a window offers when it is first shown; later showings keep the last choice.
inline constexpr bool SelectedOnlyAtFirst = true;

// Empty when Print closes the window with OK; otherwise the message it shows and stays open: the
// payment documents need a sheet of at least A4, the other kinds print on any.
std::string PrintRangeRefusal(TPrintRangeKind kind, const Docoutput::TSheetSizeSource& sheets);

} // namespace Velmocommons
