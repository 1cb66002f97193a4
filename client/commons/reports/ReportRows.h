#pragma once

#include "client/render/scripts/TableScriptParams.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Datacore {
class TSelectField;
class TSelectRecord;
class TSelectResult;
} // namespace Datacore

// The cells of a list report, free of Qt: which result columns a report holds and the texts of its
// heading and rows, row by row as the table scripts take them. Any thread.
namespace Clientcommons {

// What a list shows in a cell (the value formatted as the frame formats it).
using TShownText = std::function<std::string(const Datacore::TSelectField& field, std::uint32_t columnType)>;

// The positions of the result columns a report holds, in result order: those chosen (every one
// when chosen is null) that are not hidden; a hidden column is never reported.
std::vector<int> ReportColumns(const Datacore::TSelectResult& result, const std::set<std::uint32_t>& hidden,
                               const std::set<std::uint32_t>* chosen);

// The columns' captions.
void AppendHeadingCells(const Datacore::TSelectResult& result, const std::vector<int>& columns,
                        std::vector<std::string>& fields);
// One row's cells: spreadsheet texts for tsXLS, the shown texts otherwise.
void AppendRecordCells(const Datacore::TSelectRecord& record, const std::vector<int>& columns,
                       Docoutput::TTableScriptType form, const TShownText& shown,
                       std::vector<std::string>& fields);

} // namespace Clientcommons
