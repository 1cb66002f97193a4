#pragma once

#include <memory>
#include <string>
#include <string_view>

struct json_t;

// jansson documents owned for one scope, and the request bodies built with jansson, so that names
// with quotes, backslashes or line breaks stay valid JSON.
namespace Remotefilestorage {

struct TJsonFree
{
    void operator()(json_t* value) const;
};
using TJsonPtr = std::unique_ptr<json_t, TJsonFree>;

// The reply's document when it is a JSON object; null otherwise.
TJsonPtr ParseJsonObject(std::string_view text);
// An object with one string member; EConvertError when value is not UTF-8.
std::string JsonObjectText(std::string_view member, std::string_view value);
// The compact text of the document.
std::string JsonText(const json_t* value);
// A new JSON string; EConvertError when value is not UTF-8.
json_t* NewJsonString(std::string_view value);

} // namespace Remotefilestorage
