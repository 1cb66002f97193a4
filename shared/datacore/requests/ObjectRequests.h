#pragma once

#include "shared/datacore/requests/DataObjectRequests.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The requests of one data object that is not a list, built without being sent, and what their
// replies do to the object. Only the client's object store sends them, through a window's
// connection: a data object never sends by itself. A reply that cannot be applied
// raises EInvalidResponse and leaves the object as it was when a copy of its type can be made.
namespace Datacore {

class TBasicObjectList;

// Insert: the object XML, the duplicate check over the columns it saves, the dictionary parameter.
TRequest ObjectInsertRequest(const TBasicDataObject& object,
                             std::optional<TDuplicationParams> duplicationParams,
                             std::optional<std::uint32_t> dictionaryParam);
// The new id: the object XML of the reply applied in place, or the number after "=" of its first line.
std::uint32_t TakeInsertReply(TBasicDataObject& object, const std::vector<std::string>& lines);

// Update: the object XML, the columns when the ranges restrict them; dismiss releases the edit lock.
TRequest ObjectUpdateRequest(const TBasicDataObject& object, bool dismiss,
                             std::optional<TDuplicationParams> duplicationParams);
// The same update storing only the columns, whatever the object's own ranges.
TRequest ObjectColumnsUpdateRequest(const TBasicDataObject& object, std::span<const std::uint32_t> columns,
                                    bool dismiss, std::optional<TDuplicationParams> duplicationParams);
// An object XML reply is applied in place; any other reply leaves the object alone.
void TakeUpdateReply(TBasicDataObject& object, const std::vector<std::string>& lines);

// Load in the mode (0: read, 1: for editing, taking the edit lock), the columns when the ranges
// restrict them.
TRequest ObjectLoadRequest(const TBasicDataObject& object, std::uint32_t mode);
void TakeLoadReply(TBasicDataObject& object, std::string_view text);

// Insert of every item of a list in one request, in the list's order: the list's object XML. The
// reply is not read; the server has the items once it answers.
TRequest ListInsertRequest(const TBasicObjectList& list);
// The same for count items of an ownerless list from the first, as if they were its only items.
TRequest ListRangeInsertRequest(const TBasicObjectList& list, int first, int count);

// "action", "objecttype" and "id" of the object (unlock, delete, lock test).
TRequest ObjectIdRequest(Protocol::TAction action, const TBasicDataObject& object);
// "action", "objecttype" and the ids joined by ";" (delete many, exists).
TRequest ObjectIdsRequest(Protocol::TAction action, unsigned typeId, std::span<const std::uint32_t> ids);

// An exists reply (without its final line break) is the yes word in any letter case.
bool IsYesReply(std::string_view text);
// A lock test's reply, trimmed, is the no word in any letter case: the object is not locked.
bool IsNoReply(std::string_view text);

// Reply lines as one text, joined by CR LF.
std::string JoinReplyLines(const std::vector<std::string>& lines);

} // namespace Datacore
