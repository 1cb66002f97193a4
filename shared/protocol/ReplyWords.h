#pragma once

#include <string_view>

// The one-word replies of the client-server protocol. An error reply is three lines: ReplyFail,
// the error code and its text.
namespace Protocol::ReplyWords {

inline constexpr std::string_view Ok = "OK";
inline constexpr std::string_view Yes = "YES";
inline constexpr std::string_view No = "NO";
inline constexpr std::string_view Null = "NULL";
inline constexpr std::string_view Fail = "FAIL";

} // namespace Protocol::ReplyWords
