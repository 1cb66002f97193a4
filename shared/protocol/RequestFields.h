#pragma once

#include <string_view>

// The request field names of the client-server protocol (form fields of the POST body, lower
// case), as the clients send them and the server's handlers read them.
namespace Protocol::RequestFields {

// Every request.
inline constexpr std::string_view Action = "action";
inline constexpr std::string_view SessionId = "sessionid";
inline constexpr std::string_view ClientLang = "clientlang";
// Login (action 1).
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view Password = "password";
inline constexpr std::string_view ClientVersion = "clientver";
// Password change (action 18): the new password, entered twice.
inline constexpr std::string_view Password1 = "password1";
inline constexpr std::string_view Password2 = "password2";
// Objects (actions 4 to 11, 14, 16).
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
// Select queries (action 3).
inline constexpr std::string_view Query = "query";
inline constexpr std::string_view Ascending = "ascending";
inline constexpr std::string_view OrderByIndex = "orderbyindex";
inline constexpr std::string_view OrderByCol = "orderbycol";
inline constexpr std::string_view Limit = "limit";
inline constexpr std::string_view Csv = "csv";
inline constexpr std::string_view IndexCol = "indexcol";
// CSV import (action 15).
inline constexpr std::string_view CsvFieldSeparator = "csvfieldseparator";
inline constexpr std::string_view CsvDecimalSeparator = "csvdecimalseparator";
inline constexpr std::string_view CsvDateFormat = "csvdateformat";
inline constexpr std::string_view CsvImportMode = "csvimportmode";
inline constexpr std::string_view CsvIncludesHeaders = "csvincludesheaders";
inline constexpr std::string_view CsvData = "csvdata";
// The character set of csvdata's bytes by name ("Windows-1250"); UTF-8 when absent.
inline constexpr std::string_view CsvCharset = "csvcharset";
// Extended actions (action 51).
inline constexpr std::string_view ExtendedAction = "exaction";
// Shared files of extended actions: the file's name and the MD5 digest that goes with it.
inline constexpr std::string_view FileName = "filename";
inline constexpr std::string_view Md5 = "md5";

} // namespace Protocol::RequestFields
