#include "shared/foundation/files/JsonRead.h"

#include "shared/foundation/text/StrConv.h"

#include <cstring>
#include <jansson.h>

namespace Velmocommons {

namespace {

const json_t* Member(const json_t* object, std::string_view name)
{
    // jansson takes a null key as "no key"; an empty name is a real (if odd) member name.
    return json_object_getn(object, name.empty() ? "" : name.data(), name.size());
}

std::string StringValue(const json_t* value)
{
    if (!json_is_string(value)) {
        return {};
    }
    return UTF8ToUnicode(std::string_view(json_string_value(value), json_string_length(value)));
}

} // namespace

std::string JsonGetString(const json_t* object, std::string_view name)
{
    return StringValue(Member(object, name));
}

std::int64_t JsonGetInteger(const json_t* object, std::string_view name)
{
    const json_t* value = Member(object, name);
    return json_is_integer(value) ? json_integer_value(value) : 0;
}

bool JsonGetBool(const json_t* object, std::string_view name)
{
    return json_is_true(Member(object, name));
}

double JsonGetReal(const json_t* object, std::string_view name)
{
    // JSON has one number type; a rate written as 4 must not read as 0.
    return json_number_value(Member(object, name));
}

std::string JsonGetArrayString(const json_t* array, std::size_t index)
{
    return StringValue(json_array_get(array, index));
}

std::string JsonErrorText(const json_error_t& error)
{
    // jansson keeps an error code in the last byte of the text.
    std::string text =
        UTF8ToUnicode(std::string_view(error.text, strnlen(error.text, JSON_ERROR_TEXT_LENGTH - 1)));
    std::string_view lineWord = "Line ";
    if (!text.empty()) {
        if (text.back() == '.') {
            lineWord = " line ";
        } else {
            text += ". ";
        }
        if (text[0] >= 'a' && text[0] <= 'z') {
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
        }
    }
    text.append(lineWord);
    text += std::to_string(error.line) + ", column " + std::to_string(error.column) + ".";
    return text;
}

} // namespace Velmocommons
