#pragma once

#include "shared/protocol/Actions.h"

#include "shared/datacore/requests/DatabaseClient.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Datacore {

class TBasicDataObject;

// The caller's duplicate-check words, passed through to the server unchanged.
struct TDuplicationParams
{
    std::uint32_t duplicates = 0;
    std::uint32_t param = 0;
};

// Sends a request and gives its reply lines: the data model's own look-ups (stock, fiscal data) go
// through the sender their caller hands in, a client window's store.
using TRequestSender = std::function<std::vector<std::string>(const TRequest& request)>;

// Helpers of the objects' and lists' requests.

// A new request with "action" and "objecttype".
TRequest TypeRequest(Protocol::TAction action, unsigned typeId);
// "duplicates" and "duplicationparam" when the caller gives them.
void AddDuplication(TRequest& request, std::optional<TDuplicationParams> duplicationParams);
void AddNumberValue(TRequest& request, std::string_view name, std::uint64_t number);
// "savetodictionary" and "dictsaveparam" when the caller gives a dictionary parameter.
void AddDictionaryParam(TRequest& request, std::optional<std::uint32_t> dictionaryParam);
// Column and id lists travel as unsigned numbers joined by ";".
std::string JoinIds(const std::vector<std::uint32_t>& ids);
// The "objectxml" value: the object XML, its lines joined by CR LF, Base64-encoded.
std::string ObjectXmlValue(const TBasicDataObject& object, bool withWrapper);

} // namespace Datacore
