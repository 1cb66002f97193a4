#pragma once

#include <string_view>

namespace Velmoserver {

// Error codes of the framework's error replies; the business server's own start at 101.
enum TServerError : int {
    ERROR_USER_NOT_LOGGED = 1,
    ERROR_SESSION_EXPIRED = 2,
    ERROR_AUTH_FAILED = 3,
    ERROR_DBSERVER_DOWN = 4,
    ERROR_DBQUERY_FAILED = 5,
    ERROR_OBJECT_IN_USE = 6,
    ERROR_INVALID_REQUEST = 7,
    ERROR_ALREADY_LOGGED = 8,
    ERROR_NO_PRIVILEGES = 9,
    ERROR_EMPTY_QUERY_RESULT = 10,
    ERROR_UNKNOWN_COLUMN_IN_QUERY = 11,
    ERROR_UNKNOWN_OBJECT_TYPE = 12,
    ERROR_UNKNOWN_ACTION_TYPE = 13,
    ERROR_OBJECT_DOESNT_EXIST = 14,
    ERROR_OPERATION_FORBIDDEN = 15,
    ERROR_INCOMPATIBLE_CLIENT = 16,
    ERROR_UNDERPRIVILEGED_LOGIN = 17,
    ERROR_LOGIN_ALREADY_EXISTS = 18,
    ERROR_USER_SELF_DELETION = 19,
    ERROR_USER_SELF_REVOCATION = 20,
    ERROR_USER_SELF_DEACTIVATION = 21,
    ERROR_QUERY_DOESNT_EXIST = 22,
    ERROR_DUPLICATED_OBJECT = 23,
    ERROR_CSV_LACKS_REQUIRED_COLUMNS = 24,
    ERROR_CSV_INVALID_COLUMN_COUNT = 25,
    ERROR_CSV_TO_MANY_IMPORT_LINES = 27,
    ERROR_INVALID_QUERY_PARAMS = 28,
    ERROR_USER_PASSWORD_EXPIRED = 29,
    ERROR_MISFORMATTED_USER_PASSWORD = 30,
    ERROR_NEW_PASSWORD_SAME_AS_PREVIOUS = 31,
    ERROR_USER_DOES_NOT_EXIST = 32,
    ERROR_EMAIL_SENDING_FAILED = 33,
    ERROR_OPERATION_NOT_SUPPORTED = 34,
    ERROR_INVALID_REQUEST_PARAM = 35,
    ERROR_GENERAL_CATASTROPHICAL_ERROR = 36,
    ERROR_UNINITIALIZED_ACCESS_RIGHTS = 37,
    ERROR_SIGNATURE_ALREADY_EXISTS = 38,
    ERROR_SESSION_DOES_NOT_EXIST = 39,
    ERROR_SELF_ADMIN_LOGOUT = 40,
    ERROR_USER_PASSWORD_DIFFER = 41,
    ERROR_USER_PASSWORD_EMPTY = 42,
    ERROR_USER_LOGIN_EMPTY = 43,
    ERROR_MISFORMATTED_USER_LOGIN = 44,
    ERROR_MISFORMATTED_USER_SIGNATURE = 45,
    ERROR_OPERATION_NOT_AVAILABLE = 46,
    ERROR_NO_DATA_FOUND = 47,
    ERROR_INVALID_INPUT = 48,
};

// The shell section of the framework's error texts and system event names.
inline constexpr std::string_view DbServerSection = "DBSERVER";

// The key of a framework error code's text in DbServerSection; empty for a code without one (26, and
// every code outside 1..48).
std::string_view ErrorTextKey(int code) noexcept;

// The line limit of a CSV import, named to the user by ERROR_CSV_TO_MANY_IMPORT_LINES.
inline constexpr std::string_view CsvImportLineLimitText = "5000";

// Request field names and reply words of the protocol.
inline constexpr std::string_view FieldAction = "action";
inline constexpr std::string_view FieldSessionId = "sessionid";
inline constexpr std::string_view FieldClientLang = "clientlang";
inline constexpr std::string_view FieldPassword = "password";
inline constexpr std::string_view FieldObjectType = "objecttype";
inline constexpr std::string_view FieldObjectXml = "objectxml";
inline constexpr std::string_view ReplyWordOk = "OK";
inline constexpr std::string_view ReplyWordYes = "YES";
inline constexpr std::string_view ReplyWordNo = "NO";
inline constexpr std::string_view ReplyWordNull = "NULL";
inline constexpr std::string_view ReplyWordFail = "FAIL";

} // namespace Velmoserver
