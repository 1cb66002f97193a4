#pragma once

#include <string_view>

// Numbers that KSeF hands out and the client puts into a path: checked before they are used, so
// that a malformed one from a reply or the database never steers a request.
namespace Ksef2client {

// 36 capital letters, digits and dashes ("20250514-AU-2DFC46C000-3AC6D5877F-D4").
bool IsReferenceNumber(std::string_view text);
// The API's KsefNumber pattern (35 characters, or 36 as KSeF 1.0 wrote them).
bool IsKsefNumber(std::string_view text);

// Velmocommons::Exception naming what was wrong when the text is not such a number.
void RequireReferenceNumber(std::string_view text);
void RequireKsefNumber(std::string_view text);

} // namespace Ksef2client
