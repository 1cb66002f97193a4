/*
 * Builds single JSON members as text, with jansson encoding both name and value, and turns dates
 * into texts for such members. The public functions create a json_t and pass it through Member to
 * Encoded, which owns and releases it.
 */
#include "server/business/lookups/JsonMember.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <jansson.h>

#include <cstdlib>
#include <memory>

namespace Gxserver {

using namespace Velmocommons;

namespace {

struct TJsonFree
{
    void operator()(json_t* value) const { json_decref(value); }
};
struct TCharFree
{
    void operator()(char* text) const { std::free(text); }
};

// The value's JSON text; the value is released.
std::string Encoded(json_t* value)
{
    const std::unique_ptr<json_t, TJsonFree> owned(value);
    // Without JSON_ENCODE_ANY jansson writes only arrays and objects, and would refuse a bare
    // string or number. The text it returns is allocated and must be freed by the caller.
    const std::unique_ptr<char, TCharFree> text(json_dumps(owned.get(), JSON_ENCODE_ANY));
    // A value that could not be created or encoded gives no text and is written as null, so the
    // member stays valid JSON.
    return text ? std::string(text.get()) : std::string("null");
}

std::string Member(std::string_view name, json_t* value)
{
    return Encoded(json_stringn(name.data(), name.size())) + ": " + Encoded(value);
}

} // namespace

std::string JsonTextMember(std::string_view name, std::string_view value)
{
    if (value.empty()) {
        return Member(name, json_null());
    }
    // json_stringn refuses malformed UTF-8, so the text is repaired before it is passed on.
    const std::string valid = UnicodeToUTF8(value);
    return Member(name, json_stringn(valid.data(), valid.size()));
}

std::string JsonIntegerMember(std::string_view name, std::int64_t value)
{
    return Member(name, json_integer(value));
}

std::string JsonDateText(TDateTime value)
{
    return value == 0 ? std::string() : DateToSqlText(value);
}

std::string JsonDateTimeText(TDateTime value)
{
    return value == 0 ? std::string() : DateTimeToSqlText(value);
}

} // namespace Gxserver
