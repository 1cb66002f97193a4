#pragma once

#include "shared/foundation/text/StrConv.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The rows a result frame shows (after its filters, in the shown order), or its selected ones, as
// CSV lines in a chosen charset: numbers in fixed notation with the chosen decimal separator,
// dates by the chosen pattern (an empty one empty), Booleans as 1 and 0. GUI thread only.
namespace Velmocommons {

class TSelectResultFrame;

struct TSelectResultFrameCsvSettings
{
    bool SelectedOnly = false;
    // Empty: every column of the result, hidden and key ones too.
    std::set<std::uint32_t> Columns;
    char Separator = ';';
    char DecimalSeparator = ',';
    std::string DateFormat = "yyyy-mm-dd";
    TCharsetCode Charset = CharsetUtf8;
    bool IncludeHeadingRow = true;
};

// Appends the lines, each in the charset's bytes.
void ExportCsv(const TSelectResultFrame& frame, const TSelectResultFrameCsvSettings& settings,
               std::vector<std::string>& lines);

} // namespace Velmocommons
