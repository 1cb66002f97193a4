/*
 * Wraps jansson's reference-counted values so that parsed replies free themselves, and leaves the
 * escaping in request bodies to the library.
 */
#include "manager/remotestorage/drive/DriveJson.h"

#include "shared/foundation/application/Exceptions.h"

#include <jansson.h>

#include <cstdlib>

namespace Remotefilestorage {

void TJsonFree::operator()(json_t* value) const
{
    json_decref(value);
}

TJsonPtr ParseJsonObject(std::string_view text)
{
    json_error_t error;
    TJsonPtr document(json_loadb(text.data(), text.size(), 0, &error));
    // A parse failure gives null, which is no object either; a document of another type is
    // released on return.
    return json_is_object(document.get()) ? std::move(document) : nullptr;
}

json_t* NewJsonString(std::string_view value)
{
    json_t* text = json_stringn(value.data(), value.size());
    if (text == nullptr) {
        throw Velmocommons::EConvertError("The text is not valid UTF-8.");
    }
    return text;
}

std::string JsonText(const json_t* value)
{
    // json_dumps hands over allocated text that must be freed, or null on failure, which becomes
    // an empty string.
    char* dumped = json_dumps(value, JSON_COMPACT);
    std::string text = dumped != nullptr ? dumped : "";
    std::free(dumped);
    return text;
}

std::string JsonObjectText(std::string_view member, std::string_view value)
{
    TJsonPtr object(json_object());
    // The call takes over the new string's reference, so it is not released here. Should
    // NewJsonString throw, object still frees itself.
    json_object_setn_new(object.get(), member.data(), member.size(), NewJsonString(value));
    return JsonText(object.get());
}

} // namespace Remotefilestorage
