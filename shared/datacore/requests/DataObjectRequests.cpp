#include "shared/datacore/requests/DataObjectRequests.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/properties/PropertyValues.h"
#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/ReplyWords.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>
#include <cctype>

namespace Datacore {

namespace Fields = Protocol::RequestFields;

namespace {

bool SameLetters(std::string_view text, std::string_view word)
{
    return std::ranges::equal(text, word, [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

// Blanks and control characters at both ends go.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

// A column list restricts the request only when the include range names columns (AllColumns
// asks for all of them) or the skip range is in use.
bool RangesRestrict(const TSmartColsRange& include, const TSmartColsRange& skip)
{
    return (!include.IsEmpty() && !include.Contains(AllColumns)) || !skip.IsEmpty();
}

void AddColumns(TRequest& request, const std::vector<unsigned>& columns)
{
    request.AddValue(Fields::Columns, JoinIds(std::vector<std::uint32_t>(columns.begin(), columns.end())));
}

// Object XML starts "<?xml" in any letter case.
bool IsXmlReply(std::string_view firstLine)
{
    return firstLine.size() >= 5 && SameLetters(firstLine.substr(0, 5), "<?xml");
}

// Applies an XML reply to the object's tree. EInvalidResponse when it cannot be applied; the tree
// then gets its former state back from a copy taken before (when its type can be created).
void ApplyXmlReply(TBasicDataObject& object, std::string_view text, bool inPlace)
{
    const std::unique_ptr<TBasicDataObject> before = object.CreateSameType();
    if (object.UpdateFromXmlText(text, inPlace))
        return;
    if (before)
        object.Assign(*before, false);
    RaiseInvalidResponse("The reply does not fit the object of type " + std::to_string(object.GetTypeId()) +
                         ".");
}

} // namespace

TRequest TypeRequest(Protocol::TAction action, unsigned typeId)
{
    TRequest request;
    AddNumberValue(request, Fields::Action, action);
    AddNumberValue(request, Fields::ObjectType, typeId);
    return request;
}

void AddDuplication(TRequest& request, std::optional<TDuplicationParams> duplicationParams)
{
    if (duplicationParams) {
        AddNumberValue(request, Fields::Duplicates, duplicationParams->duplicates);
        AddNumberValue(request, Fields::DuplicationParam, duplicationParams->param);
    }
}

void AddNumberValue(TRequest& request, std::string_view name, std::uint64_t number)
{
    request.AddValue(name, std::to_string(number));
}

void AddDictionaryParam(TRequest& request, std::optional<std::uint32_t> dictionaryParam)
{
    if (!dictionaryParam)
        return;
    request.AddValue(Fields::SaveToDictionary, "");
    AddNumberValue(request, Fields::DictSaveParam, *dictionaryParam);
}

std::string JoinIds(const std::vector<std::uint32_t>& ids)
{
    return Velmocommons::JoinNumbers(ids, U';');
}

std::string ObjectXmlValue(const TBasicDataObject& object, bool withWrapper)
{
    std::string text;
    object.WriteXml(text, withWrapper, false);
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    return Velmocommons::StrConv_Base64Encode(text);
}

std::string JoinReplyLines(const std::vector<std::string>& lines)
{
    return Velmocommons::JoinTextsWith(lines, "\r\n");
}

bool IsYesReply(std::string_view text)
{
    return SameLetters(text, Protocol::ReplyWords::Yes);
}

bool IsNoReply(std::string_view text)
{
    return SameLetters(Trimmed(text), Protocol::ReplyWords::No);
}

TRequest ObjectIdRequest(Protocol::TAction action, const TBasicDataObject& object)
{
    TRequest request = TypeRequest(action, object.GetTypeId());
    AddNumberValue(request, Fields::Id, object.GetId());
    return request;
}

TRequest ObjectIdsRequest(Protocol::TAction action, unsigned typeId, std::span<const std::uint32_t> ids)
{
    TRequest request = TypeRequest(action, typeId);
    request.AddValue(Fields::Id, JoinIds(std::vector<std::uint32_t>(ids.begin(), ids.end())));
    return request;
}

TRequest ObjectInsertRequest(const TBasicDataObject& object,
                             std::optional<TDuplicationParams> duplicationParams,
                             std::optional<std::uint32_t> dictionaryParam)
{
    TRequest request = TypeRequest(Protocol::ActionInsertObject, object.GetTypeId());
    if (duplicationParams) {
        AddDuplication(request, duplicationParams);
        std::vector<std::uint32_t> columns;
        for (int i = 0; i < object.GetPropertyCount(); ++i) {
            const unsigned column = object.GetProperty(i)->GetColumnId();
            if (object.SaveColumns().Contains(AllColumns) || object.SaveColumns().Contains(column))
                columns.push_back(column);
        }
        request.AddValue(Fields::DuplicationColumns, JoinIds(columns));
    }
    AddDictionaryParam(request, dictionaryParam);
    request.AddValue(Fields::ObjectXml, ObjectXmlValue(object, true));
    return request;
}

TRequest ListInsertRequest(const TBasicObjectList& list)
{
    TRequest request = TypeRequest(Protocol::ActionInsertObject, list.GetTypeId());
    request.AddValue(Fields::ListCount, "0");
    request.AddValue(Fields::ObjectXml, ObjectXmlValue(list, false));
    return request;
}

TRequest ListRangeInsertRequest(const TBasicObjectList& list, int first, int count)
{
    std::string text;
    list.WriteXmlStart(text, static_cast<std::size_t>(count));
    for (int i = first; i < first + count; ++i) {
        list.GetItem(i)->WriteXml(text, false, false);
    }
    TBasicObjectList::WriteXmlEnd(text);
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    TRequest request = TypeRequest(Protocol::ActionInsertObject, list.GetTypeId());
    request.AddValue(Fields::ListCount, "0");
    request.AddValue(Fields::ObjectXml, Velmocommons::StrConv_Base64Encode(text));
    return request;
}

std::uint32_t TakeInsertReply(TBasicDataObject& object, const std::vector<std::string>& lines)
{
    const std::string first = lines.empty() ? std::string() : lines.front();
    if (IsXmlReply(first)) {
        ApplyXmlReply(object, JoinReplyLines(lines), true);
    } else {
        const std::size_t equals = first.find('=');
        const std::string_view value =
            equals == std::string::npos ? std::string_view() : std::string_view(first).substr(equals + 1);
        object.SetId(LowBits<std::uint32_t>(Velmocommons::TextToInt64(value, WireFormatSettings())));
    }
    return object.GetId();
}

namespace {

TRequest UpdateRequestOf(const TBasicDataObject& object, bool dismiss,
                         std::optional<TDuplicationParams> duplicationParams)
{
    TRequest request = ObjectIdRequest(Protocol::ActionUpdateObject, object);
    AddDuplication(request, duplicationParams);
    if (dismiss)
        request.AddValue(Fields::Dismiss, "");
    request.AddValue(Fields::ObjectXml, ObjectXmlValue(object, true));
    return request;
}

} // namespace

TRequest ObjectUpdateRequest(const TBasicDataObject& object, bool dismiss,
                             std::optional<TDuplicationParams> duplicationParams)
{
    TRequest request = UpdateRequestOf(object, dismiss, duplicationParams);
    if (RangesRestrict(object.SaveColumns(), object.SkipSaveColumns())) {
        std::vector<unsigned> columns;
        std::vector<unsigned> seenTypes;
        object.CollectSaveColumns(columns, seenTypes);
        AddColumns(request, columns);
    }
    return request;
}

TRequest ObjectColumnsUpdateRequest(const TBasicDataObject& object, std::span<const std::uint32_t> columns,
                                    bool dismiss, std::optional<TDuplicationParams> duplicationParams)
{
    TRequest request = UpdateRequestOf(object, dismiss, duplicationParams);
    request.AddValue(Fields::Columns, JoinIds(std::vector<std::uint32_t>(columns.begin(), columns.end())));
    return request;
}

void TakeUpdateReply(TBasicDataObject& object, const std::vector<std::string>& lines)
{
    if (!lines.empty() && IsXmlReply(lines.front()))
        ApplyXmlReply(object, JoinReplyLines(lines), true);
}

TRequest ObjectLoadRequest(const TBasicDataObject& object, std::uint32_t mode)
{
    TRequest request = TypeRequest(Protocol::ActionLoadObject, object.GetTypeId());
    AddNumberValue(request, Fields::Mode, mode);
    AddNumberValue(request, Fields::Id, object.GetId());
    if (RangesRestrict(object.RetrieveColumns(), object.SkipRetrieveColumns())) {
        std::vector<unsigned> columns;
        std::vector<unsigned> seenTypes;
        object.CollectRetrieveColumns(columns, seenTypes);
        AddColumns(request, columns);
    }
    return request;
}

void TakeLoadReply(TBasicDataObject& object, std::string_view text)
{
    ApplyXmlReply(object, text, false);
}

} // namespace Datacore
