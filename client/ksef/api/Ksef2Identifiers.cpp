/*
 * Judges by form alone whether a text can be a reference number or a KSeF number; the Require
 * functions turn a refusal into an exception, for callers about to build a request path.
 */
#include "client/ksef/api/Ksef2Identifiers.h"

#include "shared/foundation/application/Exceptions.h"

#include <algorithm>
#include <regex>
#include <string>

namespace Ksef2client {

bool IsReferenceNumber(std::string_view text)
{
    return text.size() == 36 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
           });
}

bool IsKsefNumber(std::string_view text)
{
    // Static, so the pattern is compiled once. The dash between the two six-digit hex groups is
    // optional, which gives the lengths 35 and 36.
    static const std::regex pattern("^([1-9](\\d[1-9]|[1-9]\\d)\\d{7})-(20[2-9][0-9]|2[1-9]\\d{2}|[3-9]\\d{3})"
                                    "(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01])-([0-9A-F]{6})-?([0-9A-F]{6})-([0-9A-F]{2})$");
    return (text.size() == 35 || text.size() == 36) && std::regex_match(text.begin(), text.end(), pattern);
}

void RequireReferenceNumber(std::string_view text)
{
    if (!IsReferenceNumber(text)) {
        throw Velmocommons::Exception("Malformed KSeF reference number.");
    }
}

void RequireKsefNumber(std::string_view text)
{
    if (!IsKsefNumber(text)) {
        throw Velmocommons::Exception("Malformed KSeF number.");
    }
}

} // namespace Ksef2client
