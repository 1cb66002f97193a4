#pragma once

#include "datacore/DatabaseClient.h"

#include <cstdint>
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

// Deletes the objects of one type by id in one request (action 8); the reply is not read.
void SendObjectIdsRequest(unsigned typeId, std::span<const std::uint32_t> ids);
// Whether the server holds the object (action 11).
bool QueryObjectStatus(unsigned typeId, std::uint32_t id);

// Helpers of the objects' and lists' requests.

// The current request of DbClient(), emptied, with "action" and "objecttype".
TRequest& NewObjectRequest(unsigned action, unsigned typeId);
void AddNumberValue(TRequest& request, std::string_view name, std::uint64_t number);
// Column and id lists travel as unsigned numbers joined by ";".
std::string JoinIds(const std::vector<std::uint32_t>& ids);
// The "objectxml" value: the object XML, its lines joined by CR LF, Base64-encoded.
std::string ObjectXmlValue(const TBasicDataObject& object, bool withWrapper);
// Whether a reply is object XML ("<?xml" in any letter case).
bool IsXmlReply(std::string_view firstLine);
// Sends the current request of a lock test: true unless the whole reply, trimmed, is "NO" in any
// letter case.
bool ExecuteLockTest();
// Applies an XML reply to the object's tree. EInvalidResponse when it cannot be applied; the tree
// then gets its former state back from a copy taken before (when its type can be created).
void ApplyXmlReply(TBasicDataObject& object, std::string_view text, bool inPlace);

} // namespace Datacore
