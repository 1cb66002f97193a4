#pragma once

#include "client/render/scripts/TableScriptParams.h"

#include <string>
#include <vector>

// The sent-and-received window's list as a report table: a heading row of the list's captions and
// a row per listed record in the list's order, with the list's width shares and alignments, laid
// out on its own landscape A4 sheet (the current printer is left as it is). GUI thread only.
namespace Ksefwindows {

class TKsefMetadataModel;

// The document of the form (tsHTML, tsXLS, tsPDF) appended to out; false with nothing written
// when the list is empty.
bool BuildKsefMetadataReport(const TKsefMetadataModel& list, const std::string& title, Docoutput::TTableScriptType form,
                             std::vector<std::string>& out);

// The report's landscape A4 sheet in millimetres.
inline constexpr Docoutput::TSheetSize ReportSheet{297, 210};

} // namespace Ksefwindows
