/*
 * Fixes the spelling of the form field names and reply words exchanged with the server as
 * compile-time constants. The values are the wire text itself, so changing one changes the
 * protocol, while renaming a constant affects just the code that uses it.
 */
#pragma once

#include <string_view>

// Request field names and reply words of the client-server protocol that the data core sends and
// reads.
namespace Datacore::RequestFields {

inline constexpr std::string_view Action = "action";
inline constexpr std::string_view ObjectType = "objecttype";
inline constexpr std::string_view Id = "id";
inline constexpr std::string_view Mode = "mode";
inline constexpr std::string_view ObjectXml = "objectxml";
inline constexpr std::string_view Duplicates = "duplicates";
inline constexpr std::string_view DuplicationParam = "duplicationparam";
inline constexpr std::string_view DuplicationColumns = "duplicationcolumns";
inline constexpr std::string_view SaveToDictionary = "savetodictionary";
inline constexpr std::string_view DictSaveParam = "dictsaveparam";
inline constexpr std::string_view Dismiss = "dismiss";
inline constexpr std::string_view Columns = "columns";
inline constexpr std::string_view SkipColumns = "skipcolumns";
inline constexpr std::string_view Type = "type";
inline constexpr std::string_view ListCount = "listcount";
inline constexpr std::string_view Query = "query";
inline constexpr std::string_view Ascending = "ascending";
// A select query is ordered by result position or by column, so a request carries at most one of
// these two fields.
inline constexpr std::string_view OrderByIndex = "orderbyindex";
inline constexpr std::string_view OrderByCol = "orderbycol";
// One field holds both numbers of the row window, offset first: skipping 20 rows and returning 10
// reads "20;10".
inline constexpr std::string_view Limit = "limit";
inline constexpr std::string_view Csv = "csv";
inline constexpr std::string_view IndexCol = "indexcol";
inline constexpr std::string_view CsvFieldSeparator = "csvfieldseparator";
inline constexpr std::string_view CsvDecimalSeparator = "csvdecimalseparator";
inline constexpr std::string_view CsvDateFormat = "csvdateformat";
inline constexpr std::string_view CsvImportMode = "csvimportmode";
inline constexpr std::string_view CsvIncludesHeaders = "csvincludesheaders";
inline constexpr std::string_view CsvData = "csvdata";

// The reply checks ignore letter case, so a server answering "yes" matches too.
inline constexpr std::string_view ReplyYes = "YES";
inline constexpr std::string_view ReplyNo = "NO";

} // namespace Datacore::RequestFields
